/*
 * Draws the farm's decorations, obstacles, chests and fences by code, mixing shapes placed in grid
 * cells and height through IsoCanvas with shapes placed in pixel offsets from a projected point.
 * The asset name picks the look: decorations go through one lookup table, the others compare names
 * directly, and unknown names get a fallback look. Later shapes cover earlier ones, so each
 * painter works from back to front and from the ground up. The caller gets the headroom for a
 * picture from riseOf, which has to keep pace with the heights drawn here.
 */
#include "PropPainter.h"

#include <cmath>
#include <map>

#include "PlaceholderPainter.h"
#include "PlantPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr std::uint32_t WOOD = 0xFF9A6A3C;
constexpr std::uint32_t STONE = 0xFFA7A39A;
constexpr std::uint32_t LEAF = 0xFF4FA53B;
constexpr std::uint32_t GOLD = 0xFFF2C13A;
constexpr std::uint32_t WATER = 0xFF6EC6EE;

// A new kind needs a case in decoration, which has no default and would draw nothing, and a case
// in riseOf if 70 pixels of headroom are too few.
enum class Deco { Sunflower, Tulips, RoseBush, Cosmos, Bench, Lamp, Well, Scarecrow, Fountain, GoldenHen, Windmill };

// Both riseOf and decoration resolve names through this table, so the headroom and the drawing
// belong to the same kind.
const std::map<std::string, Deco> DECOS = {
    {"deco_1", Deco::Sunflower}, {"deco_2", Deco::Tulips},    {"deco_3", Deco::RoseBush},  {"deco_4", Deco::Cosmos},
    {"deco_10", Deco::Bench},    {"deco_11", Deco::Lamp},     {"deco_12", Deco::Well},     {"deco_13", Deco::Scarecrow},
    {"deco_14", Deco::Fountain}, {"deco_20", Deco::GoldenHen}, {"deco_21", Deco::Windmill},
};

// An unlisted name falls back to the tulip pot, so a new decoration still gets a picture, with the
// default headroom of 70.
Deco decoOf(const std::string& assetName) {
    const auto known = DECOS.find(assetName);
    return known != DECOS.end() ? known->second : Deco::Tulips;
}

// Grows straight up from base; the callers put the blossom at the same height themselves. Leaf
// positions are fractions of the height: at 70, the left leaf leaves the stem 24.5 pixels up and
// ends 12 pixels to the left at 35.
void stem(BitmapData& picture, PointD base, double height) {
    fillStroke(picture, base, {base.x, base.y - height}, 2.5, 0xFF4F8A2E);
    PlantPainter::leaf(picture, {base.x, base.y - height * 0.35}, {base.x - 12, base.y - height * 0.5}, 4, LEAF);
    PlantPainter::leaf(picture, {base.x, base.y - height * 0.55}, {base.x + 12, base.y - height * 0.7}, 4, LEAF);
}

void sunflowers(IsoCanvas& iso) {
    // The tallest flower stands farthest back and is drawn first, so the shorter ones in front
    // overlap its stem and not its head.
    for (const auto& [gx, gy, tall] : {std::tuple{0.35, 0.4, 70.0}, {0.65, 0.5, 58.0}, {0.45, 0.7, 48.0}}) {
        const PointD base = iso.at(gx, gy);
        stem(iso.bitmap(), base, tall);
        PlantPainter::flower(iso.bitmap(), {base.x, base.y - tall}, 13, 0xFFF7C325, 0xFF6B4226);
    }
}

void tulipPot(IsoCanvas& iso) {
    iso.box(0.3, 0.3, 0.7, 0.7, 0, 22, 0xFFC8683E);
    const std::uint32_t colours[] = {0xFFE53950, 0xFFF5D13A, 0xFFEF7FB0};
    for (int i = 0; i < 3; ++i) {
        // The tulips start at height 22, the top of the pot, and step across it from (0.4, 0.55)
        // to (0.6, 0.45).
        const PointD base = iso.at(0.4 + i * 0.1, 0.55 - i * 0.05, 22);
        stem(iso.bitmap(), base, 26 + i * 4);
        // Repeats the stem height passed above, 26, 30 and 34 pixels for the three tulips. Change
        // both together or the blossom leaves its stem.
        const PointD top{base.x, base.y - 26 - i * 4};
        fillEllipse(iso.bitmap(), {int(top.x - 6), int(top.y - 8), 12, 14}, colours[i]);
        // Two points reaching 11 pixels above the stem's end stand 3 pixels clear of the oval,
        // which gives the cup its notched rim.
        fillPolygon(iso.bitmap(), {{top.x - 6, top.y - 4}, {top.x - 3, top.y - 11}, {top.x, top.y - 5}, {top.x + 3, top.y - 11}, {top.x + 6, top.y - 4}},
                    colours[i]);
    }
}

