// The pictures of the drag pop-overs: the half-transparent wooden fan behind the sowing pop-over's
// seeds with its two paging buttons, the white back under every tool, and the icons of the tools
// the player drags: the sickle, the basket of eggs, the fertiliser sack and the speed-up watch. They are collected before
// the icon table's plain stand-ins, which then leave these names alone.
#include <cmath>
#include <numbers>
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

const std::string MAIN = "main";
const std::string ICONS = "icon";
constexpr int ICON_SIZE = 80;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t FAN_RIM = 0xD05E3B1A;
constexpr std::uint32_t FAN_INSIDE = 0xA08A5A2B;
constexpr std::uint32_t BUTTON_RIM = 0xFF3C7F26;
constexpr std::uint32_t BUTTON_FACE = 0xFF57A63A;
constexpr std::uint32_t STEEL = 0xFFC9D1D6;
constexpr std::uint32_t STEEL_EDGE = 0xFF6F7A82;
constexpr std::uint32_t WOOD = 0xFF8A5A2B;
constexpr std::uint32_t WOOD_DARK = 0xFF5E3B1A;
constexpr std::uint32_t WICKER = 0xFFC8913F;
constexpr std::uint32_t WICKER_DARK = 0xFF8F5E22;
constexpr std::uint32_t EGG = 0xFFF6EEDC;
constexpr std::uint32_t GOLD = 0xFFE2B23A;
constexpr std::uint32_t GOLD_DARK = 0xFF9C7416;
constexpr std::uint32_t HAND = 0xFF2B2B2B;
constexpr std::uint32_t SACK = 0xFFD8C7A0;
constexpr std::uint32_t SACK_DARK = 0xFF9E8A5E;
constexpr std::uint32_t LEAF = 0xFF4CAF3C;
constexpr std::uint32_t LEAF_DARK = 0xFF2F7A24;

// The fan is centred on the pop-over's origin, 350 and 360 pixels into the picture, and spans the
// arc the seeds lie on (radius 275, from 71 degrees left of up to 19 right) with room for the page
// dots inside and the paging buttons at its two ends.
constexpr int FAN_WIDTH = 700;
constexpr int FAN_HEIGHT = 440;
constexpr double FAN_X = 350;
constexpr double FAN_Y = 360;
constexpr double FAN_INNER = 130;
constexpr double FAN_OUTER = 350;
constexpr double FAN_RIM_WIDTH = 8;
constexpr double FAN_FROM = -102;
constexpr double FAN_TO = 45;

// An angle in degrees from straight up, clockwise, as the seeds are laid out.
double angleFromUp(double dx, double dy) { return std::atan2(dx, -dy) * 180 / std::numbers::pi; }

ArtBrush::Inside ring(double inner, double outer) {
    return [inner, outer](double x, double y) {
        const double dx = x - FAN_X;
        const double dy = y - FAN_Y;
        const double r = std::hypot(dx, dy);
        const double a = angleFromUp(dx, dy);
        return r >= inner && r <= outer && a >= FAN_FROM && a <= FAN_TO;
    };
}

void paintFan(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ring(FAN_INNER, FAN_OUTER), FAN_RIM);
    brush.fill(picture.rect(), ring(FAN_INNER + FAN_RIM_WIDTH, FAN_OUTER - FAN_RIM_WIDTH), FAN_INSIDE);
}

// A round green button with a white arrowhead pointing right, or left when mirrored.
void paintPagingButton(BitmapData& picture, bool pointsRight) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    brush.circle(w / 2, h / 2, w / 2 - 1, BUTTON_RIM);
    brush.circle(w / 2, h / 2, w / 2 - 5, BUTTON_FACE);
    const double tip = pointsRight ? w * 0.72 : w * 0.28;
    const double base = pointsRight ? w * 0.38 : w * 0.62;
    brush.polygon({{base, h * 0.28}, {tip, h / 2}, {base, h * 0.72}}, WHITE);
}

PictureDraft drawnCentred(const std::string& name, int width, int height,
                          std::function<void(BitmapData&)> paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", width / 2.0, height / 2.0};
    draft.drawing = std::move(paint);
    return draft;
}

