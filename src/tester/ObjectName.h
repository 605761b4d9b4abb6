#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace orvo {

// How a finding of the screen check names a display object so that a reader finds it: the game's own
// classes around it, outermost first, then the object itself with what it shows, as in
// `AttendanceWindow > text "-5초"` or `WordWindow > ArmatureDisplay > picture "npc_1_2_body"`.
class ObjectName {
public:
    static std::string of(const platform::DisplayObject& object);
    // The object alone: its text, its picture's name or its class.
    static std::string itself(const platform::DisplayObject& object);
    // The class's name without its namespace.
    static std::string classOf(const platform::DisplayObject& object);
};

}  // namespace orvo
