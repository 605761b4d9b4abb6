/*
 * Turns a description of a person or an animal guest into a flat cartoon painted straight into a
 * bitmap. The description comes from a table of villagers, or from a hash of the asset name with
 * corrections by name or number on top. A whole figure is built from the feet up: the body is
 * painted first and hands back where the head's centre belongs, then the head goes over it.
 * Nothing is kept between calls, so depth comes from the order of painting alone: whatever is
 * painted later covers what came before. Lengths are mostly shares of the figure's height or of
 * the head's radius, with pixel minimums for small pictures.
 */
#include "FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "IsoCanvas.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Look = FigurePainter::Look;
using Pose = FigurePainter::Pose;
using Mood = FigurePainter::Mood;
using Face = FigurePainter::Face;
using Hair = FigurePainter::Hair;
using Hat = FigurePainter::Hat;
using Garment = FigurePainter::Garment;
using Extra = FigurePainter::Extra;

constexpr std::uint32_t EYE = 0xFF2A1E18;
constexpr std::uint32_t MOUTH = 0xFFB0403A;
constexpr std::uint32_t TONGUE = 0xFFF08A8A;
constexpr std::uint32_t SHOE = 0xFF4A3426;
// Besides being a paint, this is the accent villagerLook gives a villager whose table entry has
// none, and hairBehind tests for it when it colours the tie of a ponytail.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
// Also a marker: humanFace compares hair with this exact value to give grey-haired people darker
// grey brows.
constexpr std::uint32_t GREY_HAIR = 0xFFC9C6C0;
// villagerLook picks from these three tables with the remainders 5, 7 and 4. Those numbers are
// written out there, so a change in a table's length needs the same change there; a shorter table
// would be read past its end.
const std::uint32_t HAIRS[] = {0xFF3B2A1E, 0xFF6B4226, 0xFF1E1E24, 0xFFB07A3A, 0xFF8A5A2E};
const std::uint32_t SHIRTS[] = {0xFFE8594F, 0xFF4A90D9, 0xFF5DBB63, 0xFFF2B33D, 0xFF9B6BCF, 0xFFEF7FB0, 0xFF3FB5B0};
const std::uint32_t TROUSERS[] = {0xFF3D4F6E, 0xFF5A4636, 0xFF2F5D8A, 0xFF6B6B6B};

// The 32-bit FNV-1a hash: each byte is mixed in by xor, then multiplied, and the unsigned product
// wraps round. The result depends on the bytes alone, so a name keeps its colours from run to run,
// which std::hash does not promise.
std::uint32_t hashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // The bytes are read as unsigned because a negative char, as in UTF-8 text beyond ASCII, would
    // be sign-extended and change the upper bits of the xor.
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// ---- The villagers of the farm, each drawn their own way ----

struct VillagerStyle {
    // The head's radius, not its diameter, as a share of the figure's height: from 0.16 for
    // grown-ups to 0.26 for the baby. Proportions also shortens the legs as it grows.
    double headShare;
    Hair hair;
    std::uint32_t hairColour;
    Hat hat;
    // 0 stands for no choice, and the hat then takes its own default through hatColourOf. The
    // straw, chef and strawberry hats have fixed colours and ignore it.
    std::uint32_t hatColour;
    Garment garment;
    std::uint32_t shirt;
    // Also the colour of the skirt when there is one.
    std::uint32_t trousers;
    // One colour with several uses: the bib and straps of overalls, a waistcoat, a coat, an apron,
    // a mail bag, a dummy and hair ties. 0 becomes white in villagerLook. A figure with two of
    // these gets both in the same colour.
    std::uint32_t accent;
    Extra extra;
    // The table below fills this struct by position, so the seven flags must keep this order:
    // glasses, moustache, beard, skirt, apron, shorts, backpack. In the entry for villager 3 the
    // second flag is true, which gives him his moustache. Swapping two fields here would still
    // compile and quietly change the villagers.
    bool glasses, moustache, beard;
    bool skirt, apron, shorts, backpack;
};

// By villager id: age shows in the head's share and the hair, work and hobby in the clothes and in
// what each carries.
const std::map<int, VillagerStyle> VILLAGERS = {
    // Orvo, the little farmer: spiky brown hair, yellow shirt under denim overalls.
    {1, {0.2, Hair::Spiky, 0xFF6B4226, Hat::None, 0, Garment::Overalls, 0xFFF2C63D, 0xFF3F6FB5, 0xFF3F6FB5, Extra::None,
         false, false, false, false, false, false, false}},
    // Mum, who loves cooking: a dark ponytail, a pink dress and a white apron.
    {2, {0.17, Hair::Ponytail, 0xFF3B2A1E, Hat::None, 0, Garment::Shirt, 0xFFEF7FB0, 0xFFD45A8A, 0xFFFFFFFF, Extra::None,
         false, false, false, true, true, false, false}},
    // Dad, the handyman: a straw hat, a moustache, a red shirt and brown trousers.
    {3, {0.16, Hair::Short, 0xFF1E1E24, Hat::Straw, 0, Garment::Shirt, 0xFFC0392B, 0xFF6B4A2E, 0, Extra::None,
         false, true, false, false, false, false, false}},
    // The baby: a tuft of hair, a yellow romper and a dummy.
    {4, {0.26, Hair::Tuft, 0xFF8A5A2E, Hat::None, 0, Garment::Onesie, 0xFFFFE082, 0xFFFFE082, 0xFF64B5F6, Extra::Pacifier,
         false, false, false, false, false, false, false}},
    // Dure, the rascal: a buzz cut, a plaster on the cheek, an orange shirt and shorts.
    {5, {0.21, Hair::Buzz, 0xFF1E1E24, Hat::None, 0, Garment::Shirt, 0xFFF08A24, 0xFF2F5D8A, 0, Extra::Bandage,
         false, false, false, false, false, true, false}},
    // The mayor: bald with grey sides, glasses, a grey moustache and a brown waistcoat.
    {6, {0.16, Hair::Bald, GREY_HAIR, Hat::None, 0, Garment::Vest, 0xFFF4F1E8, 0xFF6B6B6B, 0xFF8A5A2E, Extra::None,
         true, true, false, false, false, false, false}},
    // Mac, the repairman: a blue cap, a beard, a grey shirt and blue work overalls.
    {7, {0.16, Hair::Short, 0xFF5A3A22, Hat::Cap, 0xFF2F5D8A, Garment::Overalls, 0xFFA0A4A8, 0xFF4A6FA5, 0xFF4A6FA5,
         Extra::None, false, false, true, false, false, false, false}},
    // Jeomsooni, who knows all the news: pigtails with red bows and a yellow dress.
    {8, {0.19, Hair::Pigtails, 0xFF3B2A1E, Hat::None, 0, Garment::Shirt, 0xFFF2D13A, 0xFFF2D13A, 0xFFE53935, Extra::Bow,
         false, false, false, true, false, false, false}},
    // Bonggu, the angler: an olive bucket hat, a beard and a fishing waistcoat.
    {9, {0.16, Hair::Short, 0xFF5A4636, Hat::Bucket, 0xFF7D8A3A, Garment::Vest, 0xFF4A90D9, 0xFF5A4636, 0xFFA89A62,
         Extra::None, false, false, true, false, false, false, false}},
    // Minji, the bookworm: a black bob, round glasses, a purple cardigan and a navy skirt.
    {10, {0.18, Hair::Bob, 0xFF1E1E24, Hat::None, 0, Garment::Shirt, 0xFF9B6BCF, 0xFF2F3F6E, 0, Extra::None,
          true, false, false, true, false, false, false}},
    // Yoonseok, from the city: dyed hair with a side parting, a black jacket and a camera.
    {11, {0.16, Hair::SidePart, 0xFFB07A3A, Hat::None, 0, Garment::Coat, 0xFFF4F4F4, 0xFF3F5F8A, 0xFF2E2E36,
          Extra::Camera, false, false, false, false, false, false, false}},
    // Seonghoon, the cook: a chef's hat and a white double-breasted coat.
    {12, {0.16, Hair::Short, 0xFF3B2A1E, Hat::Chef, 0, Garment::Coat, 0xFFF4F4F4, 0xFF3A3A3A, 0xFFF4F4F4, Extra::None,
          false, false, false, false, false, false, false}},
    // Hana, the florist: long light-brown hair with a flower, a pink dress and a green apron.
    {13, {0.17, Hair::Long, 0xFF9A6A3A, Hat::None, 0, Garment::Shirt, 0xFFF8BBD0, 0xFFEC8FB0, 0xFF66BB6A, Extra::Flower,
          false, false, false, true, true, false, false}},
    // Eunhee, the postwoman: a red cap and uniform and a mail bag.
    {14, {0.17, Hair::Bob, 0xFF3B2A1E, Hat::PostCap, 0xFFD9473C, Garment::Shirt, 0xFFD9473C, 0xFF2F3F6E, 0xFF8A5A2E,
          Extra::Bag, false, false, false, false, false, false, false}},
    // Doldori, the little explorer: a pith helmet, a khaki shirt, shorts and a backpack.
    {15, {0.21, Hair::Short, 0xFF6B4226, Hat::Explorer, 0xFFD8C38A, Garment::Shirt, 0xFFB8A26A, 0xFF7A5A3A, 0,
          Extra::None, false, false, false, false, false, true, true}},
    // Ddalgi, the strawberry girl: a strawberry hat and a pink dress.
    {16, {0.22, Hair::Bob, 0xFF3B2A1E, Hat::Strawberry, 0, Garment::Shirt, 0xFFF48FB1, 0xFFF48FB1, 0, Extra::None,
          false, false, false, true, false, false, false}},
    // Father's mother: a grey bun, a purple jacket over a long dark skirt and an apron for her sauces.
    {17, {0.17, Hair::Bun, GREY_HAIR, Hat::None, 0, Garment::Shirt, 0xFF8E5FA8, 0xFF4E3A5E, 0xFFE8D8B0, Extra::None,
          false, false, false, true, true, false, false}},
    // The teacher, who paints: a maroon beret, glasses and a mustard jacket.
    {18, {0.17, Hair::Bob, 0xFF6B4226, Hat::Beret, 0xFF8E2A3A, Garment::Coat, 0xFFF4F4F4, 0xFF6B4A2E, 0xFFD9A441,
          Extra::None, true, false, false, true, false, false, false}},
    // Mother's mother: a white perm and a flowered red blouse over purple work trousers.
    {19, {0.17, Hair::Curly, 0xFFEDEBE6, Hat::None, 0, Garment::Shirt, 0xFFE57373, 0xFF7B5EA7, 0, Extra::None,
          false, false, false, false, false, false, false}},
    // Wooman, the truck driver: a red cap, a dark beard and a denim jacket.
    {20, {0.16, Hair::Short, 0xFF2A1E18, Hat::Cap, 0xFFD32F2F, Garment::Coat, 0xFFF4F4F4, 0xFF3A3A3A, 0xFF3F6FB5,
          Extra::None, false, false, true, false, false, false, false}},
};

