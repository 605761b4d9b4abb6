/*
 * Draws farm animals and pets in side view as separate body, head and leg pictures, working from
 * one set of measures and colours per species. A Species comes from speciesOf and is handed to the
 * drawing functions, which keep nothing between calls. Body and leg fill whatever size of picture
 * they get, while the head is laid out from the species' own measures. The neck and shoulder
 * functions tell an armature where to join head and body, so they must agree with what is drawn.
 * Later shapes cover earlier ones, so the order of drawing decides what lies in front.
 */
#include "CreaturePainter.h"

#include <cmath>
#include <map>

#include "IsoCanvas.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Head = CreaturePainter::Head;
using Species = CreaturePainter::Species;

constexpr std::uint32_t EYE = 0xFF1E1E1E;
// Also the leg colour of both birds in the table below.
constexpr std::uint32_t BEAK = 0xFFF2A12B;
constexpr std::uint32_t COMB = 0xFFE0302A;
constexpr std::uint32_t PINK = 0xFFF4A6B4;

// Fills the fields by position, so the order must stay that of Species; several neighbours are
// plain ints, and a swap among them would still compile.
Species species(Head head, int w, int h, int legHeight, int legs, std::uint32_t coat, std::uint32_t patch,
                std::uint32_t leg) {
    return {head, w, h, legHeight, legs, coat, patch, leg};
}

// Keys are names without an upgrade suffix. Head size is not listed because it follows from the
// body height: a cow 40 high gets a head of 46, so changing that height also resizes its head and
// neck and moves its shoulder.
const std::map<std::string, Species> SPECIES = {
    {"animal_chicken", species(Head::Bird, 34, 26, 10, 2, 0xFFFFFFFF, 0, BEAK)},
    {"animal_duck", species(Head::Duck, 36, 24, 8, 2, 0xFFFFF6D8, 0, BEAK)},
    {"animal_cow", species(Head::Cow, 72, 40, 22, 4, 0xFFFFFFFF, 0xFF2E2E2E, 0xFFF4F4F4)},
    {"animal_pig", species(Head::Pig, 60, 36, 14, 4, 0xFFF7B6C2, 0, 0xFFEFA3B1)},
    {"animal_sheep", species(Head::Sheep, 60, 38, 16, 4, 0xFFF8F6EE, 0, 0xFF333333)},
    {"animal_goat", species(Head::Goat, 56, 32, 20, 4, 0xFFE6DCCB, 0xFFB89B74, 0xFFCDBFA8)},
    {"pet_white_dog", species(Head::Dog, 46, 24, 14, 4, 0xFFFBFBF7, 0xFFD8C6A8, 0xFFF2EFE6)},
    {"pet_brown_dog", species(Head::Dog, 48, 25, 14, 4, 0xFFC8874A, 0xFF7A4A26, 0xFFB87940)},
    {"pet_cat", species(Head::Cat, 44, 22, 13, 4, 0xFFF0A04B, 0xFFC46E22, 0xFFF0A04B)},
    {"pet_rabbit", species(Head::Rabbit, 38, 24, 8, 4, 0xFFF2F0EC, 0xFFF4A6B4, 0xFFE6E2DA)},
};

// The position is the eye's centre. The white glint is a single pixel up and left of it, drawn
// last or the dark ellipse would hide it.
void eye(BitmapData& picture, double x, double y, double size) {
    fillEllipse(picture, {int(x - size / 2), int(y - size / 2), int(std::ceil(size)), int(std::ceil(size))}, EYE);
    picture.fillRect({int(x - size / 4), int(y - size / 4), 1, 1}, 0xFFFFFFFF);
}

// Places three spots by fractions of the picture's size. On a 72 by 40 picture the first starts at
// 13, 9 and is 23 wide and 11 high. Nothing clips them to the body, so new fractions must keep
// them inside its outline.
void spots(BitmapData& picture, const Species& s) {
    const int w = picture.width();
    const int h = picture.height();
    IsoCanvas iso(picture, {0, 0});
    for (const auto& [x, y, r] : {std::tuple{0.35, 0.4, 0.16}, {0.68, 0.55, 0.2}, {0.55, 0.25, 0.1}})
        fillEllipse(picture, {int(w * (x - r)), int(h * (y - r)), int(w * r * 2), int(h * r * 1.8)}, s.patch);
}

}  // namespace

