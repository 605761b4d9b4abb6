#pragma once

#include "data/Data.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"

#include <memory>
#include <string>

namespace orvo {

// One upgrade step of a block (ocID/omID): step number seq, paid with `costs`; once recorded the map
// shows the block with this step's assetName. The loader appends it to its block's upgrades.
class Upgrade : public Data, public IHasCosts, public IHasGains {
public:
    static std::shared_ptr<Upgrade> create(const nlohmann::json& row);

    int ocID() const { return ocID_; }
    int omID() const { return omID_; }
    int lv() const { return lv_; }
    int seq() const { return seq_; }
    const std::string& blockKey() const { return blockKey_; }
    const std::string& assetName() const { return assetName_; }

    std::string belongToKey() const { return makeKey(ocID_, omID_); }
    // The upgraded block definition; nullptr when the key names no record.
    DataPtr belongTo() const;

    DataQtyList& costs() override { return costs_; }
    DataQtyList& gains() override { return gains_; }

    nlohmann::json toJSON() const override;

private:
    int ocID_ = 0;
    int omID_ = 0;
    int lv_ = 0;
    int seq_ = 0;
    std::string blockKey_;
    std::string assetName_;
    DataQtyList costs_;
    DataQtyList gains_;
};

using UpgradePtr = std::shared_ptr<Upgrade>;

}  // namespace orvo
