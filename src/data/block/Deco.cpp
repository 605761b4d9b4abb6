/*
 * Builds a decoration; a row without lv gives 0, so it does not occupy.
 */
#include "data/block/Deco.h"

namespace orvo {

std::shared_ptr<Deco> Deco::create(const nlohmann::json& row) {
    auto record = std::make_shared<Deco>();
    record->readBlockRowCarryingLv(row);
    return record;
}

}  // namespace orvo