// Cuts the name at "_up", so "animal_cow_up2" finds the cow; without that suffix the whole name is
// looked up. The fallback takes its colour from the uncut name.
Species CreaturePainter::speciesOf(const std::string& assetName) {
    const std::string stem = assetName.substr(0, assetName.find("_up"));
    if (const auto known = SPECIES.find(stem); known != SPECIES.end()) return known->second;
    return species(Head::Dog, 46, 24, 14, 4, PlaceholderPainter::colorOf(assetName), 0, 0xFF6B4B2A);
}

// The animal faces left, so tails lie at the right edge. Long tails are drawn before the body,
// which then hides where they start.
void CreaturePainter::body(BitmapData& picture, const Species& s) {
    const int w = picture.width();
    const int h = picture.height();
    IsoCanvas iso(picture, {0, 0});
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    switch (s.head) {
        case Head::Bird:
        case Head::Duck:
            // A round body with the tail raised behind (to the right) and a wing on its side.
            fillPolygon(picture, {{cx + w * 0.2, cy}, {w - 1.0, 1.0}, {w - 2.0, cy + h * 0.2}}, IsoCanvas::shade(s.coat, 0.8));
            iso.ball({cx - 2, cy + 2}, w * 0.42, h * 0.44, s.coat);
            iso.ball({cx + 2, cy + 1}, w * 0.22, h * 0.2, IsoCanvas::shade(s.coat, 0.9));
            break;
        case Head::Sheep:
            // Six overlapping balls make the fleece, with no body beneath to fill a gap. Their
            // outer edges reach from 0.05 to 0.98 of the width, and from the top edge to 0.98 of
            // the height.
            for (const auto& [x, y] : {std::pair{0.25, 0.35}, {0.5, 0.3}, {0.75, 0.35}, {0.3, 0.65}, {0.55, 0.68}, {0.78, 0.62}})
                iso.ball({w * x, h * y}, w * 0.2, h * 0.3, s.coat);
            break;
        default: {
            // A long tail needs room at the right, so the body is narrower and sits 2 pixels
            // further left. At a width of 72 it ends near 65.7, and the tail runs on to 70.
            const bool longTail = s.head == Head::Cat || s.head == Head::Cow || s.head == Head::Dog;
            if (longTail) fillStroke(picture, {cx + w * 0.38, cy - h * 0.1}, {w - 2.0, s.head == Head::Cat ? 1.0 : cy + h * 0.3}, 3, IsoCanvas::shade(s.coat, 0.75));
            iso.ball({cx - (longTail ? 2 : 0), cy}, w * (longTail ? 0.44 : 0.48), h * 0.46, s.coat);
            if (s.head == Head::Pig)
                fillStroke(picture, {w - 6.0, cy - 4}, {w - 2.0, cy - 8}, 2, IsoCanvas::shade(s.coat, 0.75));
            if (s.head == Head::Rabbit) iso.ball({w - 6.0, cy - 2}, 5, 5, 0xFFFFFFFF);
            // Other species use their patch colour on the head alone, so having one is not enough
            // to get spots.
            if (s.patch != 0 && (s.head == Head::Cow || s.head == Head::Cat)) spots(picture, s);
            break;
        }
    }
}

// Measured from the head picture's top left corner. A chicken's head is 32 in size and height,
// which puts the pivot at about 23, 25. The head drawing ends its neck on this same point.
PointD CreaturePainter::neckOf(const Species& s) {
    const double size = headSize(s);
    return {size * 0.72, headHeight(s) - size * 0.22};
}

// An offset from the body's centre, negative because the front is to the left and the neck joins
// slightly above the middle. For a cow it is -21.6, -2.
PointD CreaturePainter::shoulderOf(const Species& s) {
    const bool bird = s.legs == 2;
    return {-s.bodyWidth * (bird ? 0.22 : 0.3), -s.bodyHeight * (bird ? 0.12 : 0.05)};
}

double CreaturePainter::neckRadius(const Species& s) { return headSize(s) * 0.32 * (s.legs == 2 ? 0.4 : 0.55); }

