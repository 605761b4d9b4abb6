/*
 * Shows a message on a dark box and moves it through two chained tweens, a rise and a fade, after
 * which the panel removes itself. The second tween starts from the completion of the first, and
 * both measure from the height the panel had when it reached the stage. The caller must therefore
 * place it before adding it.
 */
#include "ui/panel/FloatingTextPanel.h"

#include "app/SuperManager.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

constexpr double PANEL_SIZE = 10;

}  // namespace

FloatingTextPanel::FloatingTextPanel(std::string msg) : Panel(int(PANEL_SIZE), int(PANEL_SIZE)), message_(std::move(msg)) {
    platform::TextFormat format;
    format.font = "korHead";
    format.size = FONT_SIZE;
    format.color = 0xFFFFFF;
    text_ = std::make_shared<platform::TextField>(1, 1, message_, format);
    text_->setAutoSize(platform::TextAutoSize::BothDirections);
    // The box is measured after auto-sizing, when it fits the message. Both pivots are centres, so
    // text and background share the panel's origin. A text of 100 by 30 gets a background of 110
    // by 40.
    const double width = text_->boxWidth();
    const double height = text_->boxHeight();
    text_->setPivot(width / 2, height / 2);
    back_ = std::make_shared<platform::Quad>(width + 2 * BACK_MARGIN, height + 2 * BACK_MARGIN, 0x000000);
    back_->setAlpha(BACK_ALPHA);
    back_->setPivot(back_->quadWidth() / 2, back_->quadHeight() / 2);
    setTouchable(false);
    addChild(back_);
    addChild(text_);
}

void FloatingTextPanel::addedToStage() {
    // Without a game frame nothing can run the tweens. The panel leaves before its alpha is set to
    // 0 and so stays visible where it is.
    if (!SuperManager::hasGameFrame()) return;
    platform::Scheduler& juggler = SuperManager::gameFrame().juggler();
    startY_ = y();
    setAlpha(0);
    auto self = std::static_pointer_cast<FloatingTextPanel>(shared_from_this());
    platform::TweenOptions rise;
    rise.onComplete = [weak = std::weak_ptr<FloatingTextPanel>(self)] {
        if (auto panel = weak.lock()) panel->fadeOut();
    };
    juggler.tween(self, FADE_SECONDS, {{"y", startY_ - RISE}, {"alpha", 1}}, rise);
}

// Reached only when the rise has finished. From a start at y 200 the rise ended at 170, and this
// tween ends at 140.
void FloatingTextPanel::fadeOut() {
    platform::TweenOptions fade;
    fade.delaySeconds = SHOW_SECONDS;
    fade.onComplete = [weak = std::weak_ptr<FloatingTextPanel>(
                           std::static_pointer_cast<FloatingTextPanel>(shared_from_this()))] {
        if (auto panel = weak.lock()) panel->destroy();
    };
    SuperManager::gameFrame().juggler().tween(shared_from_this(), FADE_SECONDS, {{"y", startY_ - 2 * RISE}, {"alpha", 0}},
                                              fade);
}

void FloatingTextPanel::destroy() {
    // The tweens are dropped before the panel is disposed, so none goes on moving it.
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().juggler().removeTweens(this);
    removeFromParent(true);
}

}  // namespace orvo
