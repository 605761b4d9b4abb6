/*
 * Puts together a bar gauge, a time label and an optional icon, which is added last and so drawn
 * over both. update then changes only the bar's position and the two texts.
 */
#include "ui/gage/RegenGagePanel.h"

#include "conf/TextManager.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {

RegenGagePanel::RegenGagePanel(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> iconImg,
                               std::int64_t qty, std::int64_t min, std::int64_t max)
    : pw_(pw), ph_(ph), iconImg_(std::move(iconImg)) {
    auto back = ShapeHelper::makeRoundRect_2(nullptr, pw, ph, ph / 2.0, 0x000000, kBackAlpha);
    // The inset comes off both ends: a height of 40 with an inset of 5 would leave 30, rounded at
    // 15.
    const double barHeight = ph - 2 * kBarInset;
    auto bar = ShapeHelper::makeRoundRect_2(nullptr, pw - 2 * kBarInset, barHeight, barHeight / 2, kBarColor);
    gageBody_ = std::make_shared<BarGageBody>(kBodyWidth, kBodyHeight, std::move(back),
                                              TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), std::move(bar), qty,
                                              min, max);
    // The mask moves with the holder, so the bar stays clipped to its own outline.
    gageBody_->barHolder()->setPosition(kBarInset, kBarInset);
    addChild(gageBody_);

    const platform::TextFormat& numbers = TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE();
    timeLabel_ = AutoSizeTextField::make(numbers.font, numbers.size, numbers.color);
    timeLabel_->setPosition(pw / 2.0, kTimeLabelY);
    timeLabel_->setTouchable(false);
    addChild(timeLabel_);

    if (iconImg_) {
        // With the pivot in the middle, the icon is centred on the panel's left edge and half of
        // it hangs outside.
        iconImg_->setPivot(iconImg_->quadWidth() / 2, iconImg_->quadHeight() / 2);
        iconImg_->setScale(kIconScale);
        iconImg_->setPosition(0, ph / 2.0);
        addChild(iconImg_);
    }
}

void RegenGagePanel::update(std::int64_t qty, std::int64_t /*min*/, std::int64_t max, const std::string& label,
                            double ratio) {
    // The text is built from qty and max as given, without subtracting min, and the body's stored
    // value and span stay as constructed.
    gageBody_->updateByRatio(ratio, std::to_string(qty) + "/" + std::to_string(max));
    timeLabel_->setText(label);
}

}  // namespace orvo
