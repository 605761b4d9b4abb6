/*
 * Guides the player from the open build shop to a placement panel. Whatever is lacking, be it
 * shop, offer, button or map, completes the step at once.
 */
#include "tutorial/steps/TF_1020613.h"

#include "map/MapView.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {

void TF_1020613::afterShowWords() {
    auto shop = getWindowByClass<BlockSaleWindow>();
    GridContainer* grid = shop ? shop->gridContainer() : nullptr;
    // The empty check must come first, as front() needs at least one symbol.
    auto offer = grid && !grid->symbols().empty() ? std::dynamic_pointer_cast<BlockSaleSymbol>(grid->symbols().front())
                                                  : nullptr;
    if (!offer || !offer->buildBtn() || !mapView()) {
        complete();
        return;
    }
    addTarget(offer->buildBtn());
    // The cell is set before the player can act on the offer.
    shop->setToGridPoint(PLACEMENT_CELL);
    // The map hears "ready" from other panels too, so the filter lets only a MovingPanel through.
    waitFor(mapView()->shared_from_this(), Panel::READY,
            [](platform::Event& event) { return dynamic_cast<const MovingPanel*>(event.target()) != nullptr; },
            [this](platform::Event&) { complete(); });
}

}  // namespace orvo
