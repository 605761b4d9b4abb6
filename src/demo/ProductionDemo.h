#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "demo/GameTour.h"

namespace orvo {

class BlockView;
class CoopLog;

// The game on the level-30 demo farm with each production window opened over it the way a player
// opens it, from the building on the map: the factory, the garage's orders and a trip under way, the
// station's board and its wait, a villager's order, wheel, the villager list and picker, the co-op's
// set-up, progress and reward, the build shop and the truck shop. One picture of each
// ("<base>-<screen>"), then the run is reported finished.
class ProductionDemo : public GameTour {
public:
    ProductionDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
                   Options options);

    struct Shot {
        // The picture is named after it.
        std::string name;
        void (ProductionDemo::*open)();
        double settleSeconds = SETTLE_SECONDS;
    };
    static const std::vector<Shot>& shots();

protected:
    std::vector<Screen> screens() override;

private:
    // The map's view of a record of the demo farm; logged when the farm lacks it.
    std::shared_ptr<BlockView> viewOf(const std::string& hasBlockKey) const;
    // A player's tap on the record's building.
    void tap(const std::string& hasBlockKey) const;
    void startGarageTrip() const;
    void openStationAt(std::int64_t secondsSinceStart) const;
    std::shared_ptr<CoopLog> coopLogOf(const std::string& hasBlockKey) const;

    void openFactory();
    void openGarageOrders();
    void openGarageTrip();
    void openStationBoard();
    void openStationWait();
    void openVillagerOrder();
    void openVillagerWheel();
    void openVillagerList();
    void openVillagerPicker();
    void openCoopSetup();
    void openCoopProgress();
    void openCoopReward();
    void openBuildShop();
    void openTruckShop();
};

}  // namespace orvo
