#pragma once

namespace orvo {

// A shop guest's movements: the armatures are the guest's asset name with "_1", "_2" and "_4".
struct ShopGuestMovement {
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";
    static constexpr const char* STAND = "4";
};

}  // namespace orvo