// The villager id of an asset name "npc_<id>"; 0 for any other name.
int villagerIdOf(const std::string& assetName) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test.
    if (assetName.rfind("npc_", 0) != 0) return 0;
    // Reading stops at the first character that is not a digit, so "npc_12_x" gives 12. With no
    // digits the result is 0, which is not a key of VILLAGERS, and the name gets a hashed look.
    return std::atoi(assetName.c_str() + 4);
}

// ---- Drawing helpers: every size follows the figure, so small and large figures keep their features ----

void ellipse(BitmapData& picture, double cx, double cy, double rx, double ry, std::uint32_t colour) {
    // A radius of 0.6 still rounds to one pixel across (2 * 0.6 = 1.2), so a feature of a tiny
    // figure shrinks to a dot and does not vanish.
    rx = std::max(rx, 0.6);
    ry = std::max(ry, 0.6);
    // Centre and radii become a left, top, width and height in whole pixels. With cx 10 and rx 3.3
    // the left edge is 7 and the width is 7.
    fillEllipse(picture, {int(std::lround(cx - rx)), int(std::lround(cy - ry)), std::max(1, int(std::lround(2 * rx))),
                          std::max(1, int(std::lround(2 * ry)))},
                colour);
}

// An ellipse with a darker rim that thickens with its size.
void outlined(BitmapData& picture, double cx, double cy, double rx, double ry, std::uint32_t colour) {
    // The rim is one pixel until the smaller radius passes 14, then grows with it: 1.5 at a radius
    // of 21, 2 at 28. The dark ellipse goes down first and the smaller coloured one covers all but
    // its edge.
    const double rim = std::max(1.0, std::min(rx, ry) / 14);
    ellipse(picture, cx, cy, rx, ry, IsoCanvas::shade(colour, 0.62));
    ellipse(picture, cx, cy, rx - rim, ry - rim, colour);
}

// Thickness is held at one pixel or more, since callers pass shares of a head's radius that fall
// below that on small figures.
void stroke(BitmapData& picture, PointD from, PointD to, double thickness, std::uint32_t colour) {
    fillStroke(picture, from, to, std::max(1.0, thickness), colour);
}

// Points along an elliptic arc from angle a0 to a1 (radians, 0 to the right, growing clockwise on screen).
std::vector<PointD> arc(PointD c, double rx, double ry, double a0, double a1, int steps = 16) {
    std::vector<PointD> points;
    // Both ends are included, so 16 steps give 17 points. From PI to 2 * PI the arc starts at the
    // left, passes the top at 1.5 * PI, where the sine is -1 and y is smallest, and ends at the
    // right.
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return points;
}

constexpr double PI = std::numbers::pi;

// Where the parts of a figure go, measured up from its feet: children have larger heads on shorter legs.
struct Proportions {
    double head;   // head radius
    double legs;   // hip height
    double torso;  // hips to shoulders
    explicit Proportions(const Look& look) {
        head = look.height * look.headShare;
        // A head share of 0.17 gives legs of 0.34 of the height, and each further 0.01 takes 0.009
        // away. At height 100 a share of 0.17 yields head 17, legs 34 and torso 32; a share of
        // 0.26 yields 26, 25.9 and 22.1.
        legs = look.height * (0.34 - (look.headShare - 0.17) * 0.9);
        // The torso takes what is left after the legs and a full head. This equals height * (0.507
        // - 1.1 * headShare), so it stays positive for shares below about 0.46.
        torso = look.height - legs - head * 2;
    }
};

std::uint32_t hatColourOf(const Look& look, std::uint32_t fallback) { return look.hatColour ? look.hatColour : fallback; }

// ---- Heads ----

// Hair that hangs behind the head: long hair, a bob, tails, a bun, curls.
void hairBehind(BitmapData& picture, const Look& look, PointD c, double r) {
    // Must be painted before the skin of the head, which then covers the middle and leaves the
    // hair showing round it. Styles without a case here have nothing hanging behind.
    const std::uint32_t hair = look.hair;
    switch (look.hairStyle) {
        case Hair::Long:
            outlined(picture, c.x, c.y + r * 0.25, r * 1.08, r * 1.05, hair);
            // Two long strands beside the face join the large ellipse, so that the hair runs down
            // past the jaw.
            for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 0.8, c.y + r * 0.7, r * 0.42, r * 0.95, hair);
            break;
        case Hair::Bob: outlined(picture, c.x, c.y + r * 0.08, r * 1.13, r * 1.02, hair); break;
        case Hair::Ponytail:
            outlined(picture, c.x + r * 1.0, c.y + r * 0.4, r * 0.32, r * 0.7, hair);
            // The tie takes the accent colour, except that a white accent, as on a white apron,
            // gives way to red so the tie stands out.
            ellipse(picture, c.x + r * 0.92, c.y - r * 0.15, r * 0.14, r * 0.12, look.accent == WHITE ? 0xFFE8594F : look.accent);
            break;
        case Hair::Pigtails:
            for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 1.12, c.y + r * 0.5, r * 0.3, r * 0.52, hair);
            break;
        case Hair::Bun: outlined(picture, c.x, c.y - r * 0.98, r * 0.42, r * 0.36, hair); break;
        case Hair::Curly:
            for (int i = 0; i <= 8; ++i) {
                // Nine curls are spread from 0.95 * PI to 2.05 * PI, which is over the top of the
                // head and a little below its middle on both sides. The fifth, i = 4, sits at 1.5
                // * PI, the very top.
                const double a = PI * (0.95 + 1.1 * i / 8);
                outlined(picture, c.x + r * 1.0 * std::cos(a), c.y + r * 0.95 * std::sin(a), r * 0.34, r * 0.34, hair);
            }
            break;
        default: break;
    }
}

