#pragma once

#include "data/IHasGains.h"
#include "data/IHasLuckyGains.h"
#include "data/block/Block.h"
#include "data/block/YieldGains.h"
#include "data/block/IFruitMaker.h"

namespace orvo {

class Fruit;

// A fruit tree: regrows in duration seconds and holds at most capa fruits (both copied into the tree's
// record). Its row's lv is carried as the occupying value.
class FruitTree : public Block, public IHasGains, public IFruitMaker {
public:
    static std::shared_ptr<FruitTree> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    int capa() const { return capa_; }
    void setCapa(int capa) { capa_ = capa; }
    std::string defaultMovementID() const override { return "3"; }

    // The lucky gains shared by every tree, rolled at each harvest.
    static const LuckyGainList& luckyGains();
    int duration() const override { return duration_; }
    void setDuration(int duration) { duration_ = duration; }

    DataQtyList& gains() override { return harvest_.list(); }
    void setGains(DataQtyList gains) { harvest_.set(std::move(gains)); }
    // The last gain whose record is a Fruit, and the last whose record is a Param: the very entries of
    // gains. Kept once found; an empty answer looks again at the next reading.
    IDataQtyPtr fruitGain() const;
    IDataQtyPtr xpGain() const;

    nlohmann::json toJSON() const override;

private:
    int duration_ = 0;
    int capa_ = 0;
    YieldGains<Fruit> harvest_;
};

}  // namespace orvo
