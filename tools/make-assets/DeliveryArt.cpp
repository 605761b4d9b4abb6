// The pictures of the garage's order window ("truck"), the station's two windows ("station"), the
// truck shop ("garage_car"), the long button back of the main atlas and the trucks' icons, each drawn
// as what it stands for: a truck side view, a conductor at the station, a ticked crate.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "TableRow.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Paint = std::function<void(BitmapData&)>;

const std::string MAIN = "main";
const std::string ICONS = "icon";
const std::string TRUCK = "truck";
const std::string STATION = "station";
const std::string GARAGE_CAR = "garage_car";

constexpr std::uint32_t WOOD = 0xFF8A5A2B;
constexpr std::uint32_t WOOD_DARK = 0xFF5E3B1A;
constexpr std::uint32_t WOOD_LIGHT = 0xFFB98552;
constexpr std::uint32_t PAPER = 0xFFFFF7E8;
constexpr std::uint32_t PAPER_DARK = 0xFFEADBC0;
constexpr std::uint32_t GREEN = 0xFF5DBB63;
constexpr std::uint32_t GREEN_DARK = 0xFF2F7D3A;
constexpr std::uint32_t ORANGE = 0xFFE8772E;
constexpr std::uint32_t ORANGE_DARK = 0xFFB4521A;
constexpr std::uint32_t NAVY = 0xFF2C3E66;
constexpr std::uint32_t SKIN = 0xFFF2C9A0;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t TYRE = 0xFF2B2B2B;
constexpr std::uint32_t GLASS = 0xFFBFE6F5;

constexpr auto roundRect = ArtBrush::roundRect;

// Placed by its top left corner: the windows set their own pivots where they need one.
PictureDraft drawn(const std::string& name, int width, int height, Paint paint) {
    // The two zeros are the pivot, so a picture that must hang from its centre can't be made with
    // this helper.
    PictureDraft draft{name, width, height, Shape::Panel, "", 0, 0};
    draft.drawing = std::move(paint);
    return draft;
}

// Lays a full rim shape first and a gradient face over it, 4 pixels in on each side, so w and h
// must both be above 8. The face's radius shrinks by the same 4 (30 becomes 26) to keep the rim
// even round the corners, and stays at least 1.
void panel(ArtBrush& brush, const BitmapData& picture, double x, double y, double w, double h, double radius,
           std::uint32_t rim, std::uint32_t light, std::uint32_t dark) {
    brush.fill(picture.rect(), roundRect(x, y, w, h, radius), rim);
    brush.fill(picture.rect(), roundRect(x + 4, y + 4, w - 8, h - 8, std::max(radius - 4, 1.0)),
               ArtBrush::verticalGradient(y + 4, light, y + h - 4, dark));
}

// A delivery truck seen from the side, facing right, inside the box; body in the given colour.
void truckSide(ArtBrush& brush, const BitmapData& picture, double x, double y, double w, double h,
               std::uint32_t body) {
    // The wheel size follows the height but the axle spacing follows the width. Once h passes
    // about 0.94 of w the wheels touch each other and the front one leaves the box; the icon's 72
    // by 52 is well inside that.
    const double wheel = h * 0.17;
    // This is the height of the axles, one wheel radius above the bottom of the box, so the tyres
    // end exactly at y + h. With y 300 and h 110 the radius is 18.7 and the axles lie at 391.3.
    const double ground = y + h - wheel;
    const double cargoW = w * 0.64;
    // The cargo box ends 0.04 h above the axles, level with the bottom of the cab.
    brush.fill(picture.rect(), roundRect(x, y + h * 0.08, cargoW, ground - y - h * 0.12, h * 0.06), body);
    brush.fill(picture.rect(), roundRect(x + w * 0.04, y + h * 0.16, cargoW - w * 0.08, h * 0.08, 3),
               ArtBrush::withAlpha(WHITE, 0.6));
    const double cabX = x + cargoW + w * 0.02;
    brush.polygon({{cabX, ground - h * 0.04}, {cabX, y + h * 0.3}, {cabX + w * 0.2, y + h * 0.3},
                   {x + w, y + h * 0.56}, {x + w, ground - h * 0.04}},
                  ArtBrush::mix(body, 0xFF000000, 0.15));
    // The window's front edge leans forward like the cab's own slope and stops at 0.56 h, the
    // height where that slope ends.
    brush.polygon({{cabX + w * 0.04, y + h * 0.36}, {cabX + w * 0.18, y + h * 0.36}, {x + w * 0.95, y + h * 0.56},
                   {cabX + w * 0.04, y + h * 0.56}},
                  GLASS);
    // The chassis bar overlaps the lower edges of cargo box and cab and bridges the gap between
    // them. It begins 0.01 w left of the box, so callers need a little room on that side.
    brush.fill(picture.rect(), roundRect(x - w * 0.01, ground - h * 0.08, w * 1.01, h * 0.07, 2), 0xFF555555);
    // Painted last, so that the tyres cover the chassis bar: two axles under the cargo, one under
    // the cab.
    for (const double cx : {x + w * 0.18, x + w * 0.5, x + w * 0.84}) {
        brush.circle(cx, ground, wheel, TYRE);
        brush.circle(cx, ground, wheel * 0.45, 0xFFBDBDBD);
    }
}

