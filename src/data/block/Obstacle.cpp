/*
 * Builds an obstacle from its row; costs and gains start out empty.
 */
#include "data/block/Obstacle.h"

namespace orvo {

std::shared_ptr<Obstacle> Obstacle::create(const nlohmann::json& row) {
    auto record = std::make_shared<Obstacle>();
    record->readBlockRow(row, 1);
    return record;
}

}  // namespace orvo
