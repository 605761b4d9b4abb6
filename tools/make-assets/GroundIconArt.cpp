// Drawn icons of the fruit trees, the paths, the fences, the flowers, what litters the ground and the
// treasure chests, which the build shop, the clearing and the rewards show.
#include <cmath>
#include <string>
#include <utility>

#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

// Paints small icons of ground objects from fixed coordinates and hands each one to the catalogue
// under the icon atlas. A painter wraps the bitmap it is given in an IconPainter and lays flat
// shapes from back to front, so the order of calls decides what hides what. Shading comes from the
// same layering: a darker shape goes down first and a smaller, lighter one on top leaves a rim.
// Objects that come in variants share one painter, and collectGroundIcons binds the colour, kind
// or scale to it in a lambda.
constexpr double MID = IconPainter::MID;

// A fruit tree: a brown trunk, a round green crown and its fruit hanging in it.
void fruitTree(BitmapData& picture, std::uint32_t fruit) {
    IconPainter pen(picture);
    pen.box(34, 44, 12, 32, 3, 0xFF795548);
    // All the dark circles go down before the light ones; paired up circle by circle, dark arcs
    // would cut across the crown. The light set is 2 smaller in radius and 2 higher, so the tops
    // meet (22 - 18 = 20 - 16 = 4) and the shadow shows mostly below: 58 against 54.
    for (const auto& part : {PointD{26, 34}, PointD{54, 34}, PointD{MID, 22}, PointD{MID, 40}})
        pen.brush().circle(part.x, part.y, 18, 0xFF2E7D32);
    for (const auto& part : {PointD{26, 32}, PointD{54, 32}, PointD{MID, 20}, PointD{MID, 38}})
        pen.brush().circle(part.x, part.y, 16, 0xFF43A047);
    for (const auto& spot : {PointD{24, 36}, PointD{MID, 16}, PointD{56, 30}, PointD{44, 44}, PointD{32, 24}}) {
        pen.brush().circle(spot.x, spot.y, 5.5, fruit);
        pen.shine(spot.x - 2, spot.y - 2, 1.5, 1);
    }
}

// A square of path seen from above a corner, with its surface drawn by pattern.
enum class Surface { Grass, Stone, Brick, Plank };

void path(BitmapData& picture, Surface surface) {
    IconPainter pen(picture);
    // Indexed by the enum's value, so the order here must follow the order of Surface.
    const std::uint32_t colours[] = {0xFF7CB342, 0xFFB0BEC5, 0xFFC0603A, 0xFFB9874F};
    const std::uint32_t base = colours[static_cast<int>(surface)];
    pen.brush().polygon({{4, 40}, {MID, 62}, {76, 40}, {MID, 18}}, base);
    // The two side faces hang 8 pixels below the front edges of the diamond (62 to 70) and give
    // the tile its thickness; the right one is darker, as if lit from the left.
    pen.brush().polygon({{4, 40}, {MID, 62}, {MID, 70}, {4, 48}}, ArtBrush::mix(base, 0xFF000000, 0.2));
    pen.brush().polygon({{MID, 62}, {76, 40}, {76, 48}, {MID, 70}}, ArtBrush::mix(base, 0xFF000000, 0.35));
    const std::uint32_t line = ArtBrush::mix(base, 0xFF000000, 0.3);
    switch (surface) {
        case Surface::Grass:
            for (const auto& tuft : {PointD{26, 38}, PointD{44, 30}, PointD{52, 46}, PointD{34, 50}})
                for (double lean : {-3.0, 0.0, 3.0}) pen.brush().stroke(tuft, {tuft.x + lean, tuft.y - 6}, 1.5, 0xFF33691E);
            break;
        case Surface::Stone:
            for (const auto& stone : {PointD{26, 40}, PointD{40, 32}, PointD{54, 40}, PointD{40, 50}})
                pen.brush().ellipse(stone.x, stone.y, 8, 4.5, 0xFF78909C);
            break;
        // Brick and plank share the rows. Here t is the fraction of the way up the tile's slanted
        // edge, 36 across and 22 up: t = 0.5 starts at (22, 29). Steps of 0.25 are exact in
        // binary, so the loop draws three rows and stops cleanly at 1.
        case Surface::Brick:
        case Surface::Plank:
            // Rows running from the left corner's edge to the right's.
            for (double t = 0.25; t < 1; t += 0.25)
                pen.brush().stroke({4 + 36 * t, 40 - 22 * t}, {MID + 36 * t, 62 - 22 * t}, 1.5, line);
            // Bricks add one short joint in each of the four courses. The values of t lie midway
            // between the rows, and the joint is moved (9, 5.5) into the tile: t = 0.125 gives a
            // stroke from (17.5, 42.75) to (21.5, 40.25).
            if (surface == Surface::Brick)
                for (double t : {0.125, 0.375, 0.625, 0.875})
                    pen.brush().stroke({4 + 36 * t + 18 * 0.5, 40 - 22 * t + 11 * 0.5},
                                       {4 + 36 * t + 18 * 0.5 + 4, 40 - 22 * t + 11 * 0.5 - 2.5}, 1.5, line);
            break;
    }
}

