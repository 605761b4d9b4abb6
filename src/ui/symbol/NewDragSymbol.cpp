/*
 * A draggable cell that knows its home position and can hide its back and arrow during a drag. The
 * pictures are made once, when the cell first reaches the stage; the touch methods only switch
 * their visibility, and moveOriginPosition puts the cell back at ox_, oy_.
 */
#include "ui/symbol/NewDragSymbol.h"

#include "manager/AssetHelperManager.h"
#include "platform/display/Image.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

NewDragSymbol::NewDragSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> img, int ox, int oy)
    : GridSymbol(pw, ph), icon_(std::move(img)), ox_(ox), oy_(oy) {}

std::shared_ptr<NewDragSymbol> NewDragSymbol::make(std::int32_t pw, std::int32_t ph,
                                                   std::shared_ptr<platform::Image> img, int ox, int oy) {
    return std::make_shared<NewDragSymbol>(pw, ph, std::move(img), ox, oy);
}

bool NewDragSymbol::isFarFromOrigion() const {
    const double dx = x() - ox_;
    const double dy = y() - oy_;
    // Compares squares to spare the root; a cell at exactly FAR_DISTANCE is not yet far.
    return dx * dx + dy * dy > FAR_DISTANCE * FAR_DISTANCE;
}

void NewDragSymbol::moveOriginPosition() { setPosition(ox_, oy_); }

void NewDragSymbol::showTouchStartMoved() { setBackAndArrowVisible(false); }

void NewDragSymbol::showTouchEnded() { setBackAndArrowVisible(true); }

void NewDragSymbol::setBackAndArrowVisible(bool visible) {
    // Either picture is null before the first stage entry or when the atlas gave none.
    if (back_) back_->setVisible(visible);
    if (arrow_) arrow_->setVisible(visible);
}

void NewDragSymbol::addedToStage() {
    if (drawn_) return;
    drawn_ = true;
    draw();
}

void NewDragSymbol::draw() {
    const TextureAssetHelper& main = AssetHelperManager::current().mainAsset();
    arrow_ = SymbolHelper::makeImage(main, ARROW_PICTURE);
    if (arrow_) {
        arrow_->setPosition(pw() - ARROW_INSET, ph() - ARROW_INSET);
        addChildAt(arrow_, 0);
    }
    back_ = SymbolHelper::makeImage(main, BACK_PICTURE);
    if (back_) {
        back_->setPivot(back_->width() / 2, back_->height() / 2);
        back_->setPosition(pw() / 2.0, ph() / 2.0);
        back_->setAlpha(BACK_ALPHA);
        addChild(back_);
    }
    // Added last so the icon lies above the back, while the arrow was put at index 0, beneath
    // both.
    if (icon_) addChild(icon_);
}

}  // namespace orvo
