/*
 * Draws one row of the storage list and keeps its count current. The constructor takes the row's
 * key from its counter, addedToStage lays out back, icon, name and count field once, and refresh
 * fills in the count. The counter is held as the row's referer, so a caller that swaps the referer
 * must call refresh afterwards to show the new count.
 */
#include "ui/guild/GuildInvenSymbol.h"

#include <string>

#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kIconScale = 0.666;
constexpr double kIconX = 45;
constexpr double kNameX = 90;
constexpr double kNameWidth = 160;
constexpr double kQtyX = 250;
constexpr int kQtyWidth = 100;
constexpr int kTextSize = 24;
}  // namespace

GuildInvenSymbol::GuildInvenSymbol(std::int32_t pw, std::int32_t ph, DataLogPtr dataLog, int maxQty)
    : GridSymbol(pw, ph, std::move(dataLog)), maxQty_(maxQty) {
    // Read through the accessor, since the parameter has been moved into the base. The storage
    // window finds a row again by this key.
    if (const auto counter = this->dataLog()) setKey(counter->key());
}

std::shared_ptr<GuildInvenSymbol> GuildInvenSymbol::make(std::int32_t pw, std::int32_t ph, DataLogPtr dataLog,
                                                         int maxQty) {
    return std::make_shared<GuildInvenSymbol>(pw, ph, std::move(dataLog), maxQty);
}

DataLogPtr GuildInvenSymbol::dataLog() const { return SymbolHelper::refererAs<DataLog>(*this); }

void GuildInvenSymbol::addedToStage() {
    const auto counter = dataLog();
    // The count field marks a row as laid out, so a second arrival on the stage adds no second set
    // of children.
    if (qtyTF_ || !counter) return;
    GuildParts::addBack(*this, pw(), ph(), GuildParts::LIGHT_GREY);
    const auto item = counter->data();
    auto icon = SymbolHelper::makeIcon(item.get());
    icon->setScale(kIconScale);
    icon->setPosition(kIconX, ph() / 2.0);
    icon->setTouchable(false);
    addChild(icon);
    GuildParts::addFittedText(*this, item ? item->name() : counter->key(), kNameWidth, ph(), kTextSize, kNameX, 0,
                              "left", GuildParts::BLACK, true);
    qtyTF_ = GuildParts::addText(*this, "", kQtyWidth, kTextSize, kQtyX, 0, "right");
    refresh();
}

void GuildInvenSymbol::refresh() {
    const auto counter = dataLog();
    if (!qtyTF_ || !counter) return;
    qtyTF_->setText(std::to_string(counter->qty()) + "/" + std::to_string(maxQty_));
    // Centred after the text is set, because the field's height is read here: a text 30 high in a
    // row of 80 sits at y 25.
    qtyTF_->setY((ph() - qtyTF_->height()) / 2);
}

}  // namespace orvo
