/*
 * Adds the look of a reward cell to DataQtySymbol: the constructor slips a black back under the
 * parts and restyles the inherited amount text, while the two touch methods only rescale the
 * inherited icon.
 */
#include "ui/symbol/NewGainSymbol.h"

#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kBackColor = 0x000000;
constexpr std::uint32_t kQtyColor = 0xFFFFFF;
constexpr double kPressedIconScale = 0.9;
}  // namespace

NewGainSymbol::NewGainSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale, int fontSize)
    : DataQtySymbol(pw, ph, std::move(dataQty), iconScale, fontSize) {
    // Half the width as corner radius turns a square cell into a full disc: 140 by 140 gets 70.
    back_ = ShapeHelper::makeRoundRect(pw, ph, pw / 2.0, kBackColor);
    // Index 0 keeps the disc behind the children already there; appended, it would cover them.
    addChildAt(back_, 0);
    // Changes a copy and sets it back, so the size and alignment chosen by the base survive.
    auto format = qtyTF()->format();
    format.font = SymbolHelper::faceFor(FontEmbed::ENG_STROKE);
    format.color = kQtyColor;
    qtyTF()->setFormat(format);
    qtyTF()->setPosition(qtyTF()->x(), ph - 30);
}

std::shared_ptr<NewGainSymbol> NewGainSymbol::make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                   double iconScale, int fontSize) {
    return std::make_shared<NewGainSymbol>(pw, ph, std::move(dataQty), iconScale, fontSize);
}

// Works from iconScale(), not from the current scale, so repeated calls do not shrink the icon
// further: 0.5 gives 0.45 each time.
void NewGainSymbol::showTouchBegan() { iconImg()->setScale(kPressedIconScale * iconScale()); }

void NewGainSymbol::showTouchEnded() { iconImg()->setScale(iconScale()); }

}  // namespace orvo
