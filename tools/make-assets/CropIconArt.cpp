// Drawn icons of what the fields and trees give (the crops, the fruits, the ginseng roots and their
// seed), which the silo, the orders and the recipe cards show.
#include <cmath>

#include "AssetCatalog.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

constexpr double MID = IconPainter::MID;
constexpr std::uint32_t DARK_LEAF = 0xFF2E7D32;

// A blue bowl heaped with white grains.
void rice(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 42, 28, 16, 0xFFF4F1EA);
    for (int i = 0; i < 9; ++i)
        pen.brush().ellipse(22 + i * 4.5, 36 + (i % 3) * 4, 2.2, 3.2, 0xFFDCD6C8);
    pen.bowl(0xFF3F7FBF);
}

// A carrot: the orange root tapering down, its green tops.
void carrot(BitmapData& picture) {
    IconPainter pen(picture);
    pen.leaf({40, 24}, {28, 4}, 9, IconPainter::LEAF);
    pen.leaf({40, 24}, {42, 2}, 9, DARK_LEAF);
    pen.leaf({40, 24}, {54, 6}, 9, IconPainter::LEAF);
    pen.brush().polygon({{26, 24}, {54, 24}, {42, 76}, {38, 76}}, 0xFFF57C00);
    pen.brush().ellipse(MID, 25, 14, 5, 0xFFFB8C00);
    for (double y : {36.0, 48.0, 60.0}) pen.brush().stroke({34, y}, {42, y + 2}, 1.5, 0xFFC25E00);
}

// An open green pod with three pale beans.
void soybean(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({14, 56}, {66, 22}, 22, 0xFF7CB342);
    pen.brush().stroke({16, 54}, {64, 24}, 14, 0xFFC5E1A5);
    for (double t : {0.2, 0.5, 0.8}) pen.brush().circle(16 + 48 * t, 54 - 30 * t, 7, 0xFFF0DFA0);
    pen.brush().stroke({64, 22}, {72, 12}, 3, 0xFF558B2F);
}

// A brown potato with its eyes.
void potato(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 44, 30, 23, 0xFFA1783F);
    pen.brush().ellipse(MID - 2, 42, 28, 21, 0xFFC69C5D);
    for (const auto& eye : {PointD{28, 36}, PointD{48, 32}, PointD{52, 52}, PointD{34, 54}})
        pen.brush().ellipse(eye.x, eye.y, 2.5, 1.5, 0xFF7A5427);
    pen.shine(28, 30, 6, 3);
}

// A head of napa cabbage: a pale stem end, wide green leaves.
void cabbage(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 46, 18, 30, 0xFFF1F8E9);
    pen.leaf({MID, 74}, {24, 10}, 26, 0xFF8BC34A);
    pen.leaf({MID, 74}, {56, 10}, 26, 0xFF7CB342);
    pen.leaf({MID, 74}, {MID, 8}, 18, 0xFFAED581);
    pen.brush().stroke({MID, 70}, {MID, 30}, 5, 0xFFF9FBE7);
}

// A long red chili pepper curving down from its green cap.
void chili(BitmapData& picture) {
    IconPainter pen(picture);
    const PointD path[] = {{22, 20}, {34, 30}, {44, 44}, {52, 58}, {62, 72}};
    for (int i = 0; i + 1 < 5; ++i) pen.brush().stroke(path[i], path[i + 1], 16 - i * 3.5, 0xFFD32F2F);
    pen.brush().stroke({26, 24}, {36, 34}, 3, 0x66FFFFFF);
    pen.brush().ellipse(22, 18, 9, 7, 0xFF388E3C);
    pen.brush().stroke({20, 14}, {14, 6}, 4, 0xFF2E7D32);
}

// A red tomato with its green star of sepals.
void tomato(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 46, 30, 26, 0xFFC62828);
    pen.brush().ellipse(MID - 1, 45, 28, 24, 0xFFE53935);
    pen.shine(28, 36, 6, 4);
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * 3.14159265 / 5 - 1.5708;
        pen.leaf({MID, 24}, {MID + 14 * std::cos(angle), 24 + 8 * std::sin(angle) + 4}, 6, 0xFF2E7D32);
    }
    pen.brush().stroke({MID, 24}, {MID + 2, 12}, 3, 0xFF2E7D32);
}

