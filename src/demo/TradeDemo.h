#pragma once

#include <functional>

#include <filesystem>
#include <string>
#include <vector>

#include "demo/GameTour.h"

namespace orvo {

class GNBContainer;

// The game on the level-30 demo farm trading with a neighbour whose farm, stall and advert the demo
// first stores on the database: the player's stall from the post box, the silo's selector, a listing
// posted, a sold listing collected; the billboard from the market, the advert form, the advert
// posted; the neighbour's stall from its card, the cost window and the purchase. Each is opened by
// the tap a player makes, and pictured once it has settled ("<base>-<screen>").
class TradeDemo : public GameTour {
public:
    // The neighbour of the market fixture, whose stall the player buys from.
    static constexpr const char* NEIGHBOUR_ID = "-NtradeNeighbour0001";

    // market: the database nodes to store before the tour, by path.
    TradeDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop, Options options,
              std::filesystem::path market);

    // The screens, in the order they are shown; each picture is named after one.
    static std::vector<std::string> screenNames();

    // Stores the market's nodes on the game's database; false, logged, when it cannot be read.
    bool storeMarket();

protected:
    std::vector<Screen> screens() override;
    // The screen's window stands whole on the stage with its texts inside their boxes, and shows
    // what that step was about.
    bool checkScreen(const std::string& name) override;

private:
    void tapHouse(const char* houseKey);
    // A player's tap on a button of the HUD, over the farm alone.
    void tapHudButton(const std::function<platform::DisplayObject*(GNBContainer&)>& button);
    void tapGoodsInSelector();
    void tapSoldListing();
    void tapNeighbourCard();
    void tapListingOnSale();
    void payInCostWindow();
    bool checkWindowWhole(const std::string& name) const;
    bool shows(const std::string& name) const;

    std::filesystem::path market_;
    // Nodes stored and answered so far, of how many.
    int stored_ = 0;
    int storing_ = 0;
};

}  // namespace orvo