// Positions follow the scale, but eye sizes, thin line widths and the hen's beak offsets are plain
// pixels and stay the same at any scale.
void CreaturePainter::head(BitmapData& picture, const Species& s, double scale, bool withNeck) {
    IsoCanvas iso(picture, {0, 0});
    // Ears and horns rise above a head that sits low in a taller picture, which on the map ends just
    // past the neck's end: a touch on the body beside the head falls on the body, not on the head's
    // picture.
    const double size = headSize(s) * scale;
    // The centre is measured up from the bottom of the head's height, so extra height becomes free
    // room above. A rabbit's head has size 30 and height 60, giving a centre at y 44.4 and ear
    // tips near 20.
    const PointD c{size * 0.45, headHeight(s) * scale - size * 0.52};
    const double r = size * 0.32;
    // The neck runs from the head down to the picture's pivot, which the armature sets inside the body,
    // so head and body stay joined however the head swings about it.
    const PointD neck{neckOf(s).x * scale, neckOf(s).y * scale};
    // A sheep's neck matches its dark face, not its wool.
    const std::uint32_t neckColour = s.head == Head::Sheep ? 0xFF333333 : s.coat;
    if (withNeck) {
        // The wider dark stroke goes first and the second is 2 pixels narrower, leaving a rim of
        // one pixel on each side. Both precede the head, which covers their upper end.
        fillStroke(picture, {c.x + r * 0.2, c.y + r * 0.2}, neck, 2 * neckRadius(s) * scale, IsoCanvas::shade(neckColour, 0.8));
        fillStroke(picture, {c.x + r * 0.2, c.y + r * 0.2}, neck, 2 * neckRadius(s) * scale - 2, neckColour);
    }
    switch (s.head) {
        case Head::Bird:
            // The comb comes before the skull, which hides its lower part; the beak and wattle
            // come after and lie on top.
            iso.ball({c.x + 1, c.y - r * 1.05}, r * 0.45, r * 0.35, COMB);
            iso.ball(c, r, r, s.coat);
            fillPolygon(picture, {{c.x - r * 0.8, c.y - 2}, {c.x - r * 1.6, c.y + 1}, {c.x - r * 0.8, c.y + 4}}, BEAK);
            iso.ball({c.x - r * 0.55, c.y + r * 0.8}, r * 0.2, r * 0.3, COMB);
            eye(picture, c.x - r * 0.25, c.y - r * 0.2, 3);
            break;
        case Head::Duck:
            iso.ball(c, r, r, s.coat);
            iso.ball({c.x - r * 1.05, c.y + r * 0.25}, r * 0.65, r * 0.28, BEAK);
            eye(picture, c.x - r * 0.2, c.y - r * 0.25, 3);
            break;
        case Head::Cow:
            // Horns and ear are drawn first so that the skull covers their roots; the patch,
            // muzzle and eye then go over it.
            fillStroke(picture, {c.x - r * 0.3, c.y - r * 0.8}, {c.x - r * 0.6, c.y - r * 1.35}, 3, 0xFFE8DCC0);
            fillStroke(picture, {c.x + r * 0.3, c.y - r * 0.8}, {c.x + r * 0.6, c.y - r * 1.35}, 3, 0xFFE8DCC0);
            iso.ball({c.x + r * 0.9, c.y - r * 0.5}, r * 0.45, r * 0.25, s.coat);
            iso.ball(c, r * 0.95, r, s.coat);
            iso.ball({c.x - r * 0.3, c.y - r * 0.3}, r * 0.35, r * 0.3, s.patch);
            iso.ball({c.x - r * 0.45, c.y + r * 0.6}, r * 0.7, r * 0.45, PINK);
            eye(picture, c.x - r * 0.1, c.y - r * 0.15, 4);
            break;
        case Head::Pig:
            fillPolygon(picture, {{c.x, c.y - r * 0.7}, {c.x + r * 0.8, c.y - r * 1.3}, {c.x + r * 0.7, c.y - r * 0.3}},
                        IsoCanvas::shade(s.coat, 0.85));
            iso.ball(c, r, r * 0.95, s.coat);
            iso.ball({c.x - r * 0.95, c.y + r * 0.2}, r * 0.35, r * 0.42, IsoCanvas::shade(s.coat, 0.85));
            picture.fillRect({int(c.x - r * 1.05), int(c.y + r * 0.1), 2, 3}, 0xFF9E5A66);
            eye(picture, c.x - r * 0.2, c.y - r * 0.25, 3.5);
            break;
        case Head::Sheep:
            iso.ball({c.x + r * 0.3, c.y - r * 0.3}, r * 0.9, r * 0.8, s.coat);
            iso.ball({c.x - r * 0.2, c.y + r * 0.2}, r * 0.6, r * 0.8, 0xFF333333);
            eye(picture, c.x - r * 0.35, c.y + r * 0.05, 3);
            // The eye barely shows on the dark face, so a second white pixel enlarges the glint.
            // At map size it lies at 14, 20, right above the first one at 14, 21.
            picture.fillRect({int(c.x - r * 0.35), int(c.y + r * 0.05 - 1), 1, 1}, 0xFFFFFFFF);
            break;
        case Head::Goat:
            fillStroke(picture, {c.x + r * 0.1, c.y - r * 0.7}, {c.x + r * 0.8, c.y - r * 1.4}, 3, 0xFF8A7A62);
            iso.ball(c, r * 0.85, r, s.coat);
            fillPolygon(picture, {{c.x - r * 0.6, c.y + r * 0.7}, {c.x - r * 0.2, c.y + r * 0.8}, {c.x - r * 0.5, c.y + r * 1.5}},
                        s.patch);
            iso.ball({c.x + r * 0.7, c.y - r * 0.3}, r * 0.45, r * 0.2, s.patch);
            eye(picture, c.x - r * 0.2, c.y - r * 0.2, 3.5);
            break;
        case Head::Dog:
            iso.ball(c, r, r * 0.95, s.coat);
            iso.ball({c.x - r * 0.85, c.y + r * 0.3}, r * 0.5, r * 0.38, s.coat);
            iso.ball({c.x - r * 1.25, c.y + r * 0.15}, r * 0.18, r * 0.16, EYE);
            // Unlike most ears here, the dog's is drawn after the skull, because it hangs down
            // over the side of the head.
            fillEllipse(picture, {int(c.x + r * 0.05), int(c.y - r * 0.7), int(r * 0.7), int(r * 1.4)}, s.patch);
            eye(picture, c.x - r * 0.35, c.y - r * 0.25, 3.5);
            break;
        case Head::Cat:
            fillPolygon(picture, {{c.x - r * 0.8, c.y - r * 0.4}, {c.x - r * 0.6, c.y - r * 1.45}, {c.x - r * 0.05, c.y - r * 0.75}}, s.coat);
            fillPolygon(picture, {{c.x + r * 0.1, c.y - r * 0.8}, {c.x + r * 0.6, c.y - r * 1.45}, {c.x + r * 0.85, c.y - r * 0.4}},
                        IsoCanvas::shade(s.coat, 0.85));
            iso.ball(c, r, r * 0.9, s.coat);
            for (const double dy : {0.1, 0.3}) fillStroke(picture, {c.x - r * 0.5, c.y + r * dy}, {c.x - r * 1.4, c.y + r * (dy - 0.1)}, 1, EYE);
            iso.ball({c.x - r * 0.75, c.y + r * 0.1}, r * 0.14, r * 0.12, PINK);
            eye(picture, c.x - r * 0.35, c.y - r * 0.2, 3.5);
            break;
        case Head::Rabbit:
            // The ears reach down past the top of the skull, which is drawn later and hides their
            // ends. The narrow patch-coloured ellipse is centred on the first ear as its inside.
            fillEllipse(picture, {int(c.x - r * 0.1), int(c.y - r * 2.5), int(r * 0.55), int(r * 2.1)}, s.coat);
            fillEllipse(picture, {int(c.x + r * 0.3), int(c.y - r * 2.3), int(r * 0.55), int(r * 2.0)}, IsoCanvas::shade(s.coat, 0.9));
            fillEllipse(picture, {int(c.x + r * 0.02), int(c.y - r * 2.2), int(r * 0.3), int(r * 1.5)}, s.patch);
            iso.ball(c, r, r * 0.9, s.coat);
            iso.ball({c.x - r * 0.85, c.y + r * 0.15}, r * 0.16, r * 0.14, PINK);
            eye(picture, c.x - r * 0.35, c.y - r * 0.2, 3.5);
            break;
    }
}

