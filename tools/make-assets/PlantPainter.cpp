/*
 * Draws crops, fruit trees and a ginseng field out of leaves, balls, bars and polygons. An asset
 * name is looked up to give a look (a form and its colours), with a fallback for unknown names;
 * cropHeight and crop then take that look and a growth stage, and crop hands over to one helper
 * for each form. Crop helpers work in picture pixels upwards from a base point near the bottom,
 * while the tree and the field place themselves on the ground through IsoCanvas. What is drawn
 * later covers what is there, so the order of calls sets what lies in front. Many offsets are
 * fixed pixels matched to the ripe size, so sizes, offsets and cropHeight have to change together.
 */
#include "PlantPainter.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "GroundPainter.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using CropForm = PlantPainter::CropForm;

constexpr std::uint32_t LEAF = 0xFF4FA53B;
constexpr std::uint32_t LEAF_DARK = 0xFF3A8530;
constexpr std::uint32_t STEM = 0xFF5E9A34;
constexpr std::uint32_t BARK = 0xFF7A5230;
constexpr std::uint32_t CROWN = 0xFF4C9A3C;

// Keyed by what kindOf leaves of an asset name. The colour is that of the produce and mostly shows
// at stage 3; for Tea it colours the bush itself at stages 2 and 3.
const std::map<std::string, PlantPainter::CropLook> CROPS = {
    {"rice", {CropForm::Paddy, 0xFFE8CB5E}},       {"wheat", {CropForm::Grain, 0xFFD9A441}},
    {"corn", {CropForm::Cob, 0xFFF2D13A}},         {"carrot", {CropForm::Root, 0xFFF07F24}},
    {"soybean", {CropForm::Pod, 0xFFA9CF62}},      {"potato", {CropForm::Tuber, 0xFFC49A5C}},
    {"cabbage", {CropForm::Head, 0xFFC3E39A}},     {"chili", {CropForm::Pepper, 0xFFD8342A}},
    {"tomato", {CropForm::Staked, 0xFFE5432F}},    {"strawberry", {CropForm::Berry, 0xFFE8304C}},
    {"sweet_potato", {CropForm::Root, 0xFFA8457C}}, {"sesame", {CropForm::Stalk, 0xFFF7F1E6}},
    {"pumpkin", {CropForm::Vine, 0xFFEE8A26}},     {"watermelon", {CropForm::Vine, 0xFF3C8E3A}},
    {"cotton", {CropForm::Fluff, 0xFFFAFAF5}},     {"green_tea", {CropForm::Tea, 0xFF2F7D3A}},
};

using FruitShape = PlantPainter::FruitShape;
// The first colour is the fruit's, the second the crown's, which differs so that trees can be told
// apart without fruit.
const std::map<std::string, PlantPainter::FruitLook> FRUITS = {
    {"apple", {FruitShape::Apple, 0xFFD92E2E, CROWN}},
    {"pear", {FruitShape::Pear, 0xFFE3D65C, 0xFF5A9A40}},
    {"peach", {FruitShape::Peach, 0xFFF7A3A0, 0xFF6AA548}},
    {"persimmon", {FruitShape::Persimmon, 0xFFF0821E, 0xFF4F8A34}},
    {"tangerine", {FruitShape::Tangerine, 0xFFF6A623, 0xFF2F7A3A}},
    {"cherry", {FruitShape::Cherry, 0xFFB8102C, 0xFF58A043}},
};

// Cuts at the first underscore, so "crop_sweet_potato" gives "sweet_potato". A name passed without
// a prefix loses its own first word: "sweet_potato" would give "potato".
std::string kindOf(const std::string& assetName) {
    const auto cut = assetName.find('_');
    return cut == std::string::npos ? assetName : assetName.substr(cut + 1);
}

// A fan of leaves from the base: count leaves reaching height, spread over width.
void fan(BitmapData& picture, PointD base, int count, double width, double height, double leafWidth,
         std::uint32_t colour) {
    // The outermost leaves reach 65% of the height. With 5 leaves, width 48 and height 20.8 the
    // tips lie at -24, -12, 0, 12 and 24 across and 13.5, 17.2, 20.8, 17.2 and 13.5 up. A lone
    // leaf gets t = 0.5 and stands upright, which also avoids dividing by zero. Even leaves are
    // darker, so neighbours stay distinct.
    for (int i = 0; i < count; ++i) {
        const double t = count == 1 ? 0.5 : double(i) / (count - 1);
        const double dx = (t - 0.5) * width;
        const double dy = height * (1 - 0.35 * std::abs(t - 0.5) * 2);
        PlantPainter::leaf(picture, base, {base.x + dx, base.y - dy}, leafWidth, i % 2 ? colour : IsoCanvas::shade(colour, 0.85));
    }
}

