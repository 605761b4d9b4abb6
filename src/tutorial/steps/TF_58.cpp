/*
 * Presets the pet, points at the feed panel's OK button and completes when the selection window
 * starts.
 */
#include "tutorial/steps/TF_58.h"

#include "data/DataManager.h"
#include "data/block/Pet.h"
#include "platform/display/Button.h"
#include "ui/panel/PetFeedPanel.h"
#include "ui/pet/PetSelectWindow.h"

namespace orvo {

void TF_58::afterShowWords() {
    const auto panel = getPanelByClass<PetFeedPanel>();
    if (!panel || !panel->okBtn()) {
        complete();
        return;
    }
    // Set before the button becomes the target, so the pet is in place by the time the step points
    // at the button.
    panel->setPresetPet(dataManager().getDataByKeyAs<Pet>(PET_KEY));
    addEventWhenPanelClosed(panel, {});
    addEventOnWindowStart<PetSelectWindow>([this] { complete(); });
    addTarget(panel->okBtn());
}

}  // namespace orvo
