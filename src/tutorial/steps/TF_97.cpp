/*
 * Takes the pet from the open detail panel and waits on the pet itself: START removes the pointer
 * from the play button, RETURN_HOUSE completes the step.
 */
#include "tutorial/steps/TF_97.h"

#include "map/blockView/PetView.h"
#include "platform/display/Button.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/PetViewDetailPanel.h"

namespace orvo {

void TF_97::afterShowWords() {
    GNBContainer* hud = gnbContainer();
    auto panel = hud ? std::dynamic_pointer_cast<PetViewDetailPanel>(hud->detailPanel()) : nullptr;
    auto pet = panel ? std::dynamic_pointer_cast<PetView>(panel->blockView()) : nullptr;
    // Without a panel pet is null too, so testing pet first also guards the call on panel.
    if (!pet || !panel->playBtn()) {
        complete();
        return;
    }
    addTarget(panel->playBtn());
    waitFor(pet, PetView::START, {}, [this](platform::Event&) { removeTarget(); });
    waitFor(pet, PetView::RETURN_HOUSE, {}, [this](platform::Event&) { complete(); });
}

}  // namespace orvo