void dot(BitmapData& picture, PointD centre, double radius, std::uint32_t colour) {
    // ball takes picture pixels, so a canvas with its origin at zero serves here and in the other
    // helpers.
    IsoCanvas iso(picture, {0, 0});
    iso.ball(centre, radius, radius, colour);
}

// Five stalks from one point, the outer ones 6 pixels lower. When ripe, stalks turn halfway to the
// ear's colour and each gets an ear from 9 below its top to 3 above. The middle ear thus ends 43
// above the base, which fits the 48 rows that cropHeight gives with 2 below the base.
void grain(BitmapData& picture, PointD base, int stage, std::uint32_t ear) {
    const double height = stage == 2 ? 26 : 40;
    for (int i = 0; i < 5; ++i) {
        const double lean = (i - 2) * 4.5;
        const PointD top{base.x + lean * 1.6, base.y - height + std::abs(i - 2) * 3};
        fillStroke(picture, base, top, 1.8, stage == 3 ? IsoCanvas::mix(STEM, ear, 0.5) : STEM);
        if (stage == 3) PlantPainter::leaf(picture, {top.x, top.y + 9}, {top.x + lean * 0.4, top.y - 3}, 3.2, ear);
    }
}

// An upright stem with leaves to alternate sides, the first at start of its height and one every step;
// returns the heights of the leaves.
std::vector<double> leafyStem(BitmapData& picture, PointD base, double height, double thickness, int leaves, double start,
                              double step, PointD reach) {
    fillStroke(picture, base, {base.x, base.y - height}, thickness, STEM);
    // These are picture rows, smaller the higher the leaf, not distances from the ground; stalk
    // places its blossoms by them.
    std::vector<double> heights;
    for (int i = 0; i < leaves; ++i) {
        const double y = base.y - height * (start + i * step);
        // Even leaves go left, odd ones right. Corn, with height 54, start 0.3 and step 0.22, gets
        // them 16, 28 and 40 pixels up.
        PlantPainter::leaf(picture, {base.x, y}, {base.x + (i % 2 ? reach.x : -reach.x), y - reach.y}, thickness + 0.5, LEAF);
        heights.push_back(y);
    }
    return heights;
}

// Rice: thin stalks whose ripe golden heads bow over to one side under the weight of the grain.
void paddy(BitmapData& picture, PointD base, int stage, std::uint32_t ear) {
    const double height = stage == 2 ? 28 : 38;
    for (int i = 0; i < 6; ++i) {
        // With six stalks the middle falls between the third and the fourth, so the leans run from
        // -8.75 to 8.75 and none is upright.
        const double lean = (i - 2.5) * 3.5;
        const PointD top{base.x + lean, base.y - height + std::abs(i - 2.5) * 2};
        fillStroke(picture, base, top, 1.5, stage == 3 ? IsoCanvas::mix(STEM, ear, 0.35) : STEM);
        // A young stalk gets one thin leaf and skips the ripe head.
        if (stage < 3) {
            PlantPainter::leaf(picture, {base.x + lean * 0.4, base.y - height * 0.4}, {top.x + lean * 0.6, top.y + 4}, 1.6, LEAF);
            continue;
        }
        // The head hangs from the stalk's top in an arch of grains.
        for (int k = 0; k < 6; ++k) {
            // Across grows evenly and the drop with its square, which bends the head: the third
            // grain is 5.6 right and 1.9 down, the last 11 right and 12 down.
            const double t = k / 5.0;
            const PointD grainAt{top.x + 2 + t * 9, top.y + t * t * 12};
            fillEllipse(picture, {int(grainAt.x - 2.5), int(grainAt.y - 2), 5, 4}, k % 2 ? IsoCanvas::shade(ear, 0.92) : ear);
        }
    }
}

// Soybeans: a leafy bush hung with fuzzy pods.
void pod(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    // The clumps shrink with a young plant; the pods below use plain pixels, which suit the ripe
    // size of 14.
    const double size = stage == 2 ? 10 : 14;
    fillStroke(picture, base, {base.x, base.y - size * 1.6}, 2, STEM);
    for (const auto& [x, y] : {std::pair{-0.9, 1.1}, {0.9, 1.25}, {-0.4, 1.8}, {0.5, 1.9}, {0.0, 1.4}})
        iso.ball({base.x + x * size, base.y - y * size}, size * 0.55, size * 0.4, x < 0 ? LEAF : LEAF_DARK);
    if (stage < 3) return;
    // Drawn last so the pods hang in front of the leaves, each 8 pixels long and slanting by its
    // third number.
    for (const auto& [x, y, tilt] : {std::tuple{-8.0, -10.0, -4.0}, {7.0, -12.0, 4.0}, {-2.0, -6.0, 3.0}, {10.0, -20.0, 5.0}})
        fillStroke(picture, {base.x + x, base.y + y}, {base.x + x + tilt, base.y + y + 8}, 3.2, produce);
}

