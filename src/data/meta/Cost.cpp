#include "data/meta/Cost.h"

namespace orvo {

std::shared_ptr<Cost> Cost::create(const nlohmann::json& row) {
    auto cost = std::make_shared<Cost>();
    // The amount is wider than int, so even 2147483648 negates safely to the lowest int.
    cost->setQty(static_cast<int>(-cost->readRelationAmount(row)));
    cost->readSeq(row);
    return cost;
}

}  // namespace orvo