// A crescent steel blade over a wooden handle running down to the lower left.
void paintSickle(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.stroke({14, 70}, {38, 44}, 9, WOOD_DARK);
    brush.stroke({15, 69}, {37, 45}, 6, WOOD);
    const auto blade = [](double inner, double outer) {
        return [inner, outer](double x, double y) {
            const double r = std::hypot(x - 46, y - 38);
            return r >= inner && r <= outer && (y < 38 || x > 62) && !(x < 40 && y > 30);
        };
    };
    brush.fill(picture.rect(), blade(20, 30), STEEL_EDGE);
    brush.fill(picture.rect(), blade(22, 28), STEEL);
}

// A wicker basket with its handle, three eggs showing over the rim.
void paintBasket(BitmapData& picture) {
    ArtBrush brush(picture);
    const auto handle = [](double x, double y) {
        const double r = std::hypot(x - 40, y - 42);
        return r >= 24 && r <= 29 && y < 42;
    };
    brush.fill(picture.rect(), handle, WICKER_DARK);
    brush.ellipse(28, 42, 9, 11, EGG);
    brush.ellipse(52, 42, 9, 11, EGG);
    brush.ellipse(40, 38, 9, 11, EGG);
    brush.polygon({{10, 44}, {70, 44}, {61, 72}, {19, 72}}, WICKER_DARK);
    brush.polygon({{13, 47}, {67, 47}, {59, 69}, {21, 69}}, WICKER);
    for (const double y : {54.0, 62.0}) brush.stroke({16, y}, {64, y}, 2, WICKER_DARK);
}

// A gold pocket watch, its hands at ten past ten.
void paintWatch(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.fill(picture.rect(), [](double x, double y) {
        const double r = std::hypot(x - 40, y - 10);
        return r >= 4 && r <= 7;
    }, GOLD_DARK);
    brush.circle(40, 44, 32, GOLD_DARK);
    brush.circle(40, 44, 28, GOLD);
    brush.circle(40, 44, 23, WHITE);
    brush.stroke({40, 44}, {30, 34}, 4, HAND);
    brush.stroke({40, 44}, {53, 33}, 3, HAND);
    brush.circle(40, 44, 3, HAND);
}

// A tied sack of fertiliser with a green sprout on its front.
void paintFertiliserSack(BitmapData& picture) {
    ArtBrush brush(picture);
    brush.polygon({{30, 8}, {50, 8}, {46, 18}, {34, 18}}, SACK_DARK);
    brush.fill(picture.rect(), ArtBrush::roundRect(14, 18, 52, 56, 16), SACK_DARK);
    brush.fill(picture.rect(), ArtBrush::roundRect(17, 21, 46, 50, 13), SACK);
    brush.stroke({33, 19}, {47, 19}, 3, WOOD_DARK);
    brush.stroke({40, 62}, {40, 42}, 3, LEAF_DARK);
    brush.ellipse(32, 42, 9, 5, LEAF);
    brush.ellipse(48, 38, 9, 5, LEAF);
}

PictureDraft drawnIcon(const std::string& name, std::function<void(BitmapData&)> paint) {
    return drawnCentred(name, ICON_SIZE, ICON_SIZE, std::move(paint));
}

}  // namespace

void AssetCatalog::collectDragPanelArt() {
    addPicture(ICONS, drawnIcon("83_sickle", paintSickle));
    addPicture(ICONS, drawnIcon("534_basket", paintBasket));
    addPicture(ICONS, drawnIcon("292_watch", paintWatch));
    addPicture(ICONS, drawnIcon("214_fertiliser", paintFertiliserSack));
    PictureDraft fan{"sowPanelBack.png", FAN_WIDTH, FAN_HEIGHT, Shape::Panel, "", FAN_X, FAN_Y};
    fan.drawing = paintFan;
    addPicture(MAIN, std::move(fan));
    addPicture(MAIN, drawnCentred("sowPanelNextBtn", 80, 80, [](BitmapData& p) { paintPagingButton(p, true); }));
    addPicture(MAIN, drawnCentred("sowPanelPrevBtn", 80, 80, [](BitmapData& p) { paintPagingButton(p, false); }));
    addPicture(MAIN, drawnCentred("whiteBack", 100, 100, [](BitmapData& p) {
                   ArtBrush(p).fill(p.rect(), ArtBrush::roundRect(2, 2, 96, 96, 24), WHITE);
               }));
}

}  // namespace orvo::assets
