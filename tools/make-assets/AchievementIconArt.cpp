// Drawn icons of the achievements: a gold medal on a ribbon for each group, with what the group
// counts on its face (a star for the levels, a rice bowl, an apple, an egg, a loaf, coins, a pear,
// a stall, a truck, a train, a field and a hen), so that the list's rows read apart at a glance.
#include <functional>

#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr double MID = IconPainter::MID;
// The medal's face, below the ribbon.
constexpr double FACE_Y = 48;
constexpr double FACE_R = 28;
constexpr std::uint32_t GOLD = 0xFFF2B705;
constexpr std::uint32_t GOLD_RIM = 0xFFC98F00;
constexpr std::uint32_t FACE = 0xFFFFF3C4;
constexpr std::uint32_t DARK = 0xFF5D4037;

// The ribbon's two bands, then the gold rim and the pale face the emblem stands on.
void medal(IconPainter& pen, std::uint32_t ribbon) {
    const std::uint32_t shade = ArtBrush::mix(ribbon, 0xFF000000, 0.25);
    pen.brush().polygon({{18, 2}, {32, 2}, {46, 34}, {34, 38}}, ribbon);
    pen.brush().polygon({{62, 2}, {48, 2}, {34, 34}, {46, 38}}, shade);
    pen.brush().circle(MID, FACE_Y, FACE_R, GOLD_RIM);
    pen.brush().circle(MID, FACE_Y, FACE_R - 3, GOLD);
    pen.brush().circle(MID, FACE_Y, FACE_R - 7, FACE);
}

void levelStar(IconPainter& pen) { pen.brush().polygon(IconPainter::star(MID, FACE_Y, 17, 7), 0xFFFF8F00); }

void riceBowl(IconPainter& pen) {
    pen.brush().ellipse(MID, FACE_Y - 4, 14, 8, 0xFFFAFAFA);
    for (int i = 0; i < 5; ++i) pen.brush().ellipse(30 + i * 5, FACE_Y - 5 + (i % 2) * 3, 1.6, 2.4, 0xFFD7CFC0);
    pen.brush().polygon({{24, FACE_Y - 2}, {56, FACE_Y - 2}, {50, FACE_Y + 12}, {30, FACE_Y + 12}}, 0xFF3F7FBF);
}

void apple(IconPainter& pen) { pen.roundFruit(MID, FACE_Y + 2, 13, 0xFFD32F2F, IconPainter::LEAF); }

void pear(IconPainter& pen) {
    pen.brush().circle(MID, FACE_Y + 5, 12, 0xFFC0CA33);
    pen.brush().circle(MID, FACE_Y - 5, 8, 0xFFC0CA33);
    pen.brush().stroke({MID, FACE_Y - 12}, {MID + 2, FACE_Y - 17}, 2.5, DARK);
    pen.leaf({MID + 2, FACE_Y - 15}, {MID + 11, FACE_Y - 19}, 5, IconPainter::LEAF);
}

void egg(IconPainter& pen) {
    pen.brush().ellipse(MID, FACE_Y + 1, 11, 15, 0xFFE8D5B5);
    pen.brush().ellipse(MID - 1, FACE_Y, 9.5, 13.5, 0xFFFFF8EC);
    pen.shine(MID - 4, FACE_Y - 6, 3, 4);
}

void loaf(IconPainter& pen) {
    pen.box(23, FACE_Y - 9, 34, 20, 9, 0xFFB5651D);
    pen.box(25, FACE_Y - 7, 30, 14, 7, 0xFFD9913C);
    for (double x : {31.0, 39.0, 47.0}) pen.brush().stroke({x, FACE_Y - 4}, {x + 4, FACE_Y + 4}, 2, 0xFFF5D08A);
}

void coins(IconPainter& pen) {
    for (int i = 0; i < 3; ++i) {
        const double y = FACE_Y + 8 - i * 6;
        pen.brush().ellipse(MID, y + 2, 13, 5, GOLD_RIM);
        pen.brush().ellipse(MID, y, 13, 5, 0xFFFFD54F);
    }
    pen.brush().ellipse(MID, FACE_Y - 4, 6, 2, GOLD_RIM);
}

// A market stall: the striped awning over its counter.
void stall(IconPainter& pen) {
    pen.box(26, FACE_Y, 28, 12, 2, 0xFF8D6E63);
    // The awning's edge, so that its white stripes stand off the pale face.
    pen.box(23, FACE_Y - 13, 34, 15, 1, 0xFF8D6E63);
    for (int i = 0; i < 4; ++i)
        pen.brush().polygon({{24.0 + i * 8, FACE_Y - 12}, {32.0 + i * 8, FACE_Y - 12}, {32.0 + i * 8, FACE_Y},
                             {24.0 + i * 8, FACE_Y}},
                            i % 2 == 0 ? 0xFFE53935 : 0xFFFAFAFA);
}

