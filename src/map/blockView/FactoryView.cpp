#include "map/blockView/FactoryView.h"

#include "app/SuperManager.h"
#include "data/block/Factory.h"
#include "data/meta/Recipe.h"
#include "log/object/FactoryLog.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/Image.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/effect/Transformer.h"

namespace orvo {

FactoryView::FactoryView(std::shared_ptr<Block> block) : AnimatableArmatureBodyBlockView(std::move(block)) {
    iconHolder_->setY(-ICON_HEIGHT);
    addChild(iconHolder_);
}

std::shared_ptr<Factory> FactoryView::factory() const { return std::dynamic_pointer_cast<Factory>(block()); }

void FactoryView::added() {
    AnimatableArmatureBodyBlockView::added();
    stop();
}

void FactoryView::removed() {
    stopPulse();
    AnimatableArmatureBodyBlockView::removed();
}

void FactoryView::tick() {
    if (isDisposed() || !factoryLog_) return;
    factoryLog_->updateRecipeLogs();
    if (!factoryLog_->completeRecipeLogs().empty()) {
        showProductIcon();
    } else {
        stopPulse();
        iconHolder_->removeChildren(0, -1, true);
    }
    if (factoryLog_->ingRecipeLog()) {
        play();
    } else {
        stop();
    }
    addChild(iconHolder_);
    dispatchEventWith(TICK, true);
}

// The icon stays as long as some job is finished, even when the first one is collected and another
// recipe's job is first now; shown already, it pulses.
void FactoryView::showProductIcon() {
    if (iconHolder_->numChildren() > 0) {
        pulse_ = Transformer::yoyo(iconHolder_, PULSE_SECONDS);
        return;
    }
    const auto recipe = factoryLog_->completeRecipeLogs().front()->recipe();
    auto icon = SuperManager::assetHelperManager().iconAsset().makeIconImageByHasIcon(recipe.get());
    if (!icon) return;
    icon->setPivot(icon->quadWidth() / 2, icon->quadHeight() / 2);
    icon->setScale(ICON_SCALE);
    iconHolder_->addChild(icon);
}

void FactoryView::stopPulse() {
    if (const auto pulse = pulse_.lock()) pulse->stop();
    pulse_.reset();
    // A pulse cut short leaves the holder swollen.
    iconHolder_->setScale(1);
}

}  // namespace orvo
