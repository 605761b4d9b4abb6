/*
 * Draws a rounded bar holding an item's name and, to its right, its detail text. The constructor
 * fixes everything but the detail's x, which setItem works out from the measured width of each new
 * name.
 */
#include "ui/symbol/ItemToolTip.h"

#include "conf/UIConfig.h"
#include "platform/core/Log.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kBackColor = 0xFFFFFF;
constexpr double kBackRadius = 20;
constexpr double kNameX = 50;
constexpr double kTextY = 20;
constexpr double kDetailGap = 20;

platform::TextFormat textFormat(std::uint32_t color) {
    return SymbolHelper::format(FontEmbed::KOR_HEAD, UIConfig::LARGE_KOR_SIZE(), color, platform::TextHAlign::Left,
                                platform::TextVAlign::Top);
}
}  // namespace

ItemToolTip::ItemToolTip(std::int32_t pw, std::int32_t ph) : pw_(pw), ph_(ph) {
    back_ = ShapeHelper::makeRoundRect(pw, ph, kBackRadius, kBackColor);
    addChild(back_);
    auto nameFormat = textFormat(kNameColor);
    // The name field grows with its text, which is why it can be made with size 0 by 0.
    nameFormat.autoSize = platform::TextAutoSize::BothDirections;
    nameTF_ = SymbolHelper::makeText(0, 0, {}, nameFormat);
    nameTF_->setPosition(kNameX, kTextY);
    addChild(nameTF_);
    detailTF_ = SymbolHelper::makeText(pw - 200, ph, {}, textFormat(kDetailColor));
    detailTF_->setY(kTextY);
    addChild(detailTF_);
}

void ItemToolTip::setItem(std::shared_ptr<Item> item) {
    if (!item) {
        platform::logWarning("item tooltip given no item; it keeps what it showed");
        return;
    }
    item_ = std::move(item);
    nameTF_->setText(item_->name());
    detailTF_->setText(item_->detail());
    // Must follow the name's setText, as the width measured is that of the new name: a name 120
    // wide puts the detail at 50 + 120 + 20 = 190.
    detailTF_->setX(nameTF_->x() + nameTF_->textBounds().width + kDetailGap);
}

}  // namespace orvo
