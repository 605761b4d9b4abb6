// Drawn icons of the animals' goods, the feeds and of what the factories make (snacks, rice cakes,
// dairy, pastes, kimchi, jams, juices, yarn and baskets), which the silo, the orders and the recipe
// cards show.
#include <cmath>
#include <utility>

#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr double MID = IconPainter::MID;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// A feed sack with grains spilling from its mouth and its animal's mark on the badge.
enum class Mark { Spots, Snout, Fleece, Horns, Bill };

void feed(BitmapData& picture, std::uint32_t cloth, std::uint32_t badge, Mark mark) {
    IconPainter pen(picture);
    pen.sack(cloth, badge);
    for (int i = 0; i < 5; ++i) pen.brush().ellipse(32 + i * 4, 9 + (i % 2) * 2, 3, 2, 0xFFE2B857);
    auto& brush = pen.brush();
    switch (mark) {
        case Mark::Spots:
            brush.circle(35, 45, 4, 0xFF212121);
            brush.circle(46, 52, 3, 0xFF212121);
            break;
        case Mark::Snout:
            brush.ellipse(MID, 50, 7, 5, 0xFFE57399);
            brush.circle(37, 50, 1.5, 0xFF880E4F);
            brush.circle(43, 50, 1.5, 0xFF880E4F);
            break;
        case Mark::Fleece:
            for (double a = 0; a < 6.28; a += 1.05) brush.circle(MID + 6 * std::cos(a), 48 + 6 * std::sin(a), 4, WHITE);
            brush.ellipse(MID, 49, 4, 5, 0xFF424242);
            break;
        case Mark::Horns:
            brush.stroke({36, 44}, {31, 38}, 3, 0xFF6D4C41);
            brush.stroke({44, 44}, {49, 38}, 3, 0xFF6D4C41);
            brush.ellipse(MID, 51, 5, 6, 0xFFBCAAA4);
            break;
        case Mark::Bill:
            brush.ellipse(MID, 50, 8, 3.5, 0xFFFF8F00);
            break;
    }
}

// A tied sack of fertiliser with a sprouting leaf on its badge.
void fertiliser(BitmapData& picture) {
    IconPainter pen(picture);
    pen.sack(0xFF6D8B3A, 0xFFF1F8E9);
    pen.leaf({MID, 56}, {32, 42}, 8, IconPainter::LEAF);
    pen.leaf({MID, 56}, {50, 40}, 8, 0xFF388E3C);
}

// A milk carton: white with a blue band and a gabled top.
void milk(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().polygon({{22, 26}, {40, 26}, {40, 74}, {22, 70}}, 0xFFF5F5F5);
    pen.brush().polygon({{40, 26}, {58, 22}, {58, 68}, {40, 74}}, 0xFFDDE3E8);
    pen.brush().polygon({{22, 26}, {31, 10}, {49, 7}, {58, 22}, {40, 26}}, 0xFFE3F2FD);
    pen.brush().polygon({{31, 10}, {49, 7}, {49, 3}, {31, 6}}, 0xFF90CAF9);
    pen.brush().polygon({{22, 46}, {40, 48}, {40, 62}, {22, 59}}, 0xFF1E88E5);
    pen.brush().polygon({{40, 48}, {58, 44}, {58, 57}, {40, 62}}, 0xFF1565C0);
    pen.brush().ellipse(31, 38, 5, 4, 0xFF1E88E5);
}

// Goat milk: a glass bottle of milk with a brown cap.
void goatMilk(BitmapData& picture) { IconPainter(picture).bottle(0xFFFAFAF5, 0xFF8D6E63, 0xFFD7CCC8); }

