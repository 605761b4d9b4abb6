/*
 * Paints each start-up picture in code and returns it as a bitmap of fixed size. A picture starts
 * out transparent, and an ArtBrush then lays shapes on it from back to front, so the order of the
 * calls decides what covers what. Shapes are tests that say whether a point is inside, filled with
 * a flat colour or a vertical gradient; lettering goes on last through the shared text_.
 * Coordinates are pixels from the top left with y growing downwards, so a negative angle points
 * up.
 */
#include "StartupPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ArtBrush.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using platform::PixelRect;

// Brush colours carry their opacity in the top byte, so 0x40FFFFFF is white at about a quarter;
// the text colours further down are plain RGB without that byte.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
// The windmill's door and hub write out these same wood values themselves, so a change here does
// not reach them.
constexpr std::uint32_t WOOD = 0xFF8A5A2B;
constexpr std::uint32_t WOOD_DARK = 0xFF5E3B1A;
constexpr std::uint32_t LEAF = 0xFF57A63A;
constexpr std::uint32_t LEAF_DARK = 0xFF3C7F26;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }


// The test turns the point back by the tilt into the ellipse's own axes and divides by the radii,
// which makes the ellipse a unit circle. At 90 degrees u becomes (py - cy) / rx, so rx then runs
// down the picture. Both radii must be other than zero.
ArtBrush::Inside tiltedEllipse(double cx, double cy, double rx, double ry, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    // Everything is captured by value, since the test outlives this call.
    return [=](double px, double py) {
        const double u = ((px - cx) * c + (py - cy) * s) / rx;
        const double v = (-(px - cx) * s + (py - cy) * c) / ry;
        return u * u + v * v <= 1.0;
    };
}

// A leaf of the sprout: a pointed oval with its stalk end at (x, y), pointing along degrees.
void leaf(ArtBrush& brush, const BitmapData& picture, double x, double y, double length, double degrees,
          std::uint32_t argb) {
    // The centre lies half a length out from the stalk, so the oval's end touches (x, y). A leaf
    // of length 60 at (110, 124) along -150 degrees is centred near (84, 109), up and to the left.
    const double cx = x + std::cos(radians(degrees)) * length / 2;
    const double cy = y + std::sin(radians(degrees)) * length / 2;
    brush.fill(picture.rect(), tiltedEllipse(cx, cy, length / 2, length / 5, degrees), argb);
}

// A rounded button: a dark rim, a face shaded from light to dark, and a soft shine on its top half.
void buttonFace(BitmapData& picture, std::uint32_t light, std::uint32_t dark, std::uint32_t rim) {
    ArtBrush brush(picture);
    const double w = picture.width();
    const double h = picture.height();
    // Half the height as radius makes the ends full half circles.
    const double radius = h / 2;
    brush.fill(picture.rect(), ArtBrush::roundRect(0, 0, w, h, radius), rim);
    // The face is inset by 3 with a radius smaller by 3, which keeps the rim equally wide around
    // the ends.
    brush.fill(picture.rect(), ArtBrush::roundRect(3, 3, w - 6, h - 6, radius - 3), ArtBrush::verticalGradient(3, light, h - 3, dark));
    // On a button 64 high the shine ends at 6 + 25.6 = 31.6, just above the middle.
    brush.fill(picture.rect(), ArtBrush::roundRect(10, 6, w - 20, h * 0.4, h * 0.2), 0x40FFFFFF);
}

}  // namespace

BitmapData StartupPictures::logoEmblem() {
    BitmapData picture(220, 220, true, 0);
    ArtBrush brush(picture);
    brush.circle(110, 110, 106, 0xFFB85A16);
    // The face leaves 8 pixels of the darker disc as a rim, and its gradient spans exactly its
    // height, 110 - 98 = 12 to 110 + 98 = 208.
    brush.fill(picture.rect(), [](double x, double y) { return std::hypot(x - 110, y - 110) <= 98; },
               ArtBrush::verticalGradient(12, 0xFFFFB257, 208, 0xFFE8731A));
    brush.circle(110, 110, 84, 0x30FFFFFF);
    // A sprout on a little mound of earth.
    brush.ellipse(110, 170, 44, 12, 0xFFFFF1DC);
    brush.stroke({110, 166}, {110, 100}, 10, WHITE);
    // Both leaves start on the stem's line at x = 110, at different heights between its ends.
    leaf(brush, picture, 110, 124, 60, -150, WHITE);
    leaf(brush, picture, 110, 104, 74, -35, WHITE);
    return picture;
}

