#include "ui/gage/TimeGage.h"

#include "helper/TimeStringHelper.h"
#include "platform/display/Quad.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {
namespace {

// The holder's mask reaches this far above and below the bar, so the pill's round ends are not cut.
constexpr double kMaskOverhang = 10;
constexpr double kLabelY = 10;

}  // namespace

TimeGage::TimeGage(std::int32_t w, std::int32_t h, std::int32_t currentValue) : Gage(w, h, currentValue) {}

void TimeGage::addedToStage() {
    if (!back_) build();
    draw();
}

// Every step and every reset redraws; only a reset leads here, so from now on the label is the
// reset's. The base's maximum check is left out: an elapsed ratio has no maximum to announce.
void TimeGage::update() {
    hasResetLabel_ = true;
    draw();
}

void TimeGage::complete() {
    hasResetLabel_ = true;
    draw();
    Gage::complete();
}

void TimeGage::build() {
    const double radius = ph() / 2.0;
    back_ = ShapeHelper::makeRoundRect_2(nullptr, pw(), ph(), radius, 0x000000);
    addChild(back_);

    barHolder_ = std::make_shared<platform::Sprite>();
    bar_ = ShapeHelper::makeRoundRect_2(nullptr, pw(), ph(), radius, kBarColor);
    barHolder_->addChild(bar_);
    auto mask = std::make_shared<platform::Quad>(pw(), ph() + 2 * kMaskOverhang);
    mask->setY(-kMaskOverhang);
    barHolder_->setMask(std::move(mask));
    addChild(barHolder_);

    platform::TextFormat format;
    format.font = kLabelFont;
    format.size = kLabelSize;
    format.color = 0xFFFFFF;
    labelTF_ = std::make_shared<platform::TextField>(pw(), ph(), "", format);
    labelTF_->setY(kLabelY);
    labelTF_->setTouchable(false);
    addChild(labelTF_);
}

void TimeGage::draw() {
    if (!back_) return;
    bar_->setX(pw() * (showingValue - 1));
    labelTF_->setText(hasResetLabel_ ? label() : TimeStringHelper::makeKorLeftTimeStr(leftTime_));
}

}  // namespace orvo