void wheels(IconPainter& pen, std::initializer_list<double> xs, double y) {
    for (double x : xs) {
        pen.brush().circle(x, y, 4.5, 0xFF263238);
        pen.brush().circle(x, y, 1.8, 0xFFB0BEC5);
    }
}

void truck(IconPainter& pen) {
    pen.box(22, FACE_Y - 10, 24, 16, 2, 0xFF1E88E5);
    pen.box(46, FACE_Y - 4, 12, 10, 3, 0xFFE53935);
    pen.box(49, FACE_Y - 2, 6, 4, 1, 0xFFB3E5FC);
    wheels(pen, {29, 51}, FACE_Y + 8);
}

void train(IconPainter& pen) {
    pen.box(22, FACE_Y - 6, 26, 12, 2, 0xFF2E7D32);
    pen.box(42, FACE_Y - 14, 14, 20, 2, 0xFF388E3C);
    pen.box(45, FACE_Y - 11, 8, 6, 1, 0xFFB3E5FC);
    pen.box(26, FACE_Y - 14, 6, 8, 1, DARK);
    wheels(pen, {28, 40, 51}, FACE_Y + 9);
}

// A field: brown furrows with green shoots.
void field(IconPainter& pen) {
    pen.box(21, FACE_Y - 9, 38, 22, 4, 0xFF8D6E63);
    for (int row = 0; row < 3; ++row) {
        const double y = FACE_Y - 4 + row * 7;
        pen.brush().stroke({24, y}, {56, y}, 2, 0xFF6D4C41);
        for (int i = 0; i < 3; ++i) pen.leaf({30.0 + i * 10, y}, {30.0 + i * 10, y - 6}, 3.5, IconPainter::LEAF);
    }
}

void hen(IconPainter& pen) {
    pen.brush().ellipse(MID + 2, FACE_Y + 4, 13, 10, 0xFFFAFAFA);
    pen.brush().circle(MID - 8, FACE_Y - 6, 7, 0xFFFAFAFA);
    pen.brush().circle(MID - 9, FACE_Y - 14, 3, 0xFFE53935);
    pen.brush().circle(MID - 5, FACE_Y - 13, 2.5, 0xFFE53935);
    pen.brush().polygon({{MID - 15, FACE_Y - 7}, {MID - 21, FACE_Y - 4}, {MID - 15, FACE_Y - 2}}, 0xFFFFA000);
    pen.brush().circle(MID - 9, FACE_Y - 7, 1.3, DARK);
    pen.brush().polygon({{MID + 13, FACE_Y - 2}, {MID + 20, FACE_Y - 10}, {MID + 16, FACE_Y + 4}}, 0xFFE0E0E0);
}

PictureDraft medalIcon(const std::string& name, std::uint32_t ribbon, std::function<void(IconPainter&)> emblem) {
    return IconPainter::icon(name, [ribbon, emblem](BitmapData& picture) {
        IconPainter pen(picture);
        medal(pen, ribbon);
        emblem(pen);
    });
}

}  // namespace

void AssetCatalog::collectAchievementIcons() {
    // The ribbon's colour follows the achievement's kind: levels, harvest, production, sales,
    // orders, building.
    constexpr std::uint32_t LEVEL = 0xFF8E24AA, HARVEST = 0xFF43A047, PRODUCTION = 0xFFFB8C00, SALES = 0xFFE53935,
                            ORDERS = 0xFF1E88E5, BUILDING = 0xFF6D4C41;
    struct Medal {
        const char* name;
        std::uint32_t ribbon;
        void (*emblem)(IconPainter&);
    };
    const Medal medals[] = {
        {"961_badge_9_1", LEVEL, levelStar},   {"962_badge_1_2", HARVEST, riceBowl},
        {"963_badge_1_3", HARVEST, apple},     {"964_badge_3_4", PRODUCTION, egg},
        {"965_badge_3_5", PRODUCTION, loaf},   {"966_badge_8_6", SALES, coins},
        {"967_badge_8_7", SALES, pear},        {"968_badge_4_8", ORDERS, stall},
        {"969_badge_4_9", ORDERS, truck},      {"970_badge_4_10", ORDERS, train},
        {"971_badge_6_11", BUILDING, field},   {"972_badge_6_12", BUILDING, hen},
    };
    for (const Medal& each : medals) addPicture(IconPainter::ATLAS, medalIcon(each.name, each.ribbon, each.emblem));
}

}  // namespace orvo::assets
