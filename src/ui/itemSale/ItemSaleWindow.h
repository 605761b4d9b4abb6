#pragma once

#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class ItemSale;
class ItemSaleSymbol;
class TouchManager;

// The item shop over the whole screen: three tabs of offers (coins, specials, bundles), each offer a
// card with its price, and a button to the advertiser's offer wall. A tap on a card buys the offer
// when the player can pay for it and does nothing at all otherwise; a bought offer is flushed to the
// device at once, so leaving the shop right after loses nothing. The cards stand in one row that
// does not scroll. A tap anywhere outside the buttons and the cards closes the shop.
class ItemSaleWindow : public Window {
public:
    static constexpr int COIN_OFFERS = 2;
    static constexpr int SPECIAL_OFFERS = 3;
    static constexpr int BUNDLE_OFFERS = 4;
    static constexpr int TAB_WIDTH = 200;
    static constexpr int TAB_HEIGHT = 80;
    static constexpr int CELL_GAP = 10;
    static constexpr const char* OFFER_WALL_TEXT = "Offer";
    static constexpr std::uint32_t TAB_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t SELECTED_TAB_COLOR = 0xFFCC00;

    ItemSaleWindow(int pw, int ph, int shopType);
    ~ItemSaleWindow() override;

    int shopType() const { return shopType_; }
    // The tabs in the order coins, specials, bundles; each null until the window is on the stage.
    const std::vector<std::shared_ptr<platform::Button>>& tabs() const { return tabs_; }
    const std::shared_ptr<platform::Button>& tabButton(int type) const;
    const std::shared_ptr<platform::Button>& offerBtn() const { return offerBtn_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }

    void start() override;

protected:
    void addedToStage() override;

private:
    void build();
    void addButtons();
    void addGrid();
    void onTriggered(const platform::Button& button);
    void markTab();
    void listOffers();
    void onCellTapped();
    void buy(ItemSale& itemSale);

    int shopType_;
    bool built_ = false;
    std::vector<std::shared_ptr<platform::Button>> tabs_;
    std::shared_ptr<platform::Button> offerBtn_;
    std::shared_ptr<GridContainer> grid_;
    std::unique_ptr<TouchManager> cellTouches_;
};

}  // namespace orvo