// The hair over the forehead, in the style's cut.
void hairInFront(BitmapData& picture, const Look& look, PointD c, double r) {
    const std::uint32_t hair = look.hair;
    // The outline starts as the upper half of a circle slightly larger than the head, running from
    // left over the top to right. The points each style adds must therefore run back from right to
    // left along the brow, or the polygon would cross itself.
    std::vector<PointD> cap = arc(c, r * 1.04, r * 1.04, PI, 2 * PI);
    switch (look.hairStyle) {
        // Bald, tuft and buzz cuts paint their own shapes and return, because the shared cap, its
        // rim and its shine further down would cover the skin they need to show.
        case Hair::Bald:
            for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 0.9, c.y - r * 0.12, r * 0.22, r * 0.32, hair);
            ellipse(picture, c.x - r * 0.35, c.y - r * 0.6, r * 0.22, r * 0.12, IsoCanvas::mix(look.skin, WHITE, 0.5));
            return;
        case Hair::Tuft:
            stroke(picture, {c.x, c.y - r * 0.9}, {c.x + r * 0.12, c.y - r * 1.2}, r * 0.12, hair);
            stroke(picture, {c.x + r * 0.12, c.y - r * 1.2}, {c.x + r * 0.32, c.y - r * 1.1}, r * 0.1, hair);
            return;
        // A shallower arc than the cap, closed by a straight hairline half a radius above the
        // centre. Blending the hair with the skin makes it look cropped.
        case Hair::Buzz: {
            std::vector<PointD> top = arc(c, r * 1.02, r * 1.02, PI * 1.08, PI * 1.92);
            top.push_back({c.x + r * 0.75, c.y - r * 0.5});
            top.push_back({c.x - r * 0.75, c.y - r * 0.5});
            fillPolygon(picture, top, IsoCanvas::mix(hair, look.skin, 0.25));
            return;
        }
        case Hair::SidePart:
            cap.push_back({c.x + r * 1.0, c.y - r * 0.05});
            cap.push_back({c.x + r * 0.3, c.y - r * 0.5});
            cap.push_back({c.x - r * 0.5, c.y - r * 0.2});
            cap.push_back({c.x - r * 1.0, c.y + r * 0.15});
            break;
        case Hair::Long:
        case Hair::Bob:
        case Hair::Ponytail:
        case Hair::Pigtails:
        case Hair::Bun:
            // Parted in the middle, falling to the temples.
            cap.push_back({c.x + r * 1.02, c.y + r * 0.25});
            cap.push_back({c.x + r * 0.55, c.y - r * 0.35});
            cap.push_back({c.x, c.y - r * 0.62});
            cap.push_back({c.x - r * 0.55, c.y - r * 0.35});
            cap.push_back({c.x - r * 1.02, c.y + r * 0.25});
            break;
        default:
            // Short, spiky and curly hair: a fringe across the brow.
            cap.push_back({c.x + r * 1.0, c.y - r * 0.05});
            // Nine points run from 0.88 of the radius on the right to the same on the left,
            // switching between two heights to make the teeth of the fringe. For negative odd i
            // the remainder is -1, which still counts as true, so both halves follow the same
            // pattern.
            for (int i = 4; i >= -4; --i)
                cap.push_back({c.x + r * 0.22 * i, c.y - r * (i % 2 ? 0.28 : 0.4)});
            cap.push_back({c.x - r * 1.0, c.y - r * 0.05});
            break;
    }
    // The outline is filled twice: dark at full size, then in the hair colour after shrinking.
    // What stays visible of the first fill is the rim.
    fillPolygon(picture, cap, IsoCanvas::shade(hair, 0.75));
    // Shrinks the outline in place towards the head's centre, so the dark fill has to come first.
    // With r = 20 the top of the cap moves from 20.8 above the centre to about 19.95, leaving a
    // rim of nearly a pixel.
    for (PointD& point : cap) point = {c.x + (point.x - c.x) * 0.94, c.y + (point.y - c.y) * 0.94 - r * 0.02};
    fillPolygon(picture, cap, hair);
    // The spikes have their bases inside the cap, at 0.82 to 0.85 of the radius, so no gap opens
    // between them. Their tips reach 1.32 radii above the centre, which heightOf allows for.
    if (look.hairStyle == Hair::Spiky)
        for (const double x : {-0.55, -0.15, 0.25, 0.6})
            fillPolygon(picture, {{c.x + r * (x - 0.22), c.y - r * 0.85}, {c.x + r * (x + 0.05), c.y - r * 1.32},
                                  {c.x + r * (x + 0.22), c.y - r * 0.82}},
                        hair);
    // A second row of curls in front: five at angles from 1.2 * PI to 1.8 * PI, evenly to both
    // sides of the top, lying on the cap and inside the ring that hairBehind painted.
    if (look.hairStyle == Hair::Curly)
        for (int i = 1; i <= 5; ++i) {
            const double a = PI * (1.05 + 0.9 * i / 6);
            outlined(picture, c.x + r * 0.85 * std::cos(a), c.y + r * 0.85 * std::sin(a), r * 0.3, r * 0.28, hair);
        }
    // The ties sit where the head meets the tails, so they are painted after the cap and cover the
    // joint.
    if (look.hairStyle == Hair::Pigtails)
        for (const double side : {-1.0, 1.0}) ellipse(picture, c.x + side * r * 0.98, c.y + r * 0.05, r * 0.14, r * 0.12, look.accent);
    // A shine, so that dark hair reads as hair.
    if (r >= 6) ellipse(picture, c.x - r * 0.4, c.y - r * 0.72, r * 0.2, r * 0.08, IsoCanvas::mix(hair, WHITE, 0.3));
}

// A closed eye is two short strokes that meet above the middle, an arch used both for blinking and
// for laughing. The minimum sizes keep an open eye about two pixels wide on the smallest heads.
void eye(BitmapData& picture, double x, double y, double r, bool closed) {
    const double rx = std::max(0.9, r * 0.09), ry = std::max(1.4, r * 0.13);
    if (closed) {
        stroke(picture, {x - rx * 1.4, y + ry * 0.2}, {x, y - ry * 0.5}, r * 0.06, EYE);
        stroke(picture, {x, y - ry * 0.5}, {x + rx * 1.4, y + ry * 0.2}, r * 0.06, EYE);
        return;
    }
    ellipse(picture, x, y, rx, ry, EYE);
    // The glint is left out on small heads: ellipse never paints less than one pixel, and at a
    // radius of 10 the eye is just two pixels wide.
    if (r >= 12) ellipse(picture, x - rx * 0.35, y - ry * 0.4, rx * 0.35, ry * 0.3, WHITE);
}

// The height y is the line of the mouth. The skin argument is the colour that surrounds it, which
// can also be a beard or a muzzle: it paints over the top of the laughing ellipse to make it flat,
// so a wrong colour would show as a bar. Laughing takes precedence over the mood.
void mouth(BitmapData& picture, PointD c, double r, double y, Mood mood, bool laughing, std::uint32_t skin) {
    const double t = r * 0.07;
    if (laughing) {
        ellipse(picture, c.x, y + r * 0.06, r * 0.26, r * 0.2, MOUTH);
        ellipse(picture, c.x, y + r * 0.15, r * 0.14, r * 0.08, TONGUE);
        // Flat along the top: an open, laughing mouth.
        picture.fillRect({int(c.x - r * 0.27), int(y - r * 0.16), int(r * 0.54) + 1, std::max(1, int(r * 0.1))}, skin);
        return;
    }
    if (mood == Mood::Angry) {
        stroke(picture, {c.x - r * 0.2, y + r * 0.06}, {c.x + r * 0.2, y + r * 0.02}, t, MOUTH);
        return;
    }
    // Both smiles are two strokes from the corners down to the middle. With r = 20 a pleased mouth
    // is 12 pixels wide with its middle 2.8 below y, and a plain one is 7.2 wide with its middle
    // 1.2 below.
    const double wide = mood == Mood::Pleased ? 0.3 : 0.18;
    const double dip = mood == Mood::Pleased ? 0.14 : 0.06;
    stroke(picture, {c.x - r * wide, y - r * 0.02}, {c.x, y + r * dip}, t, MOUTH);
    stroke(picture, {c.x, y + r * dip}, {c.x + r * wide, y - r * 0.02}, t, MOUTH);
}

