/*
 * Copies six values of a settings group into a new GameConfig owned by the caller. The fields have
 * no setters, so changed settings take effect only through another create.
 */
#include "conf/GameConfig.h"

#include "data/RowValue.h"

namespace orvo {

std::unique_ptr<GameConfig> GameConfig::create(const nlohmann::json& group) {
    auto config = std::make_unique<GameConfig>();
    config->maxFactorySlotNum_ = RowValue::toInt(group, "maxFactorySlotNum");
    config->defaultFactorySlotNum_ = RowValue::toInt(group, "defaultFactorySlotNum");
    config->defaultTutorialID_ = RowValue::toText(group, "defaultTutorialID");
    config->minPerDia_ = RowValue::toInt(group, "minPerDia");
    config->stationDuration_ = RowValue::toInt(group, "stationDuration");
    config->stationDelay_ = RowValue::toInt(group, "stationDelay");
    return config;
}

}  // namespace orvo
