/*
 * Puts windows on a frame's layer, each over a backdrop quad, and moves them through the phases
 * Opened, Showing, Started, Closing and Removed. openWindow places a window and locks the main
 * root; a READY_TO_SHOW event then plays the transition, after which started unlocks the root and
 * starts the window. REQUEST_CLOSE or closeAll leads through closeWindow to finishClose, which
 * removes backdrop and window, runs the after-close function and announces an empty layer. Phase
 * checks make repeated ready events and late tween ends do nothing, and whileStarted cuts off
 * callbacks from an earlier start.
 */
#include "manager/WindowStack.h"
#include <algorithm>
#include <cctype>
#include <utility>
#include "eventType/TransitionType.h"
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "toolkit/helper/EasedTween.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

namespace {
// The scale a zooming window grows from when it opens and shrinks back to when it closes.
constexpr double kZoomSmallScale = 0.1;
// Added on all four sides: on a 1280 x 720 frame the backdrop is 1284 x 724 and lies at (-2, -2).
constexpr double kBackdropOverhang = 2;

// Finds the letter anywhere in the string, in either case; letter itself must be upper case.
// Positions are therefore letters such as "B" or "TR": a word like "left" would match T as well as
// L.
bool hasLetter(const std::string& position, char letter) {
    for (char c : position) {
        if (std::toupper(static_cast<unsigned char>(c)) == letter) return true;
    }
    return false;
}
}  // namespace

WindowStack::~WindowStack() { stop(); }

void WindowStack::start(IGameFrame& frame) {
    // Starting twice on one frame must not register the two layer listeners a second time.
    if (frame_ == &frame) return;
    stop();
    frame_ = &frame;
    // A fresh token for each start: callbacks wrapped under an earlier one hold a token that stop
    // has dropped, so they stay dead even though the stack runs again.
    started_ = std::make_shared<bool>(true);
    auto& layer = frame.windowContainer();
    readyListener_ = layer.addEventListener(Window::READY_TO_SHOW, [this](platform::Event& e) { onReadyToShow(e); });
    closeListener_ = layer.addEventListener(Window::REQUEST_CLOSE, [this](platform::Event& e) { onRequestClose(e); });
}

void WindowStack::stop() {
    if (!frame_) return;
    // Has to come while frame_ is still set, since removeAllWindows needs the layer and the
    // juggler and returns at once without a frame.
    removeAllWindows();
    stopWaitingForEmpty();
    auto& layer = frame_->windowContainer();
    layer.removeEventListener(Window::READY_TO_SHOW, readyListener_);
    layer.removeEventListener(Window::REQUEST_CLOSE, closeListener_);
    readyListener_ = closeListener_ = 0;
    started_.reset();
    frame_ = nullptr;
}

std::function<void()> WindowStack::whileStarted(std::function<void()> call) const {
    // The token is tested before call is touched, because call usually captures this and the stack
    // may be gone by then. Wrapped while the stack is stopped, the token is already expired and
    // the callback never runs.
    return [alive = std::weak_ptr<bool>(started_), call = std::move(call)] {
        if (!alive.expired() && call) call();
    };
}

// Dereferences frame_ without a check, so callers make sure first that the stack is started.
platform::Scheduler& WindowStack::juggler() { return frame_->juggler(); }

WindowStack::WindowPtr WindowStack::windowOf(platform::EventDispatcher* target) {
    auto* window = dynamic_cast<Window*>(target);
    if (!window) return nullptr;
    return std::dynamic_pointer_cast<Window>(window->shared_from_this());
}

// The later letter on one axis wins: "B" over "T", "R" over "L".
WindowStack::Slide WindowStack::slideOf(const std::string& position) const {
    // The way from the start position to the resting place, always a whole frame long. On a 720
    // high frame "B" starts at y = 720 and moves by -720 to rest at 0, plus the window's offset;
    // an axis with a letter is thus aligned to the frame's origin, not centred. Closing subtracts
    // the same values.
    Slide slide;
    const double w = frame_->gameWidth();
    const double h = frame_->gameHeight();
    if (hasLetter(position, 'T')) slide.dy = h;
    if (hasLetter(position, 'B')) slide.dy = -h;
    if (hasLetter(position, 'L')) slide.dx = w;
    if (hasLetter(position, 'R')) slide.dx = -w;
    return slide;
}

