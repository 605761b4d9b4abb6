#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace orvo {

// An event of the map's tap actions, built from a type and optional data; it never bubbles.
class MapEventType : public platform::Event {
public:
    // The tap actions on the scene at every selection of a view; data: the view.
    static constexpr const char* BLOCKVIEW_SELECTED = "MapEventTypeBlockViewSelected";
    // Declared; nothing sends it.
    static constexpr const char* BUILD_COMPLETE = "MapEventTypeBlockViewOpened";
    // The sowing panel and the ginseng overlay on the scene after sowing; data: the panel or overlay.
    static constexpr const char* FIELDVIEW_SOW = "MapEventTypeFieldViewSow";
    // Declared; nothing sends them.
    static constexpr const char* COMPLETE_BUILD = "MapEventTypeCompleteBuild";
    static constexpr const char* RESIZE = "MapEventTypeResize";

    explicit MapEventType(std::string type, std::any data = {}) : platform::Event(std::move(type), false, std::move(data)) {}
};

}  // namespace orvo
