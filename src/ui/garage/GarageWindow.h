#pragma once

#include <memory>

#include "map/blockView/GarageView.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class DialogAtlas;
class GarageLog;
class GridContainer;
class GridScroller;
class TruckGuestLogSymbol;
class TruckOrderChoice;

// A garage's order window: the truck customers' available orders as a row of cards, of which the
// player chooses up to the truck's capacity; the chosen goods are set aside while the window is
// open (TruckOrderChoice). The counter, the trip time and the gains follow the choice; the start
// button sends the truck. Customers of levels reached since the last opening join when the window
// opens. The refresh button is shown and stays disabled: the orders renew with each delivery.
class GarageWindow : public Window {
public:
    // On the window, not bubbling, with the chosen card as data (a shared_ptr<TruckGuestLogSymbol>).
    static constexpr const char* SYMBOL_SELECTED = "GarageWindowSymbolSelected";
    static constexpr const char* ATLAS_FILE = "truck.png";
    static constexpr const char* GUEST_ATLAS_FILE = "truck_guest.png";
    static constexpr const char* REFRESH_PICTURE = "truck_order_refresh_btn.png";
    static constexpr const char* TIME_ICON_PICTURE = "truck_time_icon.png";
    static constexpr const char* START_PICTURE = "truck_start_btn.png";
    static constexpr const char* TRUCK_SHOP_PICTURE = "truck_order_salesman.png";

    // -1 x -1: the whole screen. The garage's view belongs to the map and is held weakly.
    GarageWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView);
    ~GarageWindow() override;

    std::shared_ptr<GarageView> garageView() const { return garageView_.lock(); }
    // Null until the atlases have loaded.
    GridContainer* gridContainer() const { return grid_.get(); }
    GridScroller* scroller() const { return scroller_.get(); }
    GridContainer* gainGrid() const { return gainGrid_.get(); }
    const std::shared_ptr<platform::Button>& startBtn() const { return startBtn_; }
    const std::shared_ptr<platform::Button>& refreshBtn() const { return refreshBtn_; }
    const std::shared_ptr<platform::Button>& truckShopBtn() const { return truckShopBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    platform::TextField* counterTF() const { return counterTF_.get(); }
    platform::TextField* tripTimeTF() const { return tripTimeTF_.get(); }
    // The choice while the window stands on the stage with a player and a garage record; else null.
    const TruckOrderChoice* choice() const { return choice_.get(); }

    void start() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addBoxes();
    void addButtons();
    void listOrders();
    void onCardTapped();
    void toggle(TruckGuestLogSymbol& card);
    void showChoice();
    void onStart();
    void openTruckShop();

    std::weak_ptr<GarageView> garageView_;
    std::shared_ptr<GarageLog> garageLog_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::unique_ptr<DialogAtlas> guestAtlas_;
    std::unique_ptr<TruckOrderChoice> choice_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> gainGrid_;
    std::shared_ptr<platform::TextField> counterTF_;
    std::shared_ptr<platform::TextField> tripTimeTF_;
    std::shared_ptr<platform::TextField> refreshTF_;
    std::shared_ptr<platform::Button> startBtn_;
    std::shared_ptr<platform::Button> refreshBtn_;
    std::shared_ptr<platform::Button> truckShopBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    bool built_ = false;
};

}  // namespace orvo
