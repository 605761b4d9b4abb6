#include "data/block/Fence.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Fence> Fence::create(const nlohmann::json& row) {
    auto record = std::make_shared<Fence>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
