#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/IDataQty.h"

namespace orvo {

// One numbered slot of a slot-market seller: goods offered for a coin price, started at a game time.
// The phase is the seller's to keep (its keys "slot_N"); a slot's JSON writes it but reading takes it
// from the seller.
class Selling {
public:
    static constexpr int LOCKED_PHASE = 0;
    static constexpr int EMPTY_PHASE = 1;
    static constexpr int SELLING_PHASE = 2;
    static constexpr int SOLD_PHASE = 3;
    // Goods nobody buys within 12 hours are sold off at their own worth.
    static constexpr std::int64_t EXPIRE_SECONDS = 43200;

    Selling() = default;
    Selling(IDataQtyPtr gain, IDataQtyPtr cost, std::int64_t startTime, int phase, int idx = 0);

    // A slot from its JSON {"g": {k, q} or null, "c": {k, q} or null, "s": start}, with the phase
    // and number its seller gives.
    static std::shared_ptr<Selling> create(const nlohmann::json& json, int phase, int idx);
    // A selling slot started now.
    static std::shared_ptr<Selling> makeByGainCost(IDataQtyPtr gain, IDataQtyPtr cost);
    // A selling slot stocked by OrderHelper::makeSelling for that level.
    static std::shared_ptr<Selling> makeRandom(std::int64_t lv);

    const IDataQtyPtr& gain() const { return gain_; }
    const IDataQtyPtr& cost() const { return cost_; }
    std::int64_t startTime() const { return startTime_; }
    int phase() const { return phase_; }
    int idx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }

    bool isLocked() const { return phase_ == LOCKED_PHASE; }
    bool isEmpty() const { return phase_ == EMPTY_PHASE; }
    bool isSelling() const { return phase_ == SELLING_PHASE; }
    // The game time lies after start + 12 hours.
    bool isExpired() const;
    bool isSold() const { return phase_ == SOLD_PHASE || isExpired(); }
    // Nobody bought the goods within 12 hours: they go at their own worth, not at the price.
    bool isSoldOff() const { return phase_ == SELLING_PHASE && isExpired(); }
    // The coins collecting pays: the goods' coin value times their quantity once sold off, the size
    // of the price otherwise (a bought slot pays its price however long it waits for collection).
    std::int64_t coinsDue() const;

    void reset(IDataQtyPtr gain, IDataQtyPtr cost, std::int64_t startTime, int phase);
    // Bought by another player: it keeps its start, so it is paid at its price, not sold off.
    void sold() { phase_ = SOLD_PHASE; }
    // Collected: no goods, no price, empty, start 0.
    void complete();

    nlohmann::json toJSON() const;

private:
    IDataQtyPtr gain_;
    IDataQtyPtr cost_;
    std::int64_t startTime_ = 0;
    int phase_ = LOCKED_PHASE;
    int idx_ = 0;
};

using SellingPtr = std::shared_ptr<Selling>;

}  // namespace orvo
