#include "data/block/House.h"

#include "data/RowValue.h"
#include "data/meta/Upgrade.h"

namespace orvo {

std::shared_ptr<House> House::create(const nlohmann::json& row) {
    auto record = std::make_shared<House>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
