#pragma once
#include <functional>
#include <memory>
#include "platform/core/Scheduler.h"

namespace platform {
class AssetManager;
}

namespace orvo {

// A screen's own asset queue loads files only when it is advanced, and the main loop advances only
// the shared loaders; so while a screen's load runs, this advances it once per frame of the shared
// scheduler. It never outlives its owner's reach: once the owner is gone the call ends itself.
class AssetLoadPump {
public:
    // Nominal frame time handed to the queue, which loads a few files per advance whatever the time.
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit AssetLoadPump(platform::Scheduler& juggler) : juggler_(juggler) {}
    AssetLoadPump(const AssetLoadPump&) = delete;
    AssetLoadPump& operator=(const AssetLoadPump&) = delete;

    // Advances the queue every frame until its load is over. The queue must belong to the owner.
    // onEnded runs once the load is over, from the frame call after the queue has returned, so it
    // may release the queue itself; it does not run once the pump was stopped.
    void run(platform::AssetManager& assets, std::function<void()> onEnded = {});
    void stop();

private:
    platform::Scheduler& juggler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orvo