// Potatoes: a low bush with small white flowers and a tuber showing at its foot.
void tuber(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    // The tubers come first, so the foliage, raised by 4 pixels, overlaps them and they seem half
    // buried.
    if (stage == 3) {
        iso.ball({base.x - 6, base.y - 3}, 6, 4, produce);
        iso.ball({base.x + 6, base.y - 2}, 5, 3.5, IsoCanvas::shade(produce, 0.9));
    }
    const double size = stage == 2 ? 9 : 13;
    for (const auto& [x, y] : {std::pair{-1.0, 0.9}, {1.0, 0.9}, {0.0, 1.5}, {-0.5, 2.0}, {0.6, 2.1}})
        iso.ball({base.x + x * size, base.y - 4 - y * size}, size * 0.6, size * 0.45, x == 0 ? LEAF_DARK : LEAF);
    if (stage < 3) return;
    // Fixed to the ripe size of 13: the two top clumps have their centres 30 and 31.3 above the
    // base, so the flowers at 31 and 33 sit on them.
    for (const auto& [x, y] : {std::pair{-6.0, -31.0}, {5.0, -33.0}, {0.0, -25.0}}) {
        PlantPainter::flower(picture, {base.x + x, base.y + y}, 3.2, 0xFFF4F0FA, 0xFFF2D13A);
    }
}

// Chillies: a bush with long red pods hanging down.
void pepper(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    const double size = stage == 2 ? 11 : 15;
    fillStroke(picture, base, {base.x, base.y - size * 1.5}, 2.2, STEM);
    iso.ball({base.x, base.y - size * 1.7}, size * 1.05, size * 0.75, LEAF);
    // A smaller, lighter ball up and to the left makes the bush look round and lit.
    iso.ball({base.x - size * 0.45, base.y - size * 2.0}, size * 0.5, size * 0.4, IsoCanvas::shade(LEAF, 1.15));
    if (stage < 3) return;
    for (const auto& [x, y] : {std::pair{-10.0, -22.0}, {-3.0, -18.0}, {5.0, -21.0}, {11.0, -17.0}}) {
        // Each pod is 12 pixels long, and its green cap goes on after it so that it covers the
        // pod's top.
        fillStroke(picture, {base.x + x, base.y + y}, {base.x + x + 1, base.y + y + 12}, 3.4, produce);
        fillStroke(picture, {base.x + x, base.y + y - 1}, {base.x + x, base.y + y + 1}, 2, LEAF_DARK);
    }
}

// Tomatoes: a vine tied to a cane, round red fruits with green stars.
void staked(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    const double height = stage == 2 ? 26 : 38;
    // The cane stands 4 pixels to the right and comes first, so the stem and leaves pass in front
    // of it; it ends 2 pixels above the stem.
    fillStroke(picture, {base.x + 4, base.y}, {base.x + 4, base.y - height - 2}, 2, 0xFFB08A52);
    const std::vector<double> leaves = leafyStem(picture, base, height, 2.4, stage == 2 ? 3 : 4, 0.25, 0.2, {11, 6});
    if (stage < 3) return;
    for (const auto& [x, y] : {std::pair{-7.0, -12.0}, {8.0, -18.0}, {-6.0, -26.0}, {7.0, -31.0}}) {
        // Fruit, then the green patch at its top, then one light pixel; the small marks would
        // vanish under the ball in another order.
        iso.ball({base.x + x, base.y + y}, 4.6, 4.4, produce);
        picture.fillRect({int(base.x + x - 1), int(base.y + y - 5), 3, 2}, LEAF_DARK);
        picture.fillRect({int(base.x + x - 2), int(base.y + y - 2), 1, 1}, IsoCanvas::shade(produce, 1.5));
    }
}

