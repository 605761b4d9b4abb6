#pragma once

#include "data/meta/RelationQty.h"

#include <memory>

namespace orvo {

// A price row: its owner pays qty of its target. The stored quantity is never positive, whatever the
// row's sign, so a cost always takes from the player.
class Cost : public RelationQty {
public:
    static std::shared_ptr<Cost> create(const nlohmann::json& row);
};

}  // namespace orvo
