#pragma once

#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/block/Block.h"
#include "data/block/YieldGains.h"

namespace orvo {

class Product;

// A farm animal: one product every duration seconds, regenQty products between two feedings, at most
// capa held (all three copied into the animal's record). Animals walk, so they occupy no cells.
class Animal : public Block, public IHasGains, public IHasCosts {
public:
    // Movement codes shared with the animal views.
    static constexpr const char* WALK_FRONT = "1";
    static constexpr const char* WALK_BACK = "2";
    static constexpr const char* HUNGRY = "3";
    static constexpr const char* STAND = "4";
    static constexpr const char* READY_TO_GAIN = "5";

    static std::shared_ptr<Animal> create(const nlohmann::json& row);

    int duration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }
    int regenQty() const { return regenQty_; }
    void setRegenQty(int regenQty) { regenQty_ = regenQty; }
    int capa() const { return capa_; }
    void setCapa(int capa) { capa_ = capa; }

    DataQtyList& gains() override { return harvest_.list(); }
    void setGains(DataQtyList gains) { harvest_.set(std::move(gains)); }
    DataQtyList& costs() override { return costs_; }
    void setCosts(DataQtyList costs) { costs_ = std::move(costs); }

    // The first gain and the first cost (the feed); without any, a new experience quantity of 1 and
    // of -1, so that a badly made row still yields and eats something harmless.
    IDataQtyPtr gain() const;
    IDataQtyPtr cost() const;
    // The last gain whose record is a Product and the last whose record is a Param: the very entries.
    IDataQtyPtr productGain() const;
    IDataQtyPtr xpGain() const;

    std::string defaultMovementID() const override { return STAND; }
    nlohmann::json toJSON() const override;

private:
    int duration_ = 0;
    int regenQty_ = 0;
    int capa_ = 0;
    DataQtyList costs_;
    YieldGains<Product> harvest_;
};

}  // namespace orvo