// Strawberries: a low clump of three-lobed leaves, a white flower and red berries at its edges.
void berry(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    const double size = stage == 2 ? 8 : 10;
    // Three clumps of three lobes. The comparison counts as 1 for the middle lobe, which lifts it:
    // at size 10 it lies 15 above the base and its neighbours 11.
    for (const double x : {-1.3, 0.0, 1.3})
        for (int k = -1; k <= 1; ++k)
            iso.ball({base.x + x * size + k * size * 0.5, base.y - size * (1.1 + 0.4 * (k == 0))}, size * 0.45, size * 0.38,
                     k == 0 ? LEAF_DARK : LEAF);
    if (stage < 3) return;
    PlantPainter::flower(picture, {base.x + 1, base.y - size * 2.4}, 3.4, 0xFFFFFFFF, 0xFFF2D13A);
    for (const auto& [x, y] : {std::pair{-14.0, -3.0}, {13.0, -4.0}, {-4.0, -2.0}, {5.0, -1.0}}) {
        // A triangle gives the pointed lower end and the ball over it rounds the shoulders; the
        // cap and two seeds go on top.
        fillPolygon(picture, {{base.x + x - 5, base.y + y - 4}, {base.x + x + 5, base.y + y - 4}, {base.x + x, base.y + y + 5}},
                    produce);
        iso.ball({base.x + x, base.y + y - 3}, 5, 3, produce);
        picture.fillRect({int(base.x + x - 3), int(base.y + y - 6), 6, 2}, LEAF_DARK);
        picture.fillRect({int(base.x + x - 1), int(base.y + y - 2), 1, 1}, 0xFFFFE082);
        picture.fillRect({int(base.x + x + 1), int(base.y + y), 1, 1}, 0xFFFFE082);
    }
}

void cob(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    const double height = stage == 2 ? 34 : 54;
    leafyStem(picture, base, height, 3, 3, 0.3, 0.22, {15, 10});
    if (stage == 3) {
        // The cob leans right from 24 to 42 pixels up the 54-pixel stem. The green husk starts
        // lower, ends at 36 and is drawn second, so it wraps the lower part and leaves the tip
        // bare.
        PlantPainter::leaf(picture, {base.x + 2, base.y - height * 0.45}, {base.x + 9, base.y - height * 0.78}, 5.5, produce);
        PlantPainter::leaf(picture, {base.x + 1, base.y - height * 0.42}, {base.x + 6, base.y - height * 0.66}, 3.5, LEAF_DARK);
    }
}

void root(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    // When ripe, the root's top shows above the ground and the leaves start 6 pixels up, inside
    // it; they are drawn after it, so they seem to grow out of its crown. A young plant has leaves
    // alone, starting at the ground.
    if (stage == 3) {
        IsoCanvas iso(picture, {0, 0});
        iso.ball({base.x, base.y - 4}, 8, 5, produce);
    }
    fan(picture, {base.x, base.y - (stage == 3 ? 6 : 0)}, stage == 2 ? 4 : 6, stage == 2 ? 16 : 26, stage == 2 ? 20 : 28,
        3.5, LEAF);
}

// The form that cropLook falls back to for a name it does not know.
void bush(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    const double size = stage == 2 ? 11 : 16;
    fillStroke(picture, base, {base.x, base.y - size}, 2.5, STEM);
    iso.ball({base.x, base.y - size - 4}, size, size * 0.8, LEAF);
    iso.ball({base.x - size * 0.4, base.y - size - 8}, size * 0.55, size * 0.45, IsoCanvas::shade(LEAF, 1.15));
    if (stage < 3) return;
    // Pixel offsets that fit the ripe size of 16 and would miss a smaller bush, hence the return
    // before them.
    const PointD spots[] = {{-8, -14}, {7, -18}, {-2, -25}, {9, -9}, {-11, -23}};
    for (const PointD& spot : spots) dot(picture, {base.x + spot.x, base.y + spot.y}, 3.8, produce);
}

void head(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    const double size = stage == 2 ? 10 : 16;
    // The wide outer leaves come first, so the ripe head sits in front of them; young plants show
    // the leaves alone. The stroke after the head is its crease.
    fan(picture, base, 5, size * 3, size * 1.3, 5, LEAF);
    if (stage == 3) {
        iso.ball({base.x, base.y - size * 0.8}, size, size * 0.8, produce);
        fillStroke(picture, {base.x - 4, base.y - size * 1.3}, {base.x + 3, base.y - size * 0.5}, 1.2,
                   IsoCanvas::shade(produce, 0.8));
    }
}

