#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class GarageCarWindow;
class GarageTruckSymbol;

// The first truck, bought for nothing: its card's price is set to 0 coins before the words, then
// the player taps its buy button, which closes the truck shop.
class TF_121 : public TFunc {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

private:
    std::weak_ptr<GarageCarWindow> window_;
    std::weak_ptr<GarageTruckSymbol> card_;
};

}  // namespace orvo
