/*
 * Shows experience by passing the controller's events on to the pictures. While a tween runs,
 * updates move the bar; crossing the span switches the label and the bar to the next level;
 * completion settles the bar, pulses the icon and, on an overflow, calls the level-up check. The
 * stored level stays behind the label until resume() is called. Events can arrive before the gauge
 * is on the stage, so the handlers test for each picture they touch.
 */
#include "ui/gnb/XpGage.h"

#include "app/SuperManager.h"
#include "conf/TextManager.h"
#include "data/DataManager.h"
#include "data/meta/Level.h"
#include "toolkit/IGameFrame.h"
#include "ui/gnb/GnbPictures.h"

namespace orvo {

XpGage::XpGage(int pw, int ph, std::int64_t startValue, int lv, std::function<void()> levelUpCheck)
    : Panel(pw, ph),
      controller_(std::make_unique<MinMaxGageController>(startValue, 0, spanOf(lv))),
      levelUpCheck_(std::move(levelUpCheck)),
      lv_(lv) {
    controller_->addEventListener(GageController::UPDATE, lifetime_.guard([this](platform::Event&) { onUpdate(); }));
    controller_->addEventListener(MinMaxGageController::MAX_EXCEED,
                                  lifetime_.guard([this](platform::Event&) { onMaxExceed(); }));
    controller_->addEventListener(GageController::COMPLETE,
                                  lifetime_.guard([this](platform::Event&) { onComplete(); }));
}

XpGage::~XpGage() = default;

// A level without a row gives a span of 0.
std::int64_t XpGage::spanOf(int lv) {
    const auto level = DataManager::current().getLevel(lv);
    return level ? level->xpGap() : 0;
}

void XpGage::addedToStage() {
    // The body marks the gauge as built, so joining the stage again keeps the existing pictures.
    if (!body_) build();
}

void XpGage::build() {
    const auto bar = GnbPictures::image(BAR);
    // The back is larger than the bar by the margin on both sides: a bar 200 wide gets a back of
    // 208, with the bar placed at 4, 4.
    const int width = int(bar->width() + 2 * BAR_MARGIN);
    const int height = int(bar->height() + 2 * BAR_MARGIN);
    const auto back = GnbPictures::stretched(BACK, GnbPictures::GAGE_BACK_GRID, width, height);
    body_ = std::make_shared<BarGageBody>(width, height, back, TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), bar,
                                          std::int64_t(controller_->currentValue()), controller_->min(),
                                          controller_->max());
    body_->barHolder()->setPosition(BAR_MARGIN, BAR_MARGIN);
    body_->setY((ph() - height) / 2.0);
    addChild(body_);

    icon_ = GnbPictures::image(ICON);
    GnbPictures::centrePivot(*icon_);
    icon_->setScale(ICON_SCALE);
    icon_->setPosition(0, body_->y() + height / 2.0);
    addChild(icon_);

    platform::TextFormat format = TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE();
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    levelLabel_ = std::make_shared<platform::TextField>(LEVEL_LABEL_WIDTH, height, std::to_string(lv_), format);
    levelLabel_->setPosition(LEVEL_LABEL_X, body_->y());
    levelLabel_->setTouchable(false);
    addChild(levelLabel_);

    plusXpBtn_ = GnbPictures::button(PLUS);
    GnbPictures::centrePivot(*plusXpBtn_);
    plusXpBtn_->setPosition(PLUS_X, body_->y());
    plusXpBtn_->setVisible(false);
    addChild(plusXpBtn_);
}

void XpGage::setLv(int lv) {
    lv_ = lv;
    if (levelLabel_) levelLabel_->setText(std::to_string(lv));
}

// Raises the stored level to the one onMaxExceed() has already put on the label: with 4 stored and
// 5 shown, it stores 5 and the label stays the same.
void XpGage::resume() {
    controller_->resume();
    setLv(lv_ + 1);
}

// The bar shows the part of the span reached; past the span it starts again from empty.
void XpGage::onUpdate() {
    if (!body_) return;
    double ratio = controller_->showingRatio();
    // A ratio of 1.25 shows as 0.25, while exactly 1 still shows a full bar.
    if (ratio > 1) ratio -= 1;
    body_->updateByRatio(ratio);
}

void XpGage::onMaxExceed() {
    // Only the label moves on; lv_ is left for resume() to raise, so the span below is also asked
    // for lv_ + 1.
    if (levelLabel_) levelLabel_->setText(std::to_string(lv_ + 1));
    if (!body_) return;
    body_->setMax(spanOf(lv_ + 1));
    body_->updateValue(0);
}

void XpGage::onComplete() {
    double shown = controller_->showingValue;
    // Reaching the maximum exactly counts as a new start here: with a maximum of 100, 130 settles
    // at 30 and 100 at 0.
    if (shown >= double(controller_->max())) shown -= double(controller_->max());
    if (body_) body_->complete(GageBody::truncate(shown));
    pulseIcon();
    // The check comes last, when the bar and the icon have already been dealt with.
    if (controller_->isExceed() && levelUpCheck_) levelUpCheck_();
}

void XpGage::pulseIcon() {
    // A gain that completes during a pulse starts no second one, so two tween pairs never compete
    // for the icon's scale.
    if (!icon_ || pulsing_) return;
    pulsing_ = true;
    platform::Scheduler* juggler = &SuperManager::gameFrame().juggler();
    std::weak_ptr<platform::Image> icon = icon_;
    platform::TweenOptions grow;
    // The shrink is started from the end of the growth, taking the scale from 0.8 to 0.9 and back
    // in 0.05 s each way. Only the end of the shrink frees the flag for another pulse.
    grow.onComplete = lifetime_.guard([this, icon, juggler] {
        auto shown = icon.lock();
        if (!shown) return;
        platform::TweenOptions shrink;
        shrink.onComplete = lifetime_.guard([this] { pulsing_ = false; });
        juggler->tween(shown, ICON_PULSE_SECONDS, {{"scaleX", ICON_SCALE}, {"scaleY", ICON_SCALE}}, shrink);
    });
    juggler->tween(icon_, ICON_PULSE_SECONDS, {{"scaleX", ICON_PULSE_SCALE}, {"scaleY", ICON_PULSE_SCALE}}, grow);
}

}  // namespace orvo
