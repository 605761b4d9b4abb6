#pragma once

#include "data/block/Block.h"

namespace orvo {

// A fence section. Its row's lv is carried as the occupying value (1 occupies, anything else not).
class Fence : public Block {
public:
    static std::shared_ptr<Fence> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
};

}  // namespace orvo
