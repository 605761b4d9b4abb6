#include "data/block/Cage.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Cage> Cage::create(const nlohmann::json& row) {
    auto record = std::make_shared<Cage>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