platform::Point WindowStack::startPosition(const Window& window) const {
    const int w = int(frame_->gameWidth());
    const int h = int(frame_->gameHeight());
    // Without a letter the axis is centred and cut to whole pixels: an 800 x 680 window on a 1280
    // x 720 frame gets (240, 20). A letter replaces that with a place one full frame outside, from
    // which the slide brings the window in.
    double x = int((w - window.pw()) * 0.5);
    double y = int((h - window.ph()) * 0.5);
    const std::string& position = window.position();
    if (hasLetter(position, 'T')) y = -h;
    if (hasLetter(position, 'B')) y = h;
    if (hasLetter(position, 'L')) x = -w;
    if (hasLetter(position, 'R')) x = w;
    const platform::Point offset = window.offset().value_or(platform::Point{});
    return {double(int(x + offset.x)), double(int(y + offset.y))};
}

std::shared_ptr<platform::Quad> WindowStack::addBackdrop(bool useBlack) {
    auto black = std::make_shared<platform::Quad>(frame_->gameWidth() + 2 * kBackdropOverhang,
                                                  frame_->gameHeight() + 2 * kBackdropOverhang, 0x000000);
    black->setPosition(-kBackdropOverhang, -kBackdropOverhang);
    black->setAlpha(0);
    frame_->windowContainer().addChild(black);
    // Without useBlack the quad is still added but stays at alpha 0, which closeWindow later reads
    // as "nothing to fade out".
    if (useBlack) fadeBackdrop(*black, 0, BLACK_ALPHA);
    return black;
}

void WindowStack::fadeBackdrop(platform::Quad& black, double from, double to) {
    black.setAlpha(from);
    auto target = std::static_pointer_cast<platform::Quad>(black.shared_from_this());
    juggler().tween(target, BLACK_ALPHA_DURATION, {{"alpha", to}});
}

void WindowStack::openWindow(const WindowPtr& window, bool useBlack, const std::string& position,
                             std::optional<platform::Point> offset, const std::string& transition,
                             AfterClose afterCloseFunc) {
    // The pending check precedes the frame check, so a screen still to come runs its after-close
    // function even while the stack is stopped.
    if (!window || holdBackPending(window, afterCloseFunc)) return;
    if (!frame_) {
        platform::logError("a window was opened before the window manager was started; it is not shown");
        return;
    }
    // A second backdrop would be left behind when the window closes, blocking every touch.
    if (window->phase() != Window::Phase::Created) {
        platform::logWarning("a window that has already been opened was opened again; it stays as it is");
        return;
    }
    // Window and main root stay locked until started; a window that goes earlier has the root
    // unlocked by unlockRootIfNoShowPending.
    window->setTouchable(false);
    frame_->main().setTouchable(false);
    // A size of -1 x -1 means the whole frame. It must be resolved before startPosition, which
    // centres by pw and ph.
    if (window->pw() < 0 && window->ph() < 0) window->resetBounds(int(frame_->gameWidth()), int(frame_->gameHeight()));
    // An empty function leaves in place whatever the window has already set for itself.
    if (afterCloseFunc) window->setAfterCloseFunc(std::move(afterCloseFunc));
    window->setTransition(transition);
    // The text form stores the side letters, which startPosition and slideOf read back; the form
    // with two numbers below moves the window.
    window->setPosition(position);
    window->setOffset(offset.value_or(platform::Point{}));
    const platform::Point at = startPosition(*window);
    // Added to the layer before the window, so that it lies directly beneath it.
    window->setBlack(addBackdrop(useBlack));
    // Set before addChild because onReadyToShow accepts no other phase: a window that reports
    // ready while it is being added is still shown.
    window->setPhase(Window::Phase::Opened);
    window->setPosition(at.x, at.y);
    frame_->windowContainer().addChild(window);
    dispatchEventWith(WINDOW_ADDED, false, window);
}

