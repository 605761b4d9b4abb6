/*
 * Adds a back, a day number and a taken mark to the icon and quantity laid out by the base class.
 * showDone() and addedToStage() may come in either order: done_ keeps the state, a non-null dayTF_
 * tells that the layout has run, and whichever call comes second draws the mark.
 */
#include "ui/attendance/AttendanceGainSymbol.h"

#include <string>

#include "platform/display/ColorFilter.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/gnb/HudPicture.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kIconScale = 1;
constexpr std::uint32_t kBlack = 0x000000;
}  // namespace

// The base is initialised before dataQty_, so the icon is made from the parameter before it is
// moved away; the body must use the member.
AttendanceGainSymbol::AttendanceGainSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty)
    : IconTextSymbol(pw, ph, SymbolHelper::makeIcon(dataQty ? dataQty->data().get() : nullptr), kIconScale,
                     false, FONT_SIZE, FontEmbed::ENG_PLAIN, kBlack),
      dataQty_(std::move(dataQty)) {
    setReferer(dataQty_);
    setText(std::to_string(SymbolHelper::qtyOf(dataQty_.get())));
}

std::shared_ptr<AttendanceGainSymbol> AttendanceGainSymbol::make(std::int32_t pw, std::int32_t ph,
                                                                 IDataQtyPtr dataQty) {
    return std::make_shared<AttendanceGainSymbol>(pw, ph, std::move(dataQty));
}

// Laid out once: the row may reach the stage again when its window is shown again.
void AttendanceGainSymbol::addedToStage() {
    if (dayTF_) return;
    IconTextSymbol::addedToStage();
    // Index 0 puts the back behind what the base has added.
    addChildAt(ShapeHelper::makeRoundRect(pw(), ph(), BACK_RADIUS, BACK_COLOR), 0);
    // The drop is added to the place the base chose, so a second run would move the icon another
    // 40 down.
    if (const auto& icon = iconImg()) icon->setY(icon->y() + CONTENT_DROP);
    if (const auto& quantity = tf()) quantity->setY(quantity->y() + CONTENT_DROP);
    const int day = dataQty_ ? dataQty_->seq() : 0;
    dayTF_ = SymbolHelper::makeText(pw(), DAY_HEIGHT, std::to_string(day),
                                    SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_PLAIN), DAY_FONT_SIZE,
                                                         kBlack, platform::TextHAlign::Center));
    addChild(dayTF_);
    if (done_) addDoneMark();
}

void AttendanceGainSymbol::showDone() {
    if (done_) return;
    done_ = true;
    if (dayTF_) addDoneMark();
}

void AttendanceGainSymbol::addDoneMark() {
    const auto& icon = iconImg();
    // The icon turns grey even when the stamp's picture is missing.
    if (icon) icon->setFilter(platform::ColorFilter::greyscale());
    doneMark_ = HudPicture::centred(DONE_MARK);
    if (!doneMark_) return;
    doneMark_->setPosition(pw() / 2.0, icon ? icon->y() : ph() / 2.0);
    addChild(doneMark_);
}

}  // namespace orvo