// A fluffy bundle of raw white wool.
void wool(BitmapData& picture) {
    IconPainter pen(picture);
    const PointD puffs[] = {{26, 48}, {42, 52}, {56, 46}, {34, 34}, {50, 32}, {40, 42}, {20, 38}, {60, 36}};
    for (const auto& puff : puffs) pen.brush().circle(puff.x, puff.y + 2, 13, 0xFFCFCFCF);
    for (const auto& puff : puffs) pen.brush().circle(puff.x, puff.y, 12, 0xFFFAFAFA);
    for (const auto& puff : puffs) pen.brush().ellipse(puff.x - 2, puff.y - 4, 4, 2, 0xFFE8E8E8);
}

// A dark, knobbly truffle with a cut face.
void truffle(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().circle(MID, 44, 26, 0xFF3E2723);
    for (const auto& knob : {PointD{22, 34}, PointD{56, 32}, PointD{34, 22}, PointD{58, 54}, PointD{22, 56}})
        pen.brush().circle(knob.x, knob.y, 9, 0xFF4E342E);
    pen.brush().ellipse(46, 50, 12, 10, 0xFFBCAAA4);
    for (double y : {44.0, 50.0, 56.0}) pen.brush().stroke({38, y}, {54, y - 2}, 1.5, 0xFF6D4C41);
}

// A duck egg: pale blue-green, larger than the hen's.
void duckEgg(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 44, 24, 30, 0xFF9CC9C2);
    pen.brush().ellipse(MID, 44, 22, 28, 0xFFCDEBE5);
    pen.shine(32, 30, 6, 9);
}

// A striped bucket brimming with popped kernels; the buttered one has blue stripes and golden corn.
void popcorn(BitmapData& picture, std::uint32_t stripe, std::uint32_t kernel) {
    IconPainter pen(picture);
    const PointD puffs[] = {{24, 24}, {34, 16}, {46, 16}, {56, 24}, {30, 28}, {44, 26}, {MID, 12}, {52, 30}};
    for (const auto& puff : puffs) pen.brush().circle(puff.x, puff.y, 8, ArtBrush::mix(kernel, 0xFF000000, 0.15));
    for (const auto& puff : puffs) pen.brush().circle(puff.x - 1, puff.y - 1, 6.5, kernel);
    pen.brush().polygon({{16, 30}, {64, 30}, {56, 76}, {24, 76}}, WHITE);
    for (int i = 0; i < 3; ++i) {
        const double top = 20 + i * 16, bottom = 27 + i * 10.7;
        pen.brush().polygon({{top, 30}, {top + 8, 30}, {bottom + 5.3, 76}, {bottom, 76}}, stripe);
    }
}

// Golden wavy potato chips in a bowl.
void potatoChips(BitmapData& picture) {
    IconPainter pen(picture);
    const PointD chips[] = {{26, 36}, {40, 30}, {54, 36}, {33, 24}, {48, 22}};
    for (const auto& chip : chips) {
        pen.brush().ellipse(chip.x, chip.y, 13, 7, 0xFFC98A2A);
        pen.brush().ellipse(chip.x - 1, chip.y - 1, 11.5, 5.5, 0xFFF7DC8A);
        pen.brush().stroke({chip.x - 8, chip.y + 1}, {chip.x + 8, chip.y - 3}, 1.2, 0xFFD9A845);
        pen.brush().circle(chip.x + 3, chip.y, 1, 0xFFA86B1E);
    }
    pen.bowl(0xFF3949AB);
}

// A roasted sweet potato broken open: charred skin, steaming yellow inside.
void roastedSweetPotato(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({14, 58}, {46, 42}, 24, 0xFF4E2A2A);
    pen.brush().stroke({38, 46}, {66, 32}, 24, 0xFF5D3030);
    pen.brush().ellipse(42, 44, 9, 12, 0xFFFFC107);
    pen.brush().ellipse(44, 43, 6, 9, 0xFFFFD54F);
    for (double x : {34.0, 46.0}) pen.brush().stroke({x, 22}, {x + 4, 10}, 2.5, 0xAAFFFFFF);
}

// Long white sticks of rice cake on a plate.
void riceCake(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    for (int i = 0; i < 3; ++i) {
        const double y = 44 + i * 6;
        pen.brush().stroke({16, y + 2}, {62, y - 6}, 11, 0xFFD7D2C4);
        pen.brush().stroke({16, y}, {62, y - 8}, 9, 0xFFFBF8EE);
    }
}

