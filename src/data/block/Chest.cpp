#include "data/block/Chest.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Chest> Chest::create(const nlohmann::json& row) {
    auto record = std::make_shared<Chest>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
