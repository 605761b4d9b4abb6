/*
 * Draws an icon with its quantity and runs its short life: show grows it from nothing, hide fades
 * it out, and finish tells the parent of the change, then removes and disposes of the symbol. The
 * animations need the game frame's juggler; without a frame show changes nothing and hide finishes
 * at once. The symbol has to be owned by a shared_ptr, as make returns it.
 */
#include "ui/symbol/GainSymbol.h"

#include "app/SuperManager.h"
#include "log/Me.h"
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kQtyColor = 0xFFFFFF;

DataPtr recordOf(const IDataQtyPtr& dataQty) { return dataQty ? dataQty->data() : nullptr; }
}  // namespace

GainSymbol::GainSymbol(IDataQtyPtr dataQty, double iconScale, int fontSize)
    : dataQty_(std::move(dataQty)), iconScale_(iconScale), fontSize_(fontSize) {
    iconImg_ = SymbolHelper::makeIcon(recordOf(dataQty_).get());
    iconImg_->setScale(iconScale_);
    addChild(iconImg_);
    // A plain signed number: the HUD gauge it flies to shows the change, sign and all.
    qtyTF_ = SymbolHelper::makeText(kTextWidth, kTextHeight, std::to_string(SymbolHelper::qtyOf(dataQty_.get())),
                                    SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), fontSize_,
                                                         kQtyColor));
    addChild(qtyTF_);
}

std::shared_ptr<GainSymbol> GainSymbol::make(IDataQtyPtr dataQty, double iconScale, int fontSize) {
    return std::make_shared<GainSymbol>(std::move(dataQty), iconScale, fontSize);
}

void GainSymbol::show() {
    if (!SuperManager::hasGameFrame()) return;
    // Read before the scale is set to 0, since it is what the tween grows back to: a symbol at 0.5
    // runs from 0 to 0.5, passing it slightly on the way.
    const double target = scale();
    setScale(0);
    platform::TweenOptions options;
    options.transition = std::string(platform::Transitions::EASE_OUT_BACK);
    SuperManager::gameFrame().juggler().tween(shared_from_this(), kShowSeconds, {{"scale", target}}, options);
}

void GainSymbol::hide() {
    if (hiding_) return;
    hiding_ = true;
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("gain symbol hidden without a game frame; removed at once");
        finish();
        return;
    }
    auto& juggler = SuperManager::gameFrame().juggler();
    // A show still running would otherwise go on growing the symbol during the fade.
    juggler.removeTweens(this);
    platform::TweenOptions options;
    std::weak_ptr<DisplayObject> weakSelf = shared_from_this();
    options.onComplete = [weakSelf] {
        if (auto self = weakSelf.lock()) static_cast<GainSymbol&>(*self).finish();
    };
    juggler.tween(shared_from_this(), kHideSeconds, {{"alpha", 0.0}}, options);
}

// The symbol keeps itself alive through its own removal, which drops its parent's hold on it.
void GainSymbol::finish() {
    auto keepAlive = shared_from_this();
    // Sent before the removal, after which there is no parent left to dispatch through.
    if (auto* parentObject = parent()) parentObject->dispatchEventWith(Me::INVENTORY_CHANGE, true);
    removeFromParent();
    dispose();
}

}  // namespace orvo
