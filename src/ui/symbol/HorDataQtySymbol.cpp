#include "ui/symbol/HorDataQtySymbol.h"

namespace orvo {

HorDataQtySymbol::HorDataQtySymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale,
                                   int fontSize)
    : DataQtySymbol(pw, ph, std::move(dataQty), iconScale, fontSize) {
    iconImg()->setPosition(50 * iconScale, ph / 2.0);
    layTextInBox(iconWidth() + 10, ph / 2.0, pw - iconWidth(), ph);
    // Pivot at the left middle, so the line stays centred whatever the font's height.
    qtyTF()->setPivot(0, ph / 2.0);
}

std::shared_ptr<HorDataQtySymbol> HorDataQtySymbol::make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                         double iconScale, int fontSize) {
    return std::make_shared<HorDataQtySymbol>(pw, ph, std::move(dataQty), iconScale, fontSize);
}

}  // namespace orvo
