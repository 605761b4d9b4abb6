#pragma once

#include "data/DataRelation.h"
#include "data/IDataQty.h"

#include <memory>

namespace orvo {

// A price row: its owner pays qty of its target. The stored quantity is never positive, whatever the
// row's sign, so a cost always takes from the player.
class Cost : public DataRelation, public virtual IDataQty {
public:
    static std::shared_ptr<Cost> create(const nlohmann::json& row);

    DataPtr data() const override { return DataRelation::data(); }
    // As a quantity the row answers its own record key; its target is `data`.
    const std::string& key() const override { return Data::key(); }
    int qty() const override { return qty_; }
    void setQty(int qty) override { qty_ = qty; }
    int seq() const override { return seq_; }
    nlohmann::json toJSON() const override;

private:
    int qty_ = 0;
    int seq_ = 0;
};

}  // namespace orvo
