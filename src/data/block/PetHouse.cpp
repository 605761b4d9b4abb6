/*
 * Builds a pet house from its row; its lucky gains are set separately.
 */
#include "data/block/PetHouse.h"

namespace orvo {

std::shared_ptr<PetHouse> PetHouse::create(const nlohmann::json& row) {
    auto record = std::make_shared<PetHouse>();
    record->readBlockRow(row, 1);
    return record;
}

}  // namespace orvo
