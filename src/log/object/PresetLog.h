#pragma once

#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

class MapPreset;

// The player's state of one designer-placed object. No record: still closed; ava 1: opened;
// ava 0: gone from the map.
class PresetLog : public Log {
public:
    explicit PresetLog(std::string key = {}, int ava = 1, int gridX = 0, int gridY = 0);

    static std::shared_ptr<PresetLog> makeByKey(std::string presetKey, int gridX, int gridY);
    static std::shared_ptr<PresetLog> make(const MapPreset& preset, int ava = 0);
    // Old saves keyed obstacles by their bare id; those keys get the obstacle table's "9_".
    static std::shared_ptr<PresetLog> create(const std::string& key, const nlohmann::json& value);

    int ava() const { return ava_; }
    void setAva(int ava) { ava_ = ava; }
    int gridX() const { return gridX_; }
    int gridY() const { return gridY_; }
    std::shared_ptr<MapPreset> preset() const;

    nlohmann::json toJSON() const override;

private:
    int ava_ = 1;
    int gridX_ = 0;
    int gridY_ = 0;
};

using PresetLogPtr = std::shared_ptr<PresetLog>;

}  // namespace orvo
