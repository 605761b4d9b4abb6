/*
 * Builds a coupon from its row, skipping the worth fields entirely.
 */
#include "data/item/Coupon.h"

namespace orvo {

std::shared_ptr<Coupon> Coupon::create(const nlohmann::json& row) {
    auto record = std::make_shared<Coupon>();
    record->readItemRow(row);
    return record;
}

}  // namespace orvo
