#pragma once

#include "data/IHasGains.h"
#include "data/block/Block.h"
#include "data/block/YieldGains.h"
#include "data/block/IFruitMaker.h"

namespace orvo {

class Fruit;

// A crop sown on a plot: sown from level lv, ripe after duration seconds. The field view draws its picture
// assetName + "_1", "_2" or "_3" by growth stage.
class FruitField : public Block, public IHasGains, public IFruitMaker {
public:
    static std::shared_ptr<FruitField> create(const nlohmann::json& row);

    // Growth stages, the suffixes of the crop pictures.
    static constexpr const char* FIRST = "1";
    static constexpr const char* MID = "2";
    static constexpr const char* READY_TO_GAIN = "3";

    int lv() const { return lv_; }
    void setLv(int lv) { lv_ = lv; }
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
    int lv_ = 0;
    YieldGains<Fruit> harvest_;
};

}  // namespace orvo
