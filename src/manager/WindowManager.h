#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "data/IDataQty.h"
#include "manager/ScreenOpening.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/window/Window.h"

namespace orvo {

class IGameFrame;
class IHasWords;
class IMapCamera;

// Shows modal windows on the window layer, each above a backdrop of its own. The layer's child
// order is the stack: the last child is on top, and a window opened at any moment goes on top at
// once. Each window closes once; its after-close function runs after it has been removed.
class WindowManager : public platform::EventDispatcher {
public:
    static constexpr const char* WINDOW_ADDED = "WindowManagerAdded";
    static constexpr const char* WINDOW_START = "WindowManagerStart";
    static constexpr const char* WINDOW_REMOVED = "WindowManagerWindowRemoved";
    static constexpr const char* EMPTY = "WindowEventEmpty";
    static constexpr double BLACK_ALPHA = 0.6;
    static constexpr double BLACK_ALPHA_DURATION = 0.1;
    static constexpr double TRANSITION_DURATION = 0.2;
    static constexpr int ADMIN_WINDOW_WIDTH = 1120;
    static constexpr int ADMIN_WINDOW_HEIGHT = 640;

    using AfterClose = std::function<void()>;
    using WindowPtr = std::shared_ptr<Window>;
    // The map view a screen belongs to; the camera moves to its position on the map.
    using ViewPtr = std::shared_ptr<platform::DisplayObject>;
    template <typename W>
    using MakeScreen = std::function<std::shared_ptr<W>(int pw, int ph)>;
    using ApplyCosts = std::function<void(const DataQtyList& costs)>;

    // The game's one manager; the service locator hands it out.
    static WindowManager& current();

    WindowManager() = default;
    ~WindowManager() override;

    // Listens on the frame's window layer for windows that are ready or ask to close. The frame
    // must outlive the manager's use of it.
    void start(IGameFrame& frame);

    void openWindow(const WindowPtr& window, bool useBlack = true, const std::string& position = "",
                    std::optional<platform::Point> offset = std::nullopt, const std::string& transition = "",
                    AfterClose afterCloseFunc = {});
    void closeWindow(const WindowPtr& window);
    // Leaves the backdrop alone; sends "WindowManagerWindowRemoved".
    void removeWindow(const WindowPtr& window, bool dispose = true);
    // Closes every window from the top, one after the other.
    void closeAll();
    void closeAllAndThen(AfterClose afterCloseFunc);
    // Removes every window with its backdrop at once: no transition, after-close function or event.
    void removeAllWindows();

    // Opens a screen the way its row of the opening table says: make is given the design size
    // (-1 x -1 for the whole screen) and returns the window with the screen's subject; view is
    // the map object the camera visits (null: no camera move). Returns the window, or null when
    // the row's rules kept it from opening (one at a time, developer only, no window made).
    // Typed openers of the screens are one line over this. W is the screen's class: a row that opens
    // one at a time looks for a window of that class on the window layer.
    template <typename W = Window>
    std::shared_ptr<W> openScreen(Screen screen, const MakeScreen<W>& make, const ViewPtr& view = nullptr,
                                  AfterClose afterCloseFunc = {}) {
        return openScreen<W>(ScreenOpening::of(screen), make, view, std::move(afterCloseFunc));
    }
    // The same with a row the caller has adjusted (the dialogue window's backdrop).
    template <typename W = Window>
    std::shared_ptr<W> openScreen(const ScreenOpening& opening, const MakeScreen<W>& make,
                                  const ViewPtr& view = nullptr, AfterClose afterCloseFunc = {}) {
        if (opening.oneAtATime && hasWindowOfClass<W>()) return nullptr;
        auto makeWindow = [&make](int pw, int ph) -> WindowPtr { return make ? make(pw, ph) : nullptr; };
        return std::dynamic_pointer_cast<W>(openScreenWindow(opening, makeWindow, view, std::move(afterCloseFunc)));
    }

    // The dialogue window slides up from below; afterCloseFunc runs after it has gone.
    void openWordWindow(std::shared_ptr<IHasWords> hasWords, AfterClose afterCloseFunc = {}, bool useBlack = true);
    // The developer save-and-load window opens only in a developer run; false otherwise.
    bool openAdminWindow(const std::function<WindowPtr(int pw, int ph)>& makeAdminWindow);

    // The shared dialogs, each 640 x 360 over a dimmed backdrop, opened at once over whatever is open.
    void openAlert(const std::string& text, AfterClose afterCloseFunc = {});
    void openConfirmWindow(const std::string& msg, AfterClose yesFunc, AfterClose noFunc = {});
    // applyFunc receives the costs to be paid once the dialog has gone.
    void openCostWindow(const std::string& title, const std::string& desc, const DataQtyList& costs,
                        ApplyCosts applyFunc);
    // upgradeFunc receives the costs to be paid on the press, before the dialog closes.
    void openUpgradeWindow(const DataQtyList& costs, ApplyCosts upgradeFunc);
    // The whole-screen reward screen of gains the caller has already granted.
    void openGainWindow(const std::string& title, const std::string& content, const DataQtyList& gains,
                        AfterClose afterCloseFunc = {});

private:
    template <typename W>
    bool hasWindowOfClass() const {
        return frame_ && ContainerHelper(frame_->juggler()).getChildByClass<W>(frame_->windowContainer());
    }
    WindowPtr openScreenWindow(const ScreenOpening& opening, const std::function<WindowPtr(int, int)>& make,
                               const ViewPtr& view, AfterClose afterCloseFunc);
    void openAsScreen(const ScreenOpening& opening, const WindowPtr& window, AfterClose afterCloseFunc);
    void moveCameraFor(const ScreenOpening& opening, const WindowPtr& window, const ViewPtr& view,
                       AfterClose afterCloseFunc);
    static IMapCamera* camera();
    static void zoomOutTo(const std::weak_ptr<platform::DisplayObject>& view);

    struct Slide {
        double dx = 0;
        double dy = 0;
    };
    Slide slideOf(const std::string& position) const;
    platform::Point startPosition(const Window& window) const;
    std::shared_ptr<platform::Quad> addBackdrop(bool useBlack);
    void onReadyToShow(platform::Event& event);
    void onRequestClose(platform::Event& event);
    void show(const WindowPtr& window);
    void started(const WindowPtr& window);
    void endCloseAllChain();
    void closeAtOnce(const WindowPtr& window);
    void runCloseTransition(const WindowPtr& window, std::function<void()> done);
    void finishClose(const WindowPtr& window);
    void fadeBackdrop(platform::Quad& black, double from, double to);
    // Opening locks the root until the show ends; a window that goes before its show ended must
    // not leave it locked.
    void unlockRootIfNoShowPending();
    static WindowPtr windowOf(platform::EventDispatcher* target);
    platform::Scheduler& juggler();

    IGameFrame* frame_ = nullptr;
    platform::ListenerId readyListener_ = 0;
    platform::ListenerId closeListener_ = 0;
    // The running close-all's wait for the removal of the window it is closing; 0 when none runs.
    platform::ListenerId closeAllListener_ = 0;
};

}  // namespace orvo