// Called after the head and its hair, since a hat has to cover them. When back is set, the peak
// and badge of a cap and the knot of a kerchief are left out; the other hats look the same from
// both sides.
void hat(BitmapData& picture, const Look& look, PointD c, double r, bool back) {
    switch (look.hat) {
        case Hat::None: break;
        case Hat::Chef:
            // The grey rectangle sticks out slightly beyond the white one and serves as its
            // outline. The puffs follow, so they overlap the upper edge of the band.
            picture.fillRect({int(c.x - r * 0.75), int(c.y - r * 1.3), int(r * 1.5), int(r * 0.55)}, 0xFFE0E0E0);
            picture.fillRect({int(c.x - r * 0.72), int(c.y - r * 1.28), int(r * 1.44), int(r * 0.5)}, WHITE);
            outlined(picture, c.x, c.y - r * 1.6, r * 0.88, r * 0.58, WHITE);
            for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 0.55, c.y - r * 1.55, r * 0.42, r * 0.4, WHITE);
            break;
        case Hat::Cap:
        case Hat::PostCap: {
            const std::uint32_t colour = hatColourOf(look, 0xFF3F6FB5);
            // How far the top of the cap stands above the head's centre, in radii. The ellipse is
            // centred 0.55 up, so its vertical radius is the rest: 0.65 for the postal cap and
            // 0.55 for the other.
            const double crown = look.hat == Hat::PostCap ? 1.2 : 1.1;
            outlined(picture, c.x, c.y - r * 0.55, r * 1.02, r * (crown - 0.55), colour);
            picture.fillRect({int(c.x - r * 1.03), int(c.y - r * 0.55), int(r * 2.06), int(r * 0.28)}, colour);
            if (!back) {
                picture.fillRect({int(c.x - r * 1.12), int(c.y - r * 0.36), int(r * 2.24), std::max(2, int(r * 0.16))},
                                 IsoCanvas::shade(colour, 0.7));
                if (look.hat == Hat::PostCap) ellipse(picture, c.x, c.y - r * 0.72, r * 0.16, r * 0.14, 0xFFFFD54F);
                else ellipse(picture, c.x, c.y - r * 1.0, r * 0.1, r * 0.08, IsoCanvas::shade(colour, 1.3));
            }
            break;
        }
        case Hat::Straw:
            // Brim, crown, then ribbon: the crown hides the middle of the brim, and the ribbon
            // covers the line where they meet. The brim, 1.5 radii to each side, is the widest
            // part of any hat here.
            outlined(picture, c.x, c.y - r * 0.5, r * 1.5, r * 0.32, 0xFFC8A24A);
            outlined(picture, c.x, c.y - r * 0.85, r * 0.8, r * 0.5, 0xFFE2C266);
            picture.fillRect({int(c.x - r * 0.8), int(c.y - r * 0.72), int(r * 1.6), std::max(2, int(r * 0.16))}, 0xFFC0392B);
            break;
        case Hat::Bucket: {
            const std::uint32_t colour = hatColourOf(look, 0xFF7D8A3A);
            outlined(picture, c.x, c.y - r * 0.75, r * 0.88, r * 0.55, colour);
            // The brim is painted over the lower part of the crown, and the dark band below then
            // hides the seam.
            fillPolygon(picture, {{c.x - r * 1.28, c.y - r * 0.28}, {c.x - r * 0.85, c.y - r * 0.72}, {c.x + r * 0.85, c.y - r * 0.72},
                                  {c.x + r * 1.28, c.y - r * 0.28}},
                        IsoCanvas::shade(colour, 0.85));
            stroke(picture, {c.x - r * 0.86, c.y - r * 0.68}, {c.x + r * 0.86, c.y - r * 0.68}, r * 0.1, IsoCanvas::shade(colour, 0.6));
            break;
        }
        case Hat::Explorer: {
            const std::uint32_t colour = hatColourOf(look, 0xFFD8C38A);
            outlined(picture, c.x, c.y - r * 0.42, r * 1.38, r * 0.24, IsoCanvas::shade(colour, 0.9));
            outlined(picture, c.x, c.y - r * 0.72, r * 0.92, r * 0.66, colour);
            stroke(picture, {c.x - r * 0.9, c.y - r * 0.52}, {c.x + r * 0.9, c.y - r * 0.52}, r * 0.14, 0xFF7A5A3A);
            break;
        }
        case Hat::Strawberry:
            outlined(picture, c.x, c.y - r * 0.62, r * 1.08, r * 0.72, 0xFFE53950);
            // Seed positions in head radii from the centre, negative being left and up. The first
            // pair is spelled out because it fixes the element type; the braced ones after it are
            // converted to that type.
            for (const auto& [x, y] : {std::pair{-0.6, -0.55}, {-0.2, -0.85}, {0.25, -0.6}, {0.6, -0.8}, {0.0, -0.35}, {-0.45, -0.3}, {0.5, -0.35}})
                ellipse(picture, c.x + r * x, c.y + r * y, r * 0.06, r * 0.08, 0xFFFFE082);
            for (const double x : {-0.45, -0.15, 0.15, 0.45})
                fillPolygon(picture, {{c.x + r * (x - 0.18), c.y - r * 1.2}, {c.x + r * x, c.y - r * 1.52}, {c.x + r * (x + 0.18), c.y - r * 1.2}},
                            0xFF43A047);
            stroke(picture, {c.x, c.y - r * 1.3}, {c.x + r * 0.1, c.y - r * 1.65}, r * 0.1, 0xFF2E7D32);
            break;
        case Hat::Beret: {
            const std::uint32_t colour = hatColourOf(look, 0xFF8E2A3A);
            outlined(picture, c.x + r * 0.18, c.y - r * 0.88, r * 1.02, r * 0.4, colour);
            stroke(picture, {c.x + r * 0.25, c.y - r * 1.25}, {c.x + r * 0.3, c.y - r * 1.45}, r * 0.1, IsoCanvas::shade(colour, 0.7));
            break;
        }
        case Hat::Kerchief: {
            const std::uint32_t colour = hatColourOf(look, 0xFF43A047);
            // Tied over the hair, clear of the brows, its knot at the side.
            std::vector<PointD> scarf = arc(c, r * 1.08, r * 1.08, PI * 1.03, PI * 1.97);
            fillPolygon(picture, scarf, IsoCanvas::shade(colour, 0.8));
            for (PointD& point : scarf) point = {c.x + (point.x - c.x) * 0.93, c.y + (point.y - c.y) * 0.93};
            fillPolygon(picture, scarf, colour);
            if (!back)
                fillPolygon(picture, {{c.x + r * 0.9, c.y - r * 0.2}, {c.x + r * 1.35, c.y - r * 0.05}, {c.x + r * 1.2, c.y + r * 0.3}}, colour);
            break;
        }
    }
}

// Things worn on the head or face: a bow, a flower, a dummy, a plaster.
void headExtra(BitmapData& picture, const Look& look, PointD c, double r) {
    // Runs at the end of humanFace, and drawHead calls it a second time for a bow or a flower once
    // the front hair is on, as that hair would otherwise cover them.
    switch (look.extra) {
        case Extra::Bow:
            if (look.hairStyle == Hair::Pigtails) break;  // its bows tie the tails
            fillPolygon(picture, {{c.x + r * 0.7, c.y - r * 0.85}, {c.x + r * 0.35, c.y - r * 1.1}, {c.x + r * 0.35, c.y - r * 0.6}}, look.accent);
            fillPolygon(picture, {{c.x + r * 0.7, c.y - r * 0.85}, {c.x + r * 1.05, c.y - r * 1.1}, {c.x + r * 1.05, c.y - r * 0.6}}, look.accent);
            ellipse(picture, c.x + r * 0.7, c.y - r * 0.85, r * 0.1, r * 0.1, IsoCanvas::shade(look.accent, 0.75));
            break;
        case Extra::Flower:
            for (int i = 0; i < 5; ++i) {
                // Five petals a fifth of a turn apart, 72 degrees, round a point on the left side
                // of the hair; the yellow middle goes on last.
                const double a = i * 2 * PI / 5;
                ellipse(picture, c.x - r * 0.78 + r * 0.16 * std::cos(a), c.y - r * 0.62 + r * 0.16 * std::sin(a), r * 0.13, r * 0.13, 0xFFF06292);
            }
            ellipse(picture, c.x - r * 0.78, c.y - r * 0.62, r * 0.08, r * 0.08, 0xFFFFD54F);
            break;
        case Extra::Pacifier:
            ellipse(picture, c.x, c.y + r * 0.55, r * 0.24, r * 0.14, look.accent);
            ellipse(picture, c.x, c.y + r * 0.55, r * 0.09, r * 0.08, WHITE);
            break;
        case Extra::Bandage:
            picture.fillRect({int(c.x + r * 0.38), int(c.y + r * 0.22), std::max(2, int(r * 0.34)), std::max(1, int(r * 0.13))}, 0xFFE8C89A);
            break;
        // The camera and the mail bag belong to the body and are painted by drawTorso.
        default: break;
    }
}