void roseBush(IsoCanvas& iso) {
    const PointD base = iso.at(0.5, 0.5);
    iso.ball({base.x, base.y - 22}, 32, 24, 0xFF3E8A36);
    iso.ball({base.x - 10, base.y - 30}, 16, 12, 0xFF4C9A40);
    // Pixel offsets from the ground point, drawn after both leaf balls so that the roses sit on
    // top of the foliage.
    for (const PointD p : {PointD{-16, -28}, PointD{8, -36}, PointD{18, -18}, PointD{-4, -16}, PointD{-22, -12}, PointD{2, -28}})
        PlantPainter::flower(iso.bitmap(), {base.x + p.x, base.y + p.y}, 6, 0xFFE0304A, 0xFFB01E34);
}

void cosmos(IsoCanvas& iso) {
    const std::uint32_t colours[] = {0xFFF48FB1, 0xFFFFFFFF, 0xFFCE5AA8, 0xFFF48FB1};
    for (int i = 0; i < 4; ++i) {
        // Places the four flowers on a two by two grid, from (0.3, 0.3) at the back to (0.7, 0.7)
        // at the front.
        const PointD base = iso.at(0.3 + (i % 2) * 0.4, 0.3 + (i / 2) * 0.4);
        // The remainder varies the heights without random numbers, so every run draws the same
        // picture: 36, 43, 50 and 41.
        const double tall = 36 + (i * 7) % 16;
        fillStroke(iso.bitmap(), base, {base.x + 2, base.y - tall}, 1.5, 0xFF4F8A2E);
        PlantPainter::flower(iso.bitmap(), {base.x + 2, base.y - tall}, 9, colours[i], 0xFFF5C542);
    }
}

// Stretches with the footprint: the seat keeps 0.25 cells free at each end and the legs 0.35. With
// w = 2 the legs stand at 0.35 to 0.45 and 1.55 to 1.65.
void bench(IsoCanvas& iso, int w, int h) {
    const double gy = h * 0.5;
    for (const double gx : {0.35, w - 0.45}) {
        iso.box(gx, gy - 0.2, gx + 0.1, gy - 0.1, 0, 24, 0xFF5A5A5A);
        iso.box(gx, gy + 0.15, gx + 0.1, gy + 0.25, 0, 24, 0xFF5A5A5A);
    }
    iso.box(0.25, gy - 0.25, w - 0.25, gy + 0.3, 24, 30, WOOD);
    iso.box(0.25, gy - 0.3, w - 0.25, gy - 0.2, 30, 60, WOOD);
    // The dark line runs along the backrest's front side at height 45, halfway between its lower
    // edge at 30 and its upper edge at 60, and so parts it into two planks.
    fillStroke(iso.bitmap(), iso.at(0.3, gy - 0.2, 45), iso.at(w - 0.3, gy - 0.2, 45), 1.5, IsoCanvas::shade(WOOD, 0.6));
}

// The parts are stacked, each starting at the height where the one below ends: foot to 8, post to
// 96, lantern to 118, then the cap up to 132.
void lamp(IsoCanvas& iso) {
    iso.groundEllipse(0.5, 0.5, 16, 7, 0x40202020);
    iso.box(0.42, 0.42, 0.58, 0.58, 0, 8, 0xFF3E3E44);
    iso.box(0.47, 0.47, 0.53, 0.53, 8, 96, 0xFF3E3E44);
    iso.box(0.38, 0.38, 0.62, 0.62, 96, 118, 0xFFFFE9A0);
    iso.face({iso.at(0.34, 0.34, 118), iso.at(0.66, 0.34, 118), iso.at(0.66, 0.66, 118), iso.at(0.5, 0.5, 132), iso.at(0.34, 0.66, 118)},
             0xFF3E3E44);
}

