/*
 * Turns a cost and the player's stock into text, colour and check mark. showText compares logQty
 * with need, while showMet passes the need as its own count. Both end in showCount, which goes
 * through the virtual countText and placeText, so a subclass can change the wording or the place
 * without touching the comparison.
 */
#include "ui/symbol/OwnedNeededSymbol.h"

#include <cstdlib>

#include "conf/UIConfig.h"
#include "log/Me.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

// Leaves the text unwritten: a virtual call made here would not reach the overrides of a subclass
// still under construction.
OwnedNeededSymbol::OwnedNeededSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale,
                                     int fontSize)
    : DataQtySymbol(pw, ph, std::move(dataQty), iconScale, fontSize), checkImg_(SymbolHelper::makeCheckMark()) {
    addChild(checkImg_);
}

// Counted under the record's own key: a definition row standing for a quantity answers its row key.
std::int64_t OwnedNeededSymbol::logQty() const {
    const auto record = data();
    const Me* me = SymbolHelper::player();
    return record && me ? me->findQty(record->key()) : 0;
}

// Widened before the sign is dropped, since the lowest int has no positive counterpart; a quantity
// of -5 needs 5.
std::int64_t OwnedNeededSymbol::need() const { return std::llabs(static_cast<long long>(qty())); }

void OwnedNeededSymbol::showText() {
    const std::int64_t owned = logQty();
    // Exactly enough counts as met, and a need of 0 is met even without a player.
    showCount(owned, owned >= need());
}

void OwnedNeededSymbol::showMet() { showCount(need(), true); }

std::string OwnedNeededSymbol::countText(std::int64_t owned) const {
    return std::to_string(owned) + "/" + std::to_string(need());
}

void OwnedNeededSymbol::showCount(std::int64_t owned, bool enough) {
    qtyTF()->setText(countText(owned));
    qtyTF()->setColor(enough ? UIConfig::DEFAULT_FONT_COLOR() : kShortColor);
    checkImg_->setVisible(enough);
    placeText();
}

}  // namespace orvo
