#pragma once

#include "data/item/Item.h"

namespace orvo {

// A product of animals and factories.
class Product : public Item {
public:
    // The chicken's egg; the quest hint leads from it to the chicken.
    static constexpr const char* EGG_KEY = "19_7";
    // The cow's milk; the quest hint leads from it to the cow.
    static constexpr const char* MILK_KEY = "19_11";
    static constexpr int FERTILIZER_ID = 14;
    static constexpr const char* FERTILIZER_KEY = "19_14";
    // The tool that clears obstacles.
    static constexpr const char* SHOVEL_KEY = "19_78";

    static std::shared_ptr<Product> create(const nlohmann::json& row);
};

}  // namespace orvo
