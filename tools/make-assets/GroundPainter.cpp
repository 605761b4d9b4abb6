#include "GroundPainter.h"

#include <cmath>
#include <numbers>

#include "IsoCanvas.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr std::uint32_t GRASS_DARK = 0xFF68A946;
constexpr std::uint32_t GRASS_LIGHT = 0xFF95D06A;
constexpr std::uint32_t DIRT = 0xFFD8B47A;
constexpr std::uint32_t DIRT_RIM = 0xFFB08452;
constexpr std::uint32_t HEDGE = 0xFF3F8A3A;
constexpr int ROAD_EDGE = 17;  // grass margin of a road square, in texture pixels

// Grass speckled with lighter and darker blades; every pixel depends on its place alone, so stamps side
// by side show no seam.
void speckledGrass(BitmapData& picture, int seed) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double n = speckle(x, y, seed);
            const std::uint32_t colour = n < 0.06 ? GRASS_DARK : n > 0.95 ? GRASS_LIGHT : GroundPainter::GRASS;
            picture.setPixel32(x, y, colour);
        }
}

void tuft(BitmapData& picture, double x, double y) {
    fillStroke(picture, {x, y}, {x - 3, y - 6}, 1.6, GRASS_DARK);
    fillStroke(picture, {x, y}, {x + 1, y - 7}, 1.6, GRASS_DARK);
    fillStroke(picture, {x, y}, {x + 4, y - 5}, 1.6, GRASS_DARK);
}

bool hasSide(const std::string& edges, char side) {
    // Outer corners and straight edges name the grass sides ("_lt" = left and top); inner corners end in "_".
    if (edges.size() < 2 || edges.back() == '_' || edges == "_c") return false;
    return edges.find(side, 1) != std::string::npos;
}

// Whether texture pixel (x, y) of a road square with these edges is grass.
bool isGrass(const std::string& edges, double x, double y) {
    const double wave = 2.0 * std::sin((x + y) * 2 * std::numbers::pi / 25);
    const double size = 100;
    if (edges.size() > 2 && edges.back() == '_') {
        const double cx = edges[1] == 'l' || edges[1] == 'b' ? 0 : size;
        const double cy = edges[1] == 'l' || edges[1] == 't' ? 0 : size;
        return std::hypot(x - cx, y - cy) < ROAD_EDGE + wave;
    }
    return (hasSide(edges, 'l') && x < ROAD_EDGE + wave) || (hasSide(edges, 'r') && x > size - ROAD_EDGE - wave) ||
           (hasSide(edges, 't') && y < ROAD_EDGE + wave) || (hasSide(edges, 'b') && y > size - ROAD_EDGE - wave);
}

}  // namespace

void GroundPainter::grass(BitmapData& picture) {
    speckledGrass(picture, 1);
    for (int i = 0; i < 14; ++i)
        tuft(picture, 12 + speckle(i, 0, 7) * (picture.width() - 24), 14 + speckle(i, 1, 7) * (picture.height() - 24));
}

void GroundPainter::road(BitmapData& picture, const std::string& edges) {
    const int size = picture.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (isGrass(edges, x, y)) {
                const double n = speckle(x, y, 1);
                picture.setPixel32(x, y, n < 0.06 ? GRASS_DARK : n > 0.95 ? GRASS_LIGHT : GRASS);
                continue;
            }
            const bool rim = isGrass(edges, x - 3, y) || isGrass(edges, x + 3, y) || isGrass(edges, x, y - 3) ||
                             isGrass(edges, x, y + 3);
            const double n = speckle(x, y, 2);
            picture.setPixel32(x, y, rim ? DIRT_RIM : n < 0.04 ? DIRT_RIM : n > 0.97 ? 0xFFEBD3A5 : DIRT);
        }
}

// The far edge of the farm: grass up to a crest lined with hedges, clear above it. Stamps follow one
// another two cells apart along the edge, 100 pixels left and 50 down, so the crest falls by half a
// pixel per pixel to the right and the hedges repeat every 50 pixels.
void GroundPainter::brow(BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    auto crest = [](double x) { return 70 - 0.5 * x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double below = y - crest(x);
            if (below < 0 || y > h - 1 - 0.5 * x) continue;
            const double n = speckle(x, y, 1);
            const std::uint32_t grassColour = n < 0.06 ? GRASS_DARK : n > 0.95 ? GRASS_LIGHT : GRASS;
            picture.setPixel32(x, y, below < 14 ? IsoCanvas::mix(GRASS_DARK, grassColour, below / 14) : grassColour);
        }
    for (const double x : {25.0, 75.0}) {
        const double y = crest(x) - 3;
        fillEllipse(picture, {int(x - 21), int(y - 16), 42, 28}, IsoCanvas::shade(HEDGE, 0.7));
        fillEllipse(picture, {int(x - 19), int(y - 15), 38, 25}, HEDGE);
        fillEllipse(picture, {int(x - 12), int(y - 13), 16, 10}, IsoCanvas::shade(HEDGE, 1.25));
    }
}

// A range of hazy hills with a ridge of peaks; lighter at the top, so the copies laid over one another
// show each ridge against the one behind.
void GroundPainter::mountain(BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    const std::uint32_t top = 0xFF9CC7B8;
    const std::uint32_t bottom = 0xFF5E9A72;
    for (int x = 0; x < w; ++x) {
        const double t = double(x) / w;
        const double ridge = h * (0.42 - 0.22 * std::sin(t * std::numbers::pi * 3.2 + 0.6) -
                                  0.12 * std::sin(t * std::numbers::pi * 7.4 + 1.3) - 0.04 * std::sin(t * 53));
        for (int y = std::max(0, int(ridge)); y < h; ++y) {
            const double depth = (y - ridge) / (h - ridge + 1);
            const bool snow = ridge < h * 0.2 && y - ridge < (h * 0.2 - ridge) * 0.6;
            picture.setPixel32(x, y, snow ? 0xFFF2F6F4 : IsoCanvas::mix(top, bottom, std::min(1.0, depth * 1.6)));
        }
    }
}

