#include "ui/gacha/BonusWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/DataQty.h"
#include "platform/core/Log.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

namespace {
constexpr std::uint32_t kDiscColor = 0xFFFFFF;
constexpr double kQtyGap = 6;

// The quantity under the key of the item the prize names: a relation row answers its own key.
IDataQtyPtr asItemQty(const IDataQtyPtr& prize) {
    const auto data = prize->data();
    return DataQty::make(data ? data->key() : prize->key(), prize->qty());
}

// How far in from the disc's centre, along the direction (dirX, dirY), the centre of a label of the
// given size must go for the label's box to clear the disc's box by the gap.
double clearDistance(double dirX, double dirY, double labelWidth, double labelHeight) {
    const double halfWidths = (BonusWheel::DISC_SIZE + labelWidth) / 2 + kQtyGap;
    const double halfHeights = (BonusWheel::DISC_SIZE + labelHeight) / 2 + kQtyGap;
    constexpr double kAlongAxis = 1e-9;
    const double acrossX = std::abs(dirX) > kAlongAxis ? halfWidths / std::abs(dirX) : INFINITY;
    const double acrossY = std::abs(dirY) > kAlongAxis ? halfHeights / std::abs(dirY) : INFINITY;
    return std::min(acrossX, acrossY);
}

// The quantity goes inward of its disc along the radius, where the board is clear, rather than over
// the prize's picture.
void placeQtyInside(DataQtySymbol& cell, double dirX, double dirY) {
    auto& label = *cell.qtyTF();
    const double distance = clearDistance(dirX, dirY, label.boxWidth(), label.boxHeight());
    const double centreX = BonusWheel::SYMBOL_SIZE / 2.0 - dirX * distance;
    const double centreY = BonusWheel::SYMBOL_SIZE / 2.0 - dirY * distance;
    label.setPosition(centreX - label.boxWidth() / 2, centreY - label.boxHeight() / 2);
}
}  // namespace

BonusWheel::BonusWheel(const TextureAssetHelper& assetHelper, DataQtyList prizes)
    : assetHelper_(assetHelper), prizes_(std::move(prizes)) {}

void BonusWheel::addedToStage() {
    if (symbolHolder_) return;
    addBoard();
    discHolder_ = std::make_shared<platform::Sprite>();
    addChild(discHolder_);
    symbolHolder_ = std::make_shared<platform::Sprite>();
    addChild(symbolHolder_);
    refresh();
}

void BonusWheel::addBoard() {
    auto texture = assetHelper_.getTexture(BOARD);
    if (!texture) {
        platform::logWarning(std::string("the bonus wheel's board \"") + BOARD + "\" is missing");
        return;
    }
    auto board = std::make_shared<platform::Image>(texture);
    board->setPivot(board->width() * 0.5, board->height() * 0.5);
    addChild(board);
}

// Prize i sits at -90 + 360 / n x i degrees measured from the top, clockwise: with four prizes
// left, top, right and bottom.
void BonusWheel::refresh() {
    if (!symbolHolder_) return;
    discHolder_->removeChildren(0, -1, true);
    symbolHolder_->removeChildren(0, -1, true);
    const int count = std::min<int>(MAX_PRIZES, int(prizes_.size()));
    for (int i = 0; i < count; ++i) {
        const double angle = (-90.0 + 360.0 / count * i) * std::numbers::pi / 180.0;
        const double dirX = std::sin(angle);
        const double dirY = -std::cos(angle);
        const double x = dirX * RIM_RADIUS;
        const double y = dirY * RIM_RADIUS;
        auto disc = ShapeHelper::makeRoundRect(DISC_SIZE, DISC_SIZE, DISC_SIZE / 2, kDiscColor);
        disc->setPosition(x - DISC_SIZE / 2, y - DISC_SIZE / 2);
        discHolder_->addChild(disc);
        auto cell = DataQtySymbol::make(SYMBOL_SIZE, SYMBOL_SIZE, asItemQty(prizes_[i]), SYMBOL_ICON_SCALE);
        cell->setPivot(SYMBOL_SIZE / 2.0, SYMBOL_SIZE / 2.0);
        cell->setPosition(x, y);
        placeQtyInside(*cell, dirX, dirY);
        symbolHolder_->addChild(cell);
    }
}

}  // namespace orvo
