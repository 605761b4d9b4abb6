#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IDataQty.h"

namespace orvo {

class CoopLog;
class Me;

// The end of a co-op building's action: finishing it early for diamonds, and its reward.
class CoopPayout {
public:
    // What a reward gave: the rewards won, and the seated villagers' keys in seat order.
    struct Reward {
        DataQtyList won;
        std::vector<std::string> npcKeys;
    };

    CoopPayout() = delete;

    // Diamonds that finish an action with that many seconds left: one for each started minute, none
    // once nothing is left.
    static std::int64_t skipPrice(std::int64_t leftSeconds);
    // Finishes the action now for its price, when the player holds the diamonds (or cost checks are
    // off); the record is journalled with the payment. An action already finished takes nothing and
    // answers true. False, and nothing changes, for an idle building or a player short of diamonds.
    static bool skip(Me& me, const std::shared_ptr<CoopLog>& coopLog, std::int64_t now);
    // Rolls each reward (won when its chance beats a draw), gives every seated villager one point
    // of favour, returns the record to idle and credits the won rewards as gathered; the record and
    // the villagers' records are journalled in that same step.
    static Reward collect(Me& me, const std::shared_ptr<CoopLog>& coopLog);
};

}  // namespace orvo
