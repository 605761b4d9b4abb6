/*
 * RECIPE_COMPLETE and SKIP both lead to finish(), which completes the step after END_DELAY. The
 * wait for the production starts before the words, so a production that ends while they are shown
 * is remembered in produced_ and acted on in afterShowWords().
 */
#include "tutorial/steps/TF_86.h"

#include "platform/display/Button.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/FactoryWindowEventType.h"

namespace orvo {

void TF_86::beforeShowWords(CompFunc compFunc) {
    wordsOver_ = false;
    produced_ = false;
    finishing_ = false;
    if (const auto window = getWindowByClass<FactoryWindow>()) {
        producedWaiter_ = waitFor(window, FactoryWindowEventType::RECIPE_COMPLETE, {}, [this](platform::Event&) {
            producedWaiter_ = 0;
            produced_ = true;
            if (wordsOver_) finish();
        });
    }
    compFunc();
}

void TF_86::afterShowWords() {
    wordsOver_ = true;
    const auto window = getWindowByClass<FactoryWindow>();
    if (produced_ || !window || !window->skipBtn()) {
        finish();
        return;
    }
    skipWaiter_ = waitFor(window, FactoryWindowEventType::SKIP, {}, [this](platform::Event&) {
        skipWaiter_ = 0;
        finish();
    });
    addTarget(window->skipBtn());
}

void TF_86::finish() {
    // Two events can reach this point; the flag keeps the second from scheduling complete() again.
    if (finishing_) return;
    finishing_ = true;
    stopWaiting(producedWaiter_);
    stopWaiting(skipWaiter_);
    producedWaiter_ = skipWaiter_ = 0;
    removeTarget();
    delayCall(END_DELAY, [this] { complete(); });
}

}  // namespace orvo
