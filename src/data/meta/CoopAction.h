#pragma once

#include "data/Data.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/IHasLuckyGains.h"

#include <memory>

namespace orvo {

class ALocalString;
class Coop;

// A job of a co-op building: paid with `costs` at the start, it runs duration seconds with up to
// maxNpcNum villagers and may grant its lucky gains. The loader attaches it to its co-op (coopID).
class CoopAction : public Data, public IHasGains, public IHasCosts, public IHasLuckyGains {
public:
    static std::shared_ptr<CoopAction> create(const nlohmann::json& row);

    int stringID() const { return stringID_; }
    int coopID() const { return coopID_; }
    int lv() const { return lv_; }
    int duration() const { return duration_; }
    int maxNpcNum() const { return maxNpcNum_; }
    int maxPetNum() const { return maxPetNum_; }

    std::shared_ptr<Coop> coop() const;
    std::shared_ptr<ALocalString> localString() const;

    DataQtyList& gains() override { return gains_; }
    DataQtyList& costs() override { return costs_; }
    LuckyGainList& luckyGains() override { return luckyGains_; }

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    int coopID_ = 0;
    int lv_ = 0;
    int duration_ = 0;
    int maxNpcNum_ = 0;
    int maxPetNum_ = 0;
    DataQtyList gains_;
    DataQtyList costs_;
    LuckyGainList luckyGains_;
};

}  // namespace orvo
