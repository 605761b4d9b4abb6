#pragma once

#include "data/Data.h"
#include "data/DataDef.h"
#include "data/IHasLuckyGains.h"

#include <memory>
#include <string>

namespace orvo {

// The owner of a set of lucky gains, standing for a whole table (omID 0) or for one record.
class Lucky : public Data, public IHasLuckyGains {
public:
    static std::shared_ptr<Lucky> create(const nlohmann::json& row);

    int ocID() const { return ocID_; }
    int omID() const { return omID_; }
    std::string ownerKey() const { return makeKey(ocID_, omID_); }
    LuckyGainList& luckyGains() override { return luckyGains_; }
    void setLuckyGains(LuckyGainList luckyGains) { luckyGains_ = std::move(luckyGains); }
    nlohmann::json toJSON() const override;

    // The first Lucky, in table order, whose owner key equals.
    static std::shared_ptr<Lucky> getLuckyByOwner(const std::string& ownerKey);
    // The first Lucky of the table `def` describes (its omID is not looked at).
    static std::shared_ptr<Lucky> findByDataDef(const DataDef& def);
    // The first Lucky that stands for this very record (omID not 0).
    static std::shared_ptr<Lucky> findByData(const Data& record);

private:
    int ocID_ = 0;
    int omID_ = 0;
    LuckyGainList luckyGains_;
};

}  // namespace orvo