void vine(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    fillStroke(picture, {base.x - 18, base.y - 2}, {base.x + 18, base.y - 4}, 2, STEM);
    for (const double x : {-14.0, 0.0, 14.0}) iso.ball({base.x + x, base.y - 8}, 7, 5, x == 0 ? LEAF_DARK : LEAF);
    if (stage < 3) return;
    // The fruit covers 3 to 23 pixels above the base and hides the middle of the vine.
    iso.ball({base.x + 2, base.y - 13}, 13, 10, produce);
    // Chosen by colour, not by name: green above 0x70 with red below 0x80. Watermelon (red 0x3C,
    // green 0x8E) gets wide dark stripes; pumpkin passes on green (0x8A) but not on red (0xEE) and
    // gets thin, fainter ribs. A new vine colour is sorted by the same test.
    const bool striped = (produce & 0xFF00) > 0x7000 && ((produce >> 16) & 0xFF) < 0x80;
    // The lines stand 6 pixels apart at the top and 7 at the bottom, which follows the fruit's
    // bulge.
    for (int i = -1; i <= 1; ++i)
        fillStroke(picture, {base.x + 2 + i * 6, base.y - 22}, {base.x + 2 + i * 7, base.y - 4}, striped ? 2 : 1,
                   IsoCanvas::shade(produce, striped ? 0.6 : 0.8));
}

void fluff(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    const double height = stage == 2 ? 24 : 36;
    fillStroke(picture, base, {base.x, base.y - height}, 2.2, 0xFF7B6A3A);
    fillStroke(picture, {base.x, base.y - height * 0.5}, {base.x - 10, base.y - height * 0.8}, 1.6, 0xFF7B6A3A);
    fillStroke(picture, {base.x, base.y - height * 0.6}, {base.x + 10, base.y - height * 0.9}, 1.6, 0xFF7B6A3A);
    fan(picture, base, 4, 20, 14, 4, LEAF);
    if (stage < 3) return;
    // The tufts sit on the ends of the stem and branches at the ripe height of 36: 0.8 of it is
    // 28.8 and 0.9 is 32.4, hence 29 and 32. Changing the height or those fractions leaves them
    // hanging in the air.
    for (const PointD tip : {PointD{0, -36}, PointD{-10, -29}, PointD{10, -32}}) dot(picture, {base.x + tip.x, base.y + tip.y}, 5.5, produce);
}

void tea(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    IsoCanvas iso(picture, {0, 0});
    const double size = stage == 2 ? 12 : 18;
    iso.ball({base.x, base.y - size * 0.8}, size * 1.2, size * 0.85, produce);
    iso.ball({base.x - 4, base.y - size * 1.1}, size * 0.7, size * 0.45, IsoCanvas::shade(produce, 1.3));
    // Here x is in pixels and y in multiples of size. The middle shoot ends 2 x 18 = 36 above the
    // base, exactly the top row of the 38-row picture, so a larger size needs a larger cropHeight.
    if (stage == 3)
        for (const PointD tip : {PointD{-8, -1.5}, PointD{6, -1.7}, PointD{0, -2}})
            PlantPainter::leaf(picture, {base.x + tip.x, base.y + tip.y * size + 6}, {base.x + tip.x, base.y + tip.y * size}, 2.5,
                               0xFF9BD85A);
}

void stalk(BitmapData& picture, PointD base, int stage, std::uint32_t produce) {
    const double height = stage == 2 ? 26 : 42;
    const std::vector<double> leaves = leafyStem(picture, base, height, 2.5, 4, 0.2, 0.2, {11, 5});
    if (stage < 3) return;
    // Even leaves go left and even blossoms right, so each blossom sits across the stem from its
    // leaf, 6 pixels higher.
    for (std::size_t i = 0; i < leaves.size(); ++i) dot(picture, {base.x + (i % 2 ? -4 : 4), leaves[i] - 6}, 3, produce);
}

}  // namespace

// An unknown name still gives a usable look. Its colour comes from the full asset name, prefix
// included, so it stays the same from run to run but differs between two prefixes.
PlantPainter::CropLook PlantPainter::cropLook(const std::string& assetName) {
    const auto known = CROPS.find(kindOf(assetName));
    if (known != CROPS.end()) return known->second;
    return {CropForm::Bush, PlaceholderPainter::colorOf(assetName)};
}

// Picture rows for a form and stage, to be kept in step with the heights in the helpers: a ripe
// cob plant has a stem of 54, stands 2 above the bottom edge and gets 62.
int PlantPainter::cropHeight(const CropLook& look, int stage) {
    if (stage <= 1) return 18;
    const bool young = stage == 2;
    switch (look.form) {
        case CropForm::Grain: return young ? 32 : 48;
        case CropForm::Paddy: return young ? 34 : 46;
        case CropForm::Tuber: return young ? 30 : 40;
        case CropForm::Pod: return young ? 30 : 38;
        case CropForm::Pepper: return young ? 30 : 42;
        case CropForm::Staked: return young ? 32 : 44;
        case CropForm::Berry: return young ? 20 : 30;
        case CropForm::Cob: return young ? 40 : 62;
        case CropForm::Root: return young ? 26 : 36;
        case CropForm::Bush: return young ? 30 : 40;
        case CropForm::Head: return young ? 20 : 32;
        case CropForm::Vine: return young ? 18 : 30;
        case CropForm::Fluff: return young ? 30 : 46;
        case CropForm::Tea: return young ? 26 : 38;
        case CropForm::Stalk: return young ? 32 : 50;
    }
    // Reached just for a form that none of the cases names.
    return 40;
}

