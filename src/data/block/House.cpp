/*
 * Builds a house from its row; the upgrade list starts empty and is filled separately.
 */
#include "data/block/House.h"

#include "data/meta/Upgrade.h"

namespace orvo {

std::shared_ptr<House> House::create(const nlohmann::json& row) {
    auto record = std::make_shared<House>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
