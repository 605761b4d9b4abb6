// The slot market's stall ("market"): a striped awning over a wooden back wall with a shelf, on
// which a seller's upper row of slots stands, and a counter in front with baskets of fruit and
// vegetables, so it reads as a market stall at a glance. The seller window shows it at 4/3 along the
// bottom of the screen; its shelves lie under the rows of cells there.
#include <string>

#include "ArtBrush.h"
#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

const std::string MARKET = "market";
constexpr int WIDTH = 960;
constexpr int HEIGHT = 430;
// Heights are taken from the bottom, where the window aligns the picture. The upper row of slots
// stands on the shelf, the lower one on the counter; the upper row's top edge lies at CELLS_TOP, and
// the awning's scallops end just above it rather than hang behind the cells.
constexpr double SHELF_TOP = HEIGHT - 206;
constexpr double SHELF_HEIGHT = 12;
constexpr double COUNTER_TOP = HEIGHT - 64;
constexpr double CELLS_TOP = HEIGHT - 341;
constexpr int STRIPES = 16;
constexpr double STRIPE = double(WIDTH) / STRIPES;
constexpr double SCALLOP_RADIUS = STRIPE / 2;
// The awning's straight band ends where the scallops' centres lie.
constexpr double AWNING_BAND = CELLS_TOP - 6 - SCALLOP_RADIUS;

constexpr std::uint32_t AWNING_RED = 0xFFD9473C;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t WALL = 0xFFC99A62;
constexpr std::uint32_t WALL_DARK = 0xFFB0844F;
constexpr std::uint32_t POST = 0xFF7A4E26;
constexpr std::uint32_t SHELF = 0xFF8A5A2B;
constexpr std::uint32_t COUNTER_LIGHT = 0xFF9C6A36;
constexpr std::uint32_t COUNTER_DARK = 0xFF6E4522;
constexpr std::uint32_t BASKET = 0xFFB98552;

constexpr auto roundRect = ArtBrush::roundRect;

void awning(ArtBrush& brush, const BitmapData& p) {
    for (int i = 0; i < STRIPES; ++i) {
        const std::uint32_t colour = i % 2 ? WHITE : AWNING_RED;
        brush.fill(p.rect(), roundRect(i * STRIPE, 0, STRIPE + 1, AWNING_BAND, 0), colour);
        brush.circle(i * STRIPE + SCALLOP_RADIUS, AWNING_BAND, SCALLOP_RADIUS, colour);
    }
}

void wall(ArtBrush& brush, const BitmapData& p) {
    brush.fill(p.rect(), roundRect(30, AWNING_BAND, WIDTH - 60, COUNTER_TOP - AWNING_BAND, 0),
               ArtBrush::verticalGradient(AWNING_BAND, WALL, COUNTER_TOP, WALL_DARK));
    for (double x = 78; x < WIDTH - 40; x += 48) brush.stroke({x, CELLS_TOP}, {x, COUNTER_TOP - 4}, 2, WALL_DARK);
    for (const double x : {14.0, double(WIDTH) - 44}) brush.fill(p.rect(), roundRect(x, 20, 30, HEIGHT - 20, 6), POST);
    brush.fill(p.rect(), roundRect(30, SHELF_TOP, WIDTH - 60, SHELF_HEIGHT, 3), SHELF);
    brush.fill(p.rect(), roundRect(30, SHELF_TOP + SHELF_HEIGHT - 3, WIDTH - 60, 3, 1), COUNTER_DARK);
}

// A basket of round produce of one colour on the counter, below the lower row of slots.
void basket(ArtBrush& brush, double x, std::uint32_t produce) {
    constexpr double top = COUNTER_TOP + 20;
    for (int i = 0; i < 4; ++i) brush.circle(x + 14 + i * 14, top + 4, 9, produce);
    brush.circle(x + 28, top - 4, 9, produce);
    brush.circle(x + 44, top - 4, 9, produce);
    brush.polygon({{x, top + 6}, {x + 72, top + 6}, {x + 64, top + 34}, {x + 8, top + 34}}, BASKET);
    for (int i = 1; i < 4; ++i) brush.stroke({x + 4 + i * 16, top + 8}, {x + 6 + i * 15, top + 32}, 2, COUNTER_DARK);
}

void counter(ArtBrush& brush, const BitmapData& p) {
    brush.fill(p.rect(), roundRect(0, COUNTER_TOP, WIDTH, HEIGHT - COUNTER_TOP, 8),
               ArtBrush::verticalGradient(COUNTER_TOP, COUNTER_LIGHT, HEIGHT, COUNTER_DARK));
    brush.fill(p.rect(), roundRect(0, COUNTER_TOP, WIDTH, 10, 4), SHELF);
    for (double x = 120; x < WIDTH; x += 120) brush.stroke({x, COUNTER_TOP + 14}, {x, HEIGHT - 6}, 3, COUNTER_DARK);
    const std::uint32_t produce[] = {0xFFE53935, 0xFFFFA726, 0xFF7CB342, 0xFFFDD835};
    for (int i = 0; i < 4; ++i) basket(brush, 60 + i * 240, produce[i]);
}

}  // namespace

void AssetCatalog::collectMarketArt() {
    PictureDraft stall{"sellerWindowBack", WIDTH, HEIGHT, Shape::Panel, "", 0, 0};
    stall.drawing = [](BitmapData& p) {
        ArtBrush brush(p);
        wall(brush, p);
        awning(brush, p);
        counter(brush, p);
    };
    addPicture(MARKET, std::move(stall));
}

}  // namespace orvo::assets