bool WindowStack::holdBackPending(const WindowPtr& window, AfterClose& afterCloseFunc) {
    const auto* pending = dynamic_cast<const PendingWindow*>(window.get());
    if (!pending) return false;
    platform::logInfo(pending->description() + " is not part of this build yet; nothing opens");
    pendingWindow_ = window;
    // The exchange empties the caller's function before running it, so it cannot run twice.
    // pendingWindow_ is already set by then, and the function may take it.
    if (afterCloseFunc) std::exchange(afterCloseFunc, nullptr)();
    return true;
}

void WindowStack::onReadyToShow(platform::Event& event) {
    event.stopPropagation();
    WindowPtr window = windowOf(event.target());
    // A second ready event finds the phase at Showing or later and is dropped, so the transition
    // plays once.
    if (!window || window->phase() != Window::Phase::Opened) return;
    show(window);
}

void WindowStack::show(const WindowPtr& window) {
    window->setPhase(Window::Phase::Showing);
    std::weak_ptr<Window> weak = window;
    auto done = whileStarted([this, weak] {
        // The window may have been closed or removed during the tween; the phase then no longer
        // says Showing and it must not be started.
        if (auto shown = weak.lock(); shown && shown->phase() == Window::Phase::Showing) started(shown);
    });
    const std::string& transition = window->transition();
    if (transition == TransitionType::SLIDE) {
        const Slide slide = slideOf(window->position());
        juggler().tween(window, TRANSITION_DURATION, {{"x", window->x() + slide.dx}, {"y", window->y() + slide.dy}},
                        eased(platform::Transitions::EASE_OUT, done));
    } else if (transition == TransitionType::ZOOM) {
        const double restX = window->x();
        const double restY = window->y();
        // Scaling works around the pivot, so it moves to the window's middle and the position
        // shifts by the same amount to keep the place: 800 x 680 at (240, 20) gets pivot (400,
        // 340) and position (640, 360).
        window->setPivot(window->pw() * 0.5, window->ph() * 0.5);
        window->setPosition(restX + window->pivotX(), restY + window->pivotY());
        window->setScale(kZoomSmallScale);
        window->setAlpha(0);
        juggler().tween(window, TRANSITION_DURATION, {{"scale", 1}, {"alpha", 1}},
                        eased(platform::Transitions::EASE_OUT_BACK, [weak, restX, restY, done] {
                            if (auto shown = weak.lock()) {
                                // Back to top-left coordinates before done, so the window starts
                                // with its ordinary position and the close transition can compute
                                // its pivot afresh.
                                shown->setPivot(0, 0);
                                shown->setPosition(restX, restY);
                            }
                            done();
                        }));
    } else {
        // No transition, or an unknown name: the window starts within this call.
        done();
    }
}

void WindowStack::started(const WindowPtr& window) {
    window->setPhase(Window::Phase::Started);
    window->markStarted();
    // Unlocked before window->start(), which may open another window; unlocking afterwards would
    // undo that window's lock.
    frame_->main().setTouchable(true);
    window->setTouchable(true);
    window->start();
    dispatchEventWith(WINDOW_START, false, window);
}

void WindowStack::onRequestClose(platform::Event& event) {
    if (WindowPtr window = windowOf(event.target())) closeWindow(window);
}

void WindowStack::closeWindow(const WindowPtr& window) {
    if (!window || !frame_ || window->isClosing() || window->phase() == Window::Phase::Created) return;
    // Has to be read before the phase changes to Closing on the next line.
    const bool shown = window->phase() == Window::Phase::Started;
    window->setPhase(Window::Phase::Closing);
    // A window whose show has not ended was never fully seen: it goes at once, without playing a
    // second transition over the unfinished first.
    if (!shown) {
        closeAtOnce(window);
        return;
    }
    if (window->transition().empty()) {
        finishClose(window);
        return;
    }
    // An invisible backdrop is skipped, since fadeBackdrop first sets the starting alpha and would
    // make it flash up at 0.6.
    if (window->black() && window->black()->alpha() > 0) fadeBackdrop(*window->black(), BLACK_ALPHA, 0);
    std::weak_ptr<Window> weak = window;
    runCloseTransition(window, whileStarted([this, weak] {
        if (auto closing = weak.lock(); closing && closing->phase() == Window::Phase::Closing) finishClose(closing);
    }));
}

