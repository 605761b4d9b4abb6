#include "ui/symbol/LevelUpGainSymbol.h"

namespace orvo {

namespace {
constexpr std::uint32_t kQtyColor = 0x000000;
constexpr double kIconX = 30;
constexpr double kTextX = 70;
}  // namespace

LevelUpGainSymbol::LevelUpGainSymbol(IDataQtyPtr dataQty)
    : DataQtySymbol(WIDTH, HEIGHT, std::move(dataQty), kIconScale, kFontSize) {}

std::shared_ptr<LevelUpGainSymbol> LevelUpGainSymbol::make(IDataQtyPtr dataQty) {
    return std::make_shared<LevelUpGainSymbol>(std::move(dataQty));
}

// Idempotent: the line may reach the stage more than once as its window is shown again.
void LevelUpGainSymbol::addedToStage() {
    iconImg()->setPosition(kIconX, ph() / 2.0);
    layTextInBox(kTextX, 0, pw() - kTextX, ph());
    qtyTF()->setColor(kQtyColor);
}

}  // namespace orvo
