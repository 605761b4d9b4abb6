#pragma once

namespace orvo {

// Something the one-second heartbeat ticks through the game clock's registry: producing block
// views, countdown panels, the per-second game routine.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void tick() = 0;
};

}  // namespace orvo
