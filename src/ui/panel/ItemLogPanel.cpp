/*
 * Shows how many of an item the player holds against what a cost asks, coloured by whether it is
 * enough.
 */
#include "ui/panel/ItemLogPanel.h"

#include "log/LogJson.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/widget/AutoSizeTextField.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

ItemLogPanel::ItemLogPanel(int pw, int ph, IDataQtyPtr cost, DataLogPtr itemLog)
    : Panel(pw, ph), cost_(std::move(cost)), itemLog_(std::move(itemLog)) {
    setTouchable(false);
}

std::int64_t ItemLogPanel::heldQty() const { return itemLog_ ? itemLog_->qty() : 0; }

// Costs are negative quantities, so the sum is what would remain. Holding 3 against a cost of -5
// leaves -2, which is short, while holding 5 leaves 0, which is enough. Without a cost it is never
// short.
bool ItemLogPanel::isShort() const { return cost_ && LogJson::saturatingAdd(heldQty(), cost_->qty()) < 0; }

void ItemLogPanel::addedToStage() {
    if (!text_) {
        text_ = AutoSizeTextField::make(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), FONT_SIZE, ENOUGH_COLOR);
        addChild(text_);
    }
    refresh();
}

// Nothing of the counter outlives its time on the stage.
void ItemLogPanel::removedFromStage() {
    removeChildren(0, -1, true);
    // The child was disposed above, so the pointer must go too, or the next addedToStage would not
    // build a new text.
    text_.reset();
}

void ItemLogPanel::refresh() {
    if (!text_) return;
    const std::int64_t need = cost_ ? cost_->qty() : 0;
    // The sign is dropped for display, so a cost of -5 with 3 held reads "3/5".
    text_->setText(std::to_string(heldQty()) + "/" + std::to_string(need < 0 ? -need : need));
    text_->setColor(isShort() ? SHORT_COLOR : ENOUGH_COLOR);
}

}  // namespace orvo
