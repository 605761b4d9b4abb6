#pragma once

#include <string>
#include <vector>

namespace orvo::assets {

// How an armature moves in its animations, so walking, hunger and work read differently on screen.
enum class Motion { Still, Walk, Hungry, Ready, Work, Talk, Sway };

// A slot on its own bone: pictures of the skeleton's atlas, or child armatures, placed at (x, y).
struct SlotSpec {
    std::string name;
    double x = 0;
    double y = 0;
    std::vector<std::string> pictures;
    std::vector<std::string> armatures;
};

// An animation; with showDisplay >= 0 it switches the "head" slot to that display.
struct AnimationSpec {
    std::string name;
    Motion motion = Motion::Still;
    int showDisplay = -1;
};

struct ArmatureDraft {
    std::string name;
    std::vector<SlotSpec> slots;
    std::vector<AnimationSpec> animations;
};

}  // namespace orvo::assets
