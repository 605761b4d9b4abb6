/*
 * Holds a villager's favour, order and timing, and reaches the villager's definition through the
 * record's own key. A new record gets its order at once from makeOrders, while a loaded one takes
 * the saved order back unchanged. The definition is looked up on each call and may be absent, so
 * the methods that read a value from it fall back to 0 or an empty string.
 */
#include "log/object/NpcLog.h"

#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "data/meta/Shopping.h"
#include "helper/OrderHelper.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {
namespace {

// Every item of the class as a wish of one unit from the item's own level.
template <class T>
void appendWishes(ShoppingList& wishes) {
    // No level check happens here: each item goes in with its own level, and choosing among the
    // wishes is left to OrderHelper.
    auto& registry = DataManager::current();
    const int tableId = registry.getDataDefID<T>();
    for (const auto& item : registry.getAllDataAs<T>()) {
        wishes.push_back(Shopping::make(tableId, item->id(), 1, item->lv()));
    }
}

}  // namespace

NpcLog::NpcLog(std::string key, std::int64_t startTime, std::int64_t duration)
    : TimeLog(std::move(key), startTime, duration) {}

std::shared_ptr<NpcLog> NpcLog::make(const Npc& npc, std::int64_t startTime, std::int64_t duration) {
    auto log = std::make_shared<NpcLog>(npc.key(), startTime, duration);
    log->makeOrders();
    return log;
}

// makeOrders is not called on this path; otherwise each load would replace the order the player
// already has.
std::shared_ptr<NpcLog> NpcLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<NpcLog>(key);
    // The constructor left start and duration at 0; the saved times come in here.
    log->readTime(value);
    log->favor_ = LogJson::readInteger(value, "f");
    log->costs_ = RecordJson::readQtys(value, "o");
    log->gains_ = RecordJson::readQtys(value, "g");
    log->spin_ = RecordJson::readInt(value, "p");
    log->hasBuilding_ = RecordJson::readInt(value, "h");
    return log;
}

// Products go in before fruits, one wish each, and OrderHelper puts the result into costs_ and
// gains_ directly.
void NpcLog::makeOrders() {
    ShoppingList wishes;
    appendWishes<Product>(wishes);
    appendWishes<Fruit>(wishes);
    OrderHelper::makeOrdersAndGains(costs_, gains_, wishes, ORDER_NUM);
}

// With a start of 1000 and a delay of 300, ct 1100 gives 200 and ct 1400 gives -100, so zero or
// less means the wait is over. Without a definition the delay counts as 0. The sum saturates
// because a start read from a save can be large enough to overflow a plain addition.
std::int64_t NpcLog::calcLuckyLeftTime(std::int64_t ct) const {
    auto definition = npc();
    const std::int64_t luckyDelay = definition ? definition->luckyDelay() : 0;
    return LogJson::saturatingAdd(startTime(), luckyDelay) - ct;
}

std::shared_ptr<Npc> NpcLog::npc() const { return DataManager::current().getDataByKeyAs<Npc>(key()); }

std::shared_ptr<Block> NpcLog::block() const { return npc(); }

std::string NpcLog::blockKey() const {
    auto definition = npc();
    return definition ? definition->key() : std::string();
}

int NpcLog::seq() const {
    auto definition = npc();
    return definition ? definition->seq() : 0;
}

nlohmann::json NpcLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["f"] = favor_;
    json["o"] = RecordJson::writeQtys(costs_);
    json["g"] = RecordJson::writeQtys(gains_);
    json["p"] = spin_;
    json["h"] = hasBuilding_;
    return json;
}

nlohmann::json NpcLog::property(const std::string& name) const {
    if (name == "blockKey") return blockKey();
    return TimeLog::property(name);
}

}  // namespace orvo
