#pragma once

#include "data/IDataQty.h"

#include <memory>
#include <string>

namespace orvo {

// A quantity of the record named by `key`. Owners of costs and gains hold these copies, keyed by the
// target record, rather than the relation rows themselves.
class DataQty : public virtual IDataQty {
public:
    DataQty(std::string key, int qty = 0, int seq = 0);

    static std::shared_ptr<DataQty> make(std::string key, int qty, int seq = 0);

    DataPtr data() const override;
    const std::string& key() const override { return key_; }
    int qty() const override { return qty_; }
    void setQty(int qty) override { qty_ = qty; }
    int seq() const override { return seq_; }
    // Replaces key and quantity; the order number stays.
    void reset(std::string key, int qty);
    // The bare quantity: saved lists of quantities are written by DataQtyHelper as {"k", "q"}.
    nlohmann::json toJSON() const override;

private:
    std::string key_;
    int qty_ = 0;
    int seq_ = 0;
};

using DataQtyPtr = std::shared_ptr<DataQty>;

}  // namespace orvo
