/*
 * Aims the build shop at the placement cell, listens for the placement panel and points at the
 * first offer's build button. A missing window, offer, button or map completes the step at once.
 */
#include "tutorial/steps/TF_139.h"

#include "map/MapView.h"
#include "platform/display/Button.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {

void TF_139::afterShowWords() {
    const auto window = getWindowByClass<BlockSaleWindow>();
    GridContainer* grid = window ? window->gridContainer() : nullptr;
    const auto offer = grid && !grid->symbols().empty()
                           ? std::dynamic_pointer_cast<BlockSaleSymbol>(grid->symbols().front())
                           : nullptr;
    MapView* map = mapView();
    if (!offer || !offer->buildBtn() || !map) {
        complete();
        return;
    }
    // Set before the button becomes the target, so the cell is in place when the player presses
    // it.
    window->setToGridPoint(PLACEMENT_CELL);
    waitFor(
        map->shared_from_this(), Panel::READY,
        [](platform::Event& event) { return dynamic_cast<const MovingPanel*>(event.target()) != nullptr; },
        [this](platform::Event&) { complete(); });
    addTarget(offer->buildBtn());
}

}  // namespace orvo
