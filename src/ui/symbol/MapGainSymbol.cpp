/*
 * Pops an icon with a signed amount out of a spot on the map, lets it land and shrink, then has
 * the parent announce the inventory change. The factory builds the symbol hidden and leaves a
 * delayed call on the game frame's juggler, which starts the pop. All the tweens are queued at
 * once with staggered start times, and the end of the last one triggers the cleanup.
 */
#include "ui/symbol/MapGainSymbol.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/EasedTween.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kQtyColor = 0xFFFFFF;
constexpr double kRiseHeight = 100;
constexpr double kGroundDrop = 25;
constexpr double kBounceDrop = 50;
constexpr double kSwellFactor = 1.25;
constexpr double kShrunkScale = 0.1;

DataPtr recordOf(const IDataQtyPtr& dataQty) { return dataQty ? dataQty->data() : nullptr; }

// One of -20, -10, 0, 10, 20 with equal chance, from the game's repeatable source.
double drawOffset() {
    // The draw is truncated to a step, so 0.5 gives 2 and an offset of 0; the clamp keeps a draw
    // of exactly 1.0 from giving step 5 and an offset of -30.
    const int k = std::clamp(static_cast<int>(RandomGenerator::current().random() * 5), 0, 4);
    return 10.0 * (2 - k);
}
}  // namespace

MapGainSymbol::MapGainSymbol(IDataQtyPtr dataQty, double delay) : dataQty_(std::move(dataQty)), delay_(delay) {
    setVisible(false);
    iconImg_ = SymbolHelper::makeIcon(recordOf(dataQty_).get());
    addChild(iconImg_);
    qtyTF_ = SymbolHelper::makeText(kTextWidth, kTextHeight, SymbolHelper::signedText(SymbolHelper::qtyOf(dataQty_.get())),
                                    SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), kFontSize,
                                                         kQtyColor, platform::TextHAlign::Left));
    // A price of hundreds or more would break after its sign at the full size.
    SymbolHelper::fitInBox(*qtyTF_, kMinimumFontSize);
    qtyTF_->setPosition(kTextX, kTextY);
    addChild(qtyTF_);
}

std::shared_ptr<MapGainSymbol> MapGainSymbol::make(IDataQtyPtr dataQty, double delay) {
    auto symbol = std::make_shared<MapGainSymbol>(std::move(dataQty), delay);
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("map gain symbol made without a game frame; it stays hidden");
        return symbol;
    }
    // The pending call holds only a weak pointer, so a symbol dropped during the delay is not kept
    // alive by it and the call does nothing.
    std::weak_ptr<MapGainSymbol> weakSymbol = symbol;
    SuperManager::gameFrame().juggler().delayCall(
        [weakSymbol] {
            if (auto self = weakSymbol.lock()) self->show();
        },
        delay);
    return symbol;
}

// Once only: a second pop would leave a second set of tweens running after the first ended it.
void MapGainSymbol::show() {
    if (shown_ || !SuperManager::hasGameFrame() || isDisposed()) return;
    shown_ = true;
    auto& juggler = SuperManager::gameFrame().juggler();
    auto self = shared_from_this();
    setVisible(true);
    // Position and scale are read here, not at creation, so the caller can still place the symbol
    // during the delay. At scale 1 from (200, 300) with offset 10, it rises to (210, 225) and
    // lands at (220, 375).
    const double s = scale();
    const double x0 = x();
    const double y0 = y() + kGroundDrop;
    offsetX_ = drawOffset();

    juggler.tween(self, kRiseSeconds, {{"x", x0 + offsetX_}, {"y", y0 - kRiseHeight * s}},
                  eased(platform::Transitions::EASE_OUT));
    juggler.tween(self, kFallSeconds, {{"x", x0 + 2 * offsetX_}, {"y", y0 + kBounceDrop}},
                  eased(platform::Transitions::EASE_OUT_BOUNCE, kRiseSeconds));
    juggler.tween(self, kScaleSeconds, {{"scale", kSwellFactor * s}}, eased(platform::Transitions::LINEAR, kSwellAt));
    auto shrink = eased(platform::Transitions::LINEAR, kShrinkAt);
    std::weak_ptr<DisplayObject> weakSelf = self;
    shrink.onComplete = [weakSelf] {
        if (auto alive = weakSelf.lock()) static_cast<MapGainSymbol&>(*alive).finish();
    };
    juggler.tween(self, kScaleSeconds, {{"scale", kShrunkScale}}, shrink);
}

void MapGainSymbol::finish() {
    // Leaving the parent may release the last other owner, and dispose still has to run
    // afterwards. The event goes out first because the parent is no longer reachable after
    // removal.
    auto keepAlive = shared_from_this();
    if (auto* parentObject = parent()) parentObject->dispatchEventWith(Me::INVENTORY_CHANGE, true);
    removeFromParent();
    dispose();
}

}  // namespace orvo
