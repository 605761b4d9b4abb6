// The pictures of the villagers' screens: the order window's back, name plate and wheel button, the
// lucky wheel's frame, spin button and pointing hand, the villager list's card, wheel icon and
// stars, and the co-op set-up's start button, seat marker and banner.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "FigurePainter.h"
#include "TableRow.h"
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

// The look of a villager's table row at a height: the same person on the map, in the lists, in the
// order window and in the dialogues.
FigurePainter::Look lookOf(const nlohmann::json& villager, int height) {
    return FigurePainter::villagerLook(TableRow::text(villager, "assetName"), TableRow::text(villager, "name"), height);
}

// A figure of two parts: the body in a pose standing on the armature's origin raised by `lift`, and
// the head hanging from its shoulders, so that talking nods the head alone.
ArmatureDraft twoPartFigure(AssetCatalog& catalog, const std::string& set, const std::string& armature,
                            const FigurePainter::Look& look, FigurePainter::Pose pose, FigurePainter::Mood mood, bool laughing,
                            double lift, Motion motion) {
    const double shoulders = FigurePainter::shouldersAbove(look);
    const int width = FigurePainter::widthOf(look, pose) + 10;
    // Raised arms reach above the shoulders.
    const int height = int(shoulders + look.height * 0.3) + 4;
    catalog.addPicture(set, drawnAt(armature + "_body", width, height, width / 2.0, height - 1.0,
                                    [look, pose](BitmapData& picture) { FigurePainter::bodyInPose(picture, look, pose); }));
    const FigurePainter::HeadBox box = FigurePainter::headBoxOf(look);
    catalog.addPicture(set, drawnAt(armature + "_head", box.width, box.height, box.pivotX, box.pivotY,
                                    [look, mood, laughing](BitmapData& picture) {
                                        FigurePainter::headInBox(picture, look, mood, laughing);
                                    }));
    // The chin tucks a little into the collar, as on the map's figures.
    const double chin = -shoulders + FigurePainter::headRadius(look) * 0.1;
    return ArmatureDraft{armature,
                         {SlotSpec{"body", 0, -lift, {armature + "_body"}, {}},
                          SlotSpec{"head", 0, chin, {armature + "_head"}, {}}},
                         {{"1", motion, -1}}};
}

// How tall the order window's figure of every villager stands, and how far its feet are lifted.
constexpr int LARGE_FIGURE_HEIGHT = 270;
constexpr double LARGE_FIGURE_LIFT = 40;
// The dialogue shows its speaker at the screen's bottom edge, the figure's origin some way below it:
// the feet are lifted clear of that edge. Taller villagers are drawn taller.
constexpr double SPEAKER_LIFT = 36;
int speakerHeight(const nlohmann::json& villager) { return 120 + int(TableRow::number(villager, "tall", 120) * 0.85); }

FigurePainter::Pose speakerPose(int pose) {
    switch (pose) {
        case 2: return FigurePainter::Pose::Cheer;
        case 3: return FigurePainter::Pose::Point;
        default: return FigurePainter::Pose::Talk;
    }
}

}  // namespace

void AssetCatalog::addVillagerLooks(const nlohmann::json& villager) {
    const std::string name = TableRow::text(villager, "assetName");
    const FigurePainter::Look face = lookOf(villager, 120);
    PictureDraft faceDraft{name + "_face", 64, 64, Shape::Panel, "", 32, 32};
    faceDraft.drawing = [face](BitmapData& picture) { FigurePainter::portrait(picture, face, FigurePainter::Mood::Pleased); };
    hudPictures_.push_back(std::move(faceDraft));

    const std::string set = "large_" + name;
    skeletonSet(set);
    addArmature(set, twoPartFigure(*this, set, "s_" + name, lookOf(villager, LARGE_FIGURE_HEIGHT), FigurePainter::Pose::Stand,
                                   FigurePainter::Mood::Pleased, false, LARGE_FIGURE_LIFT, Motion::Still));
}

void AssetCatalog::addSpeaker(const nlohmann::json& villager, int pose) {
    const std::string name = TableRow::text(villager, "assetName");
    const std::string set = name + "_word";
    const std::string armature = name + "_" + std::to_string(pose);
    skeletonSet(set);
    const FigurePainter::Pose shown = speakerPose(pose);
    const bool cheering = shown == FigurePainter::Pose::Cheer;
    addArmature(set, twoPartFigure(*this, set, armature, lookOf(villager, speakerHeight(villager)), shown,
                                   FigurePainter::Mood::Pleased, cheering, SPEAKER_LIFT, Motion::Talk));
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
