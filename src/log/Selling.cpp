/*
 * Turns slots into JSON and back, and decides when a slot expires and what it pays. Expiry is
 * worked out from the ticker at each question and never stored, so a slot can become sold off
 * while its phase stays SELLING_PHASE. Goods and price may both be null, and the JSON helpers
 * carry that through as a JSON null.
 */
#include "log/Selling.h"

#include <cstdlib>
#include <utility>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataQty.h"
#include "data/item/Item.h"
#include "helper/OrderHelper.h"
#include "log/LogJson.h"

namespace orvo {
namespace {

IDataQtyPtr readQty(const nlohmann::json& json, const char* member) {
    // A missing or malformed entry gives no quantity rather than an error, which also accepts the
    // null that writeQty leaves for an absent one.
    if (!json.is_object() || !json.contains(member) || !json[member].is_object()) return nullptr;
    const nlohmann::json& entry = json[member];
    const std::int64_t qty = LogJson::readInteger(entry, "q");
    // A quantity that does not fit int is dropped, since the cast below would change its value.
    if (qty < INT32_MIN || qty > INT32_MAX) return nullptr;
    return DataQty::make(LogJson::readText(entry, "k"), static_cast<int>(qty));
}

nlohmann::json writeQty(const IDataQtyPtr& qty) {
    return qty ? nlohmann::json{{"k", qty->key()}, {"q", qty->qty()}} : nlohmann::json();
}

std::int64_t now() { return SuperManager::ticker().currentTime(); }

}  // namespace

Selling::Selling(IDataQtyPtr gain, IDataQtyPtr cost, std::int64_t startTime, int phase, int idx)
    : gain_(std::move(gain)), cost_(std::move(cost)), startTime_(startTime), phase_(phase), idx_(idx) {}

std::shared_ptr<Selling> Selling::create(const nlohmann::json& json, int phase, int idx) {
    return std::make_shared<Selling>(readQty(json, "g"), readQty(json, "c"), LogJson::readInteger(json, "s"), phase, idx);
}

std::shared_ptr<Selling> Selling::makeByGainCost(IDataQtyPtr gain, IDataQtyPtr cost) {
    return std::make_shared<Selling>(std::move(gain), std::move(cost), now(), SELLING_PHASE);
}

std::shared_ptr<Selling> Selling::makeRandom(std::int64_t lv) {
    auto selling = std::make_shared<Selling>();
    OrderHelper::makeSelling(lv, *selling);
    return selling;
}

// The limit itself still counts as on sale: a start of 1000 expires at 44201, not at 44200.
bool Selling::isExpired() const { return now() > startTime_ + EXPIRE_SECONDS; }

std::int64_t Selling::coinsDue() const {
    if (isSoldOff()) {
        // Goods without a definition, or whose definition is not an Item, have no coin value and
        // pay 0.
        const auto goods = gain_ ? std::dynamic_pointer_cast<Item>(gain_->data()) : nullptr;
        return goods ? std::int64_t{goods->coin()} * std::llabs(gain_->qty()) : 0;
    }
    // Prices may be stored as negative costs, so the sign is dropped: -48 pays 48.
    return cost_ ? std::llabs(cost_->qty()) : 0;
}

void Selling::reset(IDataQtyPtr gain, IDataQtyPtr cost, std::int64_t startTime, int phase) {
    gain_ = std::move(gain);
    cost_ = std::move(cost);
    startTime_ = startTime;
    phase_ = phase;
}

// The slot keeps its number, which reset does not touch.
void Selling::complete() { reset(nullptr, nullptr, 0, EMPTY_PHASE); }

nlohmann::json Selling::toJSON() const {
    return nlohmann::json{{"g", writeQty(gain_)}, {"c", writeQty(cost_)}, {"s", startTime_}, {"p", phase_}};
}

}  // namespace orvo
