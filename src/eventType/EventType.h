#pragma once

namespace orvo {

// The game-wide events heard by the game frame on the root.
struct EventType {
    // A closed map preset was opened (bought on the map or repaired), bubbling; data: the MapPreset
    // (shared). The frame starts the tutorial whose trigger key is the preset's key.
    static constexpr const char* MAP_PRESET_OPEN = "EventTypeMapPresetOpen";
};

}  // namespace orvo
