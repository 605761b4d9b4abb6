/*
 * Sends the quantities of a grid's cells flying from their icons and hides each cell that sent
 * one.
 */
#include "ui/symbol/FlyingRewardCells.h"

#include "manager/UIManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

void FlyingRewardCells::flyAndHide(const GridContainer& cells, double staggerSeconds, double iconScale, int fontSize) {
    const auto& symbols = cells.symbols();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        auto* cell = dynamic_cast<DataQtySymbol*>(symbols[i].get());
        if (!cell || !cell->dataQty()) continue;
        const auto& icon = cell->iconImg();
        // The delay counts by index, skipped cells included: with a stagger of 0.2 the cell at
        // index 3 starts after 0.6 seconds.
        UIManager::current().showFlysingSymbol(cell->dataQty(), cell->localToGlobal({icon->x(), icon->y()}),
                                               static_cast<double>(i) * staggerSeconds, iconScale, fontSize);
        cell->setVisible(false);
    }
}

}  // namespace orvo
