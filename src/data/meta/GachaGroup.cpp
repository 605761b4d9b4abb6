/*
 * Reads toy groups and orders the toys attached to them; the toys come after create, so sorting
 * must follow the last addGacha.
 */
#include "data/meta/GachaGroup.h"

#include "data/RowValue.h"
#include "data/item/Gacha.h"

#include <algorithm>

namespace orvo {

std::shared_ptr<GachaGroup> GachaGroup::create(const nlohmann::json& row) {
    auto record = std::make_shared<GachaGroup>();
    record->readBaseRow(row);
    record->detail_ = RowValue::toText(row, "detail").value_or("");
    record->seq_ = RowValue::toInt(row, "seq");
    return record;
}

void GachaGroup::sortGachas() {
    // Stable, so toys with equal seq stay in the order they were added.
    std::stable_sort(gachas_.begin(), gachas_.end(), [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
}

nlohmann::json GachaGroup::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["detail"] = detail_;
    json["seq"] = seq_;
    return json;
}

}  // namespace orvo
