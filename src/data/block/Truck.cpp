/*
 * Builds a truck from its row and writes it back. Both directions use the class's key constants,
 * so a key changed there stays in step; speed is read as a real number, and costs start empty.
 */
#include "data/block/Truck.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Truck> Truck::create(const nlohmann::json& row) {
    auto record = std::make_shared<Truck>();
    record->readBlockRow(row, 0, false);
    record->speed_ = RowValue::toReal(row, SPEED);
    record->guestNum_ = RowValue::toInt(row, GUEST_NUM);
    record->duration_ = RowValue::toInt(row, DURATION);
    record->seq_ = RowValue::toInt(row, SEQ);
    return record;
}

nlohmann::json Truck::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json[SPEED] = speed_;
    json[GUEST_NUM] = guestNum_;
    json[DURATION] = duration_;
    json[SEQ] = seq_;
    return json;
}

}  // namespace orvo
