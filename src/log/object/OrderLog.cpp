/*
 * Keeps one order line whose quantity is zero or negative however it was built, since the
 * constructor and the setter share one path. The item itself is looked up by key when data() or
 * icon() is called.
 */
#include "log/object/OrderLog.h"

#include <limits>

#include "data/DataManager.h"
#include "data/item/Item.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

OrderLog::OrderLog(std::string itemKey, int qty) : Log(std::move(itemKey)) { setQty(qty); }

std::shared_ptr<OrderLog> OrderLog::make(const Item& item, int qty) {
    return std::make_shared<OrderLog>(item.key(), qty);
}

std::shared_ptr<OrderLog> OrderLog::create(const nlohmann::json& value) {
    return std::make_shared<OrderLog>(LogJson::readText(value, "k"), RecordJson::readInt(value, "q"));
}

DataPtr OrderLog::data() const { return DataManager::current().getDataByKey(key()); }

std::shared_ptr<Icon> OrderLog::icon() const {
    // The key may name something other than an Item, or nothing; both end as a null icon.
    auto item = std::dynamic_pointer_cast<Item>(data());
    return item ? item->icon() : nullptr;
}

void OrderLog::setQty(int qty) {
    // The most negative int has no positive twin; the largest order is one less.
    if (qty == std::numeric_limits<int>::min()) qty = -std::numeric_limits<int>::max();
    // 5 and -5 are both stored as -5, and 0 stays 0.
    qty_ = qty > 0 ? -qty : qty;
}

nlohmann::json OrderLog::toJSON() const { return {{"k", key()}, {"q", qty_}}; }

}  // namespace orvo
