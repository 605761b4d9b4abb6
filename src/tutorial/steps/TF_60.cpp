/*
 * Shows the HUD's bottom part before pointing at its build button; without the HUD or the button
 * the step completes at once.
 */
#include "tutorial/steps/TF_60.h"

#include "platform/display/Button.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {

void TF_60::afterShowWords() {
    GNBContainer* hud = gnbContainer();
    if (!hud || !hud->buildBtn()) {
        complete();
        return;
    }
    hud->showBottomUI(true);
    addEventOnWindowStart<BlockSaleWindow>([this] { complete(); });
    addTarget(hud->buildBtn());
}

}  // namespace orvo
