#pragma once

#include "data/Data.h"
#include "data/IHasCosts.h"

#include <memory>
#include <string>

namespace orvo {

class BlockSale;

// A price tier of a build-shop entry: from player level lv, the next copy costs `costs` while the
// owned count is below qty (9999: no cap), once oQty copies of the prerequisite block are placed.
// The loader attaches each tier to the BlockSale named by blockSaleID.
class BlockSaleOption : public Data, public IHasCosts {
public:
    static constexpr int UNLIMITED_QTY = 9999;

    static std::shared_ptr<BlockSaleOption> create(const nlohmann::json& row);

    int blockSaleID() const { return blockSaleID_; }
    int lv() const { return lv_; }
    int seq() const { return seq_; }
    int qty() const { return qty_; }
    int ocID() const { return ocID_; }
    int omID() const { return omID_; }
    int oQty() const { return oQty_; }

    std::shared_ptr<BlockSale> blockSale() const;
    // The block that must be placed first; "" when the tier names none.
    std::string preBlockKey() const;

    DataQtyList& costs() override { return costs_; }

    nlohmann::json toJSON() const override;

private:
    int blockSaleID_ = 0;
    int lv_ = 0;
    int seq_ = 0;
    int qty_ = 0;
    int ocID_ = 0;
    int omID_ = 0;
    int oQty_ = 0;
    DataQtyList costs_;
};

using BlockSaleOptionPtr = std::shared_ptr<BlockSaleOption>;

}  // namespace orvo