// Soft squares of rice cake in golden bean powder.
void injeolmi(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    for (const auto& piece : {PointD{28, 44}, PointD{52, 44}, PointD{MID, 32}}) pen.block(piece.x, piece.y, 22, 9, 0xFFF2D37A);
    for (int i = 0; i < 10; ++i) pen.brush().circle(18 + (i * 11) % 46, 30 + (i * 7) % 24, 1, 0xFFC9A241);
}

// Half-moon rice cakes in white, pink and green.
void songpyeon(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    const struct {
        double x, y;
        std::uint32_t colour;
    } cakes[] = {{26, 50, 0xFFFFFFFF}, {54, 50, 0xFFF8BBD0}, {MID, 36, 0xFFAED581}};
    for (const auto& cake : cakes) {
        pen.brush().fill(picture.rect(),
                         [&](double x, double y) {
                             const double dx = (x - cake.x) / 14, dy = (y - cake.y) / 12;
                             return y <= cake.y + 2 && dx * dx + dy * dy <= 1;
                         },
                         ArtBrush::mix(cake.colour, 0xFF000000, 0.12));
        pen.brush().ellipse(cake.x, cake.y + 1, 13, 3, cake.colour);
        pen.brush().ellipse(cake.x - 1, cake.y - 4, 10, 6, cake.colour);
    }
}

// A yellow slab of steamed pumpkin rice cake with orange pieces and a bean on top.
void pumpkinRiceCake(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    pen.block(MID, 34, 46, 16, 0xFFFFD54F);
    for (const auto& bit : {PointD{30, 34}, PointD{44, 30}, PointD{50, 38}, PointD{36, 40}})
        pen.brush().ellipse(bit.x, bit.y, 3, 2, 0xFFEF6C00);
    pen.brush().ellipse(40, 35, 2.5, 1.5, 0xFF6D4C41);
}

// A wedge of yellow cheese with its holes.
void cheese(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().polygon({{10, 38}, {70, 26}, {70, 62}, {10, 70}}, 0xFFF9A825);
    pen.brush().polygon({{10, 38}, {70, 26}, {62, 20}, {10, 30}}, 0xFFFFE082);
    pen.brush().polygon({{10, 38}, {70, 26}, {70, 30}, {10, 42}}, 0xFFFFD54F);
    for (const auto& hole : {PointD{24, 52}, PointD{44, 46}, PointD{58, 54}, PointD{34, 62}})
        pen.brush().ellipse(hole.x, hole.y, 4, 3.5, 0xFFE08E0B);
    pen.brush().ellipse(36, 27, 4, 2, 0xFFF0B429);
}

// A small cup of yogurt with a pink foil lid and a strawberry on it.
void yogurt(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().polygon({{20, 26}, {60, 26}, {54, 72}, {26, 72}}, 0xFFF5F5F5);
    pen.brush().polygon({{22, 44}, {58, 44}, {56, 58}, {24, 58}}, 0xFFF48FB1);
    pen.brush().ellipse(MID, 26, 22, 6, 0xFFEC407A);
    pen.brush().ellipse(MID, 25, 19, 4, 0xFFF8BBD0);
    pen.brush().circle(MID, 50, 5, 0xFFE53935);
}

// A bowl of whipped cream standing in soft peaks.
void cream(BitmapData& picture) {
    IconPainter pen(picture);
    for (const auto& peak : {PointD{24, 30}, PointD{56, 30}, PointD{32, 22}, PointD{48, 22}, PointD{40, 28}}) {
        pen.brush().circle(peak.x, peak.y + 2, 11, 0xFFE6E1D6);
        pen.brush().circle(peak.x, peak.y, 10, 0xFFFFFDF7);
    }
    pen.brush().polygon({{32, 16}, {48, 16}, {40, 2}}, 0xFFFFFDF7);
    pen.bowl(0xFF8D6E63);
}

