#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The tunable game values of the "GameConfig" settings group.
class GameConfig {
public:
    // The name under which the local store is opened.
    static constexpr const char* SO_KEY = "orvo";
    // The origin of the game clock: 2015-03-01 00:00 at UTC+9, in Unix seconds.
    static constexpr long long D_20150301 = 1425135600;

    // Reads the six values from the group object; a missing key gives 0 (none for the tutorial id).
    static std::unique_ptr<GameConfig> create(const nlohmann::json& group);

    int maxFactorySlotNum() const { return maxFactorySlotNum_; }
    int defaultFactorySlotNum() const { return defaultFactorySlotNum_; }
    const std::optional<std::string>& defaultTutorialID() const { return defaultTutorialID_; }
    // Minutes of remaining time that one diamond buys when a timer is sped up.
    int minPerDia() const { return minPerDia_; }
    int stationDuration() const { return stationDuration_; }
    int stationDelay() const { return stationDelay_; }

private:
    int maxFactorySlotNum_ = 0;
    int defaultFactorySlotNum_ = 0;
    std::optional<std::string> defaultTutorialID_;
    int minPerDia_ = 0;
    int stationDuration_ = 0;
    int stationDelay_ = 0;
};

}  // namespace orvo
