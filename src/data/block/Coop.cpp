/*
 * Builds a co-op from its row and orders its actions. Costs, gains, upgrades and actions are not
 * read here.
 */
#include "data/block/Coop.h"

#include "data/RowValue.h"
#include "data/meta/CoopAction.h"

#include <algorithm>

namespace orvo {

std::shared_ptr<Coop> Coop::create(const nlohmann::json& row) {
    auto record = std::make_shared<Coop>();
    record->readBlockRowCarryingLv(row);
    record->npcID_ = RowValue::toInt(row, "npcID");
    return record;
}

// Actions of equal lv keep the order they were added in. An action added later stays last until
// the next sort.
void Coop::sortActions() {
    std::stable_sort(actions_.begin(), actions_.end(),
                     [](const auto& a, const auto& b) { return a->lv() < b->lv(); });
}

nlohmann::json Coop::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["npcID"] = npcID_;
    return json;
}

}  // namespace orvo
