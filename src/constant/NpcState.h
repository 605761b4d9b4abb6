#pragma once

namespace orvo {

// Where a villager stands with its order: nothing asked, an order waiting for the player, or an
// order the player holds enough for.
struct NpcState {
    static constexpr unsigned IDLE = 1;
    static constexpr unsigned REQUEST = 2;
    static constexpr unsigned ENOUGH = 3;
};

}  // namespace orvo
