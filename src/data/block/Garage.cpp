#include "data/block/Garage.h"

#include "data/RowValue.h"
#include "data/meta/Upgrade.h"

namespace orvo {

std::shared_ptr<Garage> Garage::create(const nlohmann::json& row) {
    auto record = std::make_shared<Garage>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
