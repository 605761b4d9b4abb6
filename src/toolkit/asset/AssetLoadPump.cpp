#include "toolkit/asset/AssetLoadPump.h"
#include "platform/assets/AssetManager.h"

namespace orvo {

void AssetLoadPump::run(platform::AssetManager& assets, std::function<void()> onEnded) {
    stop();
    auto id = std::make_shared<platform::ScheduleId>(0);
    std::weak_ptr<bool> owner = alive_;
    platform::Scheduler& juggler = juggler_;
    *id = juggler_.repeatCall(
        [&juggler, &assets, owner, id, onEnded = std::move(onEnded)] {
            // The owner (and with it the queue) may be gone; the call then only ends itself.
            if (owner.expired()) {
                juggler.removeByID(*id);
                return;
            }
            assets.advanceTime(FRAME_SECONDS);
            if (owner.expired() || assets.isLoading()) return;
            juggler.removeByID(*id);
            if (onEnded) onEnded();
        },
        0.0);
}

// Only the call itself touches the scheduler, so stopping is safe whatever has been torn down.
void AssetLoadPump::stop() { alive_ = std::make_shared<bool>(true); }

}  // namespace orvo