// A treasure chest with its lid, bands and lock; the metal and body tell wood from silver, gold and
// the jewelled one.
void chest(BitmapData& picture, std::uint32_t body, std::uint32_t band, bool jewels) {
    IconPainter pen(picture);
    pen.box(10, 40, 60, 32, 4, ArtBrush::mix(body, 0xFF000000, 0.25));
    pen.box(12, 42, 56, 28, 3, body);
    // The lid is the upper half of an ellipse 30 wide and 24 high from its centre at y = 40, so it
    // peaks at y = 16; the test on y keeps its lower half off the body.
    pen.brush().fill(picture.rect(),
                     [](double x, double y) {
                         const double dx = (x - MID) / 30, dy = (y - 40) / 24;
                         return y <= 40 && dx * dx + dy * dy <= 1;
                     },
                     ArtBrush::mix(body, 0xFFFFFFFF, 0.15));
    // The straps cross both lid and body, so they must follow both. The seam, the lock plate and
    // the keyhole then cover them in that order.
    for (double x : {20.0, 60.0}) pen.box(x - 3, 18, 6, 54, 1, band);
    pen.box(10, 38, 60, 5, 1, band);
    pen.box(34, 36, 12, 14, 2, band);
    pen.brush().circle(MID, 43, 2, 0xFF212121);
    // The jewels sit on the lid between the straps, whose inner edges are at 23 and 57; the outer
    // stones reach only 26.5 and 53.5.
    if (jewels)
        for (const auto& [x, colour] : {std::pair{30.0, 0xFFE53935u}, std::pair{MID, 0xFF1E88E5u}, std::pair{50.0, 0xFF43A047u}})
            pen.brush().circle(x, 28, 3.5, colour);
}

// A run of fence: posts and rails of wood or white paint, a stone wall, or a low fence with flowers.
enum class Fence { White, Stone, Flower, Wood };

void fence(BitmapData& picture, Fence kind) {
    IconPainter pen(picture);
    if (kind == Fence::Stone) {
        // Courses are laid from the bottom up with 4, 3 and 4 stones. The middle one is shifted by
        // 8, half a stone's spacing, so its stones sit over the gaps: 24, 40, 56 above 16, 32, 48,
        // 64.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4 - row % 2; ++col) {
                const double x = 16 + col * 16 + (row % 2) * 8, y = 64 - row * 13;
                pen.brush().ellipse(x, y, 9, 7, 0xFF78909C);
                pen.brush().ellipse(x - 1, y - 1, 7.5, 5.5, 0xFFB0BEC5);
            }
        return;
    }
    const std::uint32_t wood = kind == Fence::White ? 0xFFFAFAFA : 0xFFA0703C;
    const std::uint32_t edge = kind == Fence::White ? 0xFF9E9E9E : 0xFF5D4037;
    // The comma keeps both boxes inside the loop, which has no braces. Rails come before the posts
    // so that the posts stand in front of them.
    for (double y : {36.0, 56.0}) pen.box(6, y - 1, 68, 8, 2, edge), pen.box(6, y, 68, 6, 2, wood);
    for (double x : {12.0, 30.0, 48.0, 66.0}) {
        pen.brush().polygon({{x - 6, 74}, {x - 6, 24}, {x, 16}, {x + 6, 24}, {x + 6, 74}}, edge);
        pen.brush().polygon({{x - 4.5, 73}, {x - 4.5, 25}, {x, 19}, {x + 4.5, 25}, {x + 4.5, 73}}, wood);
    }
    // Each flower sits halfway between two posts, such as 21 between 12 and 30. The angle steps by
    // about a fifth of a turn and the next value, 6.30, passes the limit, which makes five petals.
    if (kind == Fence::Flower)
        for (const auto& [x, colour] : {std::pair{21.0, 0xFFE91E63u}, std::pair{39.0, 0xFFFFEB3Bu}, std::pair{57.0, 0xFFAB47BC}})
            for (double a = 0; a < 6.28; a += 1.26) pen.brush().circle(x + 4 * std::cos(a), 46 + 4 * std::sin(a), 3, colour);
}

