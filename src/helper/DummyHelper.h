#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "log/Seller.h"

namespace orvo {

class Npc;

// Sellers of the slot market that no player keeps: sellers stocked at random, and the stall of a
// villager.
class DummyHelper {
public:
    static constexpr int RANDOM_SLOT_NUM = 4;

    DummyHelper() = delete;

    // A seller without a server id for that player and start, holding the given slots in their order
    // or, without a list, RANDOM_SLOT_NUM slots stocked at random for the level. It holds only those
    // slots, not a whole row of twelve.
    static SellerPtr makeDummyPlayerSeller(std::int64_t lv, std::string playerID, std::int64_t startTime,
                                           std::optional<std::vector<SellingPtr>> sellings = std::nullopt);
    // The same with the villager's data key as the player id.
    static SellerPtr makeNpcSeller(std::int64_t lv, const Npc& npc, std::int64_t startTime,
                                   std::optional<std::vector<SellingPtr>> sellings = std::nullopt);
};

}  // namespace orvo
