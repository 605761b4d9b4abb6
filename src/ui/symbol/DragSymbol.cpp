/*
 * Stacks the disc, the arrow and the caller's picture in that order, each over the one before,
 * with the disc centred on the symbol's origin. Without the arrow's picture the symbol goes
 * without it, and setDragArrowVisible does nothing.
 */
#include "ui/symbol/DragSymbol.h"

#include "manager/AssetHelperManager.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

DragSymbol::DragSymbol(std::shared_ptr<platform::Image> img) {
    disc_ = std::make_shared<platform::Canvas>();
    disc_->beginFill(0xFFFFFF, DISC_ALPHA);
    disc_->drawCircle(0, 0, DISC_RADIUS);
    disc_->endFill();
    addChild(disc_);
    dragArrow_ = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(), ARROW_PICTURE);
    if (dragArrow_) {
        dragArrow_->setPosition(ARROW_OFFSET, ARROW_OFFSET);
        dragArrow_->setAlpha(DISC_ALPHA);
        addChild(dragArrow_);
    }
    if (img) addChild(std::move(img));
}

void DragSymbol::setDragArrowVisible(bool visible) {
    if (dragArrow_) dragArrow_->setVisible(visible);
}

}  // namespace orvo
