/*
 * Holds what a frame does when no game manager overrides these methods. Those that would change
 * the map's buildings or show the farm only log a warning, while saving, quitting, signing in and
 * signing out are passed on to the player, the runtime or the native bridge. The player is read
 * through me() at every call, and the methods that save or remove a preset allow for null.
 */
#include "toolkit/IGameFrame.h"

#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "net/LocalStoreManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"

namespace orvo {

Player* IGameFrame::player() { return me(); }

void IGameFrame::buyBlockView(const std::shared_ptr<BlockView>&, const std::shared_ptr<BlockSale>&,
                              const std::shared_ptr<BlockSaleOption>&) {
    platform::logWarning("no game manager runs this frame: the bought block is not built");
}

std::shared_ptr<BlockView> IGameFrame::build(const std::shared_ptr<BlockSale>&, const std::shared_ptr<BlockSaleOption>&,
                                             std::optional<GridPoint>) {
    platform::logWarning("no game manager runs this frame: nothing is placed from the build shop");
    return nullptr;
}

void IGameFrame::saveLocal() {
    Me* player = me();
    if (!player) {
        // Without a player there is no image to rewrite, but the shared store is still saved.
        SuperManager::localStoreManager().save();
        return;
    }
    // The image has to be in the store before the store is saved, or the save would go without it.
    player->saveOnLocalStore();
    player->localStore().save();
}

void IGameFrame::saveGame() {
    // Unlike saveLocal, this does nothing at all without a player.
    const Me* player = me();
    if (player && player->saveLocalStore()) saveLocal();
}

void IGameFrame::quit() { platform::AppRuntime::current().quit(); }

void IGameFrame::login(BridgeCallback successFunc, BridgeCallback errorFunc) {
    SuperManager::nativeBridge().loginFacebook(std::move(successFunc), std::move(errorFunc));
}

void IGameFrame::logout(BridgeCallback successFunc, BridgeCallback errorFunc) {
    SuperManager::nativeBridge().logout(std::move(successFunc), std::move(errorFunc));
}

void IGameFrame::goHome() { platform::logWarning("no game manager runs this frame: the farm is not shown anew"); }

void IGameFrame::openBuildBlockView(const std::shared_ptr<BuildLog>&, const std::shared_ptr<BlockView>&) {
    platform::logWarning("no game manager finishes the construction; it stays a site");
}

void IGameFrame::removeMapPreset(const std::shared_ptr<MapPreset>& preset) {
    Me* player = me();
    // The preset is dereferenced below, so null must be turned away here.
    if (!player || !preset) return;
    player->removeMapPreset(*preset, 0);
}

}  // namespace orvo
