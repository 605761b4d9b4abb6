/*
 * Shows an item's icon with an owned/needed label while it is dragged. The constructor builds the
 * children and calls refresh, which reads the player's current quantity and rewrites text and
 * colour; the label is not updated by itself, so refresh has to run again after the inventory
 * changes.
 */
#include "ui/symbol/ItemDragSymbol.h"

#include <cstdlib>
#include <string>

#include "app/SuperManager.h"
#include "log/Me.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

constexpr double LABEL_WIDTH = 80;
constexpr double LABEL_HEIGHT = 40;
constexpr double LABEL_X = -40;
constexpr double LABEL_Y = 20;

}  // namespace

ItemDragSymbol::ItemDragSymbol(IDataQtyPtr dataQty) : dataQty_(std::move(dataQty)) {
    // A missing cost or record leaves out the icon only; the label is made regardless, since
    // refresh uses it unchecked.
    if (const DataPtr data = dataQty_ ? dataQty_->data() : nullptr) {
        auto icon = SymbolHelper::makeIcon(data.get());
        icon->setScale(ICON_SCALE);
        addChild(icon);
    }
    const auto format = SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), FONT_SIZE, ENOUGH_COLOR,
                                             platform::TextHAlign::Center);
    label_ = SymbolHelper::makeText(LABEL_WIDTH, LABEL_HEIGHT, "", format);
    label_->setPosition(LABEL_X, LABEL_Y);
    addChild(label_);
    refresh();
}

std::int64_t ItemDragSymbol::logQty() const {
    const Me* me = SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr;
    return me && dataQty_ ? me->findQty(dataQty_->key()) : 0;
}

void ItemDragSymbol::refresh() {
    const std::int64_t owned = logQty();
    // The sign of the cost is dropped: an amount of -3 with 2 owned reads "2/3" in the short
    // colour, and with 3 owned "3/3" in the enough colour.
    const std::int64_t needed = std::llabs(static_cast<long long>(SymbolHelper::qtyOf(dataQty_.get())));
    label_->setText(std::to_string(owned) + "/" + std::to_string(needed));
    auto format = label_->format();
    format.color = owned < needed ? SHORT_COLOR : ENOUGH_COLOR;
    label_->setFormat(format);
}

}  // namespace orvo
