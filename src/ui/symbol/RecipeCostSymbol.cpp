/*
 * Lays out an ingredient cell over OwnedNeededSymbol and replaces the "owned/need" text for player
 * parameters.
 */
#include "ui/symbol/RecipeCostSymbol.h"

#include "data/item/Param.h"

namespace orvo {

namespace {
constexpr double kCheckRightInset = 30;
}  // namespace

RecipeCostSymbol::RecipeCostSymbol(IDataQtyPtr dataQty, double iconScale, int fontSize)
    : OwnedNeededSymbol(WIDTH, HEIGHT, std::move(dataQty), iconScale, fontSize) {
    // The width serves for both axes, which centres the icon at (45, 45) in the upper 90 by 90
    // square and leaves the strip below for the count.
    iconImg()->setPosition(pw() / 2.0, pw() / 2.0);
    // The plain name fontSize is the constructor's parameter here; this-> reaches the inherited
    // getter.
    layTextInBox(0, ph() - this->fontSize(), pw(), this->fontSize() + 6, platform::TextHAlign::Center);
    checkImg()->setPosition(pw() - kCheckRightInset, ph() / 2.0);
    // Called from this constructor, so the countText below is the one that runs.
    showText();
}

std::shared_ptr<RecipeCostSymbol> RecipeCostSymbol::make(IDataQtyPtr dataQty, double iconScale, int fontSize) {
    return std::make_shared<RecipeCostSymbol>(std::move(dataQty), iconScale, fontSize);
}

std::string RecipeCostSymbol::countText(std::int64_t owned) const {
    if (std::dynamic_pointer_cast<Param>(data())) return std::to_string(need());
    return OwnedNeededSymbol::countText(owned);
}

}  // namespace orvo
