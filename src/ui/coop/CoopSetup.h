#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/object/CoopLog.h"

namespace orvo {

class Coop;
class CoopAction;
class KeyLogger;
class Me;
class Npc;

// The set-up of a co-op building's action: which villager sits in which seat, the chances their
// friendship gives the rewards, and the start. Only the building's first action is ever run.
class CoopSetup {
public:
    static constexpr const char* SEAT_PREFIX = "npc_";

    enum class SeatChoice { Seated, AlreadySeated };
    enum class Start { Started, CostsShort, NobodySeated };

    explicit CoopSetup(std::shared_ptr<Coop> coop);

    const std::shared_ptr<Coop>& coop() const { return coop_; }
    // The building's action; null for a building without one, which offers no seats and so can
    // never start.
    const std::shared_ptr<CoopAction>& action() const { return action_; }

    // The seats the building offers: "npc_1" to "npc_<seats of the action>" that its figure has
    // (hasSlot says which), in seat order.
    std::vector<std::string> seatNames(const std::function<bool(const std::string&)>& hasSlot) const;
    // Seats the villager unless it already sits in some seat.
    SeatChoice seat(const std::string& seatName, const std::shared_ptr<Npc>& npc);
    bool isSeated(const std::string& npcKey) const;
    // Seat name to villager key.
    const nlohmann::json& selection() const { return selection_; }
    const std::vector<std::shared_ptr<Npc>>& seated() const { return seated_; }

    // S: each seated villager adds its friendship level times how much it likes the building (2 for
    // its best buildings, 1.5 for its good ones, else 1), cut to a whole number at each addition.
    // A villager without a record adds nothing.
    static int levelSum(const Coop& coop, const std::vector<std::shared_ptr<Npc>>& seated, KeyLogger& npcLogger);
    // A reward's chance for the seated villagers: its base chance times S, uncapped.
    static double chanceOf(double prob, int levelSum) { return prob * levelSum; }

    // Checks the costs, then the seats; takes the costs, makes the record when the building has
    // none (into coopLog, added to the player's co-op logger), starts it now with the seats and
    // the rewards at their chances (capped at 1) and journals it. Refused starts take nothing.
    Start start(Me& me, std::shared_ptr<CoopLog>& coopLog) const;

private:
    CoopLog::GainList rewardsAtChances(int levelSum) const;

    std::shared_ptr<Coop> coop_;
    std::shared_ptr<CoopAction> action_;
    nlohmann::json selection_ = nlohmann::json::object();
    std::vector<std::shared_ptr<Npc>> seated_;
};

}  // namespace orvo
