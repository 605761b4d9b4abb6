/*
 * Builds a monument plot from its row, adding no fields to Block's.
 */
#include "data/block/Rent.h"

namespace orvo {

std::shared_ptr<Rent> Rent::create(const nlohmann::json& row) {
    auto record = std::make_shared<Rent>();
    record->readBlockRow(row, 1);
    return record;
}

}  // namespace orvo