void PlantPainter::crop(BitmapData& picture, const CropLook& look, int stage) {
    // The bottom centre, 2 pixels up, which leaves room for round parts that dip below the base.
    const PointD base{picture.width() / 2.0, picture.height() - 2.0};
    // Up to stage 1 every crop is the same sprout of two leaves, whatever its form. Its higher
    // leaf ends 13 above the base, within the 18 rows of cropHeight.
    if (stage <= 1) {
        fillStroke(picture, base, {base.x, base.y - 7}, 1.8, STEM);
        leaf(picture, {base.x, base.y - 6}, {base.x - 8, base.y - 12}, 3.2, LEAF);
        leaf(picture, {base.x, base.y - 6}, {base.x + 8, base.y - 13}, 3.2, IsoCanvas::shade(LEAF, 1.15));
        return;
    }
    switch (look.form) {
        case CropForm::Grain: grain(picture, base, stage, look.produce); break;
        case CropForm::Paddy: paddy(picture, base, stage, look.produce); break;
        case CropForm::Tuber: tuber(picture, base, stage, look.produce); break;
        case CropForm::Pod: pod(picture, base, stage, look.produce); break;
        case CropForm::Pepper: pepper(picture, base, stage, look.produce); break;
        case CropForm::Staked: staked(picture, base, stage, look.produce); break;
        case CropForm::Berry: berry(picture, base, stage, look.produce); break;
        case CropForm::Cob: cob(picture, base, stage, look.produce); break;
        case CropForm::Root: root(picture, base, stage, look.produce); break;
        case CropForm::Bush: bush(picture, base, stage, look.produce); break;
        case CropForm::Head: head(picture, base, stage, look.produce); break;
        case CropForm::Vine: vine(picture, base, stage, look.produce); break;
        case CropForm::Fluff: fluff(picture, base, stage, look.produce); break;
        case CropForm::Tea: tea(picture, base, stage, look.produce); break;
        case CropForm::Stalk: stalk(picture, base, stage, look.produce); break;
    }
}

// An unknown fruit becomes an apple in the colour of its full name, under the common crown.
PlantPainter::FruitLook PlantPainter::fruitOf(const std::string& assetName) {
    const auto known = FRUITS.find(kindOf(assetName));
    return known != FRUITS.end() ? known->second : FruitLook{FruitShape::Apple, PlaceholderPainter::colorOf(assetName), CROWN};
}

namespace {

// One fruit hanging in the crown at c, of the size the tree's scale gives.
void fruitAt(IsoCanvas& iso, PointD c, double scale, const PlantPainter::FruitLook& fruit) {
    BitmapData& picture = iso.bitmap();
    const std::uint32_t shine = IsoCanvas::shade(fruit.colour, 1.5);
    switch (fruit.shape) {
        case FruitShape::Apple:
            iso.ball(c, 7 * scale, 6.5 * scale, fruit.colour);
            fillStroke(picture, {c.x, c.y - 6 * scale}, {c.x + 2 * scale, c.y - 9 * scale}, 1.5, BARK);
            break;
        case FruitShape::Pear:
            // Two balls make the pear, the narrower one above and overlapping the wider.
            iso.ball({c.x, c.y + 2 * scale}, 6.5 * scale, 6 * scale, fruit.colour);
            iso.ball({c.x, c.y - 4 * scale}, 4 * scale, 4.5 * scale, fruit.colour);
            fillStroke(picture, {c.x, c.y - 8 * scale}, {c.x + 1, c.y - 11 * scale}, 1.5, BARK);
            break;
        case FruitShape::Peach:
            iso.ball(c, 7 * scale, 7 * scale, fruit.colour);
            // A blush halfway to red, off to the lower right and smaller than the fruit, so its
            // edge keeps the plain colour. The groove and leaf follow on top.
            iso.ball({c.x + 2 * scale, c.y + 1 * scale}, 3.5 * scale, 3.5 * scale, IsoCanvas::mix(fruit.colour, 0xFFE0405A, 0.5));
            fillStroke(picture, {c.x - 1 * scale, c.y - 6 * scale}, {c.x - 2 * scale, c.y + 4 * scale}, 1, IsoCanvas::shade(fruit.colour, 0.8));
            PlantPainter::leaf(picture, {c.x, c.y - 6 * scale}, {c.x + 7 * scale, c.y - 10 * scale}, 2.5 * scale, LEAF);
            break;
        case FruitShape::Persimmon:
            iso.ball(c, 7.5 * scale, 6 * scale, fruit.colour);
            // The calyx, a flat four-cornered cap across the top of the fruit.
            fillPolygon(picture, {{c.x - 5 * scale, c.y - 5 * scale}, {c.x, c.y - 3 * scale}, {c.x + 5 * scale, c.y - 5 * scale},
                                  {c.x, c.y - 7.5 * scale}},
                        0xFF3E6B2A);
            break;
        case FruitShape::Tangerine:
            iso.ball(c, 5.5 * scale, 5.2 * scale, fruit.colour);
            PlantPainter::leaf(picture, {c.x, c.y - 5 * scale}, {c.x - 7 * scale, c.y - 9 * scale}, 2.2 * scale, 0xFF2E6B30);
            break;
        case FruitShape::Cherry:
            for (const double side : {-1.0, 1.0}) {
                fillStroke(picture, {c.x, c.y - 9 * scale}, {c.x + side * 4 * scale, c.y - 1 * scale}, 1.2, 0xFF5E7A2A);
                iso.ball({c.x + side * 4 * scale, c.y + 2 * scale}, 3.6 * scale, 3.6 * scale, fruit.colour);
            }
            // Leaves before the shared highlight: c lies between the two cherries, so the light
            // spot would fall on the gap between their stems.
            return;
    }
    picture.fillRect({int(c.x - 2 * scale), int(c.y - 3 * scale), 2, 2}, shine);
}

}  // namespace

