#include "map/blockView/FactoryView.h"

#include "data/block/Factory.h"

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

}  // namespace orvo