// A soft white block of tofu on a plate.
void tofu(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    pen.block(MID, 32, 46, 20, 0xFFFDFDF8);
}

// A brown earthenware crock with its lid, full of soybean paste or, in red, chili paste.
void crock(BitmapData& picture, std::uint32_t paste) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 48, 28, 26, 0xFF5D4037);
    pen.brush().ellipse(MID - 1, 47, 26, 24, 0xFF795548);
    pen.brush().ellipse(MID, 26, 22, 7, 0xFF4E342E);
    pen.brush().ellipse(MID, 25, 19, 5, paste);
    pen.brush().ellipse(MID, 12, 18, 5, 0xFF6D4C41);
    pen.brush().ellipse(MID, 10, 7, 3, 0xFF8D6E63);
    pen.brush().stroke({16, 44}, {64, 44}, 2, 0xFF8D6E63);
    pen.shine(26, 40, 4, 8);
}

// A bowl of red kimchi: wedges of cabbage with their pale stems.
void kimchi(BitmapData& picture) {
    IconPainter pen(picture);
    for (const auto& piece : {PointD{26, 34}, PointD{54, 34}, PointD{MID, 26}}) {
        pen.leaf({piece.x - 10, piece.y + 10}, {piece.x + 10, piece.y - 10}, 16, 0xFFD84315);
        pen.brush().stroke({piece.x - 8, piece.y + 8}, {piece.x + 4, piece.y - 4}, 3, 0xFFFFCCBC);
    }
    pen.bowl(0xFFECEFF1);
}

// A golden potato pancake with green onion on a plate.
void potatoPancake(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    pen.brush().ellipse(MID, 48, 30, 17, 0xFFC98A1F);
    pen.brush().ellipse(MID, 46, 28, 15, 0xFFEFBC4E);
    for (const auto& bit : {PointD{26, 44}, PointD{44, 38}, PointD{52, 50}, PointD{34, 54}, PointD{40, 46}})
        pen.brush().stroke({bit.x, bit.y}, {bit.x + 5, bit.y - 1}, 2.5, 0xFF43A047);
}

// A jar of jam with its fruit drawn on the label.
void jam(BitmapData& picture, std::uint32_t content, std::uint32_t lid, std::uint32_t fruit) {
    IconPainter pen(picture);
    pen.jar(content, lid);
    pen.roundFruit(MID, 52, 5, fruit, IconPainter::LEAF);
}

// A glass of juice with its fruit beside it.
void juice(BitmapData& picture, std::uint32_t drink, std::uint32_t fruit) {
    IconPainter pen(picture);
    pen.glass(drink);
    pen.roundFruit(62, 64, 11, fruit, IconPainter::LEAF);
}

// Watermelon juice's glass carries a wedge of the melon.
void watermelonJuice(BitmapData& picture) {
    IconPainter pen(picture);
    pen.glass(0xFFF06292);
    pen.brush().polygon({{48, 58}, {76, 58}, {62, 76}}, 0xFF2E7D32);
    pen.brush().polygon({{50, 58}, {74, 58}, {62, 73}}, 0xFFE53935);
    for (double x : {57.0, 62.0, 67.0}) pen.brush().ellipse(x, 62, 1, 1.6, 0xFF212121);
}

// A mug of green tea latte with its milky foam and a leaf drawn in it.
void greenTeaLatte(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({56, 36}, {68, 40}, 5, 0xFFE0E0E0);
    pen.brush().stroke({68, 40}, {68, 54}, 5, 0xFFE0E0E0);
    pen.brush().stroke({68, 54}, {56, 60}, 5, 0xFFE0E0E0);
    pen.box(14, 24, 46, 50, 10, 0xFFEEEEEE);
    pen.brush().ellipse(37, 26, 23, 7, 0xFFBDBDBD);
    pen.brush().ellipse(37, 26, 21, 5.5, 0xFF9CCC65);
    pen.leaf({30, 27}, {44, 25}, 5, 0xFFF1F8E9);
}

