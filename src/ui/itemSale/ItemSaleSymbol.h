#pragma once

#include <cstdint>
#include <memory>

#include "data/meta/ItemSale.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class VerticalPriceTag;

// One offer of the item shop: a white card with the offer's name at the top and its price near the
// bottom. What the offer gives is not shown; its name says it. Every part of the card takes touches,
// so a tap on the name or on a price line is a tap on the card.
class ItemSaleSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 180;
    static constexpr std::int32_t HEIGHT = 300;
    static constexpr int NAME_HEIGHT = 50;
    static constexpr int NAME_SIZE = 24;
    static constexpr int PRICE_LINE_HEIGHT = 40;
    // The price's top stands this far above the card's bottom edge.
    static constexpr int PRICE_ABOVE_BOTTOM = 50;

    ItemSaleSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<ItemSale> itemSale);
    static std::shared_ptr<ItemSaleSymbol> make(std::int32_t pw, std::int32_t ph, std::shared_ptr<ItemSale> itemSale);

    std::shared_ptr<ItemSale> itemSale() const;
    // Null until the card has been on the stage.
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<VerticalPriceTag>& priceTag() const { return priceTag_; }

protected:
    void addedToStage() override;

private:
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<VerticalPriceTag> priceTag_;
};

}  // namespace orvo