// The footprint only moves the centre; all sizes are fixed around it. The order matters: water
// over the stone block, then posts, beam and rope, then the bucket, and the roof last.
void well(IsoCanvas& iso, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    iso.box(cx - 0.55, cy - 0.55, cx + 0.55, cy + 0.55, 0, 30, STONE);
    // Smaller than the block by 0.15 cells on each side, which leaves a stone rim around the
    // water.
    iso.fill(iso.flat(cx - 0.4, cy - 0.4, cx + 0.4, cy + 0.4, 30), 0xFF2D5E7A);
    for (const double gx : {cx - 0.5, cx + 0.4}) iso.box(gx, cy - 0.05, gx + 0.1, cy + 0.05, 30, 100, WOOD);
    fillStroke(iso.bitmap(), iso.at(cx - 0.45, cy, 88), iso.at(cx + 0.45, cy, 88), 3, IsoCanvas::shade(WOOD, 0.7));
    fillStroke(iso.bitmap(), iso.at(cx, cy, 88), iso.at(cx, cy, 55), 1, 0xFF5A4A3A);
    // The bucket reaches up to 58 and the rope down to 55, so the bucket, drawn later, hides the
    // rope's end.
    iso.box(cx - 0.08, cy - 0.08, cx + 0.08, cy + 0.08, 45, 58, WOOD);
    // The far slope, then the near one in a darker red; they share the ridge at height 118. The
    // eaves at 98 lie below the post tops at 100, so the roof has to come after the posts.
    iso.face({iso.at(cx - 0.7, cy - 0.4, 98), iso.at(cx + 0.7, cy - 0.4, 98), iso.at(cx + 0.7, cy, 118), iso.at(cx - 0.7, cy, 118)},
             0xFFB5533C);
    iso.face({iso.at(cx - 0.7, cy, 118), iso.at(cx + 0.7, cy, 118), iso.at(cx + 0.7, cy + 0.4, 98), iso.at(cx - 0.7, cy + 0.4, 98)},
             0xFF9A4432);
}

void scarecrow(IsoCanvas& iso) {
    BitmapData& picture = iso.bitmap();
    const PointD base = iso.at(0.5, 0.5);
    // Pole and crossbar come first, so the shirt covers the place where they cross and the bar's
    // ends stick out as arms.
    fillStroke(picture, base, {base.x, base.y - 90}, 4, WOOD);
    fillStroke(picture, {base.x - 30, base.y - 66}, {base.x + 30, base.y - 66}, 4, WOOD);
    fillPolygon(picture, {{base.x - 18, base.y - 72}, {base.x + 18, base.y - 72}, {base.x + 14, base.y - 36}, {base.x - 14, base.y - 36}}, 0xFF5D8FC9);
    fillPolygon(picture, {{base.x - 12, base.y - 50}, {base.x - 4, base.y - 50}, {base.x - 8, base.y - 40}}, 0xFFE8594F);
    iso.ball({base.x, base.y - 82}, 11, 11, 0xFFF1DFB0);
    // The brim goes over the head and the crown over the brim; the eyes follow afterwards, just
    // below the brim.
    fillEllipse(picture, {int(base.x - 20), int(base.y - 92), 40, 8}, 0xFFC8A24A);
    iso.ball({base.x, base.y - 95}, 9, 7, 0xFFE2C266);
    for (const double dx : {-4.0, 4.0}) picture.fillRect({int(base.x + dx - 1), int(base.y - 83), 2, 2}, 0xFF2A1E18);
    // Three straws fan out from each hand. Multiplying by side mirrors them: their tips lie 34, 36
    // and 38 pixels from the pole, each 3 pixels lower than the one before.
    for (const double side : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k)
            fillStroke(picture, {base.x + side * 30, base.y - 66}, {base.x + side * (34 + k * 2), base.y - 60 + k * 3}, 1, 0xFFE2C266);
}

// The basin is 2.4 cells wide whatever w and h are, so a smaller footprint would not hold it. The
// lower water is filled before the column that rises out of it.
void fountain(IsoCanvas& iso, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    iso.box(cx - 1.2, cy - 1.2, cx + 1.2, cy + 1.2, 0, 18, STONE);
    iso.fill(iso.flat(cx - 1.05, cy - 1.05, cx + 1.05, cy + 1.05, 18), WATER);
    iso.box(cx - 0.15, cy - 0.15, cx + 0.15, cy + 0.15, 18, 60, STONE);
    iso.box(cx - 0.45, cy - 0.45, cx + 0.45, cy + 0.45, 60, 68, STONE);
    iso.fill(iso.flat(cx - 0.35, cy - 0.35, cx + 0.35, cy + 0.35, 68), WATER);
    const PointD top = iso.at(cx, cy, 68);
    // The absolute value makes the outer jets end lower: tips at (-26, -20), (0, -36) and (26,
    // -20) from the upper bowl. The ball drawn next caps the middle one.
    for (const double dx : {-1.0, 0.0, 1.0})
        fillStroke(iso.bitmap(), {top.x, top.y}, {top.x + dx * 26, top.y - 36 + std::abs(dx) * 16}, 3, 0xFFBFE8F8);
    iso.ball({top.x, top.y - 38}, 6, 6, 0xFFE6F7FD);
}