// A ball of pink yarn with its wound strands and a loose end.
void yarn(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().circle(MID, 42, 28, 0xFFD81B60);
    pen.brush().circle(MID - 1, 41, 26, 0xFFEC407A);
    // The wound strands are chords of the ball, in two crossing directions.
    for (const auto& [along, colour] : {std::pair{PointD{0.8, 0.6}, 0xFFAD1457u}, std::pair{PointD{0.6, -0.8}, 0xFFF48FB1u}})
        for (double offset = -16; offset <= 16; offset += 8) {
            const double half = std::sqrt(24.0 * 24.0 - offset * offset);
            const PointD centre{MID - along.y * offset, 41 + along.x * offset};
            pen.brush().stroke({centre.x - along.x * half, centre.y - along.y * half},
                               {centre.x + along.x * half, centre.y + along.y * half}, 1.8, colour);
        }
    pen.brush().stroke({58, 62}, {70, 74}, 3, 0xFFEC407A);
}

// A wooden spool wound with white cotton thread.
void cottonThread(BitmapData& picture) {
    IconPainter pen(picture);
    pen.box(16, 8, 48, 10, 4, 0xFFA1887F);
    pen.box(16, 62, 48, 10, 4, 0xFFA1887F);
    pen.box(22, 18, 36, 44, 2, 0xFFF5F5F5);
    for (double y = 22; y < 60; y += 5) pen.brush().stroke({22, y}, {58, y + 2}, 1, 0xFFD0D0D0);
    pen.brush().stroke({58, 40}, {70, 56}, 2, 0xFFF5F5F5);
}

// A woven wicker basket with a handle; the gift basket carries fruit.
void basket(BitmapData& picture, bool withFruit) {
    IconPainter pen(picture);
    pen.brush().fill(picture.rect(),
                     [](double x, double y) {
                         const double dx = (x - MID) / 26, dy = (y - 44) / 30;
                         const double inner = ((x - MID) / 21) * ((x - MID) / 21) + ((y - 44) / 25) * ((y - 44) / 25);
                         return y <= 44 && dx * dx + dy * dy <= 1 && inner > 1;
                     },
                     0xFF8D6E63);
    if (withFruit) {
        pen.roundFruit(30, 40, 10, 0xFFD32F2F, IconPainter::LEAF);
        pen.roundFruit(50, 40, 10, 0xFFFFA000, IconPainter::LEAF);
        pen.brush().circle(MID, 36, 8, 0xFF7B1FA2);
    }
    pen.brush().polygon({{12, 44}, {68, 44}, {60, 74}, {20, 74}}, 0xFFC68A4C);
    for (double y = 50; y < 72; y += 7) pen.brush().stroke({16, y}, {64, y}, 2, 0xFF9C6A35);
    for (double x = 22; x < 62; x += 8) pen.brush().stroke({x, 46}, {x + 2, 72}, 1.5, 0xFFAE7A42);
    pen.brush().stroke({12, 45}, {68, 45}, 4, 0xFF8D5A2B);
}

}  // namespace

