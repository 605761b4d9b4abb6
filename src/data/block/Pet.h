#pragma once

#include "data/block/Block.h"

namespace orvo {

// A pet. Its row's lv is carried as the occupying value.
class Pet : public Block {
public:
    static std::shared_ptr<Pet> create(const nlohmann::json& row);

    // The dog the tutorial brings in.
    static constexpr const char* BROWN_DOG_KEY = "15_12";

    int lv() const { return carriedLv(); }
    std::string defaultMovementID() const override { return "3"; }
};

}  // namespace orvo
