#pragma once

#include <memory>

#include "map/blockView/GarageView.h"
#include "platform/display/Button.h"
#include "ui/garage/BorrowedHudGauges.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GarageLog;
class GarageTruckSymbol;
class GridContainer;
class GridScroller;

// The truck shop of a garage: one card per truck in id order, the garage's present truck marked,
// and the HUD's coin and diamond gauges shown inside the shop while it is open. Buying a card's
// truck charges the card's price, makes it the garage's truck and puts its view beside the garage
// in place of the old truck's (which gives nothing back), and closes the shop.
class GarageCarWindow : public AtlasWindow {
public:
    static constexpr int BACK_WIDTH = 1236;
    static constexpr int BACK_HEIGHT = 599;
    static constexpr const char* ATLAS_FILE = "garage_car.png";
    static constexpr const char* COVER_PICTURE = "garage_car_cover";
    static constexpr const char* TITLE_PICTURE = "garage_car_title.png";

    // The garage's view belongs to the map and is held weakly.
    GarageCarWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView);
    ~GarageCarWindow() override;

    std::shared_ptr<GarageView> garageView() const { return garageView_.lock(); }
    // Null until the atlas has loaded; the cards come after the show.
    GridContainer* gridContainer() const { return grid_.get(); }
    GridScroller* scroller() const { return scroller_.get(); }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

    void start() override;

protected:
    void removedFromStage() override;

private:
    void build() override;
    void addPictures();
    void addList();
    void addCloseButton();
    void fillCards();
    void buy(const GarageTruckSymbol& card);
    void replaceTruckView();

    std::weak_ptr<GarageView> garageView_;
    std::shared_ptr<GarageLog> garageLog_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
    BorrowedHudGauges gauges_;
};

}  // namespace orvo
