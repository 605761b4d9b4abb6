/*
 * Points at the pet, then waits for the detail panel to be ready; no pet, no wait.
 */
#include "tutorial/steps/TF_136.h"

#include "map/blockView/PetView.h"
#include "ui/panel/PetViewDetailPanel.h"

namespace orvo {

void TF_136::afterShowWords() {
    auto pet = pointAtPetOrComplete();
    if (!pet) return;
    addEventOnPanelReady<PetViewDetailPanel>([this] { complete(); });
}

}  // namespace orvo