// A strawberry: a red heart-shaped berry dotted with seeds under its leaves.
void strawberry(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().circle(28, 34, 16, 0xFFE53935);
    pen.brush().circle(52, 34, 16, 0xFFE53935);
    pen.brush().polygon({{13, 38}, {67, 38}, {44, 74}, {36, 74}}, 0xFFE53935);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col <= 3 - row; ++col)
            pen.brush().ellipse(24 + row * 4 + col * 10, 36 + row * 9, 1.4, 2, 0xFFFFEB3B);
    for (double tip : {22.0, 40.0, 58.0}) pen.leaf({MID, 22}, {tip, 16}, 8, DARK_LEAF);
    pen.brush().stroke({MID, 20}, {MID, 8}, 3, DARK_LEAF);
}

// A sweet potato: a long purple-red root with pointed ends.
void sweetPotato(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({10, 56}, {20, 48}, 4, 0xFF7B2D4A);
    pen.brush().ellipse(MID, 42, 26, 15, 0xFF8E3A59);
    pen.brush().stroke({18, 50}, {62, 34}, 20, 0xFFAD4A6E);
    pen.brush().stroke({62, 34}, {72, 26}, 4, 0xFF7B2D4A);
    pen.shine(34, 38, 8, 3);
}

// A little dish of cream sesame seeds.
void sesame(BitmapData& picture) {
    IconPainter pen(picture);
    pen.plate();
    pen.brush().ellipse(MID, 50, 24, 12, 0xFFE8D6A8);
    for (int i = 0; i < 18; ++i) {
        const double x = 20 + (i * 7) % 40, y = 42 + (i * 5) % 14;
        pen.brush().ellipse(x, y, 1.6, 2.6, 0xFFFFF6DC);
    }
    pen.leaf({58, 34}, {70, 18}, 8, IconPainter::LEAF);
}

// A ribbed orange pumpkin with its stalk.
void pumpkin(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(24, 48, 16, 22, 0xFFEF6C00);
    pen.brush().ellipse(56, 48, 16, 22, 0xFFEF6C00);
    pen.brush().ellipse(MID, 48, 16, 24, 0xFFFB8C00);
    pen.brush().stroke({MID, 26}, {44, 12}, 6, 0xFF6D4C2F);
    pen.leaf({44, 16}, {62, 12}, 9, IconPainter::LEAF);
    pen.shine(34, 38, 4, 7);
}

// A whole watermelon with its dark stripes.
void watermelon(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 44, 32, 27, 0xFF66BB6A);
    for (double x : {-20.0, -8.0, 4.0, 16.0}) {
        pen.brush().fill(picture.rect(),
                         [x](double px, double py) {
                             const double dx = (px - MID) / 32, dy = (py - 44) / 27;
                             const double wave = x + 3 * std::sin(py / 5);
                             return dx * dx + dy * dy <= 1 && px > MID + wave && px < MID + wave + 5;
                         },
                         0xFF1B5E20);
    }
    pen.shine(26, 30, 7, 4);
    pen.brush().stroke({MID, 17}, {MID + 6, 9}, 3, 0xFF6D4C2F);
}

// A cotton boll: white puffs bursting from a brown husk on a stalk.
void cotton(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({MID, 76}, {MID, 50}, 4, 0xFF6D4C2F);
    pen.brush().polygon({{22, 52}, {MID, 64}, {58, 52}, {MID, 58}}, 0xFF795548);
    for (const auto& puff : {PointD{28, 38}, PointD{52, 38}, PointD{MID, 28}, PointD{MID, 44}, PointD{22, 26}, PointD{58, 26}})
        pen.brush().circle(puff.x, puff.y, 13, 0xFFE0E0E0);
    for (const auto& puff : {PointD{28, 36}, PointD{52, 36}, PointD{MID, 26}, PointD{MID, 42}, PointD{22, 24}, PointD{58, 24}})
        pen.brush().circle(puff.x, puff.y, 11, 0xFFFFFFFF);
}

