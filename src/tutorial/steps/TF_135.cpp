/*
 * Points at the pet, then waits for its selection window to start; no pet, no wait.
 */
#include "tutorial/steps/TF_135.h"

#include "map/blockView/PetView.h"
#include "ui/pet/PetSelectWindow.h"

namespace orvo {

void TF_135::afterShowWords() {
    auto pet = pointAtPetOrComplete();
    if (!pet) return;
    addEventOnWindowStart<PetSelectWindow>([this] { complete(); });
}

}  // namespace orvo
