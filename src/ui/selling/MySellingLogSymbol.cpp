/*
 * Draws the cell through the base class and then, for a sold listing, reverses what the base has
 * just shown and hidden.
 */
#include "ui/selling/MySellingLogSymbol.h"

#include "toolkit/widget/VerticalPriceTag.h"

namespace orvo {

std::shared_ptr<MySellingLogSymbol> MySellingLogSymbol::make(std::int32_t pw, std::int32_t ph,
                                                             SellingLogPtr sellingLog,
                                                             std::shared_ptr<platform::Image> icon, double iconScale,
                                                             bool isHorizontal) {
    return std::make_shared<MySellingLogSymbol>(pw, ph, std::move(sellingLog), std::move(icon), iconScale,
                                                isHorizontal);
}

void MySellingLogSymbol::refresh() {
    SellingLogSymbol::refresh();
    // The base makes soldTF() last in its build, after the price tag, so this one test also covers
    // priceTag() below.
    if (!soldTF() || !sellingLog() || !sellingLog()->isSold()) return;
    soldTF()->setVisible(false);
    priceTag()->setVisible(true);
}

}  // namespace orvo