void AssetCatalog::collectGoodsIcons() {
    addPicture(IconPainter::ATLAS, IconPainter::icon("201_feed_cow", [](BitmapData& p) { feed(p, 0xFFD7B98E, 0xFFFFFFFF, Mark::Spots); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("202_feed_pig", [](BitmapData& p) { feed(p, 0xFFE8A0B4, 0xFFF8BBD0, Mark::Snout); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("203_feed_sheep", [](BitmapData& p) { feed(p, 0xFF90A4AE, 0xFFCFD8DC, Mark::Fleece); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("204_feed_goat", [](BitmapData& p) { feed(p, 0xFFA1887F, 0xFFEFEBE9, Mark::Horns); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("205_feed_duck", [](BitmapData& p) { feed(p, 0xFF81C784, 0xFFFFF176, Mark::Bill); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("211_milk", milk));
    addPicture(IconPainter::ATLAS, IconPainter::icon("212_wool", wool));
    addPicture(IconPainter::ATLAS, IconPainter::icon("213_truffle", truffle));
    addPicture(IconPainter::ATLAS, IconPainter::icon("214_fertiliser", fertiliser));
    addPicture(IconPainter::ATLAS, IconPainter::icon("216_goat_milk", goatMilk));
    addPicture(IconPainter::ATLAS, IconPainter::icon("217_duck_egg", duckEgg));
    addPicture(IconPainter::ATLAS, IconPainter::icon("225_popcorn", [](BitmapData& p) { popcorn(p, 0xFFE53935, 0xFFFFFDF0); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("226_butter_popcorn", [](BitmapData& p) { popcorn(p, 0xFF1E88E5, 0xFFFFD54F); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("227_potato_chips", potatoChips));
    addPicture(IconPainter::ATLAS, IconPainter::icon("228_roasted_sweet_potato", roastedSweetPotato));
    addPicture(IconPainter::ATLAS, IconPainter::icon("229_rice_cake", riceCake));
    addPicture(IconPainter::ATLAS, IconPainter::icon("230_injeolmi", injeolmi));
    addPicture(IconPainter::ATLAS, IconPainter::icon("231_songpyeon", songpyeon));
    addPicture(IconPainter::ATLAS, IconPainter::icon("232_pumpkin_rice_cake", pumpkinRiceCake));
    addPicture(IconPainter::ATLAS, IconPainter::icon("234_cheese", cheese));
    addPicture(IconPainter::ATLAS, IconPainter::icon("235_yogurt", yogurt));
    addPicture(IconPainter::ATLAS, IconPainter::icon("236_cream", cream));
    addPicture(IconPainter::ATLAS, IconPainter::icon("237_tofu", tofu));
    addPicture(IconPainter::ATLAS, IconPainter::icon("238_soybean_paste", [](BitmapData& p) { crock(p, 0xFF8D6E3F); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("239_soy_sauce", [](BitmapData& p) { IconPainter(p).bottle(0xFF3E2418, 0xFFC62828, 0xFFFFF3E0); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("240_kimchi", kimchi));
    addPicture(IconPainter::ATLAS, IconPainter::icon("241_chili_paste", [](BitmapData& p) { crock(p, 0xFFC62828); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("242_potato_pancake", potatoPancake));
    addPicture(IconPainter::ATLAS, IconPainter::icon("243_apple_jam", [](BitmapData& p) { jam(p, 0xFFD4852A, 0xFFC62828, 0xFFD32F2F); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("244_strawberry_jam", [](BitmapData& p) { jam(p, 0xFFB71C1C, 0xFFF06292, 0xFFE53935); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("245_peach_jam", [](BitmapData& p) { jam(p, 0xFFF4A07A, 0xFFFFFFFF, 0xFFF8A98B); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("246_tangerine_jam", [](BitmapData& p) { jam(p, 0xFFFB8C00, 0xFF43A047, 0xFFFFA000); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("247_apple_juice", [](BitmapData& p) { juice(p, 0xFFF2C14E, 0xFFD32F2F); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("248_tomato_juice", [](BitmapData& p) { juice(p, 0xFFD32F2F, 0xFFE53935); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("249_carrot_juice", [](BitmapData& p) { juice(p, 0xFFFB8C00, 0xFFF57C00); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("250_watermelon_juice", watermelonJuice));
    addPicture(IconPainter::ATLAS, IconPainter::icon("251_green_tea_latte", greenTeaLatte));
    addPicture(IconPainter::ATLAS, IconPainter::icon("252_yarn", yarn));
    addPicture(IconPainter::ATLAS, IconPainter::icon("253_cotton_thread", cottonThread));
    addPicture(IconPainter::ATLAS, IconPainter::icon("254_basket", [](BitmapData& p) { basket(p, false); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("534_basket", [](BitmapData& p) { basket(p, true); }));
}

}  // namespace orvo::assets
