/*
 * Looks up the pet's view and targets it; a null result tells the calling step that it has already
 * completed and must stop.
 */
#include "tutorial/steps/PetStep.h"

#include "map/MapView.h"
#include "map/blockView/PetView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

std::shared_ptr<PetView> PetStep::petView() {
    return findViewByBlockKey<PetView>(PET_KEY);
}

std::shared_ptr<PetView> PetStep::pointAtPetOrComplete() {
    auto pet = petView();
    if (!pet) {
        complete();
        return nullptr;
    }
    addTarget(pet);
    return pet;
}

}  // namespace orvo
