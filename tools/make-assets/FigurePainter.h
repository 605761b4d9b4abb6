#pragma once

#include <cstdint>
#include <string>

#include "platform/media/BitmapData.h"

namespace orvo::assets {

// People of the farm: the villagers' frame clips, the shop guests, the salesman and the co-op workers.
// A figure stands on the bottom centre of its picture.
class FigurePainter {
public:
    enum class Face { Human, Bear, Cat };
    enum class Hat { None, Chef, Cap, Straw };
    enum class Pose { Stand, StepLeft, StepRight, Laugh, Sit, Blink };
    enum class Mood { Plain, Pleased, Angry };

    struct Look {
        int height = 120;  // feet to the top of the head, in pixels
        std::uint32_t skin = 0xFFF6D2B0;
        std::uint32_t hair = 0xFF4A3424;
        std::uint32_t shirt = 0xFF4A90D9;
        std::uint32_t trousers = 0xFF3D4F6E;
        Face face = Face::Human;
        Hat hat = Hat::None;
        bool longHair = false;
        bool backpack = false;
    };

    // A villager by asset name, shown name and height; a shop guest or the salesman by asset name.
    static Look villagerLook(const std::string& assetName, const std::string& shownName, int height);
    static Look guestLook(const std::string& assetName);
    static int widthOf(const Look& look) { return look.height * 11 / 20 + 8; }

    // The whole figure in one picture, for the frames of a clip; back shows it from behind.
    static void figure(platform::BitmapData& picture, const Look& look, Pose pose, bool back);
    // Legs and torso without the head: the co-op workers wear their villager's head from an armature.
    static void body(platform::BitmapData& picture, const Look& look);
    // The parts of a figure's armature: the head (pivot at its chin), the torso with arms (pivot at the
    // hips, TORSO_BELOW_HIPS above the picture's bottom, where the hands hang) and one leg (pivot at its top).
    static constexpr int TORSO_BELOW_HIPS = 5;
    static int torsoHeight(const Look& look) { return int(look.height * 0.32) + TORSO_BELOW_HIPS; }
    static void head(platform::BitmapData& picture, const Look& look, bool back, Mood mood);
    static void torso(platform::BitmapData& picture, const Look& look, bool back);
    static void leg(platform::BitmapData& picture, const Look& look);
};

}  // namespace orvo::assets
