/*
 * Points the player at the HUD's friend button and completes when FriendListWindow starts, or at
 * once when HUD or button is missing.
 */
#include "tutorial/steps/TF_185.h"

#include "platform/display/Button.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {

void TF_185::afterShowWords() {
    GNBContainer* hud = gnbContainer();
    if (!hud || !hud->friendBtn()) {
        complete();
        return;
    }
    hud->showBottomUI(true);
    addTarget(hud->friendBtn());
    addEventOnWindowStart<FriendListWindow>([this] { complete(); });
}

}  // namespace orvo