// What the clearing tools take off the ground: a bush, a stone, a tree stump and a big rock.
void bush(BitmapData& picture) {
    IconPainter pen(picture);
    for (const auto& part : {PointD{24, 50}, PointD{56, 50}, PointD{MID, 36}, PointD{MID, 54}}) pen.brush().circle(part.x, part.y + 2, 19, 0xFF33691E);
    for (const auto& part : {PointD{24, 50}, PointD{56, 50}, PointD{MID, 36}, PointD{MID, 54}}) pen.brush().circle(part.x, part.y, 17, 0xFF689F38);
    for (const auto& berry : {PointD{26, 44}, PointD{48, 32}, PointD{54, 54}}) pen.brush().circle(berry.x, berry.y, 2.5, 0xFF8BC34A);
}

void rock(BitmapData& picture, double scale) {
    IconPainter pen(picture);
    // Scales about (MID, 50), not about the ground line: at 0.6 the base moves from y = 70 up to
    // 62, and at 1.0 the points stay as written.
    const auto at = [scale](double x, double y) { return PointD{MID + (x - MID) * scale, 50 + (y - 50) * scale}; };
    pen.brush().polygon({at(8, 70), at(14, 40), at(34, 22), at(56, 26), at(72, 48), at(72, 70)}, 0xFF616161);
    // The lit top and the side facet reuse corners of the outline above, so a moved corner has to
    // move in all the polygons that name it.
    pen.brush().polygon({at(14, 40), at(34, 22), at(56, 26), at(46, 44), at(24, 48)}, 0xFF9E9E9E);
    pen.brush().polygon({at(46, 44), at(56, 26), at(72, 48), at(64, 56)}, 0xFF757575);
}

void stump(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().polygon({{14, 70}, {20, 36}, {60, 36}, {66, 70}}, 0xFF6D4C41);
    pen.brush().stroke({12, 70}, {22, 60}, 6, 0xFF5D4037);
    pen.brush().stroke({68, 70}, {58, 60}, 6, 0xFF5D4037);
    // The cut face is centred on the trunk's top edge and as wide as it, 20 to either side, so it
    // hides the straight edge.
    pen.brush().ellipse(MID, 36, 20, 8, 0xFFD7B98E);
    pen.brush().ellipse(MID, 36, 13, 5, 0xFFC69C6D);
    pen.brush().ellipse(MID, 36, 6, 2.4, 0xFFB5895A);
}

// A flower of the decorations: petals round a heart on a stem with leaves, in a pot or in a clump.
struct Bloom {
    std::uint32_t petal;
    std::uint32_t heart;
    int petals;
    // Scales the whole head rather than giving its radius: petal centres lie at 0.7 of it with
    // radius 0.45, so the bloom reaches 1.15 times size. The sunflower's 22 reaches 25.3, just
    // inside the top from y = 26.
    double size;
};

// Takes the pen instead of the picture, so several blooms can share one icon. The stem runs down
// to y = 76 and is drawn first, and the heart last, since the petals' inner ends reach to 0.25 of
// the size and the heart covers out to 0.4.
void flower(IconPainter& pen, PointD at, const Bloom& bloom) {
    pen.brush().stroke(at, {at.x, 76}, 3, 0xFF558B2F);
    for (int i = 0; i < bloom.petals; ++i) {
        const double angle = i * 6.2832 / bloom.petals;
        pen.brush().circle(at.x + bloom.size * 0.7 * std::cos(angle), at.y + bloom.size * 0.7 * std::sin(angle),
                           bloom.size * 0.45, bloom.petal);
    }
    pen.brush().circle(at.x, at.y, bloom.size * 0.4, bloom.heart);
}

void sunflower(BitmapData& picture) {
    IconPainter pen(picture);
    pen.leaf({MID, 58}, {18, 48}, 10, IconPainter::LEAF);
    pen.leaf({MID, 50}, {62, 40}, 10, IconPainter::LEAF);
    flower(pen, {MID, 26}, {0xFFFFC107, 0xFF5D4037, 12, 22});
}

void tulipPot(BitmapData& picture) {
    IconPainter pen(picture);
    for (const auto& [x, colour] : {std::pair{26.0, 0xFFE53935u}, std::pair{MID, 0xFFFFEB3Bu}, std::pair{54.0, 0xFFEC407A}}) {
        // The stems lean together to one point below the pot's rim; the pot is painted after them
        // and hides where they meet.
        pen.brush().stroke({x, 30}, {MID, 56}, 3, 0xFF558B2F);
        pen.brush().ellipse(x, 26, 7, 9, colour);
        pen.brush().polygon({{x - 7, 24}, {x - 4, 14}, {x, 22}, {x + 4, 14}, {x + 7, 24}}, colour);
    }
    pen.brush().polygon({{20, 52}, {60, 52}, {54, 76}, {26, 76}}, 0xFFBF6A3A);
    pen.box(17, 50, 46, 8, 2, 0xFFD9804A);
}