// A sprig of tea: two glossy leaves and a bud.
void greenTea(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({MID, 76}, {MID, 14}, 3, 0xFF558B2F);
    pen.leaf({MID, 60}, {10, 34}, 22, 0xFF388E3C);
    pen.leaf({MID, 48}, {70, 24}, 22, 0xFF43A047);
    pen.leaf({MID, 30}, {MID - 4, 4}, 11, 0xFF9CCC65);
}

// A yellow-green pear: a small top over a round bottom.
void pear(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().circle(MID, 52, 22, 0xFFB8A230);
    pen.brush().circle(MID, 32, 13, 0xFFB8A230);
    pen.brush().circle(MID - 1, 51, 20, 0xFFD4C13C);
    pen.brush().circle(MID - 1, 32, 11, 0xFFD4C13C);
    pen.brush().polygon({{28, 36}, {52, 36}, {59, 46}, {21, 46}}, 0xFFD4C13C);
    pen.shine(31, 44, 4, 7);
    pen.brush().stroke({MID, 22}, {MID + 3, 10}, 3, 0xFF6D4C2F);
    pen.leaf({MID + 2, 14}, {58, 8}, 8, IconPainter::LEAF);
}

// A pink peach with its crease.
void peach(BitmapData& picture) {
    IconPainter pen(picture);
    pen.roundFruit(MID, 46, 26, 0xFFF8A98B, IconPainter::LEAF);
    pen.brush().ellipse(50, 52, 12, 14, 0x55E57373);
    pen.brush().stroke({MID, 24}, {MID - 5, 50}, 2, 0xFFE08A6E);
}

// A flat orange persimmon under its square green calyx.
void persimmon(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().ellipse(MID, 48, 30, 24, 0xFFE65100);
    pen.brush().ellipse(MID - 1, 47, 28, 22, 0xFFF57C00);
    pen.shine(28, 40, 6, 4);
    pen.leaf({MID, 27}, {20, 24}, 9, DARK_LEAF);
    pen.leaf({MID, 27}, {60, 24}, 9, DARK_LEAF);
    pen.leaf({MID, 27}, {30, 34}, 9, 0xFF388E3C);
    pen.leaf({MID, 27}, {50, 34}, 9, 0xFF388E3C);
    pen.brush().stroke({MID, 26}, {MID, 16}, 4, 0xFF5D4037);
}

// A tangerine: a small orange ball with a dimpled peel and a leaf.
void tangerine(BitmapData& picture) {
    IconPainter pen(picture);
    pen.roundFruit(MID, 48, 24, 0xFFFFA000, DARK_LEAF);
    for (int i = 0; i < 8; ++i) pen.brush().circle(28 + (i * 9) % 26, 44 + (i * 7) % 16, 1, 0xFFE08600);
}

// Two red cherries hanging from joined stalks.
void cherry(BitmapData& picture) {
    IconPainter pen(picture);
    pen.brush().stroke({26, 56}, {44, 12}, 3, 0xFF5D4037);
    pen.brush().stroke({56, 52}, {44, 12}, 3, 0xFF5D4037);
    pen.leaf({44, 12}, {66, 10}, 10, IconPainter::LEAF);
    for (const auto& berry : {PointD{26, 58}, PointD{56, 54}}) {
        pen.brush().circle(berry.x, berry.y, 15, 0xFF8E0000);
        pen.brush().circle(berry.x - 1, berry.y - 1, 13, 0xFFC2185B);
        pen.shine(berry.x - 5, berry.y - 5, 3, 2);
    }
}

// A paper seed packet with the plant's red berries on its front.
void ginsengSeed(BitmapData& picture) {
    IconPainter pen(picture);
    pen.box(18, 10, 44, 62, 4, 0xFFB58B5A);
    pen.box(20, 12, 40, 58, 3, 0xFFE9D3A8);
    pen.brush().polygon({{20, 12}, {60, 12}, {60, 20}, {20, 20}}, 0xFFC9A874);
    pen.leaf({MID, 50}, {24, 34}, 10, IconPainter::LEAF);
    pen.leaf({MID, 50}, {56, 34}, 10, IconPainter::LEAF);
    for (const auto& berry : {PointD{36, 44}, PointD{44, 44}, PointD{MID, 38}, PointD{MID, 50}})
        pen.brush().circle(berry.x, berry.y, 4, 0xFFD32F2F);
}

