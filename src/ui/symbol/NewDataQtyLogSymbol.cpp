/*
 * Builds an owned/needed cell by shrinking the check mark, setting it near the lower left corner
 * and then writing the text.
 */
#include "ui/symbol/NewDataQtyLogSymbol.h"

namespace orvo {

NewDataQtyLogSymbol::NewDataQtyLogSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale,
                                         int fontSize)
    : OwnedNeededSymbol(pw, ph, std::move(dataQty), iconScale, fontSize) {
    checkImg()->setScale(kCheckScale);
    checkImg()->setPosition(0, ph - 5);
    // Left to this constructor's body because the placeText override is not in force while the
    // base constructor runs.
    showText();
}

std::shared_ptr<NewDataQtyLogSymbol> NewDataQtyLogSymbol::make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                               double iconScale, int fontSize) {
    return std::make_shared<NewDataQtyLogSymbol>(pw, ph, std::move(dataQty), iconScale, fontSize);
}

}  // namespace orvo
