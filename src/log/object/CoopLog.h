#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GainDataQty.h"
#include "log/TimeLog.h"

namespace orvo {

class Coop;
class CoopAction;

// The running action of one co-op building, keyed by the building's definition key.
class CoopLog : public TimeLog {
public:
    using GainList = std::vector<GainDataQtyPtr>;

    explicit CoopLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                     std::string actionKey = {}, nlohmann::json npcSelection = nlohmann::json::object(),
                     GainList gains = {});

    // The gains are copied through their saved form, so later changes of the caller's list do not
    // reach the record.
    static std::shared_ptr<CoopLog> make(const Coop& coop, const CoopAction& action, const GainList& gains,
                                         std::int64_t startTime, std::int64_t duration,
                                         const nlohmann::json& npcSelection);
    static std::shared_ptr<CoopLog> create(const std::string& key, const nlohmann::json& value);

    void startCoop(const nlohmann::json& npcSelection, std::int64_t duration, const GainList& gains);
    // The reward is taken: no villagers, no gains, not started.
    void ready() override;

    const std::string& actionKey() const { return actionKey_; }
    // Slot name ("npc_1", ...) to villager key, as the co-op window chose them.
    const nlohmann::json& npcSelection() const { return npcSelection_; }
    const GainList& gains() const { return gains_; }

    nlohmann::json toJSON() const override;

private:
    static GainList copyOf(const GainList& gains);

    std::string actionKey_;
    nlohmann::json npcSelection_;
    GainList gains_;
};

}  // namespace orvo