void WindowStack::closeAtOnce(const WindowPtr& window) {
    // Stops the unfinished show and the backdrop's fade, so that neither goes on working on a
    // removed object.
    juggler().removeTweens(window.get());
    if (window->black()) juggler().removeTweens(window->black().get());
    finishClose(window);
}

void WindowStack::runCloseTransition(const WindowPtr& window, std::function<void()> done) {
    if (window->transition() == TransitionType::SLIDE) {
        const Slide slide = slideOf(window->position());
        // Subtracting the slide sends the window out on the side it came from: "B" goes from 0
        // back to 720 on a 720 high frame.
        juggler().tween(window, TRANSITION_DURATION, {{"x", window->x() - slide.dx}, {"y", window->y() - slide.dy}},
                        eased(platform::Transitions::EASE_OUT, std::move(done)));
        return;
    }
    if (window->transition() == TransitionType::ZOOM) {
        window->setPivot(window->pw() * 0.5, window->ph() * 0.5);
        window->setPosition(window->x() + window->pivotX(), window->y() + window->pivotY());
        juggler().tween(window, TRANSITION_DURATION, {{"scale", kZoomSmallScale}, {"alpha", 0}},
                        eased(platform::Transitions::EASE_IN_BACK, std::move(done)));
        return;
    }
    platform::logWarning("unknown window transition \"" + window->transition() + "\"; closing without one");
    done();
}

// The after-close function is read only now: a window may replace it until its close ends.
void WindowStack::finishClose(const WindowPtr& window) {
    AfterClose afterClose = window->afterCloseFunc();
    if (auto black = window->black()) {
        juggler().removeTweens(black.get());
        black->removeFromParent(true);
    }
    // removeWindow sends WINDOW_REMOVED, on which a running close-all calls closeAll again; the
    // count tells it to leave the EMPTY event to this close. It is a count because closes nest:
    // without transitions, the next window closes inside that event and takes it to 2.
    ++closesFinishing_;
    removeWindow(window);
    --closesFinishing_;
    if (afterClose) afterClose();
    dispatchEmptyIfNoneLeft();
}

// The after-close function may have stopped the stack.
void WindowStack::dispatchEmptyIfNoneLeft() {
    // If the after-close function opened another window the layer is not empty, and no EMPTY is
    // sent.
    if (frame_ && frame_->windowContainer().numChildren() == 0) dispatchEventWith(EMPTY, false, 0);
}

void WindowStack::removeWindow(const WindowPtr& window, bool dispose) {
    if (!window || !frame_) return;
    // A window that was opened but never started still holds the root's lock. One still in Created
    // never took it.
    const bool showPending = !window->wasStarted() && window->phase() != Window::Phase::Created;
    juggler().removeTweens(window.get());
    window->removeFromParent(dispose);
    window->setPhase(Window::Phase::Removed);
    if (showPending) unlockRootIfNoShowPending();
    dispatchEventWith(WINDOW_REMOVED, false, window);
}

void WindowStack::unlockRootIfNoShowPending() {
    // Another window that is still opening keeps the root locked; its own start or removal
    // releases it.
    for (const auto& child : frame_->windowContainer().children()) {
        auto* window = dynamic_cast<Window*>(child.get());
        if (window && (window->phase() == Window::Phase::Opened || window->phase() == Window::Phase::Showing)) return;
    }
    frame_->main().setTouchable(true);
}

void WindowStack::closeAll() {
    if (!frame_) return;
    const bool swept = removeLeftoverBackdrops();
    auto& layer = frame_->windowContainer();
    if (layer.numChildren() == 0) {
        // Emptied by the sweep alone: a close-all waiting for the empty layer must still hear of it.
        // Within a window's removal the end of that close tells it, after its after-close function.
        if (swept && closesFinishing_ == 0) dispatchEventWith(EMPTY, false, 0);
        return;
    }
    WindowPtr top = std::dynamic_pointer_cast<Window>(layer.getChildAt(layer.numChildren() - 1));
    if (!top) return;
    // One chain at a time: a close-all asked for while one runs lets that one go on.
    if (!closeAllListener_) {
        // Registered before closeWindow, because a window without a transition is removed inside
        // that call. Each removal ends this wait and calls closeAll anew for the next window on
        // top. If the top window is already closing, closeWindow does nothing and the wait catches
        // its removal.
        closeAllListener_ = addEventListener(WINDOW_REMOVED, [this](platform::Event&) {
            endCloseAllChain();
            closeAll();
        });
    }
    closeWindow(top);
}