// Draws from the ground up: shadow, trunk, branch, crown, fruit. w and h are the plot's sides on
// the ground, and the tree stands in its middle.
void PlantPainter::tree(IsoCanvas& iso, int w, int h, const FruitLook& fruit, int fruitCount) {
    BitmapData& picture = iso.bitmap();
    const double gx = w / 2.0;
    const double gy = h / 2.0;
    // The tree grows with the side of a square of equal area: 1 for a 2 x 2 plot, 0.5 for 1 x 1, 2
    // for 4 x 4.
    const double scale = std::sqrt(w * h) / 2.0;
    iso.groundEllipse(gx, gy, 62 * scale, 26 * scale, 0x40203010);
    const PointD foot = iso.at(gx, gy);
    // The trunk is 70 high at scale 1 and the crown's centre another 42 up. The highest cluster
    // ends 182 above the foot, which the picture must have room for. The lowest ends 12 below the
    // trunk's top and hides it.
    const double trunkTop = foot.y - 70 * scale;
    fillPolygon(picture, {{foot.x - 9 * scale, foot.y}, {foot.x + 9 * scale, foot.y}, {foot.x + 6 * scale, trunkTop},
                          {foot.x - 6 * scale, trunkTop}},
                BARK);
    fillStroke(picture, {foot.x + 3 * scale, foot.y - 4}, {foot.x + 3 * scale, trunkTop}, 2, IsoCanvas::shade(BARK, 0.75));
    fillStroke(picture, {foot.x, trunkTop + 14 * scale}, {foot.x - 24 * scale, trunkTop - 8 * scale}, 5 * scale, BARK);
    // The crown: a big round heap of leaf clusters, lit from the upper left.
    const PointD crown{foot.x, trunkTop - 42 * scale};
    // The last cluster, at the centre, closes the space between the outer ones.
    const PointD clusters[] = {{-40, 10}, {40, 12}, {0, 22}, {-30, -22}, {28, -24}, {0, -38}, {0, 0}};
    for (const PointD& c : clusters) iso.ball({crown.x + c.x * scale, crown.y + c.y * scale}, 38 * scale, 32 * scale, fruit.crown);
    for (const PointD& c : {PointD{-28, -30}, PointD{-6, -44}, PointD{-42, -2}})
        iso.ball({crown.x + c.x * scale, crown.y + c.y * scale}, 16 * scale, 12 * scale, IsoCanvas::shade(fruit.crown, 1.22));
    // Fruit takes these places in order, and the order jumps about the crown so that a few already
    // look spread out. Counts above 12 draw 12, and zero or less draws none.
    const PointD places[] = {{-36, 14}, {30, 22}, {-8, 30}, {12, -20}, {-44, -14}, {44, -6},
                             {-18, -2}, {22, 4},  {-26, -34}, {4, -46}, {50, 16}, {-2, 10}};
    for (int i = 0; i < fruitCount && i < 12; ++i) fruitAt(iso, {crown.x + places[i].x * scale, crown.y + places[i].y * scale}, scale, fruit);
}