// Ids count from 1 and the five colours repeat: 1 and 6 both give the first, 7 the second. Zero
// and negative ids also take the first, which keeps the index from going below zero.
std::uint32_t truckColour(int id) {
    const std::uint32_t colours[] = {0xFFE53935, 0xFF1E88E5, 0xFFF5F5F5, 0xFF43A047, 0xFFFFB300};
    return colours[(id > 0 ? id - 1 : 0) % 5];
}

// A round arrow going clockwise: renew.
void circularArrow(ArtBrush& brush, double cx, double cy, double r, double thickness, std::uint32_t argb) {
    // The arc is made of 28 short chords of about 11 degrees. It starts 0.3 radians right of the
    // top and covers 1.7 pi, or 306 degrees, leaving a gap of 54. As y grows downwards, a rising
    // angle runs clockwise.
    const int steps = 28;
    for (int i = 0; i < steps; ++i) {
        const double a0 = -std::numbers::pi / 2 + 0.3 + i * 1.7 * std::numbers::pi / steps;
        const double a1 = -std::numbers::pi / 2 + 0.3 + (i + 1) * 1.7 * std::numbers::pi / steps;
        brush.stroke({cx + r * std::cos(a0), cy + r * std::sin(a0)}, {cx + r * std::cos(a1), cy + r * std::sin(a1)},
                     thickness, argb);
    }
    const double end = -std::numbers::pi / 2 + 0.3;
    const PointD tip{cx + r * std::cos(end), cy + r * std::sin(end)};
    brush.polygon({{tip.x - thickness * 1.2, tip.y - thickness * 1.4}, {tip.x + thickness * 1.4, tip.y},
                   {tip.x - thickness * 1.2, tip.y + thickness * 1.4}},
                  argb);
}

void clockFace(ArtBrush& brush, double cx, double cy, double r) {
    // Every measure scales with r: at 20 the dark rim is 3.6 pixels wide and the hands 2.8 thick.
    brush.circle(cx, cy, r, WOOD_DARK);
    brush.circle(cx, cy, r * 0.82, WHITE);
    brush.stroke({cx, cy}, {cx, cy - r * 0.6}, r * 0.14, 0xFF333333);
    brush.stroke({cx, cy}, {cx + r * 0.45, cy + r * 0.1}, r * 0.14, 0xFF333333);
}

void tick(ArtBrush& brush, double x, double y, double size, double thickness, std::uint32_t argb) {
    // Both strokes share the elbow point, so the tick has no break. It is as wide as size but only
    // 0.85 of it high, not counting the thickness.
    brush.stroke({x, y + size * 0.5}, {x + size * 0.35, y + size * 0.85}, thickness, argb);
    brush.stroke({x + size * 0.35, y + size * 0.85}, {x + size, y}, thickness, argb);
}

