#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "data/IDataQty.h"
#include "net/trade/PendingTrades.h"
#include "net/trade/TradeProblem.h"

namespace orvo {

class LocalStoreManager;
class Me;
class NetManager;

// What every trade service works on: the player, the local store that keeps the player's game and
// the pending trades, and the database client. All three outlive the services (one of each per run).
class TradeContext {
public:
    TradeContext(Me& me, LocalStoreManager& store, NetManager& net);

    Me& me() const { return me_; }
    LocalStoreManager& store() const { return store_; }
    NetManager& net() const { return net_; }
    PendingTrades& pending() { return pending_; }

    const std::string& myId() const;
    // Trade opens once the player's database id exists (and is a usable key).
    bool isOpen() const;

    // The player's game and the pending trades to the device in one flush, as saveLocal of the game
    // manager does.
    void saveLocal();

    // Reports the problem to the handler when one is given, and to the log.
    static void report(const TradeProblemHandler& onProblem, const TradeProblem& problem);
    // The problem of a failed request: unknown outcome or a plain connection failure.
    static TradeProblem problemOf(const nlohmann::json& error);

    // A step to call once per part of a job of `parts` parts; the last call runs done. With no parts,
    // done runs at once and the step is never needed.
    static std::function<void()> joinAfter(std::size_t parts, std::function<void()> done);

    // The list with every quantity negated: what gives back a charge.
    static DataQtyList negated(const DataQtyList& list);
    static nlohmann::json toRecord(const DataQtyList& list);
    static DataQtyList fromRecord(const nlohmann::json& record);

private:
    Me& me_;
    LocalStoreManager& store_;
    NetManager& net_;
    PendingTrades pending_;
};

}  // namespace orvo
