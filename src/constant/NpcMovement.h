#pragma once

namespace orvo {

// A villager's movements: the frames of movement m are named by the villager's asset name, "." and m.
struct NpcMovement {
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";
    static constexpr const char* LAUGH = "3";
    static constexpr const char* IDLE = "4";
    static constexpr const char* SIT = "5";
};

}  // namespace orvo