BitmapData StartupPictures::logoName() {
    BitmapData picture(560, 120, true, 0);
    platform::TextFormat format = TextStamp::bold(96, 0x3A3A3A);
    // bold() chooses the font used for the other lettering; the logo's two lines replace it.
    format.font = "Verdana";
    text_.write(picture, "OSTREL", format, picture.rect());
    return picture;
}

BitmapData StartupPictures::logoTagline() {
    BitmapData picture(360, 44, true, 0);
    platform::TextFormat format = TextStamp::bold(28, 0x8A8A8A);
    format.font = "Verdana";
    format.bold = false;
    // The wide spacing comes from the blanks in the text itself.
    text_.write(picture, "G A M E   S T U D I O", format, picture.rect());
    return picture;
}

BitmapData StartupPictures::cloud() {
    BitmapData picture(240, 110, true, 0);
    ArtBrush brush(picture);
    const double puffs[][3] = {{60, 70, 34}, {105, 52, 44}, {155, 58, 38}, {190, 76, 28}, {120, 80, 34}};
    // All shadows go down before any white puff; in a single loop a later puff's shadow would
    // stain the white of an earlier one.
    for (const auto& p : puffs) brush.circle(p[0], p[1] + 4, p[2], 0x30708090);
    for (const auto& p : puffs) brush.circle(p[0], p[1], p[2], 0xF8FFFFFF);
    return picture;
}

BitmapData StartupPictures::hills() {
    BitmapData picture(1400, 320, true, 0);
    ArtBrush brush(picture);
    // Two waves of unrelated length keep the ridge from visibly repeating. This far ridge stays
    // between 50 and 190, the nearer one between 150 and 250, and the nearer is painted second to
    // overlap it.
    brush.ground([](double x) { return 120 + 45 * std::sin(x / 170) + 25 * std::sin(x / 67 + 1); }, 0xFFA9D8B0,
                 0xFF86C293);
    brush.ground([](double x) { return 200 + 38 * std::sin(x / 125 + 2) + 12 * std::sin(x / 41); }, 0xFF7CC270,
                 0xFF5BA457);
    return picture;
}

BitmapData StartupPictures::meadow() {
    BitmapData picture(1400, 300, true, 0);
    ArtBrush brush(picture);
    // The ground line stays between 18 and 42. With the title's placement that is at least 258
    // above the screen's bottom, so it covers the hills' lower edge at 250.
    brush.ground([](double x) { return 30 + 12 * std::sin(x / 200); }, 0xFF9BD866, 0xFF4E9A2F);
    // A ploughed field seen from the front: its furrows run towards a far point above it.
    const std::vector<PointD> field{{260, 95}, {700, 95}, {860, 290}, {100, 290}};
    brush.polygon(field, 0xFF9B6A3C);
    constexpr int ROWS = 9;
    // Nine strips need ten furrows, so both edges of the field are included; t moves the far end
    // across 440 pixels and the near end across 760.
    for (int row = 0; row <= ROWS; ++row) {
        const double t = double(row) / ROWS;
        brush.stroke({260 + 440 * t, 97}, {100 + 760 * t, 288}, 3, 0xFF7A5028);
    }
    // Young plants between the furrows, growing larger towards the front.
    for (int row = 0; row < ROWS; ++row) {
        // The half step puts the plants in the middle of a strip. Row 0 has t = 1/18 and runs from
        // about x = 284 at the far end to 142 at the near end.
        const double t = (row + 0.5) / ROWS;
        const PointD far{260 + 440 * t, 104};
        const PointD near{100 + 760 * t, 280};
        for (int plant = 0; plant < 8; ++plant) {
            const double s = (plant + 0.5) / 8;
            // s goes from 1/16 to 15/16, so the radius grows from about 3.4 to 9.6.
            brush.circle(far.x + (near.x - far.x) * s, far.y + (near.y - far.y) * s, 3 + 7 * s, LEAF);
        }
    }
    // The path from the front of the picture to the barn on the right.
    brush.fill(picture.rect(), [](double x, double y) {
        // The centre bends from 840 at y = 30 to 1080 at y = 300 while the half width grows from
        // 12 to 82. The 300 is the picture's height: below it the base would turn negative and pow
        // would give no number.
        const double centre = 1080 - 240 * std::pow((300 - y) / 270, 1.5);
        const double half = 12 + 70 * (y - 30) / 270;
        return y > 34 && std::abs(x - centre) < half;
    }, 0xFFD9B77E);
    return picture;
}