// A backdrop whose window has gone (removeWindow leaves it) would block every touch for good.
bool WindowStack::removeLeftoverBackdrops() {
    auto& layer = frame_->windowContainer();
    // First the backdrops still owned by a window on the layer are gathered, then every other
    // child that is not a window counts as left over. Removal waits for a third loop, as it
    // changes the child list being walked.
    std::vector<const platform::DisplayObject*> backdrops;
    for (const auto& child : layer.children()) {
        if (auto* window = dynamic_cast<Window*>(child.get()); window && window->black())
            backdrops.push_back(window->black().get());
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> leftovers;
    for (const auto& child : layer.children()) {
        const bool isWindow = dynamic_cast<Window*>(child.get()) != nullptr;
        if (!isWindow && std::find(backdrops.begin(), backdrops.end(), child.get()) == backdrops.end())
            leftovers.push_back(child);
    }
    for (const auto& leftover : leftovers) {
        juggler().removeTweens(leftover.get());
        leftover->removeFromParent(true);
    }
    return !leftovers.empty();
}

void WindowStack::endCloseAllChain() {
    if (!closeAllListener_) return;
    removeEventListener(WINDOW_REMOVED, closeAllListener_);
    closeAllListener_ = 0;
}

void WindowStack::closeAllAndThen(AfterClose afterCloseFunc) {
    // With nothing to close, no EMPTY event would follow, so the function runs at once.
    if (!frame_ || frame_->windowContainer().numChildren() == 0) {
        if (afterCloseFunc) afterCloseFunc();
        return;
    }
    // Shared with the listener because the id is known only after addEventListener has returned.
    auto listenerId = std::make_shared<platform::ListenerId>(0);
    *listenerId = addEventListener(EMPTY, [this, listenerId, afterCloseFunc = std::move(afterCloseFunc)](platform::Event&) {
        AfterClose call = afterCloseFunc;
        // The wait is dropped before the call, so an EMPTY sent while the function runs cannot run
        // it again.
        removeEventListener(EMPTY, *listenerId);
        std::erase(emptyWaits_, *listenerId);
        if (call) call();
    });
    emptyWaits_.push_back(*listenerId);
    // Comes after the listener is in place: windows without transitions can send EMPTY within this
    // call.
    closeAll();
}

void WindowStack::stopWaitingForEmpty() {
    // The waiting functions are dropped without being run.
    for (platform::ListenerId id : emptyWaits_) removeEventListener(EMPTY, id);
    emptyWaits_.clear();
}

// Only the stack adds to the layer, so everything on it is a window, a backdrop or a leftover one.
void WindowStack::removeWindowAtOnce(const WindowPtr& window) {
    if (!window || !frame_ || window->parent() != &frame_->windowContainer()) return;
    // Being on the layer proves the window was opened, so unlike removeWindow this needs no test
    // for Created.
    const bool showPending = !window->wasStarted();
    if (auto black = window->black()) {
        juggler().removeTweens(black.get());
        black->removeFromParent(true);
    }
    juggler().removeTweens(window.get());
    window->removeFromParent(true);
    window->setPhase(Window::Phase::Removed);
    if (showPending) unlockRootIfNoShowPending();
}

void WindowStack::removeAllWindows() {
    if (!frame_) return;
    auto& layer = frame_->windowContainer();
    // A copy, since each removal changes the layer's own list. The parent test below skips a child
    // that has left the layer in the meantime.
    const auto children = layer.children();
    bool showPending = false;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (child->parent() != &layer) continue;
        juggler().removeTweens(child.get());
        child->removeFromParent(true);
        if (auto* window = dynamic_cast<Window*>(child.get())) {
            showPending |= !window->wasStarted();
            window->setPhase(Window::Phase::Removed);
        }
    }
    // Once after the loop, when no window is left on the layer to keep the root locked.
    if (showPending) unlockRootIfNoShowPending();
    // The window a running close-all waits for has gone silently; windows opened from now on
    // (a tutorial's) are not that chain's to close.
    endCloseAllChain();
}

}  // namespace orvo
