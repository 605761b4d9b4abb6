#pragma once

namespace orvo {

// The game-wide events of the game manager's root. Each value is the class's name followed by the
// event's name.
struct EventType {
    // A shop window (build shop, monument window) on itself, not bubbling, once its offers are listed.
    static constexpr const char* COMPLETE = "EventTypeComplete";
    // Named for the event vocabulary; nothing sends these.
    static constexpr const char* PROGRESS = "EventTypeProgress";
    static constexpr const char* TUTORIAL_COMPLETE = "EventTypeTutorialComplete";
    static constexpr const char* LEVEL_UP = "EventTypeLevelUp";
    static constexpr const char* LEVEL_UP_COMPLETE = "EventTypeLevelUpComplete";
    // The quest column on the root, not bubbling, with the completed Quest (std::shared_ptr<Quest>) as data.
    static constexpr const char* QUEST_COMPLETE = "EventTypeQuestComplete";
    // The map's tap actions and the house-repair panel, bubbling, with the opened MapPreset
    // (std::shared_ptr<MapPreset>) as data.
    static constexpr const char* MAP_PRESET_OPEN = "EventTypeMapPresetOpen";
};

}  // namespace orvo
