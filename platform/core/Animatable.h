#pragma once

namespace platform {

// Something advanced by the frame clock: clips, armature clocks, the scheduler itself.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform
