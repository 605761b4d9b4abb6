/*
 * Builds a fence section from its row, reading nothing beyond the block keys.
 */
#include "data/block/Fence.h"

namespace orvo {

std::shared_ptr<Fence> Fence::create(const nlohmann::json& row) {
    auto record = std::make_shared<Fence>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
