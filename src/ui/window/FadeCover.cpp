/*
 * Drives the alpha of one black quad over a screen. Both fades go through one helper, so a new
 * fade replaces the one still running.
 */
#include "ui/window/FadeCover.h"

namespace orvo {

FadeCover::FadeCover(platform::Scheduler& juggler, double width, double height)
    : juggler_(juggler), quad_(std::make_shared<platform::Quad>(width, height, 0x000000)) {}

void FadeCover::cover(platform::DisplayObjectContainer& screen) {
    quad_->setAlpha(1);
    screen.addChild(quad_);
}

void FadeCover::reveal(std::function<void()> done) {
    // A weak copy keeps the tween's callback from owning the quad it animates.
    std::weak_ptr<platform::Quad> weak = quad_;
    fadeTo(0, [weak, done = std::move(done)] {
        if (auto quad = weak.lock()) quad->removeFromParent();
        if (done) done();
    });
}

void FadeCover::hide(platform::DisplayObjectContainer& screen, std::function<void()> done) {
    quad_->setAlpha(0);
    screen.addChild(quad_);
    fadeTo(1, std::move(done));
}

// The scheduler holds the quad weakly: a cover gone before its fade ends takes the fade with it.
void FadeCover::fadeTo(double alpha, std::function<void()> done) {
    // The replaced fade's done goes with it: otherwise a reveal overtaken by a hide could still
    // take the cover off.
    juggler_.removeTweens(quad_.get());
    platform::TweenOptions options;
    options.onComplete = std::move(done);
    juggler_.tween(quad_, FADE_SECONDS, {{"alpha", alpha}}, std::move(options));
}

void FadeCover::dispose() {
    juggler_.removeTweens(quad_.get());
    quad_->removeFromParent(true);
}

}  // namespace orvo