void goldenHen(IsoCanvas& iso, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    iso.box(cx - 0.5, cy - 0.5, cx + 0.5, cy + 0.5, 0, 40, 0xFFD8D0C0);
    // The centre of the plinth's top. The whole hen is placed in pixels from here, so changing the
    // plinth's height means changing the 40 in both lines.
    const PointD seat = iso.at(cx, cy, 40);
    // The tail is drawn before the body, which then covers its root.
    fillPolygon(iso.bitmap(), {{seat.x + 10, seat.y - 24}, {seat.x + 34, seat.y - 62}, {seat.x + 30, seat.y - 20}}, IsoCanvas::shade(GOLD, 0.8));
    iso.ball({seat.x, seat.y - 24}, 30, 24, GOLD);
    iso.ball({seat.x - 22, seat.y - 56}, 14, 14, GOLD);
    iso.ball({seat.x - 20, seat.y - 73}, 7, 6, 0xFFE0302A);
    fillPolygon(iso.bitmap(), {{seat.x - 34, seat.y - 58}, {seat.x - 46, seat.y - 54}, {seat.x - 34, seat.y - 50}}, 0xFFE8962A);
    iso.ball({seat.x + 4, seat.y - 30}, 14, 10, IsoCanvas::shade(GOLD, 1.15));
    iso.bitmap().fillRect({int(seat.x - 26), int(seat.y - 60), 3, 3}, 0xFF4A3A10);
}

void windmill(IsoCanvas& iso, int w, int h) {
    BitmapData& picture = iso.bitmap();
    const double cx = w / 2.0, cy = h / 2.0;
    iso.box(cx - 0.45, cy - 0.45, cx + 0.45, cy + 0.45, 0, 90, 0xFFF1E4C6);
    iso.face({iso.at(cx - 0.55, cy - 0.55, 90), iso.at(cx + 0.55, cy - 0.55, 90), iso.at(cx + 0.55, cy + 0.55, 90), iso.at(cx, cy, 130),
              iso.at(cx - 0.55, cy + 0.55, 90)},
             0xFFB5533C);
    // The door lies in the plane cy + 0.45, exactly the tower's front wall. The hub below is at
    // 0.46, slightly in front of it.
    iso.face(iso.leftFace(cy + 0.45, cx - 0.12, cx + 0.12, 0, 30), WOOD);
    const PointD hub = iso.at(cx, cy + 0.46, 92);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns in radians, started at 0.4 so that the sails stand as a tilted cross. The
        // last one, at about 5.11, points highest: its tip is about 57 pixels above the hub, so
        // longer sails mean checking the windmill's value in riseOf.
        const double angle = 0.4 + i * 1.5708;
        const PointD tip{hub.x + std::cos(angle) * 62, hub.y + std::sin(angle) * 62};
        fillStroke(picture, hub, tip, 3, WOOD);
        // The arm's direction turned by a right angle and made 11 pixels long; it gives the sail
        // its width to one side of the arm.
        const PointD side{-std::sin(angle) * 11, std::cos(angle) * 11};
        // The cloth starts at 30 percent of the arm, 18.6 of its 62 pixels from the hub, and runs
        // to the tip.
        fillPolygon(picture, {{hub.x + (tip.x - hub.x) * 0.3, hub.y + (tip.y - hub.y) * 0.3}, tip, {tip.x + side.x, tip.y + side.y},
                              {hub.x + (tip.x - hub.x) * 0.3 + side.x, hub.y + (tip.y - hub.y) * 0.3 + side.y}},
                    0xFFF7F3EA);
    }
    // Drawn last to cover the point where the four arms meet.
    iso.ball(hub, 5, 5, 0xFF5A4A3A);
}

}  // namespace

// rfind with position 0 can match only at the start, so this tests prefixes. Tulips, rose bush,
// cosmos and bench share the default of 70; names that are neither decorations nor fences, such as
// obstacles and chests, get 60.
double PropPainter::riseOf(const std::string& assetName) {
    if (assetName.rfind("deco", 0) == 0) {
        switch (decoOf(assetName)) {
            case Deco::Windmill: return 150;
            case Deco::Lamp: return 140;
            case Deco::Well: return 125;
            case Deco::Scarecrow: return 115;
            case Deco::GoldenHen: return 120;
            case Deco::Sunflower: return 90;
            case Deco::Fountain: return 80;
            default: return 70;
        }
    }
    if (assetName.rfind("fence", 0) == 0) return 50;
    return 60;
}

