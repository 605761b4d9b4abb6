#pragma once

#include "data/Data.h"
#include "data/IHasIcon.h"

#include <string>

namespace orvo {

// A row that relates an owner record (ocID, omID) to a target record (cID, mID). Table id 0 exists
// nowhere, so a pair of zeros names nothing.
class DataRelation : public Data, public IHasIcon {
public:
    int ocID() const { return ocID_; }
    int omID() const { return omID_; }
    int cID() const { return cID_; }
    int mID() const { return mID_; }
    void setOwner(int ocID, int omID);
    void setTarget(int cID, int mID);

    std::string ownerKey() const { return makeKey(ocID_, omID_); }
    std::string dataKey() const { return makeKey(cID_, mID_); }
    // The registry's record of the target; nullptr when the target names no record.
    virtual DataPtr data() const;
    // The target's icon when the target has one.
    std::shared_ptr<Icon> icon() const override;
    nlohmann::json toJSON() const override;

protected:
    void readRelationRow(const nlohmann::json& row);

private:
    int ocID_ = 0;
    int omID_ = 0;
    int cID_ = 0;
    int mID_ = 0;
};

}  // namespace orvo
