#pragma once

#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "data/IHasIcon.h"
#include "log/Log.h"

namespace orvo {

class Item;

// One order line: an item key and the ordered quantity, always held negative.
class OrderLog : public Log, public IHasIcon, public IDataQty {
public:
    OrderLog(std::string itemKey, int qty);

    static std::shared_ptr<OrderLog> make(const Item& item, int qty);
    static std::shared_ptr<OrderLog> create(const nlohmann::json& value);

    DataPtr data() const override;
    std::shared_ptr<Icon> icon() const override;
    const std::string& key() const override { return Log::key(); }
    int qty() const override { return qty_; }
    // A positive quantity is taken as the amount ordered and stored negated.
    void setQty(int qty) override;
    int seq() const override { return 0; }

    nlohmann::json toJSON() const override;

private:
    int qty_ = 0;
};

}  // namespace orvo
