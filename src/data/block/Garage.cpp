/*
 * Builds a garage from its row; without upgrade steps added later, upgrade() gives nullptr.
 */
#include "data/block/Garage.h"

#include "data/meta/Upgrade.h"

namespace orvo {

std::shared_ptr<Garage> Garage::create(const nlohmann::json& row) {
    auto record = std::make_shared<Garage>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