// The leg hangs from the picture's top edge and takes its length from the picture, not from the
// species' leg height.
void CreaturePainter::leg(BitmapData& picture, const Species& s) {
    const int w = picture.width();
    const int h = picture.height();
    const bool bird = s.head == Head::Bird || s.head == Head::Duck;
    if (bird) {
        picture.fillRect({w / 2 - 1, 0, 2, h - 2}, s.leg);
        // The foot points left, the way the bird faces. Its toe lies 5 pixels left of the middle,
        // so a picture narrower than 10 would cut it off.
        fillPolygon(picture, {{w / 2.0 - 5, double(h)}, {w / 2.0 + 2, double(h - 3)}, {w / 2.0 + 2, double(h)}}, s.leg);
        return;
    }
    picture.fillRect({0, 0, w, h}, IsoCanvas::shade(s.leg, 0.7));
    // The darker fill beneath stays visible as an edge at the sides but not at the top, where the
    // leg meets the body.
    picture.fillRect({1, 0, w - 2, h - 1}, s.leg);
    // The hoof takes the bottom four rows, 18 to 21 in a picture 22 high, and covers the lower
    // edge left by the fills above.
    picture.fillRect({0, h - 4, w, 4}, s.head == Head::Sheep ? 0xFF222222 : IsoCanvas::shade(s.leg, 0.45));
}

}  // namespace orvo::assets