void humanFace(BitmapData& picture, const Look& look, PointD c, double r, Mood mood, bool laughing, bool blinking) {
    const double eyeY = c.y + r * 0.08;
    for (const double side : {-1.0, 1.0}) {
        const double x = c.x + side * r * 0.36;
        // Brows are skipped on heads smaller than 9 pixels in radius, where they would run into
        // the eyes.
        if (r >= 9) {
            // An angry brow slopes down towards the nose. On the left side lift is 0.1, so the
            // outer end is 0.38 of the radius above the eye and the inner end 0.18; the sign of
            // side mirrors this on the right.
            const double lift = mood == Mood::Angry ? side * -0.1 : 0;
            stroke(picture, {x - r * 0.13, eyeY - r * (0.28 + lift)}, {x + r * 0.13, eyeY - r * (0.28 - lift)}, r * 0.06,
                   IsoCanvas::shade(look.hair == GREY_HAIR || look.hair == 0xFFEDEBE6 ? 0xFF8A8A8A : look.hair, 0.8));
        }
        eye(picture, x, eyeY, r, blinking || laughing);
        if (look.glasses) {
            const double gr = r * 0.23, t = std::max(1.0, r * 0.05);
            // Twenty steps round the full circle give 21 points, the last falling on the first, so
            // the strokes between neighbours close the ring.
            std::vector<PointD> ring = arc({x, eyeY}, gr, gr * 0.9, 0, 2 * PI, 20);
            for (std::size_t i = 0; i + 1 < ring.size(); ++i) stroke(picture, ring[i], ring[i + 1], t, 0xFF3A3A3A);
        }
    }
    // The bridge spans exactly the gap between the lenses: each is centred 0.36 of the radius from
    // the middle and is 0.23 wide to the side, which leaves 0.13.
    if (look.glasses) stroke(picture, {c.x - r * 0.13, eyeY - r * 0.04}, {c.x + r * 0.13, eyeY - r * 0.04}, std::max(1.0, r * 0.05), 0xFF3A3A3A);
    if (r >= 10) ellipse(picture, c.x, c.y + r * 0.24, r * 0.07, r * 0.05, IsoCanvas::shade(look.skin, 0.82));
    for (const double side : {-1.0, 1.0})
        ellipse(picture, c.x + side * r * 0.6, c.y + r * 0.34, r * 0.16, r * 0.09, IsoCanvas::mix(look.skin, 0xFFF08080, 0.45));
    // White hair is recognised by its exact value, the one villager 19 has in the table, and gets
    // grey whiskers. The brows above test the same number, so a new shade in the table has to be
    // carried over to both places.
    const std::uint32_t whiskers = look.hair == 0xFFEDEBE6 ? GREY_HAIR : look.hair;
    if (look.beard) {
        // Along the jaw and round the chin, under the cheeks.
        std::vector<PointD> beard = arc(c, r * 1.0, r * 1.0, 0.12 * PI, 0.88 * PI);
        // The arc has come from the right cheek under the chin to the left one, so the upper edge
        // is added from left to right to close the outline without crossing.
        beard.push_back({c.x - r * 0.55, c.y + r * 0.48});
        beard.push_back({c.x + r * 0.55, c.y + r * 0.48});
        fillPolygon(picture, beard, IsoCanvas::mix(whiskers, look.skin, 0.2));
    }
    // A moustache reaches down to 0.46 of the radius below the centre, so the mouth moves from
    // 0.48 to 0.56 to stay clear of it.
    const double mouthY = c.y + r * (look.moustache ? 0.56 : 0.48);
    if (look.moustache)
        for (const double side : {-1.0, 1.0})
            ellipse(picture, c.x + side * r * 0.15, c.y + r * 0.38, r * 0.2, r * 0.08, IsoCanvas::shade(whiskers, 0.9));
    // A dummy takes the place of the mouth. With a beard, the mouth is given the same blend the
    // beard was filled with, so the flat top of a laugh merges into it.
    if (look.extra != Extra::Pacifier) mouth(picture, c, r, mouthY, mood, laughing, look.beard ? IsoCanvas::mix(whiskers, look.skin, 0.2) : look.skin);
    headExtra(picture, look, c, r);
}

// An animal guest's head: round ears or pointed ones, a muzzle and whiskers.
void animalHead(BitmapData& picture, const Look& look, PointD c, double r, bool back, Mood mood, bool laughing, bool blinking) {
    // Animals reuse the hair colour as fur, and their look needs no hair style.
    const std::uint32_t fur = look.hair;
    if (look.face == Face::Bear) {
        // Ears go on before the head, which covers their inner parts. A face other than the bear's
        // gets the pointed ears.
        for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 0.75, c.y - r * 0.75, r * 0.35, r * 0.35, fur);
    } else {
        for (const double side : {-1.0, 1.0})
            fillPolygon(picture, {{c.x + side * r * 0.9, c.y - r * 0.2}, {c.x + side * r * 0.75, c.y - r * 1.3}, {c.x + side * r * 0.15, c.y - r * 0.8}},
                        fur);
    }
    outlined(picture, c.x, c.y, r, r * 0.92, fur);
    // From behind, ears and head are the whole picture; muzzle, eyes and mouth belong to the
    // front.
    if (back) return;
    outlined(picture, c.x, c.y + r * 0.35, r * 0.45, r * 0.32, IsoCanvas::shade(fur, 1.35));
    ellipse(picture, c.x, c.y + r * 0.2, r * 0.14, r * 0.1, EYE);
    for (const double side : {-1.0, 1.0}) eye(picture, c.x + side * r * 0.38, c.y - r * 0.12, r, blinking || laughing);
    if (look.face == Face::Cat)
        for (const double side : {-1.0, 1.0})
            stroke(picture, {c.x + side * r * 0.4, c.y + r * 0.3}, {c.x + side * r * 1.2, c.y + r * 0.2}, r * 0.05, EYE);
    // The mouth is drawn for a radius of 0.8 so that it fits the muzzle, and gets the muzzle's
    // lighter colour as its surroundings.
    mouth(picture, c, r * 0.8, c.y + r * 0.42, mood, laughing, IsoCanvas::shade(fur, 1.35));
}

// A head of radius r centred at c, from the front or from behind.
void drawHead(BitmapData& picture, const Look& look, PointD c, double r, bool back, Mood mood, bool laughing, bool blinking) {
    // Animal heads go a separate way: fur, ears and face, then a hat if there is one. Hair styles,
    // glasses, beards and things worn in the hair have no effect on them.
    if (look.face != Face::Human) {
        animalHead(picture, look, c, r, back, mood, laughing, blinking);
        hat(picture, look, c, r, back);
        return;
    }
    if (back) {
        for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 0.95, c.y + r * 0.12, r * 0.2, r * 0.25, look.skin);
        // From behind: the back of the head covered by hair, the ears beside it and, under short or
        // tied hair, the nape.
        outlined(picture, c.x, c.y, r, r, look.skin);
        if (look.hairStyle == Hair::Bald) {
            // The hair runs round the lower half, from right to left under the head, and is closed
            // just above the middle, so the crown stays bare skin.
            std::vector<PointD> fringe = arc(c, r, r, 0.05 * PI, 0.95 * PI);
            fringe.push_back({c.x - r * 0.8, c.y - r * 0.05});
            fringe.push_back({c.x + r * 0.8, c.y - r * 0.05});
            fillPolygon(picture, fringe, look.hair);
        } else {
            const bool falls = look.hairStyle == Hair::Long || look.hairStyle == Hair::Bob;
            hairBehind(picture, look, c, r);
            // This disc is slightly larger than the head and covers the skin entirely. The styles
            // below then uncover what should show: the nape under short or tied hair, or nearly
            // the whole head for a tuft.
            outlined(picture, c.x, c.y - r * 0.02, r * 1.02, r * 1.0, look.hair);
            if (!falls && look.hairStyle != Hair::Tuft)
                ellipse(picture, c.x, c.y + r * 0.78, r * 0.42, r * 0.22, look.skin);
            if (look.hairStyle == Hair::Tuft) ellipse(picture, c.x, c.y, r * 0.9, r * 0.9, look.skin);
            if (look.hairStyle == Hair::Ponytail)
                outlined(picture, c.x, c.y + r * 0.85, r * 0.3, r * 0.6, look.hair);
            ellipse(picture, c.x - r * 0.35, c.y - r * 0.55, r * 0.28, r * 0.12, IsoCanvas::mix(look.hair, WHITE, 0.3));
        }
        hat(picture, look, c, r, true);
        return;
    }
    // The order from here on is the depth of the head: hair behind, ears, skin, face, front hair,
    // strands at the sides, ornaments and finally the hat. The ears come before the skin so that
    // the head covers their inner halves.
    hairBehind(picture, look, c, r);
    for (const double side : {-1.0, 1.0}) outlined(picture, c.x + side * r * 0.95, c.y + r * 0.12, r * 0.2, r * 0.25, look.skin);
    outlined(picture, c.x, c.y, r, r, look.skin);
    humanFace(picture, look, c, r, mood, laughing, blinking);
    hairInFront(picture, look, c, r);
    // Long and bobbed hair frames the face down the sides.
    if (look.hairStyle == Hair::Long || look.hairStyle == Hair::Bob)
        for (const double side : {-1.0, 1.0})
            ellipse(picture, c.x + side * r * 0.9, c.y + r * (look.hairStyle == Hair::Long ? 0.45 : 0.25), r * 0.2,
                    r * (look.hairStyle == Hair::Long ? 0.75 : 0.5), look.hair);
    // The front hair has just covered what humanFace painted there, so these two ornaments are
    // laid on again, before the hat.
    if (look.extra == Extra::Bow || look.extra == Extra::Flower) headExtra(picture, look, c, r);
    hat(picture, look, c, r, false);
}

// ---- Bodies ----

struct Arm {
    // Points in the picture's pixels; drawArm joins them with two straight strokes and puts the
    // hand at the last.
    PointD shoulder, elbow, hand;
};

