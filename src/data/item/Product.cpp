/*
 * Builds product records that carry their own worth besides the common item fields.
 */
#include "data/item/Product.h"

namespace orvo {

std::shared_ptr<Product> Product::create(const nlohmann::json& row) {
    auto record = std::make_shared<Product>();
    record->readItemRow(row);
    record->readWorthRow(row);
    return record;
}

}  // namespace orvo
