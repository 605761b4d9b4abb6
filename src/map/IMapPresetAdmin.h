#pragma once

#include <memory>

namespace orvo {

class MapPreset;

// Where move mode sends a map preset that the administrator moved or threw away in a developer
// run: the developer tools change or delete the preset's definition row on the game server. Move
// mode reaches it only in a developer run with the administrator switch on; any other run changes
// the map alone, so a release run never talks to the game server's administration.
class IMapPresetAdmin {
public:
    virtual ~IMapPresetAdmin() = default;
    // The preset holds its new cell and facing.
    virtual void updatePreset(const std::shared_ptr<MapPreset>& preset) = 0;
    virtual void removePreset(const std::shared_ptr<MapPreset>& preset) = 0;
};

}  // namespace orvo
