#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/IDataQty.h"
#include "log/Log.h"
#include "log/guild/GuildOrderLog.h"

namespace orvo {

// The order a guild delivers together: an item and a quantity, open from its start for its
// duration, with a reward that its contributors share. Keyed by the order key, a whole number in
// decimal ("1" for a guild's first order). Saved form {k, s, d, dk, q, r, g, l, c}.
class GuildOrder : public Log {
public:
    struct Terms {
        std::string key;
        int startTime = 0;
        int duration = 0;
        std::string dataKey;
        int qty = 0;
        DataQtyList gains;
        // Coins paid per unit delivered, at least 1.
        double dataGainRatio = 1;
        // The part of each reward divided equally among the contributors; 0 stands for 0.5.
        double communismRatio = 0.5;
    };

    static constexpr double DEFAULT_COMMUNISM_RATIO = 0.5;

    explicit GuildOrder(Terms terms);

    // The contributions come from "l" (or, in records without it, from an object under "c"), sorted
    // by quantity, smallest first; a missing or broken ratio reads as its default.
    static std::shared_ptr<GuildOrder> create(const nlohmann::json& saved);
    nlohmann::json toJSON() const override;

    int startTime() const { return startTime_; }
    int duration() const { return duration_; }
    std::int64_t finishTime() const { return std::int64_t(startTime_) + duration_; }
    const std::string& dataKey() const { return dataKey_; }
    int qty() const { return qty_; }
    const DataQtyList& gains() const { return gains_; }
    double dataGainRatio() const { return dataGainRatio_; }
    double communismRatio() const { return communismRatio_; }

    // The contributions in their present order.
    const std::vector<GuildOrderLogPtr>& logs() const { return logs_; }
    GuildOrderLogPtr getGuildOrderLog(const std::string& playerID) const;
    // Adds to the player's contribution; a first contribution is appended at the end.
    void addLog(const std::string& playerID, int qty);
    // Takes back a part of the player's contribution (a delivery the guild store refused); a
    // contribution that comes to nothing is dropped.
    void takeBackLog(const std::string& playerID, int qty);
    // Largest contribution first (the home window lists them so).
    void sortLogsByQtyDescending();
    // The sum of every contribution.
    std::int64_t calcContribution() const;
    // Delivered in full, or more.
    bool isComplete() const;
    // Ends the order at its start.
    void skip() { duration_ = 0; }

    // The whole reward: each gain in full, then the coins of the whole quantity.
    DataQtyList totalGains() const;
    // The player's part of it: of each gain the equal share plus the share by quantity delivered,
    // then the coins of what the player delivered; all 0 for a player who delivered nothing.
    DataQtyList shareOf(const std::string& playerID) const;

private:
    void readLogs(const nlohmann::json& logs);

    int startTime_;
    int duration_;
    std::string dataKey_;
    int qty_;
    DataQtyList gains_;
    double dataGainRatio_;
    double communismRatio_;
    std::vector<GuildOrderLogPtr> logs_;
};

using GuildOrderPtr = std::shared_ptr<GuildOrder>;

}  // namespace orvo