// Where a pose puts each arm; side -1 is the figure's right, on the left of the picture.
Arm armOf(Pose pose, double side, PointD hips, double width, double height, double top) {
    const PointD shoulder{hips.x + side * width * 0.45, top + std::max(3.0, height * 0.14)};
    // For a straight arm the elbow is the midpoint between shoulder and hand, so both strokes lie
    // on one line.
    auto straight = [&](PointD hand) { return Arm{shoulder, {(shoulder.x + hand.x) / 2, (shoulder.y + hand.y) / 2}, hand}; };
    // When stepping, the hands move in opposite directions by 5 pixels, whatever the figure's
    // size. In StepLeft the hand on the left of the picture ends 7 above the hips and the other 3
    // below them.
    const double swing = pose == Pose::StepLeft ? side * 5 : pose == Pose::StepRight ? -side * 5 : 0;
    switch (pose) {
        // The reach used here for laughing, cheering and pointing, in torso widths, is what
        // widthOf makes room for; a longer arm needs a larger factor there too.
        case Pose::Laugh: return straight({hips.x + side * width * 0.95, top - height * 0.55});
        case Pose::Cheer: return straight({hips.x + side * width * 1.0, top - height * 0.85});
        case Pose::Talk:
            // The forearm is raised from a low elbow, bringing the hand up to shoulder height. The
            // arm on the other side leaves the switch and hangs down as when standing; Point works
            // the same way.
            if (side > 0) return {shoulder, {hips.x + width * 0.85, top + height * 0.6}, {hips.x + width * 0.9, top + height * 0.02}};
            break;
        case Pose::Point:
            if (side > 0) return straight({hips.x + width * 1.5, top + height * 0.12});
            break;
        default: break;
    }
    return straight({hips.x + side * width * 0.62 + swing * 0.3, hips.y - 2 + swing});
}

void drawArm(BitmapData& picture, const Look& look, const Arm& arm, double thickness, std::uint32_t sleeve, bool pointing) {
    // Both dark strokes are painted before either sleeve stroke. Finishing the upper arm first
    // would let the forearm's dark edge cut across the elbow.
    stroke(picture, arm.shoulder, arm.elbow, thickness + 2, IsoCanvas::shade(sleeve, 0.7));
    stroke(picture, arm.elbow, arm.hand, thickness + 2, IsoCanvas::shade(sleeve, 0.7));
    stroke(picture, arm.shoulder, arm.elbow, thickness, sleeve);
    stroke(picture, arm.elbow, arm.hand, thickness, sleeve);
    const double hand = std::max(2.5, thickness * 0.55);
    outlined(picture, arm.hand.x, arm.hand.y, hand, hand, look.skin);
    if (pointing) stroke(picture, arm.hand, {arm.hand.x + hand * 2, arm.hand.y - hand * 0.2}, hand * 0.6, look.skin);
}

// Paints from back to front: a backpack seen from the front, the arms, the trunk, then the garment
// and what hangs over it. The hips are the bottom middle of the trunk, and height runs up to the
// shoulders.
void drawTorso(BitmapData& picture, const Look& look, PointD hips, double width, double height, bool back, Pose pose) {
    const double top = hips.y - height;
    const bool coat = look.garment == Garment::Coat;
    // From the front only the edges of the backpack show, 4 pixels to each side; the trunk painted
    // later covers the rest.
    if (look.backpack && !back)
        picture.fillRect({int(hips.x - width * 0.5 - 4), int(top + 2), int(width + 8), int(height * 0.9)}, 0xFF8A5A2E);
    // A coat has sleeves in its own colour, while under a waistcoat or overalls the sleeves are
    // the shirt's.
    const std::uint32_t sleeve = IsoCanvas::shade(coat ? look.accent : look.shirt, 0.9);
    const double armWidth = std::max(4.0, width * 0.22);
    for (const double side : {-1.0, 1.0}) {
        const Arm arm = armOf(pose, side, hips, width, height, top);
        drawArm(picture, look, arm, armWidth, sleeve, pose == Pose::Point && side > 0);
    }
    const std::vector<PointD> body = {{hips.x - width * 0.5, top}, {hips.x + width * 0.5, top},
                                      {hips.x + width * 0.55, hips.y}, {hips.x - width * 0.55, hips.y}};
    // A waistcoat covers the back as a coat does.
    const std::uint32_t cloth = coat || (back && look.garment == Garment::Vest) ? look.accent : look.shirt;
    fillPolygon(picture, body, IsoCanvas::shade(cloth, 0.7));
    // Inset by one pixel at the top and sides but not at the hips, so no dark line separates the
    // trunk from what is below.
    fillPolygon(picture, {{body[0].x + 1, top + 1}, {body[1].x - 1, top + 1}, {body[2].x - 1, hips.y}, {body[3].x + 1, hips.y}}, cloth);
    const double t = std::max(1.0, width * 0.05);
    // The back view ends in this branch: besides the cloth it has just a backpack or the straps of
    // overalls, and collars, buttons, aprons, cameras and bags are left to the front.
    if (back) {
        if (look.backpack)
            picture.fillRect({int(hips.x - width * 0.45), int(top + 3), int(width * 0.9), int(height * 0.85)}, 0xFF8A5A2E);
        if (look.garment == Garment::Overalls)
            for (const double side : {-1.0, 1.0})
                stroke(picture, {hips.x + side * width * 0.3, top}, {hips.x, hips.y - height * 0.35}, t * 1.6, look.accent);
        return;
    }
    switch (look.garment) {
        case Garment::Overalls:
            // The bib starts at 38 percent of the torso and ends at 102 percent, slightly over the
            // legs painted earlier. Both villagers in overalls have the same accent and trouser
            // colour, so bib and legs look like one garment.
            picture.fillRect({int(hips.x - width * 0.32), int(top + height * 0.38), int(width * 0.64), int(height * 0.64)}, look.accent);
            for (const double side : {-1.0, 1.0}) {
                stroke(picture, {hips.x + side * width * 0.3, top + height * 0.4}, {hips.x + side * width * 0.34, top}, t * 1.6, look.accent);
                ellipse(picture, hips.x + side * width * 0.25, top + height * 0.45, t, t, 0xFFFFD54F);
            }
            break;
        case Garment::Vest:
            // Two panels leave a strip of shirt in the middle, 0.24 of the width at the shoulders
            // and 0.1 at the hips.
            for (const double side : {-1.0, 1.0})
                fillPolygon(picture, {{hips.x + side * width * 0.5, top + 1}, {hips.x + side * width * 0.12, top + 1},
                                      {hips.x + side * width * 0.05, hips.y}, {hips.x + side * width * 0.55, hips.y}},
                            look.accent);
            break;
        case Garment::Coat:
            // The shirt shows at the neck; a chef's coat is white with two rows of buttons.
            fillPolygon(picture, {{hips.x - width * 0.18, top + 1}, {hips.x + width * 0.18, top + 1}, {hips.x, top + height * 0.4}}, look.shirt);
            for (int i = 0; i < 3; ++i) {
                const double y = top + height * (0.5 + 0.17 * i);
                // The hat decides the buttons: a coat under a chef's hat gets two grey rows,
                // another coat a single row in a darker shade of itself. The three heights are 50,
                // 67 and 84 percent of the torso.
                if (look.hat == Hat::Chef) {
                    for (const double side : {-1.0, 1.0}) ellipse(picture, hips.x + side * width * 0.15, y, t, t, 0xFF9E9E9E);
                } else {
                    ellipse(picture, hips.x, y, t, t, IsoCanvas::shade(look.accent, 0.6));
                }
            }
            break;
        case Garment::Onesie:
            ellipse(picture, hips.x, top + 1, width * 0.25, height * 0.12, WHITE);
            break;
        default:
            // A collar.
            fillPolygon(picture, {{hips.x - width * 0.2, top}, {hips.x + width * 0.2, top}, {hips.x, top + height * 0.18}},
                        IsoCanvas::shade(look.shirt, 1.2));
            break;
    }
    // The bib reaches 4 pixels below the hips and so overlaps the lower apron that drawSkirt has
    // already laid over a skirt. Without a skirt the apron ends there.
    if (look.apron && !back)
        fillPolygon(picture, {{hips.x - width * 0.3, top + height * 0.3}, {hips.x + width * 0.3, top + height * 0.3},
                              {hips.x + width * 0.42, hips.y + 4}, {hips.x - width * 0.42, hips.y + 4}},
                    look.accent);
    if (look.extra == Extra::Camera) {
        stroke(picture, {hips.x - width * 0.35, top + 1}, {hips.x, top + height * 0.5}, t, 0xFF2A2A2A);
        stroke(picture, {hips.x + width * 0.35, top + 1}, {hips.x, top + height * 0.5}, t, 0xFF2A2A2A);
        // Covers the point where the two straps meet, since it begins at 45 percent of the torso
        // and they end at 50.
        picture.fillRect({int(hips.x - width * 0.2), int(top + height * 0.45), int(width * 0.4), int(height * 0.25)}, 0xFF2A2A2A);
        ellipse(picture, hips.x, top + height * 0.58, width * 0.09, width * 0.09, 0xFF7FB3D5);
    }
    if (look.extra == Extra::Bag) {
        // The strap crosses the chest from one shoulder to the bag on the other hip. The bag goes
        // over its end, and the darker strip is the flap.
        stroke(picture, {hips.x - width * 0.42, top + 2}, {hips.x + width * 0.45, hips.y - height * 0.15}, t * 1.4, IsoCanvas::shade(look.accent, 0.8));
        picture.fillRect({int(hips.x + width * 0.25), int(hips.y - height * 0.3), int(width * 0.45), int(height * 0.35)}, look.accent);
        picture.fillRect({int(hips.x + width * 0.25), int(hips.y - height * 0.3), int(width * 0.45), std::max(1, int(height * 0.1))},
                         IsoCanvas::shade(look.accent, 0.75));
    }
}