BitmapData StartupPictures::fence() {
    BitmapData picture(460, 70, true, 0);
    ArtBrush brush(picture);
    constexpr std::uint32_t rail = 0xFFE6C48E;
    constexpr std::uint32_t edge = 0xFF9C7442;
    for (double y : {18.0, 42.0}) {
        // The lighter rail leaves one pixel of edge above it and two below, like a shadow.
        brush.fill(picture.rect(), ArtBrush::roundRect(0, y - 1, 460, 12, 5), edge);
        brush.fill(picture.rect(), ArtBrush::roundRect(1, y, 458, 9, 4), rail);
    }
    // The posts come after the rails to stand in front of them, and reach y = 70, the picture's
    // foot.
    for (int post = 0; post < 6; ++post) {
        const double x = 8 + post * 88;
        brush.polygon({{x, 8}, {x + 8, 0}, {x + 16, 8}, {x + 16, 70}, {x, 70}}, edge);
        brush.polygon({{x + 2, 9}, {x + 8, 3}, {x + 14, 9}, {x + 14, 70}, {x + 2, 70}}, rail);
    }
    return picture;
}

BitmapData StartupPictures::tree() {
    BitmapData picture(130, 180, true, 0);
    ArtBrush brush(picture);
    brush.polygon({{56, 100}, {74, 100}, {78, 180}, {52, 180}}, 0xFF7A5230);
    const double crown[][3] = {{65, 58, 44}, {38, 88, 32}, {92, 86, 34}, {65, 102, 30}};
    // All dark circles come first, or their rims would show inside the crown. The light ones are 6
    // smaller and shifted up and left, leaving about 12 pixels of shade at the lower right and
    // almost none opposite.
    for (const auto& c : crown) brush.circle(c[0], c[1], c[2], LEAF_DARK);
    for (const auto& c : crown) brush.circle(c[0] - 4, c[1] - 5, c[2] - 6, LEAF);
    brush.circle(52, 46, 12, 0x50FFFFFF);
    return picture;
}

BitmapData StartupPictures::barn() {
    BitmapData picture(340, 270, true, 0);
    ArtBrush brush(picture);
    // The silo stands behind the barn's right side.
    brush.fill(picture.rect(), ArtBrush::roundRect(270, 60, 62, 210, 4), 0xFF8E9AA6);
    brush.fill(picture.rect(), ArtBrush::roundRect(274, 64, 54, 206, 3), 0xFFC3CBD3);
    brush.ellipse(301, 64, 31, 24, 0xFF7A8794);
    for (double y : {110.0, 160.0, 210.0}) brush.fill(picture.rect(), ArtBrush::roundRect(274, y, 54, 5, 2), 0xFF9AA6B2);
    brush.polygon({{30, 118}, {150, 34}, {270, 118}, {270, 270}, {30, 270}}, 0xFF8E2B26);
    brush.polygon({{38, 120}, {150, 44}, {262, 120}, {262, 266}, {38, 266}}, 0xFFD0453D);
    // The roof is one bent band: the outline climbs over the ridge and returns beneath it. Its
    // right end reaches x = 280 and so overlaps the silo.
    brush.polygon({{20, 122}, {150, 26}, {280, 122}, {268, 128}, {150, 44}, {32, 128}}, 0xFF6E2521);
    brush.fill(picture.rect(), ArtBrush::roundRect(112, 168, 76, 98, 3), WHITE);
    brush.fill(picture.rect(), ArtBrush::roundRect(118, 174, 64, 92, 2), 0xFFA8352F);
    brush.stroke({120, 176}, {180, 264}, 6, WHITE);
    brush.stroke({180, 176}, {120, 264}, 6, WHITE);
    brush.fill(picture.rect(), ArtBrush::roundRect(132, 86, 36, 30, 3), WHITE);
    brush.fill(picture.rect(), ArtBrush::roundRect(136, 90, 28, 22, 2), 0xFF5A2A22);
    return picture;
}

