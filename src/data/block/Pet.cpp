/*
 * Builds a pet from its row, with lv carried by Block.
 */
#include "data/block/Pet.h"

namespace orvo {

std::shared_ptr<Pet> Pet::create(const nlohmann::json& row) {
    auto record = std::make_shared<Pet>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
