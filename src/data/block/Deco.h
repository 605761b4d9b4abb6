#pragma once

#include "data/block/Block.h"

namespace orvo {

// A decoration. Its row's lv is carried as the occupying value.
class Deco : public Block {
public:
    static std::shared_ptr<Deco> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
};

}  // namespace orvo
