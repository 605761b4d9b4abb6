#pragma once

#include "data/block/Block.h"

namespace orvo {

// A plot on which a monument can be put; tapping its unopened preset opens the monument choice.
class Rent : public Block {
public:
    static std::shared_ptr<Rent> create(const nlohmann::json& row);

};

}  // namespace orvo