// A person from the waist up (the lower part of the picture in the uniform), the face at the top.
void figure(ArtBrush& brush, const BitmapData& picture, std::uint32_t uniform, std::uint32_t cap) {
    const double w = picture.width(), h = picture.height();
    // The head's size comes from the width and its place from the height, so the cap, 1.15 radii
    // above the head's centre, needs a tall picture. At 230 by 440 the radius is 46, the centre at
    // 88 and the cap's top near 35.
    const double headR = w * 0.2;
    const double headY = h * 0.2;
    // The body starts slightly above the chin and reaches the bottom edge; the head, painted
    // later, hides the join.
    brush.fill(picture.rect(), roundRect(w * 0.12, headY + headR * 0.9, w * 0.76, h - headY - headR * 0.9, w * 0.2),
               uniform);
    brush.polygon({{w * 0.42, headY + headR}, {w * 0.5, headY + headR * 1.8}, {w * 0.58, headY + headR}}, WHITE);
    for (int button = 0; button < 3; ++button) brush.circle(w * 0.5, headY + headR * (2.2 + button * 0.8), w * 0.025, 0xFFFFD54F);
    brush.circle(w * 0.5, headY, headR, SKIN);
    brush.circle(w * 0.43, headY, headR * 0.1, 0xFF333333);
    brush.circle(w * 0.57, headY, headR * 0.1, 0xFF333333);
    brush.stroke({w * 0.44, headY + headR * 0.45}, {w * 0.56, headY + headR * 0.45}, headR * 0.08, 0xFFB5533C);
    // The cap goes over the finished head, and its wider, darker peak overlaps the cap's lower
    // edge so no skin shows between them.
    brush.fill(picture.rect(), roundRect(w * 0.28, headY - headR * 1.15, w * 0.44, headR * 0.7, headR * 0.2), cap);
    brush.fill(picture.rect(), roundRect(w * 0.24, headY - headR * 0.55, w * 0.52, headR * 0.22, headR * 0.1),
               ArtBrush::mix(cap, 0xFF000000, 0.3));
}

void addTruckWindowArt(AssetCatalog& catalog) {
    catalog.addPicture(TRUCK, drawn("truck_order_refresh_btn.png", 64, 60, [](BitmapData& p) {
        ArtBrush brush(p);
        // A radius of half the side turns the panel into a circle, centred at 32, 30 like the
        // arrow on it.
        panel(brush, p, 2, 0, 60, 60, 30, GREEN_DARK, 0xFF8EDB8F, GREEN);
        circularArrow(brush, 32, 30, 15, 5, WHITE);
    }));
    catalog.addPicture(TRUCK, drawn("truck_time_icon.png", 44, 44, [](BitmapData& p) {
        ArtBrush brush(p);
        clockFace(brush, 22, 22, 20);
    }));
    // The start button: a truck driving off to the right.
    catalog.addPicture(TRUCK, drawn("truck_start_btn.png", 180, 150, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 180, 150, 36, GREEN_DARK, 0xFF9BE59C, GREEN);
        // The truck fills x from 30 to 140, between the speed lines ending at 26 and the arrowhead
        // starting at 146.
        truckSide(brush, p, 30, 32, 110, 76, 0xFFE53935);
        brush.polygon({{146, 56}, {170, 74}, {146, 92}}, WHITE);
        for (int line = 0; line < 3; ++line)
            brush.stroke({12, 52 + line * 18.0}, {26, 52 + line * 18.0}, 4, ArtBrush::withAlpha(WHITE, 0.8));
    }));
    // The truck dealer rises from the bottom edge, a truck on the sign in the hand.
    catalog.addPicture(TRUCK, drawn("truck_order_salesman.png", 230, 440, [](BitmapData& p) {
        ArtBrush brush(p);
        figure(brush, p, 0xFF6D4C9F, ORANGE);
        // The sign comes after the figure to lie in front of it, and the truck leaves 14 pixels of
        // paper on either side.
        panel(brush, p, 120, 150, 104, 78, 12, WOOD_DARK, PAPER, PAPER_DARK);
        truckSide(brush, p, 134, 168, 76, 50, 0xFF1E88E5);
    }));
}