void GroundPainter::plaza(BitmapData& picture) {
    const int size = picture.width();
    const int stone = size / 10;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int row = y / stone;
            const int shifted = x + (row % 2) * stone / 2;
            const bool joint = y % stone < 2 || shifted % stone < 2;
            const double n = speckle(shifted / stone, row, 3);
            const std::uint32_t paving = IsoCanvas::mix(0xFFB9B4AA, 0xFFD6D1C6, n);
            picture.setPixel32(x, y, joint ? 0xFF8E887D : paving);
        }
    // A kerb all round, so the square reads as one laid place.
    for (int i = 0; i < 4; ++i) {
        const int inset = i;
        picture.fillRect({inset, inset, size - 2 * inset, 1}, 0xFF77716A);
        picture.fillRect({inset, size - 1 - inset, size - 2 * inset, 1}, 0xFF77716A);
        picture.fillRect({inset, inset, 1, size - 2 * inset}, 0xFF77716A);
        picture.fillRect({size - 1 - inset, inset, 1, size - 2 * inset}, 0xFF77716A);
    }
}

void GroundPainter::pathTile(BitmapData& picture, const std::string& kind) {
    IsoCanvas iso(picture, {picture.width() / 2.0, 0});
    const std::uint32_t base = kind == "grass" ? GRASS : kind == "stone" ? 0xFFA9A59C : kind == "brick" ? 0xFFB8644A : 0xFFB98B55;
    iso.fill(iso.flat(0, 0, 1, 1), IsoCanvas::shade(base, 0.7));
    iso.fill(iso.flat(0.03, 0.03, 0.97, 0.97), base);
    if (kind == "grass") {
        for (const auto& [gx, gy] : {std::pair{0.3, 0.3}, {0.7, 0.35}, {0.35, 0.7}, {0.72, 0.72}})
            iso.groundEllipse(gx, gy, 13, 7, 0xFFC9C4B8);
    } else if (kind == "deck") {
        for (int plank = 1; plank < 5; ++plank)
            fillStroke(picture, iso.at(plank / 5.0, 0.03), iso.at(plank / 5.0, 0.97), 1.5, IsoCanvas::shade(base, 0.62));
    } else {
        const int rows = kind == "brick" ? 6 : 4;
        for (int row = 1; row < rows; ++row)
            fillStroke(picture, iso.at(0.03, double(row) / rows), iso.at(0.97, double(row) / rows), 1.4,
                       IsoCanvas::shade(base, 0.65));
        for (int row = 0; row < rows; ++row)
            for (int col = 1; col < 4; ++col) {
                const double gx = (col + (row % 2) * 0.5) / 4;
                if (gx < 0.97)
                    fillStroke(picture, iso.at(gx, double(row) / rows), iso.at(gx, double(row + 1) / rows), 1.4,
                               IsoCanvas::shade(base, 0.65));
            }
    }
}

void GroundPainter::field(IsoCanvas& iso, int w, int h) {
    BitmapData& picture = iso.bitmap();
    iso.box(0, 0, w, h, 0, FIELD_BED, IsoCanvas::shade(SOIL, 0.85));
    iso.fill(iso.flat(0.04, 0.04, w - 0.04, h - 0.04, FIELD_BED), SOIL);
    // Furrows along gx between the rows where the crops stand (every half cell).
    const std::uint32_t trough = IsoCanvas::shade(SOIL, 0.72);
    const std::uint32_t ridge = IsoCanvas::shade(SOIL, 1.14);
    for (double gy = 0.25; gy < h; gy += 0.5) {
        fillStroke(picture, iso.at(0.12, gy, FIELD_BED), iso.at(w - 0.12, gy, FIELD_BED), 3.0, trough);
        fillStroke(picture, iso.at(0.12, gy + 0.1, FIELD_BED), iso.at(w - 0.12, gy + 0.1, FIELD_BED), 1.2, ridge);
    }
}

void GroundPainter::thicket(IsoCanvas& iso) {
    BitmapData& picture = iso.bitmap();
    iso.fill(iso.flat(0, 0, 2, 2), 0xFF4E7A3A);
    iso.fill(iso.flat(0.05, 0.05, 1.95, 1.95), 0xFF5D8C43);
    for (int i = 0; i < 40; ++i) {
        const PointD p = iso.at(0.15 + speckle(i, 0, 11) * 1.7, 0.15 + speckle(i, 1, 11) * 1.7);
        fillStroke(picture, p, {p.x - 2, p.y - 7}, 1.5, 0xFF3F6B30);
    }
    iso.ball(iso.at(1.45, 0.55, 6), 14, 9, 0xFF9A968C);
    // Bushes back to front, each a heap of round leaves, kept inside the square's width.
    const std::pair<double, double> bushes[] = {{0.5, 0.5}, {1.3, 0.4}, {0.5, 1.3}, {1.2, 1.2}, {1.7, 1.0}, {1.0, 1.75}};
    for (const auto& [gx, gy] : bushes) {
        const PointD base = iso.at(gx, gy);
        iso.ball({base.x, base.y - 16}, 24, 19, 0xFF3E7A34);
        iso.ball({base.x - 8, base.y - 24}, 13, 11, 0xFF4C8E3E);
        iso.ball({base.x + 9, base.y - 22}, 11, 9, 0xFF57983F);
    }
    iso.ball(iso.at(0.55, 1.7, 5), 12, 8, 0xFF8C887E);
}

}  // namespace orvo::assets
