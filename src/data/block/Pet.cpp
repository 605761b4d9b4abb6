#include "data/block/Pet.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Pet> Pet::create(const nlohmann::json& row) {
    auto record = std::make_shared<Pet>();
    record->readBlockRow(row, RowValue::toInt(row, "lv"));
    return record;
}

}  // namespace orvo
