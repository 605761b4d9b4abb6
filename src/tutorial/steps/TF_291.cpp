/*
 * Points at the first tool of the open gather panel and, once that panel has closed, either
 * completes or sends the player back to the retry step.
 */
#include "tutorial/steps/TF_291.h"

#include "log/object/AnimalLog.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo {

void TF_291::afterShowWords() {
    auto panel = getPanelByClass<AnimalGatherPanel>();
    if (!panel) {
        complete();
        return;
    }
    if (auto animal = panel->blockView()) animal->setTouchable(false);
    if (auto tool = panel->getSymbolByIdx(0)) addTarget(tool);
    panel->setTouchable(true);
    addEventWhenPanelClosed(panel, [this] {
        if (everyAnimalGathered()) {
            complete();
        } else {
            goTo(RETRY_ID);
        }
    });
}

// True when no animal is found to be short, so a missing map counts as done and does not send the
// player round again.
bool TF_291::everyAnimalGathered() {
    MapView* map = mapView();
    if (!map) return true;
    for (const auto& view : map->finder().getChildrenByBlockKey(ANIMAL_KEY)) {
        auto animal = std::dynamic_pointer_cast<AnimalView>(view);
        // Views without a log are skipped; one animal with a total of 3 against a limit of 4 is
        // enough to repeat.
        if (animal && animal->animalLog() && animal->animalLog()->totalQty() < GATHERINGS) return false;
    }
    return true;
}

}  // namespace orvo
