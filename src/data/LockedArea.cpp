/*
 * Builds locked areas through Block's row reader; tiled starts at 1 and is added to the block's
 * JSON.
 */
#include "data/LockedArea.h"

namespace orvo {

std::shared_ptr<LockedArea> LockedArea::create(const nlohmann::json& row) {
    auto record = std::make_shared<LockedArea>();
    record->readBlockRow(row, 1);
    return record;
}

nlohmann::json LockedArea::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["tiled"] = tiled_;
    return json;
}

}  // namespace orvo
