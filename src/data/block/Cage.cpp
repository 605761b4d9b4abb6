/*
 * Builds a cage whose row lv must be 1 for it to occupy.
 */
#include "data/block/Cage.h"

namespace orvo {

std::shared_ptr<Cage> Cage::create(const nlohmann::json& row) {
    auto record = std::make_shared<Cage>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
