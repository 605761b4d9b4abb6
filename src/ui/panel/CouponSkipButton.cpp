#include "ui/panel/CouponSkipButton.h"

#include "data/item/Coupon.h"
#include "data/meta/Icon.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/WindowManager.h"
#include "platform/display/Button.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr int STAND_IN_SIZE = 80;
constexpr std::uint32_t STAND_IN_COLOR = 0xFF3300FF;
}  // namespace

std::shared_ptr<platform::Button> CouponSkipButton::make(const std::string& label) {
    const auto icon = Icon::find(COUPON_ICON_ID);
    auto texture = AssetHelperManager::current().iconAsset().getTextureByIcon(icon.get());
    if (!texture) texture = platform::Texture::fromColor(STAND_IN_SIZE, STAND_IN_SIZE, STAND_IN_COLOR);
    auto button = std::make_shared<platform::Button>(texture, label);
    button->setTextFormat(SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_STROKE), LABEL_SIZE, 0xFFFFFF,
                                               platform::TextHAlign::Right, platform::TextVAlign::Bottom));
    // The price's box reaches left of the icon, so that a price of two or three digits is not cut
    // off: it stays aligned to the icon's lower right corner.
    const double width = button->width();
    const double height = button->height();
    button->setTextBounds(platform::Rectangle{width - width * LABEL_BOX_WIDTHS, 0, width * LABEL_BOX_WIDTHS, height});
    button->setPivot(width / 2, height / 2);
    button->setScale(ICON_SCALE);
    return button;
}

bool CouponSkipButton::affordOrAlert(const Me& me, std::int64_t coupons) {
    if (me.hasCost(Coupon::WATCH_KEY, -coupons)) return true;
    WindowManager::current().openAlert(SHORT_TEXT);
    return false;
}

}  // namespace orvo
