#pragma once

#include <cstdint>
#include <memory>

#include "data/IDataQty.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/symbol/AtlasCard.h"

namespace orvo {

class Truck;
class VerticalPriceTag;

// A truck's card in the truck shop: its name and icon, then on the card of the garage's present
// truck the selected mark, and on every other card the price and the buy button. The button's
// press stops at the button and the card sends a bubbling "UIEventTypeTriggered" instead; the shop
// decides what follows. The price shown is the truck's own until updateCosts replaces it (a
// tutorial sells the first truck for nothing), and a purchase charges the price shown.
class GarageTruckSymbol : public AtlasCard {
public:
    static constexpr std::int32_t WIDTH = 257;
    static constexpr std::int32_t HEIGHT = 407;
    static constexpr const char* TRIGGERED = "UIEventTypeTriggered";
    static constexpr const char* BACK_PICTURE = "garage_car_default_back.png";
    static constexpr const char* SELECTED_PICTURE = "garage_car_symbol_selected.png";
    static constexpr const char* BUY_PICTURE = "garage_car_symbol_buy_btn.png";
    static constexpr double BUY_PRESSED_ALPHA = 0.75;

    // assetHelper (the shop's atlas) must outlive the card.
    GarageTruckSymbol(const TextureAssetHelper& assetHelper, std::shared_ptr<Truck> truck, bool selected);
    static std::shared_ptr<GarageTruckSymbol> make(const TextureAssetHelper& assetHelper, std::shared_ptr<Truck> truck,
                                                   bool selected);

    const std::shared_ptr<Truck>& truck() const { return truck_; }
    bool selected() const { return selected_; }
    // The price the card shows and a purchase charges.
    const DataQtyList& costs() const { return costs_; }
    // Shows and charges another price from now on; the present truck's card shows none and keeps it.
    void updateCosts(DataQtyList costs);

    // Null on the present truck's card, and until the card has been on the stage.
    const std::shared_ptr<platform::Button>& buyBtn() const { return buyBtn_; }
    const std::shared_ptr<VerticalPriceTag>& priceTag() const { return priceTag_; }
    // Null until the card has been on the stage, and on the other cards.
    const std::shared_ptr<platform::Image>& selectedImg() const { return selectedImg_; }

protected:
    void addedToStage() override;

private:
    void addSelectedMark();
    void addPrice();
    void addBuyButton();
    void placePrice();

    std::shared_ptr<Truck> truck_;
    bool selected_;
    DataQtyList costs_;
    std::shared_ptr<platform::Button> buyBtn_;
    std::shared_ptr<VerticalPriceTag> priceTag_;
    std::shared_ptr<platform::Image> selectedImg_;
    bool built_ = false;
};

}  // namespace orvo
