/*
 * Lays out a free/needed row and supplies its count. The constructor puts icon and check mark at
 * half the row's height, gives the text the space beside the icon and writes it last. The count is
 * looked up in the player's log on each logQty call.
 */
#include "ui/symbol/HorDataQtyLogSymbol.h"

#include "log/Me.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kIconX = 50;
constexpr double kCheckX = 20;
constexpr double kTextGap = 15;
constexpr double kRightMargin = 5;
}  // namespace

HorDataQtyLogSymbol::HorDataQtyLogSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale,
                                         int fontSize)
    : OwnedNeededSymbol(pw, ph, std::move(dataQty), iconScale, fontSize) {
    iconImg()->setPosition(kIconX, ph / 2.0);
    layTextInBox(iconWidth() + kTextGap, 0, pw - iconWidth() - kRightMargin, ph);
    checkImg()->setPosition(kCheckX, ph / 2.0);
    // Virtual calls made from here reach this class's logQty; during the base constructor they
    // would not.
    showText();
}

std::shared_ptr<HorDataQtyLogSymbol> HorDataQtyLogSymbol::make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                               double iconScale, int fontSize) {
    return std::make_shared<HorDataQtyLogSymbol>(pw, ph, std::move(dataQty), iconScale, fontSize);
}

std::int64_t HorDataQtyLogSymbol::logQty() const {
    const auto record = data();
    const Me* me = SymbolHelper::player();
    // Without a record or a player the row counts 0 as free.
    return record && me ? me->findAvaQty(record->key()) : 0;
}

}  // namespace orvo
