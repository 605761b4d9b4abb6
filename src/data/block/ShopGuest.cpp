/*
 * Builds a shop customer from its row and writes it back. Unlike blocks that carry lv through
 * Block, it keeps lv in its own field, which both methods handle explicitly; create leaves gains
 * and shoppings empty.
 */
#include "data/block/ShopGuest.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<ShopGuest> ShopGuest::create(const nlohmann::json& row) {
    auto record = std::make_shared<ShopGuest>();
    record->readBlockRow(row, 0, false);
    record->lv_ = RowValue::toInt(row, "lv");
    record->budget_ = RowValue::toInt(row, "budget");
    record->duration_ = RowValue::toInt(row, "duration");
    record->delay_ = RowValue::toInt(row, "delay");
    return record;
}

nlohmann::json ShopGuest::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["budget"] = budget_;
    json["duration"] = duration_;
    json["delay"] = delay_;
    json["lv"] = lv_;
    return json;
}

}  // namespace orvo
