/*
 * Adds an owned count and a second arrow to what the base symbol draws. The base draws first, then
 * the own parts are laid around it, and refresh reads the player's quantity and colours label and
 * icon to match. The label and the arrow are null before draw, so the methods that use them check
 * first.
 */
#include "ui/symbol/DataDragSymbol.h"

#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/ColorFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

DataDragSymbol::DataDragSymbol(std::int32_t pw, std::int32_t ph, DataPtr data, std::shared_ptr<platform::Image> img,
                               int ox, int oy, std::any arg)
    : NewDragSymbol(pw, ph, std::move(img), ox, oy), data_(std::move(data)), arg_(std::move(arg)) {}

std::shared_ptr<DataDragSymbol> DataDragSymbol::make(std::int32_t pw, std::int32_t ph, DataPtr data, int ox, int oy,
                                                     std::any arg) {
    // Has to come before the return, which moves data away.
    auto icon = SymbolHelper::makeIcon(data.get());
    return std::make_shared<DataDragSymbol>(pw, ph, std::move(data), std::move(icon), ox, oy, std::move(arg));
}

void DataDragSymbol::draw() {
    NewDragSymbol::draw();
    dragArrow_ = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(), ARROW_PICTURE);
    if (dragArrow_) {
        dragArrow_->setPosition(DRAG_ARROW_X, DRAG_ARROW_Y);
        // Index 0 puts the arrow beneath everything the base has drawn.
        addChildAt(dragArrow_, 0);
    }
    if (const auto& image = icon()) {
        image->setScale(1);
        // Half the texture's size puts the picture's centre on the icon's position: a 100 by 80
        // texture gets the pivot (50, 40).
        if (const auto& texture = image->texture()) image->setPivot(texture->width() / 2, texture->height() / 2);
    }
    const auto format = SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), LABEL_SIZE, OWNED_COLOR,
                                             platform::TextHAlign::Center);
    label_ = SymbolHelper::makeText(LABEL_WIDTH, LABEL_HEIGHT, "0", format);
    label_->setPosition(LABEL_X, LABEL_Y);
    addChild(label_);
    refresh();
}

void DataDragSymbol::refresh() {
    // A refresh before draw has nothing to write to and loses nothing, since draw ends with one of
    // its own.
    if (!label_) return;
    const Me* me = SymbolHelper::player();
    const std::int64_t owned = me && data_ ? me->findQty(data_->key()) : 0;
    label_->setText(std::to_string(owned));
    label_->setColor(owned == 0 ? NONE_COLOR : OWNED_COLOR);
    // The null filter takes the grey off again once the count rises from 0, say to 3.
    if (const auto& image = icon()) image->setFilter(owned == 0 ? platform::ColorFilter::greyscale() : nullptr);
}

void DataDragSymbol::showTouchStartMoved() {
    if (dragArrow_) dragArrow_->setVisible(false);
}

void DataDragSymbol::moveOriginPosition() {
    if (dragArrow_) dragArrow_->setVisible(true);
    NewDragSymbol::moveOriginPosition();
}

}  // namespace orvo
