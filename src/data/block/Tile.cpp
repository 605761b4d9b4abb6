/*
 * Builds a ground tile from its row and writes it back, adding iso as a number, of which isIso
 * accepts only 1.
 */
#include "data/block/Tile.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Tile> Tile::create(const nlohmann::json& row) {
    auto record = std::make_shared<Tile>();
    record->readBlockRow(row, 0);
    record->iso_ = RowValue::toInt(row, "iso");
    return record;
}

nlohmann::json Tile::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["iso"] = iso_;
    return json;
}

}  // namespace orvo