void addStationArt(AssetCatalog& catalog) {
    catalog.addPicture(STATION, drawn("station_man.png", 260, 420, [](BitmapData& p) {
        ArtBrush brush(p);
        figure(brush, p, NAVY, NAVY);
        // The conductor's flag.
        brush.stroke({226, 130}, {226, 300}, 6, WOOD_DARK);
        // The flag starts at 229, the right edge of the 6 pixel pole centred on 226.
        brush.polygon({{229, 132}, {258, 146}, {229, 162}}, 0xFFE53935);
    }));
    // The orders ride in the train's carriage: its side in the line's green under a grey roof, with
    // the chassis, buffers and wheels below the cards.
    catalog.addPicture(STATION, drawn("station_region.png", 621, 426, [](BitmapData& p) {
        ArtBrush brush(p);
        const std::uint32_t carriage = 0xFF3D8B5A;
        // The chassis and buffers are painted before the body, which covers their upper and inner
        // parts.
        brush.fill(p.rect(), roundRect(0, 360, 621, 26, 6), 0xFF3A3A40);
        for (const double x : {0.0, 603.0}) {
            brush.fill(p.rect(), roundRect(x, 352, 18, 16, 4), 0xFF5A5A60);
            brush.circle(x + 9, 360, 9, 0xFF9E9E9E);
        }
        panel(brush, p, 10, 18, 601, 350, 14, 0xFF245C3A, ArtBrush::mix(carriage, WHITE, 0.12), carriage);
        // The ribs start below the roof's lower edge at 30; the cream band that follows runs
        // across them.
        for (double x = 40; x < 600; x += 36) brush.stroke({x, 34}, {x, 352}, 2, ArtBrush::mix(carriage, 0xFF000000, 0.18));
        brush.fill(p.rect(), roundRect(10, 40, 601, 22, 4), 0xFFEDE3CF);
        brush.fill(p.rect(), roundRect(0, 0, 621, 30, 14), 0xFF5A5A60);
        brush.fill(p.rect(), roundRect(6, 4, 609, 12, 6), 0xFF7A7A82);
        // The wheels mirror about the middle, as 80 + 541 and 170 + 451 both make 621. Their
        // lowest point, 398 + 28, is the picture's full height of 426.
        for (const double x : {80.0, 170.0, 451.0, 541.0}) {
            brush.circle(x, 398, 28, TYRE);
            brush.circle(x, 398, 18, 0xFFC0392B);
            brush.circle(x, 398, 6, 0xFF3A3A40);
        }
        // Each rod joins a pair of wheels and reaches 20 pixels past both axles, so it must move
        // with them.
        brush.fill(p.rect(), roundRect(60, 392, 130, 8, 3), 0xFF9E9E9E);
        brush.fill(p.rect(), roundRect(431, 392, 130, 8, 3), 0xFF9E9E9E);
    }));
    // The countdown (160 wide) sits in the middle; the clock stays left of it.
    catalog.addPicture(STATION, drawn("station_left_time.png", 270, 56, [](BitmapData& p) {
        ArtBrush brush(p);
        // Centred in 270, the countdown takes x from 55 to 215; the clock ends at 46.
        panel(brush, p, 0, 0, 270, 56, 28, WOOD_DARK, WOOD_LIGHT, WOOD);
        clockFace(brush, 28, 28, 18);
    }));
    catalog.addPicture(STATION, drawn("station_reward_back.png", 240, 310, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 240, 310, 22, WOOD_DARK, 0xFF7A5533, 0xFF5A3D22);
    }));
    catalog.addPicture(STATION, drawn("station_incomplete_box.png", 167, 173, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 167, 173, 16, 0xFFC7A77A, PAPER, PAPER_DARK);
    }));
    catalog.addPicture(STATION, drawn("station_complete_box.png", 167, 173, [](BitmapData& p) {
        ArtBrush brush(p);
        // Size, corners and rim width match the incomplete box, so one can stand in for the other
        // without a shift.
        panel(brush, p, 0, 0, 167, 173, 16, GREEN_DARK, 0xFFB9E8B0, 0xFF86CF7C);
        tick(brush, 48, 58, 72, 14, GREEN_DARK);
    }));
    // Built without drawn() because its pivot is the centre, and it carries a face colour in place
    // of a drawing.
    catalog.addPicture(MAIN, PictureDraft{"longBtnBack.png", 360, 90, Shape::Panel, "", 180, 45, 0xFF3FA7C9});
}

