#pragma once

#include <memory>

#include "app/ITickable.h"
#include "data/IDataQty.h"
#include "map/blockView/StationView.h"
#include "platform/display/Button.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GridContainer;
class StationCountdown;
class StationLog;
class StationOrderSymbol;
class ToolTipTouchHelper;

// The train station's board of six orders, over the farm. A tap on an open order fills it from the
// silo, or, without the goods, through the cost dialog for 10 diamonds; its experience and coins
// are paid at once. The sixth fill completes the board: its bonus is paid, the train leaves, the
// reward dialog shows the bonus and closing it closes the board. The board stays open, and its
// orders can be filled, after the running time has passed; the countdown then shows 00:00:00. A
// developer run has the "SKIP" button, which ends the running phase without paying anything.
class StationWindow : public AtlasWindow, public ITickable {
public:
    // On the window, not bubbling, after every filled order.
    static constexpr const char* SOLD = "StationWindowSold";
    static constexpr const char* ATLAS_FILE = "station.png";
    static constexpr const char* KEEPER_PICTURE = "station_man.png";
    static constexpr const char* REGION_PICTURE = "station_region.png";
    static constexpr const char* LEFT_TIME_PICTURE = "station_left_time.png";
    static constexpr const char* REWARD_BACK_PICTURE = "station_reward_back.png";
    static constexpr const char* ITEMS_SHORT_TITLE = "아이템 부족";
    static constexpr const char* COMPLETE_TITLE = "완료보상";
    static constexpr const char* COMPLETE_TEXT = "완료했습니다";
    static constexpr const char* SKIP_TEXT = "SKIP";

    // The station's view belongs to the map and is held weakly.
    explicit StationWindow(const std::shared_ptr<StationView>& stationView);
    ~StationWindow() override;

    std::shared_ptr<StationView> stationView() const { return stationView_.lock(); }
    void setStationView(const std::shared_ptr<StationView>& stationView);
    // Null until the atlas has loaded.
    GridContainer* gridContainer() const { return grid_.get(); }
    GridContainer* completeGainGrid() const { return completeGainGrid_.get(); }
    StationCountdown* countdown() const { return countdown_.get(); }
    // Only in a developer run; null otherwise.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }

    void start() override;
    void tick() override;

protected:
    void removedFromStage() override;

private:
    void build() override;
    void addPictures();
    void addCards();
    void addBonus();
    void addDeveloperSkip();
    void onCardTapped(StationOrderSymbol& card);
    void fill(StationOrderSymbol& card, const IDataQtyPtr& cost);
    void completeBoard();
    void skipRunning();
    void sendTrainAway();

    std::weak_ptr<StationView> stationView_;
    std::shared_ptr<StationLog> stationLog_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridContainer> completeGainGrid_;
    std::shared_ptr<StationCountdown> countdown_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::unique_ptr<ToolTipTouchHelper> toolTips_;
};

}  // namespace orvo
