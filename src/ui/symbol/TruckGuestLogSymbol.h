#pragma once

#include <cstdint>
#include <memory>

#include "log/object/TruckGuestLog.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class TextureAssetHelper;

// The card of one truck customer's open order in the garage window: the customer's picture, a line
// per ordered good with what is still free of it against the need, and the rewards. The customer's
// record is the card's referer. A chosen card shows its selected back, and its goods as covered:
// they are set aside for it already. The card is built when it reaches the stage.
class TruckGuestLogSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 217;
    static constexpr std::int32_t HEIGHT = 297;
    static constexpr const char* kDefaultBackName = "truck_order_symbol_default_back.png";
    static constexpr const char* kSelectedBackName = "truck_order_symbol_selected_back.png";

    // Both atlas loaders (the garage window's and the customers') must outlive the card.
    TruckGuestLogSymbol(const TextureAssetHelper& assetHelper, const TextureAssetHelper& guestAssetHelper,
                        TruckGuestLogPtr truckGuestLog);

    static std::shared_ptr<TruckGuestLogSymbol> make(const TextureAssetHelper& assetHelper,
                                                     const TextureAssetHelper& guestAssetHelper,
                                                     TruckGuestLogPtr truckGuestLog);

    TruckGuestLogPtr truckGuestLog() const;
    bool isSelected() const { return selected_; }
    // Chosen or no longer chosen: the back changes and the order lines follow.
    void toggleSelected();
    // The order lines anew from the record (the rewards stay); counts are read again.
    void refresh() override;

    // Null until the card has been on the stage, or when an atlas lacks the picture.
    const std::shared_ptr<platform::Image>& defaultBack() const { return defaultBack_; }
    const std::shared_ptr<platform::Image>& selectedBack() const { return selectedBack_; }
    const std::shared_ptr<platform::Image>& guestImg() const { return guestImg_; }
    // Null until the card has been on the stage.
    const std::shared_ptr<GridContainer>& orderGrid() const { return orderGrid_; }
    const std::shared_ptr<GridContainer>& rewardGrid() const { return rewardGrid_; }

    // The order of the order lines: quantities compared as text, greatest first, so -3, -2, -12 come
    // in that order. The garage window and the card show the goods in this order.
    static void sortCosts(DataQtyList& costs);

protected:
    void addedToStage() override;

private:
    void build();
    void addGuestPicture();
    void fillOrders();
    void fillRewards();
    void showSelection();

    const TextureAssetHelper* assetHelper_;
    const TextureAssetHelper* guestAssetHelper_;
    bool selected_ = false;
    std::shared_ptr<platform::Image> defaultBack_;
    std::shared_ptr<platform::Image> selectedBack_;
    std::shared_ptr<platform::Image> guestImg_;
    std::shared_ptr<GridContainer> orderGrid_;
    std::shared_ptr<GridContainer> rewardGrid_;
};

}  // namespace orvo