// The point hip is the top middle of the leg, and length is the distance down to the ground.
// Lifting shortens the leg instead of moving it, so it still joins the body at the hip.
void drawLeg(BitmapData& picture, const Look& look, PointD hip, double length, double width, double lift) {
    // The leg ends one row below the top of the shoe, so no gap shows. With length 36 and lift 5
    // it is 28 rows high, and the shoe covers rows 27 to 30, five above the ground.
    const int height = int(length - lift - 3);
    picture.fillRect({int(hip.x - width / 2), int(hip.y), int(width), height}, look.shorts ? look.skin : look.trousers);
    // Shorts are laid over the upper 45 percent of a leg that was filled with skin colour.
    if (look.shorts) picture.fillRect({int(hip.x - width / 2), int(hip.y), int(width), int(height * 0.45)}, look.trousers);
    picture.fillRect({int(hip.x - width / 2 - 1), int(hip.y + length - lift - 4), int(width + 3), 4}, SHOE);
}

// A skirt from the hips over the thighs.
void drawSkirt(BitmapData& picture, const Look& look, PointD hips, double width, double legs, bool back) {
    // A head share above 0.2, a child's, gives a shorter skirt. For a grown-up with legs of 34 the
    // hem is 18.7 below the hips.
    const double hem = hips.y + legs * (look.headShare > 0.2 ? 0.45 : 0.55);
    const std::vector<PointD> skirt = {{hips.x - width * 0.55, hips.y - 2}, {hips.x + width * 0.55, hips.y - 2},
                                       {hips.x + width * 0.75, hem}, {hips.x - width * 0.75, hem}};
    fillPolygon(picture, skirt, IsoCanvas::shade(look.trousers, 0.7));
    fillPolygon(picture, {{skirt[0].x + 1, skirt[0].y}, {skirt[1].x - 1, skirt[1].y}, {skirt[2].x - 1, hem - 1}, {skirt[3].x + 1, hem - 1}},
                look.trousers);
    // Carries the apron on from the hips and stops two rows above the hem, leaving an edge of
    // skirt below it.
    if (look.apron && !back)
        fillPolygon(picture, {{hips.x - width * 0.42, hips.y}, {hips.x + width * 0.42, hips.y}, {hips.x + width * 0.5, hem - 2},
                              {hips.x - width * 0.5, hem - 2}},
                    look.accent);
}

// Legs and torso with the feet on the bottom row at cx; returns where the head's centre goes.
PointD drawBody(BitmapData& picture, const Look& look, Pose pose, bool back, double cx) {
    const Proportions p(look);
    const double feet = picture.height() - 1.0;
    const double width = look.height * 0.3;
    // Sitting lowers the hips by 60 percent of the leg length. Torso and head are measured from
    // the hips, so they come down too.
    const double sitDrop = pose == Pose::Sit ? p.legs * 0.6 : 0;
    const PointD hips{cx, feet - p.legs + sitDrop};
    IsoCanvas iso(picture, {0, 0});
    // A see-through black ellipse as the shadow on the ground, painted first so that the figure
    // stands on it.
    iso.ball({cx, feet - 2}, width * 0.7, std::max(3.0, width * 0.1), 0x40000000);
    if (pose == Pose::Sit) {
        // Sitting on the ground, knees up in front.
        for (const double side : {-1.0, 1.0})
            stroke(picture, {cx + side * width * 0.22, hips.y - 2}, {cx + side * width * 0.3, feet - 4}, width * 0.3, look.trousers);
        for (const double side : {-1.0, 1.0}) picture.fillRect({int(cx + side * width * 0.3 - 4), int(feet - 5), 8, 4}, SHOE);
    } else {
        // The legs start 2 pixels above the hips and are 2 longer, so they still end at the feet
        // while the torso covers where they begin. A step lifts one of them by 5 pixels.
        drawLeg(picture, look, {cx - width * 0.22, hips.y - 2}, p.legs + 2, width * 0.3, pose == Pose::StepLeft ? 5 : 0);
        drawLeg(picture, look, {cx + width * 0.22, hips.y - 2}, p.legs + 2, width * 0.3, pose == Pose::StepRight ? 5 : 0);
    }
    // Over the legs but under the torso, which hides the waistband. A sitting figure gets none,
    // since its knees point forward.
    if (look.skirt && pose != Pose::Sit) drawSkirt(picture, look, hips, width, p.legs, back);
    drawTorso(picture, look, hips, width, p.torso, back, pose);
    // The head rises by one pixel during a step, which makes the walk bounce.
    const double bob = pose == Pose::StepLeft || pose == Pose::StepRight ? 1 : 0;
    // The centre is 0.9 of a radius above the shoulders, so the chin overlaps the torso by a tenth
    // of a radius and no neck is needed.
    return {cx, hips.y - p.torso - p.head * 0.9 - bob};
}

}  // namespace

// Three sources in turn: an id found in VILLAGERS settles the look and shownName plays no part.
// For any other name the hash chooses colours and perhaps long hair, and then words in shownName
// override those choices.
FigurePainter::Look FigurePainter::villagerLook(const std::string& assetName, const std::string& shownName, int height) {
    Look look;
    // The limits keep the proportions drawable: heights below 40 or above 320 are pulled to the
    // nearest limit.
    look.height = std::clamp(height, 40, 320);
    const auto known = VILLAGERS.find(villagerIdOf(assetName));
    if (known != VILLAGERS.end()) {
        const VillagerStyle& s = known->second;
        look.headShare = s.headShare;
        look.hairStyle = s.hair;
        look.hair = s.hairColour;
        look.hat = s.hat;
        look.hatColour = s.hatColour;
        look.garment = s.garment;
        look.shirt = s.shirt;
        look.trousers = s.trousers;
        look.accent = s.accent ? s.accent : WHITE;
        look.extra = s.extra;
        look.glasses = s.glasses;
        look.moustache = s.moustache;
        look.beard = s.beard;
        look.skirt = s.skirt;
        look.apron = s.apron;
        look.shorts = s.shorts;
        look.backpack = s.backpack;
        return look;
    }
    const std::uint32_t hash = hashOf(assetName);
    // Each choice reads the hash from a different bit onwards, so that hair, shirt and trousers
    // vary separately between names.
    look.hair = HAIRS[hash % 5];
    look.shirt = SHIRTS[(hash >> 4) % 7];
    look.trousers = TROUSERS[(hash >> 8) % 4];
    if ((hash >> 12) % 3 == 0) look.hairStyle = Hair::Long;
    // Looks for the Korean words for grandmother, village head and teacher. The three rules are
    // tested one by one, so a name can match several: a grandmother gets grey and long hair, a
    // village head grey hair and a straw hat.
    if (contains(shownName, "할머니") || contains(shownName, "이장") || contains(shownName, "선생님")) look.hair = GREY_HAIR;
    if (contains(shownName, "할머니") || contains(shownName, "엄마")) look.hairStyle = Hair::Long;
    if (contains(shownName, "아빠") || contains(shownName, "이장")) look.hat = Hat::Straw;
    return look;
}

FigurePainter::Look FigurePainter::guestLook(const std::string& assetName) {
    // Guests are drawn at 1.3 times their art (the bear and the cat at 1.5), the salesman at 1.4.
    Look look = villagerLook(assetName, "", 85);
    // The leading "s_" is dropped so that both forms of a name match the same lines below.
    const std::string stem = assetName.rfind("s_", 0) == 0 ? assetName.substr(2) : assetName;
    // These lines change just the fields they name, and the rest stays as the hash chose. A stem
    // without a line keeps its hashed look at height 85. Heights set here bypass the limits in
    // villagerLook, though all of them lie within.
    if (stem == "guest_1") { look.height = 62; look.headShare = 0.2; look.hairStyle = Hair::Spiky; look.shorts = true; }
    if (stem == "guest_2") { look.hairStyle = Hair::Long; look.hair = 0xFF6B4226; look.shirt = 0xFF3FB5B0; }
    // Trousers in the fur's colour make the legs look like the bear's own.
    if (stem == "guest_3") { look.face = Face::Bear; look.hair = 0xFF8A5A32; look.shirt = 0xFFE8594F; look.trousers = 0xFF8A5A32; look.height = 75; }
    if (stem == "guest_4") { look.hat = Hat::Chef; look.shirt = 0xFFF4F4F4; look.garment = Garment::Coat; look.accent = 0xFFF4F4F4; }
    if (stem == "guest_5") { look.hat = Hat::Cap; look.hatColour = 0xFFE8772E; look.backpack = true; }
    if (stem == "guest_6") { look.face = Face::Cat; look.hair = 0xFFF0A04B; look.height = 65; }
    if (stem == "guest_7") { look.garment = Garment::Coat; look.accent = 0xFF2E3A4E; look.shirt = 0xFFF4F4F4; look.trousers = 0xFF2E3A4E; look.hairStyle = Hair::SidePart; }
    if (stem == "guest_8") { look.shirt = 0xFF8E2A3A; look.hair = 0xFF1E1E24; look.hairStyle = Hair::SidePart; look.moustache = true; look.garment = Garment::Vest; look.accent = 0xFF2E2E2E; }
    if (stem == "guest_13") { look.hat = Hat::Straw; look.backpack = true; look.shirt = 0xFF6B8E3A; look.height = 95; look.beard = true; look.hair = 0xFF4A3424; }
    return look;
}

