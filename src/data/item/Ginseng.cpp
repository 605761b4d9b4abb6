/*
 * Builds the ginseng item from its row, reading no worth fields.
 */
#include "data/item/Ginseng.h"

namespace orvo {

std::shared_ptr<Ginseng> Ginseng::create(const nlohmann::json& row) {
    auto record = std::make_shared<Ginseng>();
    record->readItemRow(row);
    return record;
}

}  // namespace orvo
