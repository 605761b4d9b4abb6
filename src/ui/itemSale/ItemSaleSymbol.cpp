/*
 * Draws one shop offer as a card, with its name at the top and its price centred near the bottom
 * over a plain quad. The parts are made on the first arrival on the stage, from the offer that the
 * base class holds and itemSale() casts back.
 */
#include "ui/itemSale/ItemSaleSymbol.h"

#include "platform/display/Quad.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/dialog/DialogParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

ItemSaleSymbol::ItemSaleSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<ItemSale> itemSale)
    : GridSymbol(pw, ph, std::move(itemSale)) {}

std::shared_ptr<ItemSaleSymbol> ItemSaleSymbol::make(std::int32_t pw, std::int32_t ph,
                                                     std::shared_ptr<ItemSale> itemSale) {
    return std::make_shared<ItemSaleSymbol>(pw, ph, std::move(itemSale));
}

std::shared_ptr<ItemSale> ItemSaleSymbol::itemSale() const { return SymbolHelper::refererAs<ItemSale>(*this); }

void ItemSaleSymbol::addedToStage() {
    // The name field doubles as the built flag.
    if (nameTF_) return;
    // A null offer still gives a card, with an empty name and no costs.
    const auto sale = itemSale();
    addChild(std::make_shared<platform::Quad>(pw(), ph(), DialogParts::WHITE));
    nameTF_ = DialogParts::makeText(pw(), NAME_HEIGHT, sale ? sale->name() : std::string(), NAME_SIZE,
                                    DialogParts::BLACK);
    // A long offer name shrinks to its line instead of running over the card.
    auto format = nameTF_->format();
    format.autoScale = true;
    nameTF_->setFormat(format);
    addChild(nameTF_);
    priceTag_ = VerticalPriceTag::make(pw(), PRICE_LINE_HEIGHT, sale ? sale->costs() : DataQtyList{});
    priceTag_->setY(ph() - PRICE_ABOVE_BOTTOM);
    addChild(priceTag_);
    // Centres the prices' own width: 60 wide on a 180 card gives x = 60.
    priceTag_->setX((pw() - priceTag_->symbolBoundWidth()) * 0.5);
}

}  // namespace orvo
