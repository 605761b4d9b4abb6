#include "app/QuenbyAOS.h"

#include "app/Main.h"
#include "app/SuperManager.h"
#include "bridge/MemoryNotificationBridge.h"
#include "bridge/NativeBridge.h"

namespace orvo {

void QuenbyAOS::startStep() {
    Orvo::startStep();
    bridgeListener_ = root()->addEventListener(NativeBridge::START_MANAGER, [this](platform::Event&) {
        root()->removeEventListener(NativeBridge::START_MANAGER, bridgeListener_);
        SuperManager::nativeBridge().notificationManager(std::make_shared<MemoryNotificationBridge>());
    });
}

}  // namespace orvo