BitmapData StartupPictures::windmillTower() {
    BitmapData picture(110, 240, true, 0);
    ArtBrush brush(picture);
    brush.polygon({{36, 18}, {74, 18}, {100, 240}, {10, 240}}, 0xFFB9AE9A);
    brush.polygon({{39, 22}, {71, 22}, {96, 240}, {14, 240}}, 0xFFF2ECDF);
    brush.fill(picture.rect(), ArtBrush::roundRect(43, 190, 24, 50, 10), 0xFF8A5A2B);
    brush.fill(picture.rect(), ArtBrush::roundRect(47, 110, 16, 20, 3), 0xFF6A7A8A);
    // The cap is painted last to hide the tower's top edge at y = 18; the sails' hub sits on it.
    brush.polygon({{26, 26}, {55, 0}, {84, 26}}, 0xFF8E2B26);
    return picture;
}

BitmapData StartupPictures::windmillSails() {
    BitmapData picture(240, 240, true, 0);
    ArtBrush brush(picture);
    for (int sail = 0; sail < 4; ++sail) {
        // Four arms a quarter turn apart make the picture look the same after each 90 degrees, and
        // its centre is both hub and pivot.
        const double angle = radians(45 + 90 * sail);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        brush.stroke({120, 120}, {120 + 112 * c, 120 + 112 * s}, 7, 0xFF6E4B2A);
        // The cloth beside each arm: a narrow panel from a third of the way out to the tip.
        auto at = [&](double along, double across) {
            // Along follows the arm and across is at right angles to it. For the first sail,
            // at(110, 4) is about (195, 201).
            return PointD{120 + along * c - across * s, 120 + along * s + across * c};
        };
        // The farthest corner is about 114 from the hub, inside the 120 that the picture allows.
        brush.polygon({at(36, 4), at(110, 4), at(110, 30), at(36, 24)}, 0xFFF7F3EA);
        // The seam sits halfway along the cloth, between 36 and 110, and ends at 27, where the
        // slanting edge is at that point.
        brush.stroke(at(73, 4), at(73, 27), 2, 0xFFB9AE9A);
    }
    brush.circle(120, 120, 14, 0xFF5E3B1A);
    brush.circle(120, 120, 8, 0xFF8A5A2B);
    return picture;
}

BitmapData StartupPictures::titleSign(const std::string& title) {
    BitmapData picture(800, 260, true, 0);
    ArtBrush brush(picture);
    // The shadow is the board's own shape moved 6 right and 10 down.
    brush.fill(picture.rect(), ArtBrush::roundRect(14, 44, 772, 204, 42), 0x50000000);
    brush.fill(picture.rect(), ArtBrush::roundRect(8, 34, 772, 204, 42), WOOD_DARK);
    brush.fill(picture.rect(), ArtBrush::roundRect(16, 42, 756, 188, 36), ArtBrush::verticalGradient(42, 0xFFC48A50, 230, WOOD));
    for (double y : {92.0, 140.0, 188.0}) brush.fill(picture.rect(), ArtBrush::roundRect(30, y, 728, 3, 1), 0x30000000);
    // A sprout grows out of the sign's top left corner.
    brush.stroke({96, 46}, {104, 12}, 7, LEAF_DARK);
    leaf(brush, picture, 103, 20, 52, -160, LEAF);
    leaf(brush, picture, 104, 16, 60, -25, LEAF);
    platform::TextFormat format = TextStamp::bold(112, 0xFFF6DC);
    // Titles differ in length by language, so the size may shrink from 112 to no less than 40 to
    // fit the box.
    format.autoScale = true;
    format.minimumScaledSize = 40;
    text_.writeOutlined(picture, title, format, {40, 50, 720, 172}, 0x4A2A10, 7);
    return picture;
}

BitmapData StartupPictures::loadingBar() {
    BitmapData picture(600, 32, true, 0);
    ArtBrush brush(picture);
    const auto bar = ArtBrush::roundRect(0, 0, 600, 32, 16);
    brush.fill(picture.rect(), bar, ArtBrush::verticalGradient(0, 0xFFC9EC5A, 32, 0xFF5FAE24));
    // Of every 28 pixels 11 are lit, and the stripes lean left by 0.8 a row: lit from x = 0 at the
    // top, from x = 20 at y = 10. Testing bar as well keeps them off the rounded corners.
    brush.fill(picture.rect(), [&bar](double x, double y) { return bar(x, y) && std::fmod(x + y * 0.8, 28) < 11; },
               0x30FFFFFF);
    brush.fill(picture.rect(), ArtBrush::roundRect(8, 4, 584, 10, 5), 0x50FFFFFF);
    return picture;
}

