#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "helper/LifetimeToken.h"
#include "platform/display/Point.h"
#include "platform/display/Quad.h"
#include "ui/window/Panel.h"

namespace orvo {

class TouchManager;
class WindowStack;

// The base of every modal screen. The window manager places it above its backdrop, shows it once
// it has called ready(), starts it when the show has ended and closes it when it asks to close;
// a window never removes itself.
class Window : public Panel {
public:
    static constexpr const char* REQUEST_CLOSE = "WindowRequestClose";
    static constexpr const char* READY_TO_SHOW = "WindowReadyToShow";

    // Where a window is in its life; the manager moves it along.
    enum class Phase { Created, Opened, Showing, Started, Closing, Removed };

    // A negative width and height ask for the whole screen.
    Window(int pw, int ph);
    ~Window() override;

    const std::shared_ptr<platform::Quad>& black() const { return black_; }
    void setBlack(std::shared_ptr<platform::Quad> black) { black_ = std::move(black); }
    bool useBlackClose() const { return useBlackClose_; }
    void setUseBlackClose(bool on) { useBlackClose_ = on; }
    using platform::DisplayObject::setPosition;
    const std::string& position() const { return position_; }
    void setPosition(std::string position) { position_ = std::move(position); }
    const std::optional<platform::Point>& offset() const { return offset_; }
    void setOffset(std::optional<platform::Point> offset) { offset_ = offset; }
    const std::string& transition() const { return transition_; }
    void setTransition(std::string transition) { transition_ = std::move(transition); }
    const std::function<void()>& afterCloseFunc() const { return afterCloseFunc_; }
    void setAfterCloseFunc(std::function<void()> f) { afterCloseFunc_ = std::move(f); }

    Phase phase() const { return phase_; }
    // Controls that act and then close (confirm, cost, upgrade) check this so that a second press
    // during the closing transition does nothing.
    bool wasStarted() const { return started_; }
    bool isClosing() const { return phase_ == Phase::Closing || phase_ == Phase::Removed; }

    // Called by the manager when the show has ended; subclasses arm their controls after calling it.
    virtual void start();
    // Asks the manager to close this window; once closing has begun further requests do nothing.
    void dispatchCloseEvent();
    void close() override;

protected:
    // Asks the manager to show this window; only the first call counts.
    void ready() override;
    // A window's buttons are handed out (the tutorial points at them) and may be pressed after the
    // window is gone; their handlers are wrapped in this window's guard.
    const LifetimeToken& lifetime() const { return lifetime_; }

private:
    friend class WindowStack;
    void setPhase(Phase phase) { phase_ = phase; }
    void markStarted() { started_ = true; }

    std::shared_ptr<platform::Quad> black_;
    bool useBlackClose_ = false;
    std::string position_;
    std::optional<platform::Point> offset_;
    std::string transition_;
    std::function<void()> afterCloseFunc_;
    Phase phase_ = Phase::Created;
    bool readySent_ = false;
    bool started_ = false;
    std::unique_ptr<TouchManager> blackTouch_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
