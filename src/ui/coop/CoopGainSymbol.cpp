/*
 * Draws a reward card as two equal discs, the light one cut down by a mask to show the reward's
 * chance, with the item's icon on top. The mask exists from construction and the discs from the
 * first arrival on stage, which sets the mask from the reward's own chance.
 */
#include "ui/coop/CoopGainSymbol.h"

#include <algorithm>

#include "data/meta/LuckyGain.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kDiscAlpha = 0.6;

std::shared_ptr<platform::DisplayObject> disc(std::uint32_t color, double alpha) {
    // The smaller side, 110, is the diameter, which leaves 5 free at the left and right and none
    // above or below.
    const double size = std::min(CoopGainSymbol::WIDTH, CoopGainSymbol::HEIGHT);
    auto shape = ShapeHelper::makeRoundRect(size, size, size / 2, color, alpha);
    shape->setPosition((CoopGainSymbol::WIDTH - size) / 2, (CoopGainSymbol::HEIGHT - size) / 2);
    return shape;
}
}  // namespace

std::shared_ptr<CoopGainSymbol> CoopGainSymbol::make(std::shared_ptr<LuckyGain> luckyGain) {
    return std::make_shared<CoopGainSymbol>(std::move(luckyGain));
}

CoopGainSymbol::CoopGainSymbol(std::shared_ptr<LuckyGain> luckyGain)
    : GridSymbol(WIDTH, HEIGHT, luckyGain), luckyGain_(std::move(luckyGain)) {
    fillMask_ = std::make_shared<platform::Quad>(WIDTH, HEIGHT);
}

void CoopGainSymbol::addedToStage() {
    GridSymbol::addedToStage();
    if (built_) return;
    built_ = true;
    addChild(disc(0x000000, kDiscAlpha));
    fill_ = disc(FILL_COLOR, 1);
    fill_->setMask(fillMask_);
    addChild(fill_);
    const auto item = luckyGain_ ? luckyGain_->data() : nullptr;
    iconImg_ = SymbolHelper::makeIcon(item.get());
    if (iconImg_) {
        iconImg_->setScale(ICON_SCALE);
        iconImg_->setPosition(WIDTH / 2.0, HEIGHT / 2.0);  // icons stand on their centres
        addChild(iconImg_);
    }
    showProb(luckyGain_ ? luckyGain_->prob() : 0);
}

// The mask is in the fill's coordinates: the fill starts where the disc does.
void CoopGainSymbol::showProb(double chance) {
    // Clamping also lifts negative chances to 0, so the mask never gets a negative height.
    shownProb_ = std::clamp(chance, 0.0, 1.0);
    const double top = static_cast<int>(WIDTH * (1 - shownProb_));
    fillMask_->setPosition(0, top - (fill_ ? fill_->y() : 0));
    fillMask_->setSize(WIDTH, HEIGHT * shownProb_);
}

}  // namespace orvo
