/*
 * Points at the pet and completes on the FINISH event awaited from that same pet.
 */
#include "tutorial/steps/TF_137.h"

#include "map/blockView/PetView.h"

namespace orvo {

void TF_137::afterShowWords() {
    auto pet = pointAtPetOrComplete();
    if (!pet) return;
    waitFor(pet, PetView::FINISH, {}, [this](platform::Event&) { complete(); });
}

}  // namespace orvo
