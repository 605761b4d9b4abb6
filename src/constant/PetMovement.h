#pragma once

namespace orvo {

// A pet's movements: the armature of movement m is the pet's asset name, "_" and m.
struct PetMovement {
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";
    static constexpr const char* IDLE = "3";
    // Shown while the pet rests after its reward, and now and then otherwise.
    static constexpr const char* RANDOM = "4";
    static constexpr const char* HAPPY = "5";
};

}  // namespace orvo
