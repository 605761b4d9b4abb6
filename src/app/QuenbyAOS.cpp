/*
 * Extends the base start step with a one-time listener that installs the notification bridge and,
 * under autoplay, a player driven from the loop's draw phase.
 */
#include "app/QuenbyAOS.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "app/SuperManager.h"
#include "bridge/MemoryNotificationBridge.h"
#include "bridge/NativeBridge.h"

namespace orvo {

void QuenbyAOS::startStep() {
    Orvo::startStep();
    bridgeListener_ = root()->addEventListener(NativeBridge::START_MANAGER, lifetime_.guard([this](platform::Event&) {
        // One use only: a repeated event keeps the first bridge instead of replacing it with a new
        // one.
        root()->removeEventListener(NativeBridge::START_MANAGER, bridgeListener_);
        SuperManager::nativeBridge().notificationManager(std::make_shared<MemoryNotificationBridge>());
    }));
    if (settings().autoplay) startAutoPlayer();
}

bool QuenbyAOS::picturesItself() const { return settings().autoplay; }

void QuenbyAOS::startAutoPlayer() {
    autoPlayer_ = std::make_unique<AutoPlayer>(display(), settings().screenshotFile, [this] { quitWith(0); });
    autoPlayer_->start();
    // The hook reads autoPlayer_ at each call, so the player must stay set while the loop runs.
    loop().addHook(platform::FramePhase::Draw, [this](double elapsed) { autoPlayer_->onFrame(elapsed); });
}

}  // namespace orvo
