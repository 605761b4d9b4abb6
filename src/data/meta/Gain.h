#pragma once

#include "data/meta/RelationQty.h"

#include <memory>

namespace orvo {

// A reward row: its owner grants qty of its target. The stored quantity is never negative.
class Gain : public RelationQty {
public:
    static std::shared_ptr<Gain> create(const nlohmann::json& row);

protected:
    void readGainRow(const nlohmann::json& row);
};

}  // namespace orvo
