#pragma once

namespace orvo {

// A truck's movements. It rests in its driving movement.
struct TruckMovement {
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";
};

}  // namespace orvo