void roseBush(BitmapData& picture) {
    IconPainter pen(picture);
    for (const auto& part : {PointD{24, 52}, PointD{56, 52}, PointD{MID, 38}}) pen.brush().circle(part.x, part.y, 20, 0xFF2E7D32);
    for (const auto& rose : {PointD{24, 46}, PointD{50, 32}, PointD{56, 56}, PointD{36, 60}, PointD{34, 30}}) {
        pen.brush().circle(rose.x, rose.y, 6.5, 0xFFC62828);
        pen.brush().circle(rose.x - 1, rose.y - 1, 3.5, 0xFFEF5350);
    }
}

void cosmos(BitmapData& picture) {
    IconPainter pen(picture);
    flower(pen, {26, 30}, {0xFFF48FB1, 0xFFFFD54F, 8, 16});
    flower(pen, {54, 22}, {0xFFFFFFFF, 0xFFFFD54F, 8, 16});
    // The lowest bloom comes last so that it stands in front of the other two.
    flower(pen, {MID, 46}, {0xFFAB47BC, 0xFFFFD54F, 8, 14});
}

}  // namespace

void AssetCatalog::collectGroundIcons() {
    const std::string ATLAS = IconPainter::ATLAS;
    const std::pair<const char*, std::uint32_t> trees[] = {
        {"718_tree_apple", 0xFFD32F2F},  {"719_tree_pear", 0xFFD4C13C},      {"720_tree_peach", 0xFFF8A98B},
        {"721_tree_persimmon", 0xFFF57C00}, {"722_tree_tangerine", 0xFFFFA000}, {"723_tree_cherry", 0xFFC2185B}};
    // The init capture copies the colour into the lambda, so the painter does not depend on this
    // loop's variables or the local table.
    for (const auto& [name, fruit] : trees)
        addPicture(ATLAS, IconPainter::icon(name, [fruit = fruit](BitmapData& p) { fruitTree(p, fruit); }));
    const std::pair<const char*, Surface> paths[] = {
        {"871_tile_1", Surface::Grass}, {"872_tile_2", Surface::Stone}, {"873_tile_3", Surface::Brick}, {"874_tile_4", Surface::Plank}};
    for (const auto& [name, surface] : paths)
        addPicture(ATLAS, IconPainter::icon(name, [surface = surface](BitmapData& p) { path(p, surface); }));
    const std::pair<const char*, Fence> fences[] = {
        {"851_fence_1", Fence::White}, {"852_fence_2", Fence::Stone}, {"853_fence_3", Fence::Flower}, {"857_fence_7", Fence::Wood}};
    for (const auto& [name, kind] : fences)
        addPicture(ATLAS, IconPainter::icon(name, [kind = kind](BitmapData& p) { fence(p, kind); }));
    // Painters that need nothing but the bitmap are passed directly; those with further arguments
    // are wrapped in lambdas.
    addPicture(ATLAS, IconPainter::icon("801_obstacle_1", bush));
    addPicture(ATLAS, IconPainter::icon("821_deco_1", sunflower));
    addPicture(ATLAS, IconPainter::icon("822_deco_2", tulipPot));
    addPicture(ATLAS, IconPainter::icon("823_deco_3", roseBush));
    addPicture(ATLAS, IconPainter::icon("824_deco_4", cosmos));
    // The small stone and the big rock below are the same drawing at different scales, so a change
    // to rock() alters both.
    addPicture(ATLAS, IconPainter::icon("802_obstacle_2", [](BitmapData& p) { rock(p, 0.6); }));
    addPicture(ATLAS, IconPainter::icon("803_obstacle_3", stump));
    addPicture(ATLAS, IconPainter::icon("804_obstacle_4", [](BitmapData& p) { rock(p, 1.0); }));
    addPicture(ATLAS, IconPainter::icon("791_chest_1", [](BitmapData& p) { chest(p, 0xFFA0703C, 0xFF5D4037, false); }));
    addPicture(ATLAS, IconPainter::icon("792_chest_2", [](BitmapData& p) { chest(p, 0xFF8D6E63, 0xFFCFD8DC, false); }));
    addPicture(ATLAS, IconPainter::icon("793_chest_3", [](BitmapData& p) { chest(p, 0xFFB71C1C, 0xFFFFC83C, false); }));
    addPicture(ATLAS, IconPainter::icon("794_chest_4", [](BitmapData& p) { chest(p, 0xFF4A148C, 0xFFFFC83C, true); }));
}

}  // namespace orvo::assets
