#pragma once

#include "data/Data.h"

#include <string>

namespace orvo {

// What quest goals and achievement steps share: count logType for the target cID/mID up to qty.
class Goal : public Data {
public:
    unsigned logType() const { return logType_; }
    int cID() const { return cID_; }
    int mID() const { return mID_; }
    int qty() const { return qty_; }
    void setQty(int qty) { qty_ = qty; }
    int seq() const { return seq_; }

    std::string dataKey() const { return makeKey(cID_, mID_); }
    // The target record; nullptr when cID/mID name none (0/0 names nothing).
    DataPtr data() const;

    nlohmann::json toJSON() const override;

protected:
    void readGoalRow(const nlohmann::json& row);

private:
    unsigned logType_ = 0;
    int cID_ = 0;
    int mID_ = 0;
    int qty_ = 0;
    int seq_ = 0;
};

}  // namespace orvo
