#include "data/block/Deco.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Deco> Deco::create(const nlohmann::json& row) {
    auto record = std::make_shared<Deco>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
