// Drawn icons of the currencies and counters (experience, coins, diamonds, cash, silo room, favour),
// of the tools (sickle, shovel) and of the papers and parcels the shop sells (bundle, permit, ticket).
#include <cmath>

#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr double MID = IconPainter::MID;
constexpr double PI = 3.14159265358979323846;
constexpr std::uint32_t GOLD = 0xFFFFC83C;
constexpr std::uint32_t GOLD_DARK = 0xFFC8871A;
constexpr std::uint32_t WOOD = 0xFFA0703C;
constexpr std::uint32_t STEEL = 0xFFB0BEC5;

// A five-pointed star for experience: green, apart from the gold coins.
void experience(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().polygon(IconPainter::star(MID, 42, 36, 15), 0xFF2E7D32);
    pen.brush().polygon(IconPainter::star(MID, 41, 31, 12), 0xFF66BB6A);
    pen.shine(32, 34, 5, 3);
}

// A little stack of gold coins.
void coins(BitmapData& picture) {
    IconPainter pen(picture);
    for (int i = 0; i < 3; ++i) {
        const double y = 62 - i * 9;
        pen.brush().ellipse(32, y + 3, 22, 8, GOLD_DARK);
        pen.brush().ellipse(32, y, 22, 8, GOLD);
    }
    pen.brush().circle(50, 38, 24, GOLD_DARK);
    pen.brush().circle(50, 37, 21, GOLD);
    pen.brush().circle(50, 37, 13, GOLD_DARK);
    pen.brush().circle(50, 37, 11, 0xFFFFD96A);
    pen.shine(42, 27, 5, 3);
}

// A cut blue diamond.
void diamond(BitmapData& picture) {
    IconPainter pen(picture);
    const PointD leftTop{22, 16}, rightTop{58, 16}, left{8, 32}, right{72, 32}, tip{MID, 72};
    pen.brush().polygon({leftTop, rightTop, right, tip, left}, 0xFF0B7FB8);
    pen.brush().polygon({leftTop, rightTop, right, left}, 0xFF6FE3FF);
    pen.brush().polygon({left, {MID, 32}, tip}, 0xFF29B6F6);
    pen.brush().polygon({{MID, 32}, right, tip}, 0xFF0288D1);
    pen.brush().polygon({leftTop, {MID, 16}, {32, 32}}, 0xFFB3F2FF);
}

// A green banknote with its round emblem and corner marks.
void cash(BitmapData& picture) {
    IconPainter pen(picture);
    pen.box(8, 26, 64, 36, 4, 0xFF1B5E20);
    pen.box(6, 20, 64, 36, 4, 0xFF388E3C);
    pen.box(10, 24, 56, 28, 3, 0xFF81C784);
    pen.brush().circle(38, 38, 10, 0xFF388E3C);
    pen.brush().circle(38, 38, 7, 0xFFC8E6C9);
    for (const auto& corner : {PointD{16, 30}, PointD{60, 46}}) pen.brush().circle(corner.x, corner.y, 3, 0xFF2E7D32);
}

// The silo: a red tower with a silver dome and a door.
void silo(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 22, 18, 16, 0xFF90A4AE);
    pen.brush().ellipse(MID - 4, 18, 7, 5, 0x80FFFFFF);
    pen.box(22, 22, 36, 52, 3, 0xFFC62828);
    for (double y : {34.0, 46.0, 58.0}) pen.brush().stroke({22, y}, {58, y}, 2, 0xFF8E1B1B);
    pen.box(33, 56, 14, 18, 2, 0xFFFFF3E0);
    pen.brush().stroke({33, 56}, {47, 74}, 2, 0xFFC62828);
    pen.brush().stroke({47, 56}, {33, 74}, 2, 0xFFC62828);
}

// A red heart for a villager's favour.
void heart(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().fill(picture.rect(),
                     [](double x, double y) {
                         const double u = (x - MID) / 30, v = (42 - y) / 30;
                         const double w = u * u + v * v - 1;
                         return w * w * w - u * u * v * v * v <= 0;
                     },
                     0xFFD81B60);
    pen.shine(28, 32, 6, 4);
}

