/*
 * Brings up the bottom buttons before the words, so that the build button can be pointed at after
 * them. Without a HUD the words still come.
 */
#include "tutorial/steps/TF_1020611.h"

#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {

void TF_1020611::beforeShowWords(CompFunc compFunc) {
    if (GNBContainer* hud = gnbContainer()) hud->showBottomUI(true);
    compFunc();
}

void TF_1020611::afterShowWords() {
    GNBContainer* hud = gnbContainer();
    if (!hud || !hud->buildBtn()) {
        complete();
        return;
    }
    addTarget(hud->buildBtn());
    addEventOnWindowStart<BlockSaleWindow>([this] { complete(); });
}

}  // namespace orvo
