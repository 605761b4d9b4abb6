/*
 * Keeps one order's cost, its pay and its filled flag, and moves them to and from JSON. start
 * replaces all three together, so a reused order carries nothing over from the last board. The pay
 * getters search the gains by key on each call, and a missing entry counts as 0.
 */
#include "log/object/StationOrder.h"

#include "data/item/Param.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

std::shared_ptr<StationOrder> StationOrder::create(const nlohmann::json& value) {
    auto order = std::make_shared<StationOrder>();
    if (value.is_object()) {
        const auto cost = value.find("c");
        // Any other form of "c" leaves cost_ null, which StationLog warns about on load and toJSON
        // answers by leaving "c" out. Gains and the flag are read all the same.
        if (cost != value.end() && cost->is_object()) {
            order->cost_ = DataQty::make(LogJson::readText(*cost, "k"), RecordJson::readInt(*cost, "q"));
        }
    }
    order->gains_ = RecordJson::readQtys(value, "g");
    // Only 1 counts as complete; another number is kept and written back, but the order reads as
    // open.
    order->complete_ = RecordJson::readInt(value, "co");
    return order;
}

void StationOrder::start(DataQtyPtr cost, DataQtyList gains) {
    cost_ = std::move(cost);
    gains_ = std::move(gains);
    complete_ = 0;
}

IDataQtyPtr StationOrder::gainOf(const char* key) const {
    for (const auto& gain : gains_) {
        if (gain && gain->key() == key) return gain;
    }
    return nullptr;
}

IDataQtyPtr StationOrder::xpGain() const { return gainOf(Param::XP_KEY); }

IDataQtyPtr StationOrder::coinGain() const { return gainOf(Param::COIN_KEY); }

std::int64_t StationOrder::xp() const {
    auto gain = xpGain();
    return gain ? gain->qty() : 0;
}

std::int64_t StationOrder::coin() const {
    auto gain = coinGain();
    return gain ? gain->qty() : 0;
}

nlohmann::json StationOrder::toJSON() const {
    nlohmann::json json = nlohmann::json::object();
    if (cost_) json["c"] = {{"k", cost_->key()}, {"q", cost_->qty()}};
    json["g"] = RecordJson::writeQtys(gains_);
    json["co"] = complete_;
    return json;
}

}  // namespace orvo
