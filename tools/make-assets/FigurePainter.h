#pragma once

#include <cstdint>
#include <string>

#include "platform/media/BitmapData.h"

namespace orvo::assets {

// People of the farm: the villagers' frame clips, faces, large figures and dialogue poses, the shop
// guests, the salesman and the co-op workers. A figure stands on the bottom centre of its picture.
// Every villager has a look of their own (hair, hat, face, clothes, what they carry), so that each is
// known at a glance in every size.
class FigurePainter {
public:
    enum class Face { Human, Bear, Cat };
    enum class Hair { Short, Spiky, Buzz, SidePart, Long, Ponytail, Pigtails, Bob, Bun, Curly, Bald, Tuft };
    enum class Hat { None, Chef, Cap, Straw, Bucket, Explorer, Strawberry, Beret, Kerchief, PostCap };
    enum class Garment { Shirt, Overalls, Dress, Apron, Coat, Vest, Onesie };
    enum class Extra { None, Camera, Bag, Bow, Flower, Pacifier, Bandage };
    // Stand to Blink are the map's movements; Talk, Cheer and Point the dialogue's poses.
    enum class Pose { Stand, StepLeft, StepRight, Laugh, Sit, Blink, Talk, Cheer, Point };
    enum class Mood { Plain, Pleased, Angry };

    struct Look {
        int height = 120;         // feet to the top of the head, in pixels
        double headShare = 0.17;  // head radius as a share of the height: children have larger heads
        std::uint32_t skin = 0xFFF6D2B0;
        std::uint32_t hair = 0xFF4A3424;
        std::uint32_t shirt = 0xFF4A90D9;
        std::uint32_t trousers = 0xFF3D4F6E;
        std::uint32_t accent = 0xFFFFFFFF;  // overalls, apron, vest or coat; a bow's or bag's colour
        std::uint32_t hatColour = 0;        // 0: the hat's own colour
        Face face = Face::Human;
        Hair hairStyle = Hair::Short;
        Hat hat = Hat::None;
        Garment garment = Garment::Shirt;
        Extra extra = Extra::None;
        bool glasses = false;
        bool moustache = false;
        bool beard = false;
        bool backpack = false;
        bool skirt = false;   // in the trousers' colour
        bool apron = false;   // in the accent colour
        bool shorts = false;  // bare shins below the trousers' colour
    };

    // A villager by asset name ("npc_<id>"), shown name and height; a shop guest or the salesman by
    // asset name. Villagers of unknown ids get a look that follows from their name.
    static Look villagerLook(const std::string& assetName, const std::string& shownName, int height);
    static Look guestLook(const std::string& assetName);
    // A truck customer ("truck_guest_<id>") by who orders: the town restaurant's cook, the corner
    // shop's keeper, the school kitchen's cook, the market trader, the hotel chef, the city store's clerk.
    static Look customerLook(const std::string& assetName);
    static int widthOf(const Look& look) { return look.height * 11 / 20 + 8; }
    // The width a pose needs: raised or pointing arms reach past the shoulders.
    static int widthOf(const Look& look, Pose pose);
    // The height of a picture of the whole figure: its height, room below and room above for its hat.
    static int heightOf(const Look& look);

    // The whole figure in one picture, for the frames of a clip; back shows it from behind.
    static void figure(platform::BitmapData& picture, const Look& look, Pose pose, bool back);
    // Legs and torso without the head, standing on the picture's bottom centre: the co-op workers
    // wear their villager's head from an armature.
    static void body(platform::BitmapData& picture, const Look& look);
    // Legs and torso in a pose, the neck at the top centre and the feet at the bottom: the large
    // figures and the dialogue poses, whose heads are parts of their own.
    static void bodyInPose(platform::BitmapData& picture, const Look& look, Pose pose);
    // How far above the feet a standing figure's shoulders are, and its head's radius: where an
    // armature hangs the head of a body drawn by bodyInPose.
    static double shouldersAbove(const Look& look);
    static double headRadius(const Look& look) { return look.height * look.headShare; }
    // The parts of a figure's armature: the head (pivot at its chin), the torso with arms (pivot at the
    // hips, TORSO_BELOW_HIPS above the picture's bottom, where the hands hang) and one leg (pivot at its top).
    static constexpr int TORSO_BELOW_HIPS = 5;
    static int torsoHeight(const Look& look) { return int(look.height * 0.32) + TORSO_BELOW_HIPS; }
    static void head(platform::BitmapData& picture, const Look& look, bool back, Mood mood);
    // The picture of a head of the look's own size with room for its hat above and long hair below;
    // the pivot is at the chin.
    struct HeadBox {
        int width;
        int height;
        double pivotX;
        double pivotY;
    };
    static HeadBox headBoxOf(const Look& look);
    static void headInBox(platform::BitmapData& picture, const Look& look, Mood mood, bool laughing);
    // A head as large as the picture allows, a little low so that a hat fits: faces and portraits.
    static void portrait(platform::BitmapData& picture, const Look& look, Mood mood, bool laughing = false);
    // Head and shoulders, the shoulders cut level at row `bottom`; nothing is drawn below it.
    static void bust(platform::BitmapData& picture, const Look& look, int bottom);
    static void torso(platform::BitmapData& picture, const Look& look, bool back);
    static void leg(platform::BitmapData& picture, const Look& look);
};

}  // namespace orvo::assets
