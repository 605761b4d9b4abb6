#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Point.h"
#include "platform/display/Quad.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/window/Window.h"

namespace orvo {

// Shows modal windows on a game frame's window layer, each above a backdrop of its own. The
// layer's child order is the stack: the last child is on top, and a window opened at any moment
// goes on top at once. Each window opens once and closes once; its after-close function runs after
// it has been removed.
//
// The stack works on the frame it was started on until it is stopped or started on another one.
// The frame's owner stops it before the frame goes: stopping removes the windows, ends a close-all
// under way and forgets its callbacks, so nothing reaches the frame afterwards.
class WindowStack : public platform::EventDispatcher {
public:
    static constexpr const char* WINDOW_ADDED = "WindowManagerAdded";
    static constexpr const char* WINDOW_START = "WindowManagerStart";
    static constexpr const char* WINDOW_REMOVED = "WindowManagerWindowRemoved";
    static constexpr const char* EMPTY = "WindowEventEmpty";
    static constexpr double BLACK_ALPHA = 0.6;
    static constexpr double BLACK_ALPHA_DURATION = 0.1;
    static constexpr double TRANSITION_DURATION = 0.2;

    using AfterClose = std::function<void()>;
    using WindowPtr = std::shared_ptr<Window>;

    WindowStack() = default;
    ~WindowStack() override;

    // Listens on the frame's window layer for windows that are ready or ask to close. Started on
    // another frame, it first stops on that one; started again on its own frame, nothing changes.
    void start(IGameFrame& frame);
    // Removes every window with its backdrop at once (as removeAllWindows), drops the waits of
    // closeAllAndThen and stops listening to the frame. Windows opened afterwards are not shown
    // until the next start.
    void stop();
    // The frame it runs on; null while stopped.
    IGameFrame* frame() const { return frame_; }

    // A window that has been opened before is left where it is. A screen still to come (a
    // PendingWindow) is held back: see takePendingWindow.
    void openWindow(const WindowPtr& window, bool useBlack = true, const std::string& position = "",
                    std::optional<platform::Point> offset = std::nullopt, const std::string& transition = "",
                    AfterClose afterCloseFunc = {});
    void closeWindow(const WindowPtr& window);
    // Leaves the backdrop alone; sends "WindowManagerWindowRemoved".
    void removeWindow(const WindowPtr& window, bool dispose = true);
    // Closes every window from the top, one after the other. A backdrop left over by removeWindow
    // goes on the way.
    void closeAll();
    void closeAllAndThen(AfterClose afterCloseFunc);
    // Removes every window with its backdrop at once: no transition, after-close function or event.
    void removeAllWindows();
    // Removes the one window with its backdrop at once, the same way: the rest of the stack stays.
    void removeWindowAtOnce(const WindowPtr& window);

    // A window of class W lies on the window layer.
    template <typename W>
    bool hasWindowOfClass() const {
        return frame_ && ContainerHelper(frame_->juggler()).getChildByClass<W>(frame_->windowContainer());
    }

    // The last screen asked for whose feature is still to come, taken once (null when none was asked
    // for since). Such a screen is never shown: the stack logs it and runs its after-close function
    // at once, so whoever waits on its closing goes on; it keeps only the last one.
    WindowPtr takePendingWindow() { return std::move(pendingWindow_); }

protected:
    // True when the window is a screen still to come, which it then holds back as openWindow does.
    bool holdBackPending(const WindowPtr& window, AfterClose& afterCloseFunc);
    // Wraps a callback that may outlive this start (a tween's end, a camera move's arrival) so that
    // it does nothing once the stack has stopped, moved to another frame or gone.
    std::function<void()> whileStarted(std::function<void()> call) const;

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
    void endCloseAllChain();
    void stopWaitingForEmpty();
    // True when there was one.
    bool removeLeftoverBackdrops();
    void closeAtOnce(const WindowPtr& window);
    void runCloseTransition(const WindowPtr& window, std::function<void()> done);
    void finishClose(const WindowPtr& window);
    void dispatchEmptyIfNoneLeft();
    void fadeBackdrop(platform::Quad& black, double from, double to);
    // Opening locks the root until the show ends; a window that goes before its show ended must
    // not leave it locked.
    void unlockRootIfNoShowPending();
    static WindowPtr windowOf(platform::EventDispatcher* target);
    platform::Scheduler& juggler();

    IGameFrame* frame_ = nullptr;
    // Made by each start and dropped by stop; whileStarted's callbacks hold it weakly.
    std::shared_ptr<bool> started_;
    platform::ListenerId readyListener_ = 0;
    platform::ListenerId closeListener_ = 0;
    // The running close-all's wait for the removal of the window it is closing; 0 when none runs.
    platform::ListenerId closeAllListener_ = 0;
    // Windows whose removal is under way in finishClose: that close announces an empty layer.
    int closesFinishing_ = 0;
    // The waits of closeAllAndThen for an empty layer.
    std::vector<platform::ListenerId> emptyWaits_;
    WindowPtr pendingWindow_;
};

}  // namespace orvo
