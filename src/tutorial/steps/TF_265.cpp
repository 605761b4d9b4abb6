/*
 * Picks the animal once, before the words, and keeps it weakly so that the tap afterwards is asked
 * of the same one.
 */
#include "tutorial/steps/TF_265.h"

#include "manager/UIManager.h"
#include "map/blockView/BlockView.h"
#include "ui/panel/AnimalGatherPanel.h"

namespace orvo {

void TF_265::beforeShowWords(CompFunc compFunc) {
    auto animal = ranchAnimal(LAST);
    animal_ = animal;
    if (animal) uiManager().addGuideArrow(animal);
    compFunc();
}

void TF_265::afterShowWords() {
    uiManager().removeGuideArrow();
    // The animal may have gone during the words; then there is nothing to tap and the step
    // completes.
    auto animal = animal_.lock();
    if (!animal) {
        complete();
        return;
    }
    addTarget(animal);
    waitForPanelReadyAtRoot(isPanel<AnimalGatherPanel>(), StopReady::Every, [this] { complete(); });
}

}  // namespace orvo
