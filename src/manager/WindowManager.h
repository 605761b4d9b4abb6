#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Point.h"
#include "ui/window/Window.h"

namespace orvo {

class IGameFrame;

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

    // The developer save-and-load window opens only in a developer run; false otherwise.
    bool openAdminWindow(const std::function<WindowPtr(int pw, int ph)>& makeAdminWindow);

private:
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
};

}  // namespace orvo
