/*
 * Tells the manager by events when a window is ready to show or wants to close, and leaves the
 * acting to it.
 */
#include "ui/window/Window.h"
#include "toolkit/display/TouchManager.h"

namespace orvo {

Window::Window(int pw, int ph) : Panel(pw, ph) {}

Window::~Window() = default;

void Window::start() {
    if (!useBlackClose_ || !black_) return;
    blackTouch_ = std::make_unique<TouchManager>(black_);
    blackTouch_->setTapFunc([this](platform::TouchEvent&) {
        // Asked again at each tap, since the setting can be switched off after start().
        if (useBlackClose_) dispatchCloseEvent();
    });
}

void Window::dispatchCloseEvent() {
    if (isClosing()) return;
    dispatchEventWith(REQUEST_CLOSE, true, afterCloseFunc_);
}

void Window::close() { dispatchCloseEvent(); }

void Window::ready() {
    if (readySent_) return;
    readySent_ = true;
    dispatchEventWith(READY_TO_SHOW, true);
}

}  // namespace orvo
