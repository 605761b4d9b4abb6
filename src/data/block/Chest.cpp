/*
 * Builds a chest from its row; its gains start empty and are set separately.
 */
#include "data/block/Chest.h"

namespace orvo {

std::shared_ptr<Chest> Chest::create(const nlohmann::json& row) {
    auto record = std::make_shared<Chest>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
