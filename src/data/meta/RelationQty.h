#pragma once

#include "data/DataRelation.h"
#include "data/IDataQty.h"

namespace orvo {

// A row that gives its owner a quantity of its target (a price or a reward) and answers as that
// quantity itself: its record key, its target, its quantity and its place in the owner's list.
class RelationQty : public DataRelation, public virtual IDataQty {
public:
    DataPtr data() const override { return DataRelation::data(); }
    // As a quantity the row answers its own record key; its target is `data`.
    const std::string& key() const override { return Data::key(); }
    int qty() const override { return qty_; }
    void setQty(int qty) override { qty_ = qty; }
    int seq() const override { return seq_; }
    nlohmann::json toJSON() const override;

protected:
    // Reads the relation of the row and gives back the size of its "qty", whatever its sign.
    long long readRelationAmount(const nlohmann::json& row);
    void readSeq(const nlohmann::json& row);

private:
    int qty_ = 0;
    int seq_ = 0;
};

}  // namespace orvo
