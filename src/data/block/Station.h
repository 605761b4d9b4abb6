#pragma once

#include "data/IHasShoppings.h"
#include "data/IHasUpgrades.h"
#include "data/block/Block.h"

#include <optional>
#include <string>

namespace orvo {

// The train station. Its duration and delay (seconds) are copied into the station's record when the
// record is made; its wishes are drawn into station orders.
class Station : public Block, public IHasUpgrades, public IHasShoppings {
public:
    static constexpr const char* STATION = "station_1";
    static constexpr const char* ASSET_PREFIX = "station_1";
    // Its wishes feed the train-station orders.
    static constexpr const char* ORDER_STATION_KEY = "30_1";
    // Its wishes feed the random offers of the slot market.
    static constexpr const char* MARKET_STATION_KEY = "30_2";

    static std::shared_ptr<Station> create(const nlohmann::json& row);

    int duration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }
    int delay() const { return delay_; }
    void setDelay(int delay) { delay_ = delay; }
    // Carried and written back; the map draws the train with its own fixed picture.
    const std::optional<std::string>& trainAssetName() const { return trainAssetName_; }
    void setTrainAssetName(std::optional<std::string> name) { trainAssetName_ = std::move(name); }

    UpgradeList& upgrades() override { return upgrades_; }
    ShoppingList& shoppings() override { return shoppings_; }

    nlohmann::json toJSON() const override;

private:
    int duration_ = 0;
    int delay_ = 0;
    std::optional<std::string> trainAssetName_;
    UpgradeList upgrades_;
    ShoppingList shoppings_;
};

}  // namespace orvo
