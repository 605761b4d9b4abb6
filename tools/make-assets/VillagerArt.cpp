// The pictures of the villagers' screens: the order window's back, name plate and wheel button, the
// lucky wheel's frame, spin button and pointing hand, the villager list's card, wheel icon and
// stars, and the co-op set-up's start button, seat marker and banner.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Paint = std::function<void(BitmapData&)>;

const std::string ORDER = "char";
const std::string WHEEL = "char_wheel";
const std::string LIST = "npcList";
const std::string COOP = "monument";

constexpr std::uint32_t WOOD = 0xFF8A5A2B;
constexpr std::uint32_t WOOD_DARK = 0xFF5E3B1A;
constexpr std::uint32_t PAPER = 0xFFF7EBD3;
constexpr std::uint32_t PAPER_DARK = 0xFFE6D2AE;
constexpr std::uint32_t GOLD = 0xFFFFC83C;
constexpr std::uint32_t RED = 0xFFD9473C;
constexpr std::uint32_t GREEN = 0xFF4CAF50;
constexpr std::uint32_t GREY = 0xFF9E9E9E;
constexpr std::uint32_t SKIN = 0xFFFFD2A8;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

constexpr auto roundRect = ArtBrush::roundRect;

PictureDraft drawnAt(const std::string& name, int width, int height, double pivotX, double pivotY, Paint paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", pivotX, pivotY};
    draft.drawing = std::move(paint);
    return draft;
}

PictureDraft topLeft(const std::string& name, int width, int height, Paint paint) {
    return drawnAt(name, width, height, 0, 0, std::move(paint));
}

// A paper panel in a wooden rim.
Paint panel(double radius) {
    return [radius](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, w, h, radius), WOOD_DARK);
        brush.fill(picture.rect(), roundRect(6, 6, w - 12, h - 12, radius - 4), WOOD);
        brush.fill(picture.rect(), roundRect(16, 16, w - 32, h - 32, radius - 8),
                   ArtBrush::verticalGradient(16, PAPER, h - 16, PAPER_DARK));
    };
}

Paint ribbon(std::uint32_t colour) {
    return [colour](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, w, h, h / 2), WOOD_DARK);
        brush.fill(picture.rect(), roundRect(4, 4, w - 8, h - 8, h / 2 - 4), colour);
    };
}

// A small four-coloured wheel, the wheel button and the list's wheel icon.
Paint wheelIcon() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double c = picture.width() / 2.0;
        brush.circle(c, c, c - 1, WOOD_DARK);
        const std::uint32_t quarters[] = {0xFFFFE082, 0xFFFFAB91, 0xFFA5D6A7, 0xFF90CAF9};
        brush.fill(picture.rect(), [c](double x, double y) { return std::hypot(x - c, y - c) <= c * 0.82; },
                   [c, quarters](double x, double y) {
                       const double angle = std::atan2(y - c, x - c) + std::numbers::pi * 1.25;
                       return quarters[int(angle / (std::numbers::pi / 2)) % 4];
                   });
        brush.circle(c, c, c * 0.18, GOLD);
    };
}

// A gold ring round the board, with studs.
Paint wheelFrame() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double c = picture.width() / 2.0;
        brush.fill(picture.rect(), [c](double x, double y) {
            const double r = std::hypot(x - c, y - c);
            return r <= c - 1 && r >= c - 26;
        }, GOLD);
        for (int i = 0; i < 16; ++i) {
            const double a = i * std::numbers::pi / 8;
            brush.circle(c + std::cos(a) * (c - 13), c + std::sin(a) * (c - 13), 6, WHITE);
        }
    };
}

// A red knob with a white arrow going round.
Paint spinButton() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double c = picture.width() / 2.0;
        brush.circle(c, c, c - 1, WOOD_DARK);
        brush.circle(c, c, c - 6, RED);
        brush.polygon({{c - 8, c - 30}, {c + 26, c}, {c - 8, c + 30}}, WHITE);
    };
}

// A hand pointing right, the sleeve at the left.
Paint pointingHand() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double h = picture.height();
        brush.fill(picture.rect(), roundRect(0, h * 0.2, 34, h * 0.6, 6), 0xFF3F7FBF);
        brush.fill(picture.rect(), roundRect(30, h * 0.22, 44, h * 0.56, 14), SKIN);
        brush.fill(picture.rect(), roundRect(60, h * 0.32, 48, h * 0.2, 8), SKIN);
        brush.stroke({34, h * 0.5}, {70, h * 0.5}, 2, 0xFFD9A77F);
    };
}

Paint star(std::uint32_t colour) {
    return [colour](BitmapData& picture) {
        ArtBrush brush(picture);
        const double c = picture.width() / 2.0;
        std::vector<PointD> points;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? c - 1 : (c - 1) * 0.45;
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            points.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
        }
        brush.polygon(points, colour);
    };
}

// A green button with a white "go" triangle.
Paint startButton() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, w, h, 20), 0xFF2E7D32);
        brush.fill(picture.rect(), roundRect(4, 4, w - 8, h - 12, 16), GREEN);
        brush.polygon({{w / 2 - 16, h / 2 - 20}, {w / 2 + 22, h / 2 - 2}, {w / 2 - 16, h / 2 + 16}}, WHITE);
    };
}

// An empty seat: a dashed white ring with a plus.
Paint seatMarker() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double c = picture.width() / 2.0;
        brush.circle(c, c, c - 1, 0xC0FFFFFF);
        brush.circle(c, c, c - 6, 0xA0407030);
        brush.stroke({c, c - 18}, {c, c + 18}, 7, WHITE);
        brush.stroke({c - 18, c}, {c + 18, c}, 7, WHITE);
    };
}

