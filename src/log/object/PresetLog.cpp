/*
 * Stores the state and position of one preset under the preset's own key, which is also how
 * preset() finds the definition again.
 */
#include "log/object/PresetLog.h"

#include "data/DataManager.h"
#include "data/meta/MapPreset.h"
#include "log/object/RecordJson.h"

namespace orvo {

PresetLog::PresetLog(std::string key, int ava, int gridX, int gridY)
    : Log(std::move(key)), ava_(ava), gridX_(gridX), gridY_(gridY) {}

// Always starts at ava 1, whereas make takes the state from its caller and the position from the
// preset.
std::shared_ptr<PresetLog> PresetLog::makeByKey(std::string presetKey, int gridX, int gridY) {
    return std::make_shared<PresetLog>(std::move(presetKey), 1, gridX, gridY);
}

std::shared_ptr<PresetLog> PresetLog::make(const MapPreset& preset, int ava) {
    return std::make_shared<PresetLog>(preset.key(), ava, preset.gridX(), preset.gridY());
}

std::shared_ptr<PresetLog> PresetLog::create(const std::string& key, const nlohmann::json& value) {
    // "17" becomes "9_17", while "3_5" is kept. Without the prefix, preset() would look up a key
    // that lacks its table part.
    const std::string fullKey = key.find('_') == std::string::npos ? "9_" + key : key;
    return std::make_shared<PresetLog>(fullKey, RecordJson::readInt(value, "a"), RecordJson::readInt(value, "x"),
                                       RecordJson::readInt(value, "y"));
}

std::shared_ptr<MapPreset> PresetLog::preset() const {
    return DataManager::current().getDataByKeyAs<MapPreset>(key());
}

nlohmann::json PresetLog::toJSON() const { return {{"a", ava_}, {"x", gridX_}, {"y", gridY_}}; }

}  // namespace orvo
