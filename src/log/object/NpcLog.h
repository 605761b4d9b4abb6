#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IHasBlock.h"
#include "log/TimeLog.h"
#include "log/object/IHasOrderLogsAndGains.h"

namespace orvo {

class Npc;

// The player's relation with one villager: favour, the current order and the lucky wheel. The
// order can be filled once the wait that starts at startTime is over.
class NpcLog : public TimeLog, public IHasBlock, public IHasOrderLogsAndGains {
public:
    static constexpr int ORDER_NUM = 3;

    explicit NpcLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0);

    // Favour 0, no spin owed, and the first order made at once.
    static std::shared_ptr<NpcLog> make(const Npc& npc, std::int64_t startTime = 0, std::int64_t duration = 0);
    static std::shared_ptr<NpcLog> create(const std::string& key, const nlohmann::json& value);

    // A new order of three lines from every product and fruit open at the player's level.
    void makeOrders();
    bool hasSpin() const { return spin_ > 0; }
    std::int64_t calcLuckyLeftTime(std::int64_t ct) const;

    const std::string& key() const override { return Log::key(); }
    std::int64_t favor() const { return favor_; }
    void setFavor(std::int64_t favor) { favor_ = favor; }
    int spin() const { return spin_; }
    void setSpin(int spin) { spin_ = spin; }
    int hasBuilding() const { return hasBuilding_; }
    void setHasBuilding(int hasBuilding) { hasBuilding_ = hasBuilding; }
    DataQtyList& costs() override { return costs_; }
    DataQtyList& gains() override { return gains_; }
    std::shared_ptr<Npc> npc() const;
    std::shared_ptr<Block> block() const override;
    // The villager's key, "" when the definition is missing.
    std::string blockKey() const;
    int seq() const;

    nlohmann::json toJSON() const override;
    nlohmann::json property(const std::string& name) const override;

private:
    std::int64_t favor_ = 0;
    DataQtyList costs_;
    DataQtyList gains_;
    int spin_ = 0;
    int hasBuilding_ = 0;
};

using NpcLogPtr = std::shared_ptr<NpcLog>;

}  // namespace orvo
