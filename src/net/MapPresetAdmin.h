#pragma once

#include <memory>
#include <string>

#include "map/IMapPresetAdmin.h"
#include "net/NetCon.h"

namespace orvo {

// Sends the presets that move mode changed or threw away in a developer run to the game server's
// administrator commands, and says so on screen when the server did not take the change: the map
// then differs from the table until the farm is next built.
class MapPresetAdmin : public IMapPresetAdmin {
public:
    static constexpr const char* UPDATE_FAILED = "프리셋 위치를 저장하지 못했습니다";
    static constexpr const char* REMOVE_FAILED = "프리셋을 지우지 못했습니다";

    void updatePreset(const std::shared_ptr<MapPreset>& preset) override;
    void removePreset(const std::shared_ptr<MapPreset>& preset) override;

private:
    // Only the window manager is reached, so the function may outlive this object.
    static NetCon::ErrorFunc alertOnFailure(const char* text, const std::string& presetKey);
};

}  // namespace orvo
