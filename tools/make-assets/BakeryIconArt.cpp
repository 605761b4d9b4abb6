// Drawn icons of the bakery's products, of their inputs and of the speed-up coupon, which the
// factory window shows on its recipe cards, slots and skip button; every other icon keeps its
// placeholder.
#include <cmath>
#include <functional>
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Paint = std::function<void(BitmapData&)>;

const std::string ICONS = "icon";
constexpr int SIZE = 80;
constexpr double MID = SIZE / 2.0;
constexpr double PI = 3.14159265358979323846;

PictureDraft icon(const std::string& name, Paint paint) {
    PictureDraft draft{name, SIZE, SIZE, Shape::Panel, "", MID, MID};
    draft.drawing = std::move(paint);
    return draft;
}

// A loaf lying on its side: a dark crust, a golden top and three cuts across it.
void bread(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.ellipse(MID, 46, 34, 22, 0xFF8D5524);
    brush.ellipse(MID, 41, 31, 18, 0xFFD9913B);
    brush.ellipse(MID - 6, 35, 18, 8, 0xFFEDB567);
    for (double x : {-16.0, 0.0, 16.0}) brush.stroke({MID + x - 5, 30}, {MID + x + 5, 50}, 4, 0xFF9C5B22);
}

// A square slab of cornbread with its crust and yellow crumb dotted with kernels.
void cornbread(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ArtBrush::roundRect(10, 16, 60, 50, 10), 0xFFB7791F);
    brush.fill(picture.rect(), ArtBrush::roundRect(14, 20, 52, 40, 8), 0xFFF6C945);
    const double dots[][2] = {{24, 30}, {40, 27}, {55, 33}, {30, 45}, {47, 43}, {58, 50}, {22, 53}};
    for (const auto& dot : dots) brush.circle(dot[0], dot[1], 3, 0xFFE39B1B);
}

// A round cookie with chocolate chips.
void cookie(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.circle(MID, MID, 32, 0xFFA8682E);
    brush.circle(MID, MID, 29, 0xFFD9A15B);
    const double chips[][2] = {{28, 28}, {48, 24}, {54, 44}, {36, 50}, {22, 44}, {44, 38}};
    for (const auto& chip : chips) brush.ellipse(chip[0], chip[1], 5, 4, 0xFF4E2A12);
}

// A slice of layered cake with white icing and a little carrot on top.
void carrotCake(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.polygon({{10, 64}, {70, 64}, {70, 34}, {10, 48}}, 0xFFC27A3A);
    brush.polygon({{10, 56}, {70, 56}, {70, 52}, {10, 58}}, 0xFFFFF6E8);
    brush.polygon({{10, 48}, {70, 34}, {70, 28}, {10, 42}}, 0xFFFFFFFF);
    brush.stroke({44, 27}, {58, 20}, 6, 0xFFF57C00);
    brush.stroke({58, 20}, {63, 13}, 3, 0xFF43A047);
    brush.stroke({58, 20}, {66, 19}, 3, 0xFF43A047);
}

// A whole pumpkin pie: a crust rim around the orange filling, one cut marked.
void pumpkinPie(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.circle(MID, MID, 33, 0xFFB86B2B);
    brush.circle(MID, MID, 26, 0xFFF08A24);
    brush.circle(MID - 7, MID - 8, 9, 0x40FFFFFF);
    brush.stroke({MID, MID}, {MID, MID - 26}, 2, 0xFFB4561A);
    brush.stroke({MID, MID}, {MID + 22, MID + 13}, 2, 0xFFB4561A);
}

// A stopwatch: the crown on top, a silver case, the white dial with its hands.
void stopwatch(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ArtBrush::roundRect(33, 4, 14, 10, 3), 0xFF607D8B);
    brush.circle(MID, 45, 31, 0xFF546E7A);
    brush.circle(MID, 45, 26, 0xFFFFFFFF);
    for (int tick = 0; tick < 12; ++tick) {
        const double angle = tick * PI / 6;
        brush.stroke({MID + 21 * std::sin(angle), 45 - 21 * std::cos(angle)},
                     {MID + 24 * std::sin(angle), 45 - 24 * std::cos(angle)}, 2, 0xFF455A64);
    }
    brush.stroke({MID, 45}, {MID, 26}, 4, 0xFFE53935);
    brush.stroke({MID, 45}, {MID + 12, 51}, 4, 0xFF263238);
    brush.circle(MID, 45, 4, 0xFF263238);
}

// A sheaf of wheat: three stalks with their golden ears, tied in the middle.
void wheat(BitmapData& picture) {
    ArtBrush brush(picture);
    const double tops[][2] = {{26, 16}, {MID, 10}, {54, 16}};
    for (const auto& top : tops) {
        brush.stroke({MID, 70}, {top[0], top[1] + 16}, 3, 0xFFB08A2E);
        for (int grain = 0; grain < 4; ++grain) {
            const double y = top[1] + grain * 6;
            brush.ellipse(top[0] - 4, y + 3, 3, 5, 0xFFE8B83A);
            brush.ellipse(top[0] + 4, y + 3, 3, 5, 0xFFE8B83A);
        }
        brush.ellipse(top[0], top[1], 3, 5, 0xFFF2C94C);
    }
    brush.stroke({MID - 8, 52}, {MID + 8, 52}, 5, 0xFF8D6E2B);
}

// An ear of corn in its green husks.
void corn(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.ellipse(MID, 36, 13, 28, 0xFFF7C531);
    for (int row = 0; row < 6; ++row) brush.stroke({MID - 10, 16.0 + row * 8}, {MID + 10, 16.0 + row * 8}, 1.5, 0xFFD69E12);
    brush.polygon({{MID - 4, 72}, {MID - 22, 30}, {MID - 10, 40}, {MID + 2, 64}}, 0xFF5BAE3A);
    brush.polygon({{MID + 4, 72}, {MID + 22, 30}, {MID + 10, 40}, {MID - 2, 64}}, 0xFF43903A);
}

// A brown egg with a soft highlight.
void egg(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.ellipse(MID, 44, 22, 28, 0xFFD9A46B);
    brush.ellipse(MID, 44, 20, 26, 0xFFF2D3A8);
    brush.ellipse(MID - 8, 32, 6, 9, 0x70FFFFFF);
}

// A block of butter on its paper.
void butter(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.polygon({{8, 56}, {40, 70}, {72, 56}, {40, 42}}, 0xFFF5F1E6);
    brush.polygon({{16, 40}, {40, 50}, {40, 64}, {16, 54}}, 0xFFF0C93E);
    brush.polygon({{40, 50}, {64, 40}, {64, 54}, {40, 64}}, 0xFFE0B22E);
    brush.polygon({{16, 40}, {40, 30}, {64, 40}, {40, 50}}, 0xFFFFE07A);
}

}  // namespace

void AssetCatalog::collectFactoryIcons() {
    addPicture(ICONS, icon("102_wheat", wheat));
    addPicture(ICONS, icon("103_corn", corn));
    addPicture(ICONS, icon("207_egg", egg));
    addPicture(ICONS, icon("233_butter", butter));
    addPicture(ICONS, icon("220_bread", bread));
    addPicture(ICONS, icon("221_cornbread", cornbread));
    addPicture(ICONS, icon("222_cookie", cookie));
    addPicture(ICONS, icon("223_carrot_cake", carrotCake));
    addPicture(ICONS, icon("224_pumpkin_pie", pumpkinPie));
    addPicture(ICONS, icon("292_watch", stopwatch));
}

}  // namespace orvo::assets
