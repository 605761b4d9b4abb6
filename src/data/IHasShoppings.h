#pragma once

#include <memory>
#include <vector>

namespace orvo {

class Shopping;
using ShoppingList = std::vector<std::shared_ptr<Shopping>>;

// An owner of customer wishes: a truck customer, a shop guest or a station.
class IHasShoppings {
public:
    virtual ~IHasShoppings() = default;
    virtual ShoppingList& shoppings() = 0;
};

}  // namespace orvo