// A sickle: a curved steel blade on a wooden handle.
void sickle(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({20, 74}, {36, 50}, 9, WOOD);
    for (int i = 0; i < 10; ++i) {
        const double a0 = PI * (1.0 + i / 10.0), a1 = PI * (1.0 + (i + 1) / 10.0);
        pen.brush().stroke({46 + 22 * std::cos(a0), 34 + 24 * std::sin(a0)}, {46 + 22 * std::cos(a1), 34 + 24 * std::sin(a1)},
                           9 - i * 0.6, STEEL);
    }
    pen.brush().stroke({36, 50}, {26, 36}, 5, 0xFF78909C);
}

// A shovel: a wooden shaft with a grip and a steel blade.
void shovel(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({58, 10}, {38, 48}, 6, WOOD);
    pen.brush().stroke({52, 8}, {66, 14}, 6, 0xFF6D4C2F);
    pen.brush().polygon({{30, 44}, {48, 54}, {36, 76}, {16, 70}, {18, 56}}, 0xFF78909C);
    pen.brush().polygon({{31, 47}, {45, 55}, {35, 72}, {20, 67}, {21, 57}}, STEEL);
}

// A parcel wrapped in paper with a ribbon and a bow.
void bundle(BitmapData& picture) {
    IconPainter pen(picture);
    pen.box(12, 30, 56, 44, 4, 0xFF7E57C2);
    pen.box(8, 22, 64, 14, 3, 0xFF9575CD);
    pen.box(35, 22, 10, 52, 0, 0xFFFFCA28);
    pen.leaf({MID, 22}, {22, 10}, 12, 0xFFFFB300);
    pen.leaf({MID, 22}, {58, 10}, 12, 0xFFFFB300);
    pen.brush().circle(MID, 21, 5, 0xFFFFCA28);
}

// A building permit: a paper with ruled lines, a red seal and a hammer over its corner.
void permit(BitmapData& picture) {
    IconPainter pen(picture);
    pen.box(14, 8, 46, 62, 3, 0xFFD7C9A6);
    pen.box(16, 10, 42, 58, 2, 0xFFFFF8E1);
    for (double y : {20.0, 28.0, 36.0, 44.0}) pen.brush().stroke({22, y}, {52, y}, 2, 0xFFBCAAA4);
    pen.brush().circle(46, 56, 8, 0xFFC62828);
    pen.brush().circle(46, 56, 5, 0xFFE57373);
    pen.brush().stroke({48, 74}, {68, 50}, 5, WOOD);
    pen.brush().stroke({60, 40}, {76, 54}, 10, 0xFF607D8B);
}

// A lucky ticket: an orange stub with notched sides, a perforation and a star.
void ticket(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().fill(picture.rect(),
                     [](double x, double y) {
                         const bool inBand = x >= 8 && x <= 72 && y >= 22 && y <= 58;
                         const bool leftNotch = std::hypot(x - 8, y - 40) < 7, rightNotch = std::hypot(x - 72, y - 40) < 7;
                         return inBand && !leftNotch && !rightNotch;
                     },
                     0xFFFF8F00);
    for (double y = 26; y <= 54; y += 6) pen.brush().circle(54, y, 1.5, 0xFFFFE0B2);
    pen.brush().polygon(IconPainter::star(32, 41, 12, 5), 0xFFFFF59D);
}

}  // namespace

void AssetCatalog::collectToolIcons() {
    addPicture(IconPainter::ATLAS, IconPainter::icon("1_xp", experience));
    addPicture(IconPainter::ATLAS, IconPainter::icon("2_coin", coins));
    addPicture(IconPainter::ATLAS, IconPainter::icon("3_dia", diamond));
    addPicture(IconPainter::ATLAS, IconPainter::icon("4_cash", cash));
    addPicture(IconPainter::ATLAS, IconPainter::icon("12_silo", silo));
    addPicture(IconPainter::ATLAS, IconPainter::icon("13_favor", heart));
    addPicture(IconPainter::ATLAS, IconPainter::icon("83_sickle", sickle));
    addPicture(IconPainter::ATLAS, IconPainter::icon("278_shovel", shovel));
    addPicture(IconPainter::ATLAS, IconPainter::icon("291_bundle", bundle));
    addPicture(IconPainter::ATLAS, IconPainter::icon("293_permit", permit));
    addPicture(IconPainter::ATLAS, IconPainter::icon("294_ticket", ticket));
}

}  // namespace orvo::assets
