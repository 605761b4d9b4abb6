/*
 * Sends one message to the player by whichever way is open, testing for the game frame first so
 * that an early message does not touch the window manager.
 */
#include "app/PlayerNotice.h"

#include <iostream>

#include "app/SuperManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"

namespace orvo {

void PlayerNotice::tell(const std::string& text) {
    if (SuperManager::hasGameFrame()) {
        platform::logInfo("alert: " + text);
        SuperManager::windowManager().openAlert(text);
    } else {
        std::cerr << "farm: " << text << '\n';
    }
}

}  // namespace orvo
