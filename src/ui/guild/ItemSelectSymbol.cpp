/*
 * Shows a single item as a scaled icon on a grey back, built when the symbol first reaches the
 * stage.
 */
#include "ui/guild/ItemSelectSymbol.h"

#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kIconScale = 0.666;
}  // namespace

ItemSelectSymbol::ItemSelectSymbol(std::int32_t pw, std::int32_t ph, ItemPtr item)
    : GridSymbol(pw, ph, std::move(item)) {}

std::shared_ptr<ItemSelectSymbol> ItemSelectSymbol::make(std::int32_t pw, std::int32_t ph, ItemPtr item) {
    return std::make_shared<ItemSelectSymbol>(pw, ph, std::move(item));
}

ItemPtr ItemSelectSymbol::item() const { return SymbolHelper::refererAs<Item>(*this); }

void ItemSelectSymbol::addedToStage() {
    // No child is kept in a field here, so a separate flag stops a second back and icon when the
    // symbol returns to the stage.
    if (built_) return;
    built_ = true;
    GuildParts::addBack(*this, pw(), ph(), GuildParts::LIGHT_GREY);
    auto icon = SymbolHelper::makeIcon(item().get());
    icon->setScale(kIconScale);
    icon->setPosition(pw() / 2.0, ph() / 2.0);
    // Touches pass the icon and reach the back, which counts as the cell.
    icon->setTouchable(false);
    addChild(icon);
}

}  // namespace orvo