BitmapData StartupPictures::agreementBack() {
    BitmapData picture(1120, 640, true, 0);
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ArtBrush::roundRect(0, 0, 1120, 640, 36), WOOD_DARK);
    brush.fill(picture.rect(), ArtBrush::roundRect(4, 4, 1112, 632, 33), ArtBrush::verticalGradient(4, 0xFFB07842, 636, WOOD));
    brush.fill(picture.rect(), ArtBrush::roundRect(16, 16, 1088, 608, 26),
               ArtBrush::verticalGradient(16, 0xFFFFF8E8, 624, 0xFFF3E4C4));
    brush.fill(picture.rect(), [](double x, double y) {
        return ArtBrush::roundRect(26, 26, 1068, 588, 20)(x, y) && !ArtBrush::roundRect(29, 29, 1062, 582, 18)(x, y);
    }, 0x40A07840);
    return picture;
}

BitmapData StartupPictures::agreementTitle() {
    BitmapData picture(460, 96, true, 0);
    ArtBrush brush(picture);
    // The ribbon's folded ends show behind its middle.
    brush.polygon({{0, 24}, {70, 24}, {70, 88}, {0, 88}, {22, 56}}, LEAF_DARK);
    // This end mirrors the left one, each x becoming 460 - x; both reach 30 pixels under the
    // middle band.
    brush.polygon({{460, 24}, {390, 24}, {390, 88}, {460, 88}, {438, 56}}, LEAF_DARK);
    brush.fill(picture.rect(), ArtBrush::roundRect(40, 6, 380, 78, 20), 0xFF2F6B1E);
    brush.fill(picture.rect(), ArtBrush::roundRect(43, 9, 374, 72, 18), ArtBrush::verticalGradient(9, 0xFF7CC653, 81, LEAF));
    text_.writeOutlined(picture, "약관 동의", TextStamp::bold(44, 0xFFFFFF), {40, 6, 380, 78}, 0x2F6B1E, 4);
    return picture;
}

BitmapData StartupPictures::agreementPanel() {
    BitmapData picture(500, 330, true, 0);
    ArtBrush brush(picture);
    brush.fill(picture.rect(), ArtBrush::roundRect(0, 0, 500, 330, 18), 0xFFD2BE94);
    // The inset of 3 leaves the tan sheet below showing as a border.
    brush.fill(picture.rect(), ArtBrush::roundRect(3, 3, 494, 324, 16), WHITE);
    brush.fill(picture.rect(), ArtBrush::roundRect(3, 3, 494, 50, 16), 0xFFF4E6C6);
    brush.fill(picture.rect(), ArtBrush::roundRect(3, 52, 494, 2, 1), 0xFFD2BE94);
    return picture;
}

BitmapData StartupPictures::agreeButton() {
    BitmapData picture(240, 64, true, 0);
    buttonFace(picture, 0xFF6CC46F, 0xFF388E3C, 0xFF24602A);
    ArtBrush brush(picture);
    brush.circle(36, 32, 19, WHITE);
    // The tick's two strokes share the point (34, 41), inside the white disc; the label's box
    // starts at 62, clear of the disc's edge at 55.
    brush.stroke({27, 33}, {34, 41}, 5, 0xFF388E3C);
    brush.stroke({34, 41}, {46, 24}, 5, 0xFF388E3C);
    text_.writeOutlined(picture, "동의합니다", TextStamp::bold(28, 0xFFFFFF), {62, 0, 170, 64}, 0x24602A, 3);
    return picture;
}

BitmapData StartupPictures::startButton() {
    BitmapData picture(300, 80, true, 0);
    buttonFace(picture, 0xFFFFB65C, 0xFFE8731A, 0xFF9A4A0E);
    text_.writeOutlined(picture, "게임 시작", TextStamp::bold(40, 0xFFFFFF), picture.rect(), 0x9A4A0E, 4);
    return picture;
}

}  // namespace orvo::assets
