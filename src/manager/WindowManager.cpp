#include "manager/WindowManager.h"
#include <cctype>
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "app/SuperManager.h"
#include "eventType/TransitionType.h"
#include "manager/UIManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IMapCamera.h"
#include "ui/celebration/WordWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/dialog/UpgradeWindow.h"

namespace orvo {

namespace {
constexpr double kZoomSmallScale = 0.1;
constexpr double kBackdropOverhang = 2;
constexpr const char* kRemovedFromStage = "removedFromStage";

// Where each camera pattern brings the map object: screen fractions across and down, scale
// factor over the base scale, and the duration factor of the move.
struct CameraAim {
    double globalXRatio, globalYRatio, toScaleRatio, maxDuration;
};
constexpr CameraAim kCoopAim{0.5, 0.2, 1.5, 0.25};
constexpr CameraAim kGarageAim{0.25, 0.6, 1.5, 0.25};
constexpr CameraAim kInvenAim{0.25, 0.4, 1, 0.25};

void aimAt(IMapCamera& camera, const platform::DisplayObject& view, const CameraAim& aim,
           std::function<void()> compFunc = {}) {
    camera.zoomInTo(view.x(), view.y(), aim.globalXRatio, aim.globalYRatio, aim.toScaleRatio, aim.maxDuration,
                    std::move(compFunc));
}

bool hasLetter(const std::string& position, char letter) {
    for (char c : position) {
        if (std::toupper(static_cast<unsigned char>(c)) == letter) return true;
    }
    return false;
}

platform::TweenOptions eased(std::string_view easing, std::function<void()> onComplete = {}) {
    platform::TweenOptions options;
    options.transition = std::string(easing);
    options.onComplete = std::move(onComplete);
    return options;
}
}  // namespace

WindowManager& WindowManager::current() {
    static auto* instance = new WindowManager();
    return *instance;
}

WindowManager::~WindowManager() {
    if (!frame_) return;
    frame_->windowContainer().removeEventListener(Window::READY_TO_SHOW, readyListener_);
    frame_->windowContainer().removeEventListener(Window::REQUEST_CLOSE, closeListener_);
}

void WindowManager::start(IGameFrame& frame) {
    if (frame_) return;
    frame_ = &frame;
    auto& layer = frame.windowContainer();
    readyListener_ = layer.addEventListener(Window::READY_TO_SHOW, [this](platform::Event& e) { onReadyToShow(e); });
    closeListener_ = layer.addEventListener(Window::REQUEST_CLOSE, [this](platform::Event& e) { onRequestClose(e); });
}

platform::Scheduler& WindowManager::juggler() { return frame_->juggler(); }

WindowManager::WindowPtr WindowManager::windowOf(platform::EventDispatcher* target) {
    auto* window = dynamic_cast<Window*>(target);
    if (!window) return nullptr;
    return std::dynamic_pointer_cast<Window>(window->shared_from_this());
}

// The later letter on one axis wins: "B" over "T", "R" over "L".
WindowManager::Slide WindowManager::slideOf(const std::string& position) const {
    Slide slide;
    const double w = frame_->gameWidth();
    const double h = frame_->gameHeight();
    if (hasLetter(position, 'T')) slide.dy = h;
    if (hasLetter(position, 'B')) slide.dy = -h;
    if (hasLetter(position, 'L')) slide.dx = w;
    if (hasLetter(position, 'R')) slide.dx = -w;
    return slide;
}

platform::Point WindowManager::startPosition(const Window& window) const {
    const int w = int(frame_->gameWidth());
    const int h = int(frame_->gameHeight());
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

std::shared_ptr<platform::Quad> WindowManager::addBackdrop(bool useBlack) {
    auto black = std::make_shared<platform::Quad>(frame_->gameWidth() + 2 * kBackdropOverhang,
                                                  frame_->gameHeight() + 2 * kBackdropOverhang, 0x000000);
    black->setPosition(-kBackdropOverhang, -kBackdropOverhang);
    black->setAlpha(0);
    frame_->windowContainer().addChild(black);
    if (useBlack) fadeBackdrop(*black, 0, BLACK_ALPHA);
    return black;
}

void WindowManager::fadeBackdrop(platform::Quad& black, double from, double to) {
    black.setAlpha(from);
    auto target = std::static_pointer_cast<platform::Quad>(black.shared_from_this());
    juggler().tween(target, BLACK_ALPHA_DURATION, {{"alpha", to}});
}

void WindowManager::openWindow(const WindowPtr& window, bool useBlack, const std::string& position,
                               std::optional<platform::Point> offset, const std::string& transition,
                               AfterClose afterCloseFunc) {
    if (!window) return;
    if (!frame_) {
        platform::logError("a window was opened before the window manager was started; it is not shown");
        return;
    }
    window->setTouchable(false);
    frame_->main().setTouchable(false);
    if (window->pw() < 0 && window->ph() < 0) window->resetBounds(int(frame_->gameWidth()), int(frame_->gameHeight()));
    if (afterCloseFunc) window->setAfterCloseFunc(std::move(afterCloseFunc));
    window->setTransition(transition);
    window->setPosition(position);
    window->setOffset(offset.value_or(platform::Point{}));
    const platform::Point at = startPosition(*window);
    window->setBlack(addBackdrop(useBlack));
    window->setPhase(Window::Phase::Opened);
    window->setPosition(at.x, at.y);
    frame_->windowContainer().addChild(window);
    dispatchEventWith(WINDOW_ADDED, false, window);
}

void WindowManager::onReadyToShow(platform::Event& event) {
    event.stopPropagation();
    WindowPtr window = windowOf(event.target());
    if (!window || window->phase() != Window::Phase::Opened) return;
    show(window);
}

void WindowManager::show(const WindowPtr& window) {
    window->setPhase(Window::Phase::Showing);
    std::weak_ptr<Window> weak = window;
    auto done = [this, weak] {
        if (auto shown = weak.lock(); shown && shown->phase() == Window::Phase::Showing) started(shown);
    };
    const std::string& transition = window->transition();
    if (transition == TransitionType::SLIDE) {
        const Slide slide = slideOf(window->position());
        juggler().tween(window, TRANSITION_DURATION, {{"x", window->x() + slide.dx}, {"y", window->y() + slide.dy}},
                        eased(platform::Transitions::EASE_OUT, done));
    } else if (transition == TransitionType::ZOOM) {
        const double restX = window->x();
        const double restY = window->y();
        window->setPivot(window->pw() * 0.5, window->ph() * 0.5);
        window->setPosition(restX + window->pivotX(), restY + window->pivotY());
        window->setScale(kZoomSmallScale);
        window->setAlpha(0);
        juggler().tween(window, TRANSITION_DURATION, {{"scale", 1}, {"alpha", 1}},
                        eased(platform::Transitions::EASE_OUT_BACK, [weak, restX, restY, done] {
                            if (auto shown = weak.lock()) {
                                shown->setPivot(0, 0);
                                shown->setPosition(restX, restY);
                            }
                            done();
                        }));
    } else {
        done();
    }
}

void WindowManager::started(const WindowPtr& window) {
    window->setPhase(Window::Phase::Started);
    window->markStarted();
    frame_->main().setTouchable(true);
    window->setTouchable(true);
    window->start();
    dispatchEventWith(WINDOW_START, false, window);
}

void WindowManager::onRequestClose(platform::Event& event) {
    if (WindowPtr window = windowOf(event.target())) closeWindow(window);
}

void WindowManager::closeWindow(const WindowPtr& window) {
    if (!window || !frame_ || window->isClosing() || window->phase() == Window::Phase::Created) return;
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
    if (window->black() && window->black()->alpha() > 0) fadeBackdrop(*window->black(), BLACK_ALPHA, 0);
    std::weak_ptr<Window> weak = window;
    runCloseTransition(window, [this, weak] {
        if (auto closing = weak.lock(); closing && closing->phase() == Window::Phase::Closing) finishClose(closing);
    });
}

void WindowManager::closeAtOnce(const WindowPtr& window) {
    juggler().removeTweens(window.get());
    if (window->black()) juggler().removeTweens(window->black().get());
    finishClose(window);
}

void WindowManager::runCloseTransition(const WindowPtr& window, std::function<void()> done) {
    if (window->transition() == TransitionType::SLIDE) {
        const Slide slide = slideOf(window->position());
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
void WindowManager::finishClose(const WindowPtr& window) {
    AfterClose afterClose = window->afterCloseFunc();
    if (auto black = window->black()) {
        juggler().removeTweens(black.get());
        black->removeFromParent(true);
    }
    removeWindow(window);
    if (afterClose) afterClose();
    if (frame_->windowContainer().numChildren() == 0) dispatchEventWith(EMPTY, false, 0);
}

void WindowManager::removeWindow(const WindowPtr& window, bool dispose) {
    if (!window) return;
    const bool showPending = !window->wasStarted() && window->phase() != Window::Phase::Created;
    juggler().removeTweens(window.get());
    window->removeFromParent(dispose);
    window->setPhase(Window::Phase::Removed);
    if (showPending) unlockRootIfNoShowPending();
    dispatchEventWith(WINDOW_REMOVED, false, window);
}

void WindowManager::unlockRootIfNoShowPending() {
    for (const auto& child : frame_->windowContainer().children()) {
        auto* window = dynamic_cast<Window*>(child.get());
        if (window && (window->phase() == Window::Phase::Opened || window->phase() == Window::Phase::Showing)) return;
    }
    frame_->main().setTouchable(true);
}

void WindowManager::closeAll() {
    if (!frame_) return;
    auto& layer = frame_->windowContainer();
    if (layer.numChildren() == 0) return;
    WindowPtr top = std::dynamic_pointer_cast<Window>(layer.getChildAt(layer.numChildren() - 1));
    if (!top) return;
    // One chain at a time: a close-all asked for while one runs lets that one go on.
    if (!closeAllListener_) {
        closeAllListener_ = addEventListener(WINDOW_REMOVED, [this](platform::Event&) {
            endCloseAllChain();
            closeAll();
        });
    }
    closeWindow(top);
}

void WindowManager::endCloseAllChain() {
    if (!closeAllListener_) return;
    removeEventListener(WINDOW_REMOVED, closeAllListener_);
    closeAllListener_ = 0;
}

void WindowManager::closeAllAndThen(AfterClose afterCloseFunc) {
    if (!frame_ || frame_->windowContainer().numChildren() == 0) {
        if (afterCloseFunc) afterCloseFunc();
        return;
    }
    auto listenerId = std::make_shared<platform::ListenerId>(0);
    *listenerId = addEventListener(EMPTY, [this, listenerId, afterCloseFunc = std::move(afterCloseFunc)](platform::Event&) {
        AfterClose call = afterCloseFunc;
        removeEventListener(EMPTY, *listenerId);
        if (call) call();
    });
    closeAll();
}

void WindowManager::removeAllWindows() {
    if (!frame_) return;
    auto& layer = frame_->windowContainer();
    std::vector<WindowPtr> windows;
    for (const auto& child : layer.children()) {
        if (auto window = std::dynamic_pointer_cast<Window>(child)) windows.push_back(window);
    }
    bool showPending = false;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const WindowPtr& window = *it;
        showPending |= !window->wasStarted();
        juggler().removeTweens(window.get());
        if (auto black = window->black()) {
            juggler().removeTweens(black.get());
            black->removeFromParent(true);
        }
        window->removeFromParent(true);
        window->setPhase(Window::Phase::Removed);
    }
    if (showPending) unlockRootIfNoShowPending();
    // The window a running close-all waits for has gone silently; windows opened from now on
    // (a tutorial's) are not that chain's to close.
    endCloseAllChain();
}

WindowManager::WindowPtr WindowManager::openScreenWindow(const ScreenOpening& opening,
                                                          const std::function<WindowPtr(int, int)>& make,
                                                          const ViewPtr& view, AfterClose afterCloseFunc) {
    const char* name = ScreenOpening::nameOf(opening.screen);
    if (!frame_) {
        platform::logError(std::string(name) + " was opened before the window manager was started; it is not shown");
        return nullptr;
    }
    if (opening.developerOnly && !frame_->isDeveloperRun()) {
        platform::logWarning(std::string(name) + " opens only in a developer run (--developer)");
        return nullptr;
    }
    const unsigned w = frame_->gameWidth();
    const unsigned h = frame_->gameHeight();
    WindowPtr window = make(opening.width.resolve(w, h), opening.height.resolve(w, h));
    if (!window) {
        platform::logError(std::string(name) + " could not be made; nothing opens");
        return nullptr;
    }
    if (opening.useBlackClose) window->setUseBlackClose(true);
    if (opening.afterClose == AfterCloseRule::SetBeforeOpening) window->setAfterCloseFunc(std::move(afterCloseFunc));
    moveCameraFor(opening, window, view, std::move(afterCloseFunc));
    return window;
}

void WindowManager::openAsScreen(const ScreenOpening& opening, const WindowPtr& window, AfterClose afterCloseFunc) {
    const bool passed = opening.afterClose == AfterCloseRule::PassedToOpenWindow;
    openWindow(window, opening.useBlack, opening.letters,
               opening.offsetOn(frame_->gameWidth(), frame_->gameHeight()), opening.transition,
               passed ? std::move(afterCloseFunc) : AfterClose{});
    if (opening.afterClose == AfterCloseRule::SetAfterOpening) window->setAfterCloseFunc(std::move(afterCloseFunc));
}

// Without a camera or a map object the screen simply opens.
void WindowManager::moveCameraFor(const ScreenOpening& opening, const WindowPtr& window, const ViewPtr& view,
                                  AfterClose afterCloseFunc) {
    IMapCamera* mapCamera = view ? camera() : nullptr;
    if (!mapCamera || opening.camera == CameraPattern::None) {
        openAsScreen(opening, window, std::move(afterCloseFunc));
        return;
    }
    std::weak_ptr<platform::DisplayObject> weakView = view;
    switch (opening.camera) {
        case CameraPattern::OpenAfterMoveBackOnRemoval: {
            auto listenerId = std::make_shared<platform::ListenerId>(0);
            *listenerId = window->addEventListener(kRemovedFromStage, [weakView, listenerId](platform::Event& e) {
                e.currentTarget()->removeEventListener(kRemovedFromStage, *listenerId);
                zoomOutTo(weakView);
            });
            // The camera runs this also when a later move replaces this one, so the window always opens.
            aimAt(*mapCamera, *view, kCoopAim, [this, opening, window, afterCloseFunc = std::move(afterCloseFunc)] {
                openAsScreen(opening, window, afterCloseFunc);
            });
            return;
        }
        case CameraPattern::MoveWithOpeningBackOnClose: {
            auto listenerId = std::make_shared<platform::ListenerId>(0);
            *listenerId = window->addEventListener(Window::REQUEST_CLOSE, [weakView, listenerId](platform::Event& e) {
                e.currentTarget()->removeEventListener(Window::REQUEST_CLOSE, *listenerId);
                zoomOutTo(weakView);
            });
            aimAt(*mapCamera, *view, kGarageAim);
            openAsScreen(opening, window, std::move(afterCloseFunc));
            return;
        }
        case CameraPattern::MoveAfterOpening:
            openAsScreen(opening, window, std::move(afterCloseFunc));
            aimAt(*mapCamera, *view, kInvenAim);
            return;
        case CameraPattern::None: break;
    }
}

IMapCamera* WindowManager::camera() {
    return SuperManager::hasGameFrame() ? SuperManager::gameFrame().mapViewContainer() : nullptr;
}

// The view is read when the camera goes back; a view gone from the map by then needs no way back.
void WindowManager::zoomOutTo(const std::weak_ptr<platform::DisplayObject>& view) {
    if (auto shown = view.lock()) SuperManager::uiManager().zoomOutTo(*shown);
}

void WindowManager::openWordWindow(std::shared_ptr<IHasWords> hasWords, AfterClose afterCloseFunc, bool useBlack) {
    ScreenOpening opening = ScreenOpening::of(Screen::Word);
    opening.useBlack = useBlack;
    openScreen<WordWindow>(
        opening, [&hasWords](int pw, int ph) { return std::make_shared<WordWindow>(pw, ph, hasWords); }, nullptr,
        std::move(afterCloseFunc));
}

bool WindowManager::openAdminWindow(const std::function<WindowPtr(int pw, int ph)>& makeAdminWindow) {
    return openScreen<Window>(Screen::Admin, makeAdminWindow) != nullptr;
}

void WindowManager::openAlert(const std::string& text, AfterClose afterCloseFunc) {
    openScreen<AlertWindow>(
        Screen::Alert,
        [&text](int pw, int ph) { return std::make_shared<AlertWindow>(unsigned(pw), unsigned(ph), text); },
        nullptr, std::move(afterCloseFunc));
}

void WindowManager::openConfirmWindow(const std::string& msg, AfterClose yesFunc, AfterClose noFunc) {
    openScreen<ConfirmWindow>(Screen::Confirm, [&](int pw, int ph) {
        return std::make_shared<ConfirmWindow>(pw, ph, msg, std::move(yesFunc), std::move(noFunc));
    });
}

void WindowManager::openCostWindow(const std::string& title, const std::string& desc, const DataQtyList& costs,
                                   ApplyCosts applyFunc) {
    openScreen<CostWindow>(Screen::Cost, [&](int pw, int ph) {
        return std::make_shared<CostWindow>(pw, ph, title, desc, costs, std::move(applyFunc));
    });
}

void WindowManager::openUpgradeWindow(const DataQtyList& costs, ApplyCosts upgradeFunc) {
    openScreen<UpgradeWindow>(Screen::Upgrade, [&](int pw, int ph) {
        return std::make_shared<UpgradeWindow>(pw, ph, costs, std::move(upgradeFunc));
    });
}

void WindowManager::openGainWindow(const std::string& title, const std::string& content, const DataQtyList& gains,
                                   AfterClose afterCloseFunc) {
    openScreen<GainWindow>(
        Screen::Gain, [&](int pw, int ph) { return std::make_shared<GainWindow>(pw, ph, title, content, gains); },
        nullptr, std::move(afterCloseFunc));
}

}  // namespace orvo