// Works from the soil up to the shade screen. Stages below 2 show beds and straw alone, from 2 on
// there are plants, and the red berries appear at stage 4.
void PlantPainter::ginsengField(IsoCanvas& iso, int w, int h, int stage) {
    BitmapData& picture = iso.bitmap();
    const double bed = 7;
    // The darker soil over the whole plot remains visible as the paths between the beds.
    iso.fill(iso.flat(0, 0, w, h), IsoCanvas::shade(GroundPainter::SOIL, 0.8));
    // Raised beds along gx with straw between them.
    for (double gy = 0.2; gy + 0.6 <= h; gy += 0.95) {
        iso.box(0.2, gy, w - 0.2, gy + 0.6, 0, bed, GroundPainter::SOIL);
        for (int i = 0; i < 14; ++i) {
            // The place along the bed depends on gy and so differs from bed to bed; the place
            // across it repeats. The last argument of at lifts the straw to the top of the bed.
            const PointD p = iso.at(0.3 + speckle(i, int(gy * 10), 5) * (w - 0.6), gy + 0.1 + speckle(i, 3, 5) * 0.4, bed);
            fillStroke(picture, p, {p.x + 6, p.y - 1}, 1.2, 0xFFD9C27A);
        }
        // Skips just this bed's plants, so the other beds and the screen are still drawn.
        if (stage < 2) continue;
        // A plant every half cell, clear of the bed's end: w = 2 gives 0.5, 1.0 and 1.5.
        for (double gx = 0.5; gx < w - 0.3; gx += 0.5) {
            const PointD base = iso.at(gx, gy + 0.3, bed);
            const double size = stage == 2 ? 6 : 11;
            fillStroke(picture, base, {base.x, base.y - size * 1.4}, 1.4, STEM);
            for (int k = 0; k < (stage == 2 ? 2 : 5); ++k) {
                // Five leaves open like a hand around straight up, 0.6 radians apart and up to 1.2
                // to each side.
                const double angle = -std::numbers::pi / 2 + (k - 2) * 0.6;
                leaf(picture, {base.x, base.y - size * 1.4},
                     {base.x + std::cos(angle) * size, base.y - size * 1.4 + std::sin(angle) * size}, 2.6, LEAF);
            }
            if (stage == 4) dot(picture, {base.x, base.y - size * 1.4 - 3}, 3.2, 0xFFE0252A);
        }
    }
    // The slanted black shade screen on posts along the back edge that keeps the sun off the roots.
    const std::uint32_t post = 0xFF6B4B2A;
    // Four posts from 0.1 to w - 0.1, for w = 2 at 0.1, 0.7, 1.3 and 1.9. Comparing with w and not
    // with the last place keeps a rounding error from losing the final post.
    for (double gx = 0.1; gx <= w; gx += (w - 0.2) / 3)
        fillStroke(picture, iso.at(gx, 0.1), iso.at(gx, 0.1, 46), 2.5, post);
    // The screen falls from 46 at the back to 34 further forward. It comes last so that it hides
    // what grows beneath it.
    iso.fill({iso.at(0.1, 0.1, 46), iso.at(w - 0.1, 0.1, 46), iso.at(w - 0.1, 0.55, 34), iso.at(0.1, 0.55, 34)},
             0xFF2E2E30);
}

// A kite with its widest point 45% of the way to the tip. width goes to each side, so the leaf is
// twice as wide: from (0, 0) to (0, -10) with width 3 it measures 6 across at y = -4.5.
void PlantPainter::leaf(BitmapData& picture, PointD base, PointD tip, double width, std::uint32_t argb) {
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double length = std::hypot(dx, dy);
    // Without a direction there is no side to widen towards, and the division below would be by
    // zero.
    if (length == 0) return;
    const PointD mid{base.x + dx * 0.45, base.y + dy * 0.45};
    const PointD normal{-dy / length * width, dx / length * width};
    fillPolygon(picture, {base, {mid.x + normal.x, mid.y + normal.y}, tip, {mid.x - normal.x, mid.y - normal.y}}, argb);
}

void PlantPainter::flower(BitmapData& picture, PointD centre, double radius, std::uint32_t petals, std::uint32_t heart) {
    IsoCanvas iso(picture, {0, 0});
    // Eight petals, 45 degrees apart. Each lies 0.62 of the radius out and is 0.42 in radius, so
    // the flower ends at 1.04 of the radius given. The heart comes last and covers the petals'
    // inner ends.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        iso.ball({centre.x + std::cos(angle) * radius * 0.62, centre.y + std::sin(angle) * radius * 0.62}, radius * 0.42,
                 radius * 0.42, petals);
    }
    iso.ball(centre, radius * 0.45, radius * 0.45, heart);
}

}  // namespace orvo::assets