FigurePainter::Look FigurePainter::customerLook(const std::string& assetName) {
    Look look = villagerLook(assetName, "", 120);
    // Takes what follows the last underscore. Without one, rfind gives npos, and adding 1 wraps to
    // 0, so the whole name is compared. An id other than 1 to 6 keeps the hashed look.
    const std::string id = assetName.substr(assetName.rfind('_') + 1);
    if (id == "1") { look.hat = Hat::Kerchief; look.hatColour = 0xFFD9473C; look.shirt = 0xFFF4F4F4; look.apron = true; look.accent = 0xFF8E2A3A; look.moustache = true; }
    if (id == "2") { look.hat = Hat::Cap; look.hatColour = 0xFF43A047; look.garment = Garment::Vest; look.accent = 0xFF43A047; look.shirt = 0xFFF4F4F4; look.hairStyle = Hair::Short; }
    if (id == "3") { look.hat = Hat::Kerchief; look.hatColour = 0xFFF4F4F4; look.shirt = 0xFFF4F4F4; look.apron = true; look.accent = 0xFFF8BBD0; look.glasses = true; look.hairStyle = Hair::Bob; }
    if (id == "4") { look.hairStyle = Hair::Curly; look.hair = 0xFF6B4226; look.hat = Hat::None; look.garment = Garment::Vest; look.accent = 0xFFE8594F; look.shirt = 0xFF9B6BCF; look.extra = Extra::Bag; }
    if (id == "5") { look.hat = Hat::Chef; look.garment = Garment::Coat; look.accent = 0xFFF4F4F4; look.shirt = 0xFF2E2E2E; look.moustache = true; look.hairStyle = Hair::Short; }
    if (id == "6") { look.hat = Hat::PostCap; look.hatColour = 0xFF2C3E66; look.garment = Garment::Coat; look.accent = 0xFF2C3E66; look.shirt = 0xFF9CCFEA; look.hairStyle = Hair::SidePart; }
    return look;
}

int FigurePainter::widthOf(const Look& look, Pose pose) {
    const int base = widthOf(look);
    // The factor 0.3 is the torso width drawBody uses, multiplied by the pose's reach, with 0.06
    // of the height added for the hand. Doubling keeps the figure centred though pointing uses one
    // side only. A pointing figure of height 100 needs 51 * 2 + 8 = 110 pixels.
    const int arms = int(look.height * 0.3 * (pose == Pose::Point ? 1.5 : pose == Pose::Cheer ? 1.05 : 0.95) + look.height * 0.06) * 2 + 8;
    return std::max(base, arms);
}

int FigurePainter::heightOf(const Look& look) {
    const double r = headRadius(look);
    // Room above the head in radii: most for a chef's hat, a medium amount for other hats, spikes
    // or a bun, and next to none otherwise. A height of 100 with a head radius of 17 under a
    // chef's hat gives 100 + 8 + 22 = 130.
    const double hat = look.hat == Hat::Chef ? 1.25 : look.hat == Hat::None && look.hairStyle != Hair::Spiky && look.hairStyle != Hair::Bun ? 0.1 : 0.7;
    return look.height + 8 + int(std::ceil(r * hat));
}

// The picture should be at least as large as widthOf and heightOf say. The feet stand on its
// bottom row and the middle of its width is the figure's axis, so spare height ends up above the
// head.
void FigurePainter::figure(BitmapData& picture, const Look& look, Pose pose, bool back) {
    const PointD headCentre = drawBody(picture, look, pose, back, picture.width() / 2.0);
    // Laughing and cheering differ in the arms alone; the face is the same for both, with closed
    // eyes and an open mouth.
    const bool laughing = pose == Pose::Laugh || pose == Pose::Cheer;
    drawHead(picture, look, headCentre, Proportions(look).head, back, laughing ? Mood::Pleased : Mood::Plain, laughing,
             pose == Pose::Blink);
}

// Distance from the feet up to the shoulders, for placing a separately drawn head on a body. For
// height 100 and a head share of 0.17 it is 34 + 32 = 66. The lower hips of a sitting figure are
// not counted.
double FigurePainter::shouldersAbove(const Look& look) {
    const Proportions p(look);
    return p.legs + p.torso;
}

// The head position that drawBody returns is dropped, which leaves a body without a head.
void FigurePainter::body(BitmapData& picture, const Look& look) { drawBody(picture, look, Pose::Stand, false, picture.width() / 2.0); }

void FigurePainter::bodyInPose(BitmapData& picture, const Look& look, Pose pose) {
    drawBody(picture, look, pose, false, picture.width() / 2.0);
}

void FigurePainter::head(BitmapData& picture, const Look& look, bool back, Mood mood) {
    // Room for a chef's hat above and a straw brim either side.
    const double r = std::min(picture.width() / 3.1, picture.height() / 3.2);
    // The head is sized by the picture here, not by the look's height, and its chin rests one
    // pixel above the bottom edge.
    drawHead(picture, look, {picture.width() / 2.0, picture.height() - r - 1}, r, back, mood, false, false);
}

// The size and anchor for headInBox: the last two values are the middle and the chin, where the
// head meets a body. With a radius of 10 and long hair this gives width 33, chin at 34 and height
// 44, the hair taking 8 rows below the chin.
FigurePainter::HeadBox FigurePainter::headBoxOf(const Look& look) {
    const double r = headRadius(look);
    const double below = look.hairStyle == Hair::Long ? 0.8 * r : look.hairStyle == Hair::Pigtails ? 0.3 * r : 0;
    const double chin = 3.3 * r + 1;
    const int width = int(std::ceil(3.1 * r)) + 2;
    return {width, int(std::ceil(chin + below)) + 2, width / 2.0, chin};
}

void FigurePainter::headInBox(BitmapData& picture, const Look& look, Mood mood, bool laughing) {
    const double r = headRadius(look);
    // The centre has to stay one radius above the chin that headBoxOf reports, which is 3.3 * r +
    // 1. A change to one of the two numbers needs the same change to the other.
    drawHead(picture, look, {picture.width() / 2.0, 2.3 * r + 1}, r, false, mood, laughing, false);
}

void FigurePainter::portrait(BitmapData& picture, const Look& look, Mood mood, bool laughing) {
    // The radius follows the shorter side. In a square of 100 it is 38 with the centre at 58, so
    // the chin ends at 96 and the larger space is left above for the hair.
    const double r = std::min(picture.width(), picture.height()) * 0.38;
    drawHead(picture, look, {picture.width() / 2.0, picture.height() * 0.58}, r, false, mood, laughing, false);
}

void FigurePainter::bust(BitmapData& picture, const Look& look, int bottom) {
    // Whichever is tighter, the width or the rows above bottom, limits the head. With bottom at
    // 102 and enough width the radius is 30, the shoulders are at 69 and the head's centre is at
    // 43.5.
    const double r = std::min(picture.width() * 0.24, bottom / 3.4);
    const double cx = picture.width() / 2.0;
    const double shoulders = bottom - r * 1.1;
    // The torso of a figure whose shoulders fit the head, cut at the bottom row.
    drawTorso(picture, look, {cx, shoulders + r * 2.0}, r * 2.3, r * 2.0, false, Pose::Stand);
    // Clears what the torso painted from the bottom row down, as its hips lie 0.9 of a radius
    // below that row. The head follows afterwards and ends above the cut.
    picture.fillRect({0, bottom, picture.width(), picture.height() - bottom}, 0);
    drawHead(picture, look, {cx, shoulders - r * 0.85}, r, false, Mood::Pleased, false, false);
}

void FigurePainter::torso(BitmapData& picture, const Look& look, bool back) {
    // The hips are kept some rows above the lower edge because an apron hangs below them. The
    // width is the same 0.3 of the height that drawBody uses, so the piece matches a complete
    // figure.
    drawTorso(picture, look, {picture.width() / 2.0, double(picture.height() - TORSO_BELOW_HIPS)}, look.height * 0.3,
              Proportions(look).torso, back, Pose::Stand);
}

void FigurePainter::leg(BitmapData& picture, const Look& look) {
    // The hip is at the top edge and the sole at the bottom one. The leg is 2 pixels narrower than
    // the picture because the shoe sticks out beyond it.
    drawLeg(picture, look, {picture.width() / 2.0, 0}, picture.height(), picture.width() - 2.0, 0);
}

}  // namespace orvo::assets
