// Drawn icons of the fruit trees, the paths and the treasure chests, which the build shop and the
// rewards show.
#include <cmath>
#include <string>
#include <utility>

#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr double MID = IconPainter::MID;

// A fruit tree: a brown trunk, a round green crown and its fruit hanging in it.
void fruitTree(BitmapData& picture, std::uint32_t fruit) {
    IconPainter pen(picture);
    pen.box(34, 44, 12, 32, 3, 0xFF795548);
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
    const std::uint32_t colours[] = {0xFF7CB342, 0xFFB0BEC5, 0xFFC0603A, 0xFFB9874F};
    const std::uint32_t base = colours[static_cast<int>(surface)];
    pen.brush().polygon({{4, 40}, {MID, 62}, {76, 40}, {MID, 18}}, base);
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
        case Surface::Brick:
        case Surface::Plank:
            // Rows running from the left corner's edge to the right's.
            for (double t = 0.25; t < 1; t += 0.25)
                pen.brush().stroke({4 + 36 * t, 40 - 22 * t}, {MID + 36 * t, 62 - 22 * t}, 1.5, line);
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
    pen.brush().fill(picture.rect(),
                     [](double x, double y) {
                         const double dx = (x - MID) / 30, dy = (y - 40) / 24;
                         return y <= 40 && dx * dx + dy * dy <= 1;
                     },
                     ArtBrush::mix(body, 0xFFFFFFFF, 0.15));
    for (double x : {20.0, 60.0}) pen.box(x - 3, 18, 6, 54, 1, band);
    pen.box(10, 38, 60, 5, 1, band);
    pen.box(34, 36, 12, 14, 2, band);
    pen.brush().circle(MID, 43, 2, 0xFF212121);
    if (jewels)
        for (const auto& [x, colour] : {std::pair{30.0, 0xFFE53935u}, std::pair{MID, 0xFF1E88E5u}, std::pair{50.0, 0xFF43A047u}})
            pen.brush().circle(x, 28, 3.5, colour);
}

}  // namespace

void AssetCatalog::collectGroundIcons() {
    const std::string ATLAS = IconPainter::ATLAS;
    const std::pair<const char*, std::uint32_t> trees[] = {
        {"718_tree_apple", 0xFFD32F2F},  {"719_tree_pear", 0xFFD4C13C},      {"720_tree_peach", 0xFFF8A98B},
        {"721_tree_persimmon", 0xFFF57C00}, {"722_tree_tangerine", 0xFFFFA000}, {"723_tree_cherry", 0xFFC2185B}};
    for (const auto& [name, fruit] : trees)
        addPicture(ATLAS, IconPainter::icon(name, [fruit](BitmapData& p) { fruitTree(p, fruit); }));
    const std::pair<const char*, Surface> paths[] = {
        {"871_tile_1", Surface::Grass}, {"872_tile_2", Surface::Stone}, {"873_tile_3", Surface::Brick}, {"874_tile_4", Surface::Plank}};
    for (const auto& [name, surface] : paths)
        addPicture(ATLAS, IconPainter::icon(name, [surface](BitmapData& p) { path(p, surface); }));
    addPicture(ATLAS, IconPainter::icon("791_chest_1", [](BitmapData& p) { chest(p, 0xFFA0703C, 0xFF5D4037, false); }));
    addPicture(ATLAS, IconPainter::icon("792_chest_2", [](BitmapData& p) { chest(p, 0xFF8D6E63, 0xFFCFD8DC, false); }));
    addPicture(ATLAS, IconPainter::icon("793_chest_3", [](BitmapData& p) { chest(p, 0xFFB71C1C, 0xFFFFC83C, false); }));
    addPicture(ATLAS, IconPainter::icon("794_chest_4", [](BitmapData& p) { chest(p, 0xFF4A148C, 0xFFFFC83C, true); }));
}

}  // namespace orvo::assets
