/*
 * Covers the base gauge with a brown back, an empty holder and a label of its own. The base
 * constructor runs first with the value 0 in 0..100, so its parts are already children when these
 * three are added and lie beneath them.
 */
#include "ui/gage/GuildPurchaseGageBody.h"

#include "conf/UIConfig.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {
namespace {

// Applied on both sides: a gauge 300 wide gets a label 240 wide, from x = 30 to 270.
constexpr double kLabelInset = 30;
constexpr double kLabelHeight = 40;
// The label's 40 units run from y = -10 to 30, so it starts above the gauge's top edge.
constexpr double kLabelY = -10;

// "stroke" at the HUD's small number size, white; at the font's own size while the settings that
// give that size are not loaded yet.
platform::TextFormat labelFormat() {
    platform::TextFormat format;
    format.font = "stroke";
    format.size = UIConfig::SMALL_NUM_SIZE() > 0 ? UIConfig::SMALL_NUM_SIZE() : -1;
    format.color = 0xFFFFFF;
    return format;
}

}  // namespace

GuildPurchaseGageBody::GuildPurchaseGageBody(std::int32_t pw, std::int32_t ph,
                                             std::shared_ptr<platform::DisplayObject> back,
                                             const platform::TextFormat& labelFmt,
                                             std::shared_ptr<platform::DisplayObject> bar)
    : BarGageBody(pw, ph, std::move(back), labelFmt, std::move(bar), 0, 0, 100),
      purchaseBack_(ShapeHelper::makeRoundRect_2(nullptr, pw, ph, kBackRadius, kBackColor)),
      purchaseHolder_(std::make_shared<platform::Sprite>()),
      purchaseLabel_(std::make_shared<platform::TextField>(pw - 2 * kLabelInset, kLabelHeight, "0", labelFormat())) {
    purchaseBack_->setTouchable(false);
    purchaseHolder_->setTouchable(false);
    purchaseLabel_->setTouchable(false);
    purchaseLabel_->setPosition(kLabelInset, kLabelY);
    // The order of adding is the drawing order: back, holder, then label.
    addChild(purchaseBack_);
    addChild(purchaseHolder_);
    addChild(purchaseLabel_);
}

}  // namespace orvo
