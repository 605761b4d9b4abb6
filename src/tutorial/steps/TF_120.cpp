/*
 * Points at the first cell of the open order window and completes once that very cell is selected;
 * without a window or cells it completes at once.
 */
#include "tutorial/steps/TF_120.h"

#include "toolkit/ui/GridContainer.h"
#include "ui/garage/GarageWindow.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo {

void TF_120::afterShowWords() {
    auto window = getWindowByClass<GarageWindow>();
    GridContainer* grid = window ? window->gridContainer() : nullptr;
    if (!grid || grid->symbols().empty()) {
        complete();
        return;
    }
    const auto first = grid->symbols().front();
    addTarget(first);
    // The raw pointer serves just to compare identity, so the filter doesn't keep the cell alive.
    const GridSymbol* awaited = first.get();
    waitFor(
        window, GarageWindow::SYMBOL_SELECTED,
        [awaited](platform::Event& event) {
            const auto* selected = event.dataAs<std::shared_ptr<TruckGuestLogSymbol>>();
            return selected && selected->get() == awaited;
        },
        [this](platform::Event&) { complete(); });
}

}  // namespace orvo