void addTruckShopArt(AssetCatalog& catalog) {
    // Drawn at 3/4 of the shop's size (the shop shows it at 4/3): a showroom with a striped
    // awning, and a big truck at the door on the left.
    catalog.addPicture(GARAGE_CAR, drawn("garage_car_cover", 927, 450, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 20, 927, 430, 26, WOOD_DARK, 0xFFF3E4C8, 0xFFDCC69E);
        // Eighteen stripes of 51 pixels cover x from 6 to 924 of the 927.
        for (int stripe = 0; stripe < 18; ++stripe)
            brush.fill(p.rect(), roundRect(6 + stripe * 51, 0, 51, 54, 0), stripe % 2 ? WHITE : 0xFFD9473C);
        // Each scallop is centred under its stripe (6 + 25.5 = 31.5) and uses the same even and
        // odd rule, so the colours run on. Change the count or the width in both loops together.
        for (int scallop = 0; scallop < 18; ++scallop)
            brush.circle(31.5 + scallop * 51, 54, 25, scallop % 2 ? WHITE : 0xFFD9473C);
        brush.fill(p.rect(), roundRect(20, 110, 190, 300, 12), 0xFF9E9E9E);
        for (int slat = 0; slat < 9; ++slat) brush.fill(p.rect(), roundRect(24, 116 + slat * 32, 182, 4, 1), 0xFF7A7A7A);
        // The truck stands in front of the shutter, its tyres on the shutter's bottom edge at 410.
        truckSide(brush, p, 28, 300, 180, 110, 0xFFE53935);
    }));
    catalog.addPicture(GARAGE_CAR, drawn("garage_car_title.png", 360, 96, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 360, 96, 30, ORANGE_DARK, 0xFFFFB074, ORANGE);
        truckSide(brush, p, 120, 14, 120, 70, WHITE);
    }));
    catalog.addPicture(GARAGE_CAR, drawn("garage_car_default_back.png", 257, 407, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 257, 407, 20, 0xFFC7A77A, PAPER, PAPER_DARK);
        brush.fill(p.rect(), roundRect(14, 84, 229, 140, 14), 0xFFE3F2FD);
    }));
    catalog.addPicture(GARAGE_CAR, drawn("garage_car_symbol_selected.png", 190, 64, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 190, 64, 32, GREEN_DARK, 0xFF9BE59C, GREEN);
        tick(brush, 74, 12, 40, 8, WHITE);
    }));
    // Buying: a shopping cart on an orange button.
    catalog.addPicture(GARAGE_CAR, drawn("garage_car_symbol_buy_btn.png", 190, 64, [](BitmapData& p) {
        ArtBrush brush(p);
        panel(brush, p, 0, 0, 190, 64, 32, ORANGE_DARK, 0xFFFFB074, ORANGE);
        brush.stroke({66, 16}, {76, 16}, 4, WHITE);
        brush.polygon({{76, 18}, {124, 18}, {118, 40}, {82, 40}}, WHITE);
        brush.circle(86, 48, 5, WHITE);
        brush.circle(114, 48, 5, WHITE);
    }));
}

}  // namespace

// The trucks' icons are drawn before the plain icons, so that they take the trucks' regions.
void AssetCatalog::collectDeliveryArt(const std::map<std::string, Rows>& tables) {
    addTruckWindowArt(*this);
    addStationArt(*this);
    addTruckShopArt(*this);
    const auto trucks = tables.find("trucks.json");
    // Without the trucks table only the icons are left out; the window art is already added.
    if (trucks == tables.end()) return;
    for (const auto& row : trucks->second) {
        const std::string id = TableRow::text(row, "iconID");
        const std::string assetName = TableRow::text(row, "assetName");
        // The icon's name is built from both fields, so a row lacking either is skipped.
        if (id.empty() || assetName.empty()) continue;
        // The colour follows the row's id, not its iconID. Text that isn't a number reads as 0 and
        // gives the first colour.
        const std::uint32_t colour = truckColour(std::atoi(TableRow::text(row, "id").c_str()));
        PictureDraft icon{id + "_" + assetName, 80, 80, Shape::Icon, "", 40, 40};
        // The colour is captured by value because the drawing is stored in the draft and outlives
        // this pass of the loop.
        icon.drawing = [colour](BitmapData& p) {
            ArtBrush brush(p);
            truckSide(brush, p, 4, 16, 72, 52, colour);
        };
        addPicture(ICONS, std::move(icon));
    }
}

}  // namespace orvo::assets
