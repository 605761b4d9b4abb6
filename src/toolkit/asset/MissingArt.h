#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"

namespace orvo {

// The pictures and armatures the game asked for by name and did not find. A plain stand-in picture
// shows in a missing picture's place, so that a screen still shows that something belongs there; it
// carries the name it stands for, so the screen check can tell which one is missing. An armature or a
// walker's figure has no stand-in: the asking screen draws without it, and what is missing is noted
// here ("armature \"npc_1_2\"") until the check takes it.
class MissingArt {
public:
    // The atlas name a stand-in picture carries.
    static constexpr const char* STAND_IN_ATLAS = "(missing)";

    // A plain picture of that size and colour (0xAARRGGBB) in place of the one named.
    static std::shared_ptr<platform::Texture> standIn(int width, int height, std::uint32_t argb,
                                                      const std::string& name);
    static bool isStandIn(const platform::Texture& texture);

    static void noteArmature(const std::string& name);
    static void note(const std::string& what);
    // What was noted since the last call, in the order asked for, each once.
    static std::vector<std::string> takeNoted();
};

}  // namespace orvo