// A ginseng root: the pale body with its forked legs and fine hairs, leaves above; the wild one is
// thinner and darker and carries its red berries.
void ginsengRoot(BitmapData& picture, std::uint32_t root, bool wild) {
    IconPainter pen(picture);
    const double body = wild ? 7 : 10;
    pen.leaf({MID, 24}, {22, 6}, 11, IconPainter::LEAF);
    pen.leaf({MID, 24}, {58, 6}, 11, IconPainter::LEAF);
    pen.brush().stroke({MID, 24}, {MID, 44}, body * 2, root);
    pen.brush().stroke({MID, 42}, {26, 72}, body * 1.2, root);
    pen.brush().stroke({MID, 42}, {54, 72}, body * 1.2, root);
    pen.brush().stroke({MID - 4, 32}, {16, 44}, body * 0.6, root);
    pen.brush().stroke({MID + 4, 32}, {64, 46}, body * 0.6, root);
    for (double y : {30.0, 36.0, 42.0}) pen.brush().stroke({MID - body + 2, y}, {MID + body - 2, y + 1}, 1, ArtBrush::mix(root, 0xFF000000, 0.3));
    if (wild)
        for (const auto& berry : {PointD{MID - 3, 10}, PointD{MID + 3, 10}, PointD{MID, 5}}) pen.brush().circle(berry.x, berry.y, 4, 0xFFE53935);
}

}  // namespace

void AssetCatalog::collectCropIcons() {
    addPicture(IconPainter::ATLAS, IconPainter::icon("101_rice", rice));
    addPicture(IconPainter::ATLAS, IconPainter::icon("104_carrot", carrot));
    addPicture(IconPainter::ATLAS, IconPainter::icon("105_soybean", soybean));
    addPicture(IconPainter::ATLAS, IconPainter::icon("106_potato", potato));
    addPicture(IconPainter::ATLAS, IconPainter::icon("107_cabbage", cabbage));
    addPicture(IconPainter::ATLAS, IconPainter::icon("108_chili", chili));
    addPicture(IconPainter::ATLAS, IconPainter::icon("109_tomato", tomato));
    addPicture(IconPainter::ATLAS, IconPainter::icon("110_strawberry", strawberry));
    addPicture(IconPainter::ATLAS, IconPainter::icon("111_sweet_potato", sweetPotato));
    addPicture(IconPainter::ATLAS, IconPainter::icon("112_sesame", sesame));
    addPicture(IconPainter::ATLAS, IconPainter::icon("113_pumpkin", pumpkin));
    addPicture(IconPainter::ATLAS, IconPainter::icon("114_watermelon", watermelon));
    addPicture(IconPainter::ATLAS, IconPainter::icon("115_cotton", cotton));
    addPicture(IconPainter::ATLAS, IconPainter::icon("116_green_tea", greenTea));
    addPicture(IconPainter::ATLAS, IconPainter::icon("124_apple", [](BitmapData& p) { IconPainter(p).roundFruit(MID, 46, 26, 0xFFD32F2F, IconPainter::LEAF); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("125_pear", pear));
    addPicture(IconPainter::ATLAS, IconPainter::icon("126_peach", peach));
    addPicture(IconPainter::ATLAS, IconPainter::icon("127_persimmon", persimmon));
    addPicture(IconPainter::ATLAS, IconPainter::icon("128_tangerine", tangerine));
    addPicture(IconPainter::ATLAS, IconPainter::icon("129_cherry", cherry));
    addPicture(IconPainter::ATLAS, IconPainter::icon("132_ginseng_seed", ginsengSeed));
    addPicture(IconPainter::ATLAS, IconPainter::icon("181_ginseng", [](BitmapData& p) { ginsengRoot(p, 0xFFF3DDB3, false); }));
    addPicture(IconPainter::ATLAS, IconPainter::icon("182_wild_ginseng", [](BitmapData& p) { ginsengRoot(p, 0xFFC9A26B, true); }));
}

}  // namespace orvo::assets