// A villager's face: skin, hair in the villager's own colour, eyes and a smile.
Paint face(std::uint32_t hair) {
    return [hair](BitmapData& picture) {
        ArtBrush brush(picture);
        const double s = picture.width();
        const double c = s / 2;
        brush.circle(c, c + s * 0.04, s * 0.42, 0xFF6B4A2E);
        brush.circle(c, c + s * 0.06, s * 0.38, SKIN);
        brush.fill(picture.rect(), [c, s](double x, double y) {
            return std::hypot(x - c, y - c * 0.9) <= s * 0.44 && y < c - s * 0.08;
        }, hair);
        brush.circle(c - s * 0.14, c + s * 0.06, s * 0.05, 0xFF2B1B10);
        brush.circle(c + s * 0.14, c + s * 0.06, s * 0.05, 0xFF2B1B10);
        brush.circle(c - s * 0.24, c + s * 0.2, s * 0.05, 0x80FF8A80);
        brush.circle(c + s * 0.24, c + s * 0.2, s * 0.05, 0x80FF8A80);
        brush.stroke({c - s * 0.1, c + s * 0.24}, {c, c + s * 0.28}, s * 0.03, 0xFF8A3B2B);
        brush.stroke({c, c + s * 0.28}, {c + s * 0.1, c + s * 0.24}, s * 0.03, 0xFF8A3B2B);
    };
}

// A standing villager below the head: shirt in the villager's colour, arms, trousers and shoes.
Paint body(std::uint32_t shirt) {
    return [shirt](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width(), h = picture.height();
        brush.fill(picture.rect(), roundRect(w * 0.3, h * 0.55, w * 0.17, h * 0.4, 8), 0xFF3B4A6B);
        brush.fill(picture.rect(), roundRect(w * 0.53, h * 0.55, w * 0.17, h * 0.4, 8), 0xFF3B4A6B);
        brush.fill(picture.rect(), roundRect(w * 0.24, h * 0.9, w * 0.24, h * 0.1, 6), 0xFF2B1B10);
        brush.fill(picture.rect(), roundRect(w * 0.52, h * 0.9, w * 0.24, h * 0.1, 6), 0xFF2B1B10);
        brush.fill(picture.rect(), roundRect(w * 0.08, h * 0.05, w * 0.16, h * 0.45, 10), shirt);
        brush.fill(picture.rect(), roundRect(w * 0.76, h * 0.05, w * 0.16, h * 0.45, 10), shirt);
        brush.circle(w * 0.16, h * 0.52, w * 0.07, SKIN);
        brush.circle(w * 0.84, h * 0.52, w * 0.07, SKIN);
        brush.fill(picture.rect(), roundRect(w * 0.22, 0, w * 0.56, h * 0.62, 18), shirt);
    };
}

}  // namespace

// Each villager's face for the HUD's atlas and its large standing figure for the order window.
void AssetCatalog::addVillagerLooks(const std::string& villager) {
    const std::uint32_t colour = PlaceholderPainter::colorOf(villager) | 0xFF000000;
    PictureDraft faceDraft{villager + "_face", 64, 64, Shape::Panel, "", 32, 32};
    faceDraft.drawing = face(colour);
    hudPictures_.push_back(std::move(faceDraft));

    const std::string set = "large_" + villager;
    const std::string armature = "s_" + villager;
    SkeletonSet& skeleton = skeletonSet(set);
    addPicture(set, drawnAt(armature + "_body", 150, 190, 75, 0, body(colour)));
    addPicture(set, drawnAt(armature + "_head", 120, 120, 60, 100, face(colour)));
    skeleton.armatures.push_back(ArmatureDraft{armature,
                                               {SlotSpec{"body", 0, -230, {armature + "_body"}, {}},
                                                SlotSpec{"head", 0, 15, {armature + "_head"}, {}}},
                                               {{"1", Motion::Still, -1}}});
}

void AssetCatalog::collectVillagerArt() {
    addPicture(ORDER, topLeft("char_back.png", 754, 602, panel(36)));
    addPicture(ORDER, topLeft("char_name_plate.png", 300, 80, ribbon(0xFFB5651D)));
    addPicture(ORDER, topLeft("char_wheel_btn.png", 160, 160, wheelIcon()));
    addPicture(WHEEL, topLeft("char_wheel_frame.png", 580, 580, wheelFrame()));
    addPicture(WHEEL, topLeft("char_wheel_spin_btn.png", 110, 110, spinButton()));
    addPicture(WHEEL, topLeft("char_wheel_hand.png", 110, 60, pointingHand()));
    addPicture(LIST, topLeft("npcList_card.png", 295, 545, panel(24)));
    addPicture(LIST, topLeft("npcList_wheel.png", 48, 48, wheelIcon()));
    addPicture(LIST, topLeft("npcList_star_off.png", 20, 20, star(GREY)));
    addPicture(LIST, topLeft("npcList_star_on.png", 20, 20, star(GOLD)));
    addPicture(COOP, topLeft("monument_start_btn.png", 240, 84, startButton()));
    addPicture(COOP, topLeft("monument_npc_slot.png", 70, 70, seatMarker()));
    addPicture(COOP, topLeft("monument_list_name.png", 640, 64, ribbon(0xFF6D4C2F)));
}

}  // namespace orvo::assets