// Only painters that centre or stretch their prop take w and h. The others draw at fixed places
// inside the first cell.
void PropPainter::decoration(IsoCanvas& iso, const std::string& assetName, int w, int h) {
    switch (decoOf(assetName)) {
        case Deco::Sunflower: sunflowers(iso); break;
        case Deco::Tulips: tulipPot(iso); break;
        case Deco::RoseBush: roseBush(iso); break;
        case Deco::Cosmos: cosmos(iso); break;
        case Deco::Bench: bench(iso, w, h); break;
        case Deco::Lamp: lamp(iso); break;
        case Deco::Well: well(iso, w, h); break;
        case Deco::Scarecrow: scarecrow(iso); break;
        case Deco::Fountain: fountain(iso, w, h); break;
        case Deco::GoldenHen: goldenHen(iso, w, h); break;
        case Deco::Windmill: windmill(iso, w, h); break;
    }
}

void PropPainter::obstacle(IsoCanvas& iso, const std::string& assetName, int w, int h) {
    BitmapData& picture = iso.bitmap();
    const PointD centre = iso.at(w / 2.0, h / 2.0);
    // The geometric mean of the sides, used by the rocks only: 1 for one cell, 2 for two by two,
    // about 1.41 for one by two.
    const double size = std::sqrt(w * h);
    if (assetName == "obstacle_1") {
        for (const PointD p : {PointD{-14, -14}, PointD{14, -12}, PointD{0, -24}, PointD{0, -8}})
            iso.ball({centre.x + p.x, centre.y + p.y}, 18, 14, 0xFF5E8F34);
        // Twigs over the leaves, 24 pixels tall. Their feet are 8 pixels apart and their tips 9,
        // so they spread slightly towards the top.
        for (int i = 0; i < 6; ++i) fillStroke(picture, {centre.x - 20 + i * 8, centre.y - 6}, {centre.x - 24 + i * 9, centre.y - 30}, 1.2, 0xFF6B4B2A);
    } else if (assetName == "obstacle_3") {
        iso.groundEllipse(w / 2.0, h / 2.0, 46, 20, 0x40202020);
        iso.box(w / 2.0 - 0.4, h / 2.0 - 0.4, w / 2.0 + 0.4, h / 2.0 + 0.4, 0, 34, 0xFF7A5230);
        iso.fill(iso.flat(w / 2.0 - 0.36, h / 2.0 - 0.36, w / 2.0 + 0.36, h / 2.0 + 0.36, 34), 0xFFD9B07A);
        const PointD top = iso.at(w / 2.0, h / 2.0, 34);
        for (const double r : {8.0, 16.0, 24.0}) {
            fillEllipse(picture, {int(top.x - r), int(top.y - r / 2), int(2 * r), int(r)}, 0xFFB48A58);
            fillEllipse(picture, {int(top.x - r + 2), int(top.y - r / 2 + 1), int(2 * r - 4), int(r - 2)}, 0xFFD9B07A);
        }
        // A root running from the stump's left corner, at height 4, out to the ground.
        fillStroke(picture, iso.at(w / 2.0 - 0.4, h / 2.0 + 0.4, 4), iso.at(w / 2.0 - 0.8, h / 2.0 + 0.7, 0), 6, 0xFF7A5230);
    } else {
        // A rock: a heap of grey boulders, bigger for the larger obstacle.
        const std::uint32_t rock = assetName == "obstacle_2" ? STONE : 0xFF8E8A80;
        iso.groundEllipse(w / 2.0, h / 2.0, 40 * size, 16 * size, 0x40202020);
        // Offsets and radii grow by the same factor, so the heap keeps its shape: at size 2 this
        // boulder lies 24 pixels left of the centre instead of 12.
        iso.ball({centre.x - 12 * size, centre.y - 10 * size}, 22 * size, 16 * size, IsoCanvas::shade(rock, 0.9));
        iso.ball({centre.x + 8 * size, centre.y - 16 * size}, 26 * size, 22 * size, rock);
        iso.ball({centre.x + 2 * size, centre.y - 22 * size}, 12 * size, 8 * size, IsoCanvas::shade(rock, 1.2));
    }
}

void PropPainter::chest(IsoCanvas& iso, const std::string& assetName) {
    const std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> looks = {
        {"chest_1", {0xFFA5713F, 0xFF6B6B6B}}, {"chest_2", {0xFFC7CCD3, 0xFF7E8894}},
        {"chest_3", {0xFFF2C13A, 0xFFB07A1A}}, {"chest_4", {0xFF8E44AD, 0xFFF2C13A}}};
    const auto known = looks.find(assetName);
    // An unknown chest takes its body colour from the placeholder palette and gets a grey band.
    // The hex literal is too large for a signed int and therefore unsigned, which gives both
    // branches the same pair type.
    const auto [body, band] = known != looks.end() ? known->second : std::pair{PlaceholderPainter::colorOf(assetName), 0xFF6B6B6B};
    iso.groundEllipse(0.5, 0.5, 30, 12, 0x40202020);
    iso.box(0.22, 0.3, 0.78, 0.7, 0, 26, body);
    // The lid is two slopes, back then front, that meet in a ridge at gy 0.5 and height 40.
    iso.face({iso.at(0.22, 0.3, 26), iso.at(0.78, 0.3, 26), iso.at(0.78, 0.5, 40), iso.at(0.22, 0.5, 40)}, IsoCanvas::shade(body, 1.1));
    iso.face({iso.at(0.22, 0.5, 40), iso.at(0.78, 0.5, 40), iso.at(0.78, 0.7, 26), iso.at(0.22, 0.7, 26)}, IsoCanvas::shade(body, 0.95));
    for (const double gx : {0.3, 0.68}) iso.fill(iso.leftFace(0.7, gx, gx + 0.05, 0, 26), band);
    // The lock sits at 0.71, just in front of the wall at 0.7 that carries the bands.
    iso.face(iso.leftFace(0.71, 0.45, 0.55, 12, 24), GOLD);
    // The front slope is at height 33 halfway down, at gy 0.6, so gems centred at 34 sit on its
    // surface.
    if (assetName == "chest_4")
        for (const double gx : {0.35, 0.62}) iso.ball(iso.at(gx, 0.6, 34), 4, 4, 0xFF4FC3F7);
}

void PropPainter::fence(IsoCanvas& iso, const std::string& assetName) {
    BitmapData& picture = iso.bitmap();
    const double length = 2;
    if (assetName == "fence_2") {
        // Eight blocks, each a quarter cell long, alternate between heights 22 and 26 and between
        // two greys. They run from the back to the front, so a nearer block covers the end of the
        // one behind.
        for (int i = 0; i < 8; ++i) {
            const double a = i * length / 8;
            iso.box(0, a, 0.18, a + length / 8, 0, 22 + (i % 2) * 4, i % 2 ? STONE : IsoCanvas::shade(STONE, 0.9));
        }
        return;
    }
    // Names other than fence_1 and fence_2 share the brown wood; fence_3 adds flowers at the end.
    const std::uint32_t wood = assetName == "fence_1" ? 0xFFF5F2EA : WOOD;
    // The rails, 5 units high, are drawn before the posts so that the posts stand in front of
    // them.
    for (const double z : {12.0, 26.0})
        iso.face({iso.at(0.05, 0, z), iso.at(0.05, length, z), iso.at(0.05, length, z + 5), iso.at(0.05, 0, z + 5)}, IsoCanvas::shade(wood, 0.9));
    // Five posts, half a cell apart, at gy 0 to 2 with both ends included. The last one falls
    // where the next fence, two cells on, puts its first, so the line has no gap.
    for (int post = 0; post <= 4; ++post) {
        const double gy = post * length / 4;
        iso.box(0, gy - 0.05, 0.1, gy + 0.05, 0, 36, wood);
        if (assetName == "fence_1") {
            const PointD top = iso.at(0.05, gy, 36);
            fillPolygon(picture, {{top.x - 5, top.y + 2}, {top.x, top.y - 6}, {top.x + 5, top.y + 2}}, wood);
        }
    }
    if (assetName == "fence_3")
        for (int i = 0; i < 7; ++i) {
            // Blossoms every 0.28 cells, from 0.15 to 1.83, with heights cycling through 8, 16 and
            // 24 so that they look scattered.
            const PointD p = iso.at(0.1, 0.15 + i * 0.28, 8 + (i % 3) * 8);
            PlantPainter::flower(picture, p, 5, i % 2 ? 0xFFF48FB1 : 0xFFFFE066, 0xFFF5A623);
        }
}

}  // namespace orvo::assets
