// The pictures of the progression windows: the silo window's frame, tabs, gauge and upgrade button
// in the main atlas with the HUD's silo icon, the gacha machines, the villagers' bonus wheel board,
// the monument card, the ginseng roots and the pet question's "no" button.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "TextStamp.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Paint = std::function<void(BitmapData&)>;
using Stamp = std::shared_ptr<TextStamp>;

const std::string MAIN = "main";
const std::string GACHA = "armature_3";
const std::string GINSENG = "ginseng";
const std::string WHEEL = "char_wheel";
const std::string BLOCK_SALE = "blockSale";

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t WOOD = 0xFF8A5A2B;
constexpr std::uint32_t WOOD_DARK = 0xFF5E3B1A;
constexpr std::uint32_t PAPER = 0xFFF7EBD3;
constexpr std::uint32_t PAPER_DARK = 0xFFE6D2AE;
constexpr std::uint32_t LEAF = 0xFF57A63A;
constexpr std::uint32_t LEAF_DARK = 0xFF3C7F26;
constexpr std::uint32_t GOLD = 0xFFFFC83C;
constexpr std::uint32_t RED = 0xFFD9473C;

// The silo window's list, in the cover's own coordinates (the cover hangs 56 above the window).
constexpr int COVER_WIDTH = 714;
constexpr int COVER_HEIGHT = 686;
constexpr int LIST_X = 72;
// Here 186 is the list's top in the window and 56 moves it into the cover, giving 242. The hole
// then ends at 642 across and 612 down, inside the 714 x 686 cover, and siloCover cuts exactly
// this rectangle.
constexpr int LIST_Y = 186 + 56;
constexpr int LIST_WIDTH = 570;
constexpr int LIST_HEIGHT = 370;

// A pointer to the static function, kept for short calls. Default arguments do not come through a
// pointer, so a call has to pass the radius as well.
constexpr auto roundRect = ArtBrush::roundRect;

// The paint travels inside the draft as a function, so whatever it captures must stay valid after
// its maker returns. The makers below therefore capture by value, never by reference.
PictureDraft drawn(const std::string& name, int width, int height, double pivotX, double pivotY, Paint paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", pivotX, pivotY};
    draft.drawing = std::move(paint);
    return draft;
}

// A centred picture: its pivot is its middle.
PictureDraft centred(const std::string& name, int width, int height, Paint paint) {
    // Dividing by 2.0 keeps the half pixel of an odd size; a 100 x 86 tab gets the pivot 50, 43.
    return drawn(name, width, height, width / 2.0, height / 2.0, std::move(paint));
}

// Fills the whole shape with the rim colour, then a face 3 pixels smaller on each side over it, so
// what stays visible is an even rim. The inner radius shrinks by the same 3 to keep the corners
// parallel. Width and height must exceed 6, and the picture has to be the one the brush was made
// for.
void rimmed(ArtBrush& brush, const BitmapData& picture, double x, double y, double w, double h, double radius,
            std::uint32_t rim, std::uint32_t light, std::uint32_t dark) {
    brush.fill(picture.rect(), roundRect(x, y, w, h, radius), rim);
    brush.fill(picture.rect(), roundRect(x + 3, y + 3, w - 6, h - 6, radius - 3),
               ArtBrush::verticalGradient(y + 3, light, y + h - 3, dark));
}

// Sets both alignments itself, so the text sits in the middle of its box; gaugeBack needs
// left-aligned text and so calls the stamp directly.
void write(const Stamp& stamp, BitmapData& picture, const std::string& text, int size, std::uint32_t rgb,
           const platform::PixelRect& box) {
    platform::TextFormat format = TextStamp::bold(size, rgb);
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    stamp->write(picture, text, format, box);
}

// A wooden frame with a paper inside, a ribbon with the silo's name on top, and a clear hole
// where the list of goods shows through. The top 16 rows stay empty: they lie above the screen.
Paint siloCover(const Stamp& stamp) {
    // The captured shared pointer makes the paint a co-owner of the stamp, which keeps it alive
    // after collectProgressionArt has dropped its own copy.
    return [stamp](BitmapData& picture) {
        ArtBrush brush(picture);
        rimmed(brush, picture, 4, 16, COVER_WIDTH - 8, COVER_HEIGHT - 20, 28, WOOD_DARK, 0xFFA8743E, WOOD);
        // The paper lies 14 pixels inside the frame on its four sides: 18 against 4 across, 30
        // against 16 down. Its lower edge is 30 + 638 = 668, which is also where the gradient ends
        // (COVER_HEIGHT - 18).
        brush.fill(picture.rect(), roundRect(18, 30, COVER_WIDTH - 36, COVER_HEIGHT - 48, 20),
                   ArtBrush::verticalGradient(30, PAPER, COVER_HEIGHT - 18, PAPER_DARK));
        // The ribbon runs from 20 to 74 down, across the frame's top edge and onto the paper, so
        // it has to be painted after both.
        rimmed(brush, picture, COVER_WIDTH / 2.0 - 110, 20, 220, 54, 24, 0xFF8E2A22, 0xFFE8664F, RED);
        write(stamp, picture, "창고", 32, 0xFFFFFF, {COVER_WIDTH / 2 - 100, 22, 200, 50});
        // A 5-pixel border round the list. The clear rectangle comes after it and takes out its
        // middle, and nothing may be painted later or it would cover the goods.
        picture.fillRect({LIST_X - 5, LIST_Y - 5, LIST_WIDTH + 10, LIST_HEIGHT + 10}, 0xFFB88A55);
        picture.fillRect({LIST_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT}, 0);
    };
}

// Takes its size from the picture, so both tab backs share it. The selected one is 108 x 94
// against 100 x 86 and both pivot on their middles, so it stands out 4 pixels on each side.
Paint tabBack(std::uint32_t rim, std::uint32_t light, std::uint32_t dark) {
    return [=](BitmapData& picture) {
        ArtBrush brush(picture);
        rimmed(brush, picture, 0, 0, picture.width(), picture.height(), 18, rim, light, dark);
    };
}

// The tab's picture of its goods: every kind, crops, products or coupons.
Paint tabIcon(const std::string& tab) {
    return [tab](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        const double h = picture.height();
        if (tab == "all") {
            const std::uint32_t colours[] = {0xFFE53935, 0xFF8D6E63, 0xFFFFB300, 0xFF43A047};
            brush.fill(picture.rect(), roundRect(w / 2 - 30, h / 2 - 30, 60, 60, 10), 0xFFFFF8E7);
            // i % 2 is the column and i / 2 the row, in steps of 28 for squares of 24, which
            // leaves gaps of 4. Square 3 starts at 2 right of and 2 below the middle, and the
            // block of 52 has a margin of 4 on its 60-pixel card.
            for (int i = 0; i < 4; ++i)
                brush.fill(picture.rect(), roundRect(w / 2 - 26 + (i % 2) * 28, h / 2 - 26 + (i / 2) * 28, 24, 24, 6),
                           colours[i]);
        } else if (tab == "fruit") {
            // The darker disc is 3 pixels larger than the one over it and shows as a rim.
            brush.circle(w / 2, h / 2 + 4, 22, 0xFFB71C1C);
            brush.circle(w / 2, h / 2 + 4, 19, 0xFFE53935);
            brush.ellipse(w / 2 + 9, h / 2 - 20, 10, 5, LEAF);
            // The stem starts 4 pixels below the fruit's top edge, so no gap opens between them.
            brush.stroke({w / 2, h / 2 - 14}, {w / 2 + 2, h / 2 - 24}, 4, WOOD_DARK);
        } else if (tab == "product") {
            rimmed(brush, picture, w / 2 - 22, h / 2 - 18, 44, 40, 6, WOOD_DARK, 0xFFD7A86E, 0xFFB07A3C);
            brush.fill(picture.rect(), roundRect(w / 2 - 22, h / 2 - 4, 44, 8, 2), 0xFFFFF3D6);
        } else {
            // This branch takes any name not matched above; from the table in
            // collectProgressionArt that is "special".
            const double r = 24;
            std::vector<PointD> star;
            // Ten corners 36 degrees apart, starting straight up because y grows downwards. Even
            // corners lie 24 from the middle and odd ones 10.8, so in an 80 x 64 picture corner 0
            // is at 40, 10.
            for (int i = 0; i < 10; ++i) {
                const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
                const double radius = i % 2 == 0 ? r : r * 0.45;
                star.push_back({w / 2 + radius * std::cos(angle), h / 2 + 2 + radius * std::sin(angle)});
            }
            brush.polygon(star, GOLD);
        }
    };
}

Paint caption(const Stamp& stamp, const std::string& text) {
    return [stamp, text](BitmapData& picture) {
        ArtBrush brush(picture);
        // A radius of half the height rounds the ends fully: 13 for a caption 26 high.
        brush.fill(picture.rect(), roundRect(0, 0, picture.width(), picture.height(), picture.height() / 2.0), WOOD_DARK);
        write(stamp, picture, text, 18, 0xFFFFFF, {0, 0, picture.width(), picture.height()});
    };
}

// The gauge's back: the silo's name over the bar, and a round seat for the upgrade button at the
// right end (the button's middle is 300 across and 43 down).
Paint gaugeBack(const Stamp& stamp) {
    return [stamp](BitmapData& picture) {
        ArtBrush brush(picture);
        brush.fill(picture.rect(), roundRect(0, 0, picture.width(), picture.height(), 20), 0xC0203030);
        // The seat's radius of 40 leaves a ring of 2 pixels round the 76-pixel upgrade button. It
        // reaches from 260 to 340 across, just within the picture's 343, so moving or enlarging it
        // needs a wider back.
        brush.circle(300, 43, 40, 0x60FFFFFF);
        platform::TextFormat format = TextStamp::bold(18, 0xFFFFFF);
        format.hAlign = platform::TextHAlign::Left;
        // The text box ends at 214, clear of the seat that begins at 260.
        stamp->write(picture, "창고 용량", format, {14, 4, 200, 24});
    };
}

Paint gaugeBar() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double h = picture.height();
        brush.fill(picture.rect(), roundRect(0, 0, picture.width(), h, h / 2),
                   ArtBrush::verticalGradient(0, 0xFFB5E27A, h, 0xFF4E8A27));
    };
}

Paint upgradeButton() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        // One number serves as middle and radius in both directions, so the picture must be
        // square.
        const double c = picture.width() / 2.0;
        brush.circle(c, c, c, 0xFF9A4A0E);
        // The face is given as a distance test because it needs a gradient, while circle is called
        // with a flat colour. Stopping 3 short of the edge leaves the dark disc visible as the
        // rim.
        brush.fill(picture.rect(), [c](double x, double y) { return std::hypot(x - c, y - c) <= c - 3; },
                   ArtBrush::verticalGradient(3, 0xFFFFB257, picture.height() - 3, 0xFFE8731A));
        // The arrow's corners run from the tip round the right wing, the shaft and the left wing.
        // With c at 38 the tip is at 38, 16 and the shaft ends at 58.
        brush.polygon({{c, c - 22}, {c + 18, c - 2}, {c + 7, c - 2}, {c + 7, c + 20}, {c - 7, c + 20}, {c - 7, c - 2},
                       {c - 18, c - 2}},
                      WHITE);
    };
}

// The HUD's silo: a round tower with a dome, by the silo gauge.
Paint siloIcon() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        // The dome goes first: the tower painted over it from row 20 hides its lower part, and its
        // half width of 20 matches the tower's 40. Heights here are fixed numbers meant for the
        // 64-pixel icon.
        brush.ellipse(w / 2, 22, 20, 16, 0xFF9E9E9E);
        brush.fill(picture.rect(), roundRect(w / 2 - 20, 20, 40, 40, 4), 0xFFC62828);
        brush.fill(picture.rect(), roundRect(w / 2 - 20, 34, 40, 4, 1), 0xFFFFFFFF);
        brush.fill(picture.rect(), roundRect(w / 2 - 7, 44, 14, 16, 2), WOOD_DARK);
    };
}

// A capsule machine, hanging from its top middle: a glass dome of coloured capsules over a red
// stand with a coin slot and a handle. The dome is the armature's head, on the stand's bone.
Paint gachaDome(std::uint32_t tint) {
    return [tint](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        const double h = picture.height();
        brush.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 0xFF90A4AE);
        brush.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, 0xFFE3F2FD);
        const std::uint32_t capsules[] = {0xFFE53935, 0xFF43A047, 0xFF1E88E5, tint, 0xFFFFB300, 0xFF8E24AA};
        // Nine capsules in three rows of three, taking the six colours in turn, so the last row
        // repeats the first. The tint is colour 3 and falls to capsule 3 alone, the left one of
        // the middle row; it is the one thing that sets one machine's pictures apart from
        // another's.
        for (int i = 0; i < 9; ++i) {
            const double x = w / 2 + (i % 3 - 1) * w * 0.24;
            const double y = h * 0.42 + (i / 3) * h * 0.17;
            brush.circle(x, y, w * 0.1, capsules[i % 6]);
            brush.ellipse(x - w * 0.03, y - w * 0.04, w * 0.04, w * 0.025, 0x80FFFFFF);
        }
        // The large shine is painted after the capsules so that it lies on the glass in front of
        // them.
        brush.ellipse(w * 0.32, h * 0.25, w * 0.12, h * 0.06, 0x90FFFFFF);
    };
}

Paint gachaStand() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        const double h = picture.height();
        rimmed(brush, picture, 0, 0, w, h, 18, 0xFF8E1C16, 0xFFF0605A, RED);
        brush.circle(w * 0.3, h * 0.45, 20, 0xFF424242);
        brush.circle(w * 0.3, h * 0.45, 15, 0xFFBDBDBD);
        brush.stroke({w * 0.3 - 10, h * 0.45}, {w * 0.3 + 10, h * 0.45}, 5, 0xFF424242);
        brush.fill(picture.rect(), roundRect(w * 0.58, h * 0.3, 40, 12, 4), 0xFF212121);
        brush.fill(picture.rect(), roundRect(w * 0.55, h * 0.62, 48, 30, 8), 0xFF5D1410);
    };
}

// The board of the villagers' lucky wheel: a wooden rim round four coloured quarters and a hub;
// the prizes sit on white discs 190 from its middle.
Paint wheelBoard() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double c = picture.width() / 2.0;
        brush.circle(c, c, c - 2, WOOD_DARK);
        brush.circle(c, c, c - 14, WOOD);
        const std::uint32_t quarters[] = {0xFFFFE082, 0xFFFFAB91, 0xFFA5D6A7, 0xFF90CAF9};
        // The coloured disc ends at c - 24, which is 236 on the 520-pixel board, so a prize disc
        // centred at 190 has 46 pixels before it meets the wood.
        brush.fill(picture.rect(),
                   [c](double x, double y) { return std::hypot(x - c, y - c) <= c - 24; },
                   [c, quarters](double x, double y) {
                       // Adding 1.25 pi makes the angle positive and turns the borders onto the
                       // diagonals, so the quarters face up, right, down and left. Straight up is
                       // -0.5 pi, which becomes 0.75 pi, or 1.5 quarter turns: index 1. The left
                       // quarter straddles the jump of atan2 from pi to -pi and yields both 0 and
                       // 4; the remainder brings the 4 back to 0 and keeps the index inside the
                       // table.
                       const double angle = std::atan2(y - c, x - c) + std::numbers::pi * 1.25;
                       const int quarter = int(angle / (std::numbers::pi / 2)) % 4;
                       return quarters[quarter];
                   });
        brush.circle(c, c, 46, WOOD_DARK);
        brush.circle(c, c, 38, GOLD);
    };
}

Paint cardBack() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        const double h = picture.height();
        rimmed(brush, picture, 0, 0, w, h, 18, 0xFFB88A55, PAPER, PAPER_DARK);
        // The bands have fixed heights, from 10 to 70 and from 90 to 230, and follow the picture
        // in width only.
        brush.fill(picture.rect(), roundRect(10, 10, w - 20, 60, 12), 0xFFFFFCF4);
        brush.fill(picture.rect(), roundRect(28, 90, w - 56, 140, 20), 0x30FFFFFF);
    };
}

Paint buildButton() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double h = picture.height();
        rimmed(brush, picture, 0, 0, picture.width(), h, h / 2, 0xFF2E6B1E, 0xFF8BD45F, LEAF_DARK);
        // The gloss ends at 31.6 of the 64 rows, which keeps it to the upper half of the button.
        brush.fill(picture.rect(), roundRect(10, 6, picture.width() - 20, h * 0.4, h * 0.2), 0x40FFFFFF);
    };
}

// The root's leaves stand above its origin, on the ground line; the root hangs below it.
Paint ginsengLeaves() {
    return [](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        const double h = picture.height();
        // Five stems fan out from straight up in steps of 0.45 radians. In the 150 x 100 picture
        // the middle one, i = 0, ends at 75, 6.
        for (int i = -2; i <= 2; ++i) {
            const double angle = -std::numbers::pi / 2 + i * 0.45;
            const PointD tip{w / 2 + std::cos(angle) * (h - 10), h - 4 + std::sin(angle) * (h - 10)};
            brush.stroke({w / 2, h - 2}, tip, 4, LEAF_DARK);
            // For i = -1 the remainder is -1, not 1, so the test is against 0: leaves -2, 0 and 2
            // are light, -1 and 1 dark.
            brush.ellipse(tip.x, tip.y, 12, 7, i % 2 == 0 ? LEAF : LEAF_DARK);
        }
        brush.circle(w / 2, h - 30, 7, 0xFFE53935);
    };
}

Paint ginsengRoot(int look) {
    return [look](BitmapData& picture) {
        ArtBrush brush(picture);
        const double w = picture.width();
        const double h = picture.height();
        const std::uint32_t skin[] = {0xFFF3DDB0, 0xFFEBCB91, 0xFFF7E6C4};
        // look counts from 1; the remainder wraps large values, but 0 would give the index -1,
        // before the table.
        const std::uint32_t colour = skin[(look - 1) % 3];
        const std::uint32_t line = 0xFFB8915A;
        // The legs spread 18, 26 and 34 pixels for looks 1 to 3, so the roots differ in outline as
        // well as in skin.
        const double spread = 10 + look * 8;
        brush.stroke({w / 2, 10}, {w / 2 - spread, h - 16}, 14, colour);
        brush.stroke({w / 2, 10}, {w / 2 + spread, h - 16}, 14, colour);
        brush.stroke({w / 2, 50}, {w / 2 + spread + 18, 100}, 9, colour);
        // The body is painted over the legs and the side root to hide where they join, and the
        // rings and the crown follow on top of it.
        brush.ellipse(w / 2, 58, 26, 54, colour);
        for (int ring = 0; ring < 4; ++ring) brush.stroke({w / 2 - 18, 30.0 + ring * 18}, {w / 2 + 18, 34.0 + ring * 18}, 2, line);
        brush.ellipse(w / 2, 10, 16, 10, 0xFFD8B87A);
    };
}

}  // namespace

void AssetCatalog::collectProgressionArt() {
    // One stamp serves all the lettered paints below.
    auto stamp = std::make_shared<TextStamp>();
    addPicture(MAIN, drawn("inven_cover.png", COVER_WIDTH, COVER_HEIGHT, 0, 0, siloCover(stamp)));
    addPicture(MAIN, centred("inven_cate_default_back.png", 100, 86, tabBack(0xFFB88A55, 0xFFFFF3D6, 0xFFE9D3A8)));
    addPicture(MAIN, centred("inven_cate_selected.png", 108, 94, tabBack(0xFFE0A000, 0xFFFFF59D, GOLD)));
    const std::pair<const char*, const char*> tabs[] = {
        {"all", "전체"}, {"fruit", "작물"}, {"product", "생산품"}, {"special", "특별"}};
    // The first text is a key: it builds both picture names, such as inven_cate_all.png and
    // inven_cate_all_text.png, and chooses the drawing in tabIcon. Renaming one means changing
    // tabIcon too, or the tab falls through to the star.
    for (const auto& [tab, text] : tabs) {
        addPicture(MAIN, centred(std::string("inven_cate_") + tab + ".png", 80, 64, tabIcon(tab)));
        addPicture(MAIN, centred(std::string("inven_cate_") + tab + "_text.png", 96, 26, caption(stamp, text)));
    }
    // Mind the names: the back with its lettering goes out as inven_gage.png, and the bar as
    // inven_gage_back.png.
    addPicture(MAIN, drawn("inven_gage.png", 343, 86, 0, 0, gaugeBack(stamp)));
    addPicture(MAIN, drawn("inven_gage_back.png", 245, 44, 0, 0, gaugeBar()));
    addPicture(MAIN, centred("inven_upgrade_btn.png", 76, 76, upgradeButton()));
    addPicture(MAIN, PictureDraft{"noBtn", 180, 70, Shape::Panel, "아니요", 90, 35, 0xFFE57373});
    PictureDraft silo = drawn("invenIcon", 64, 64, 32, 32, siloIcon());
    hudPictures_.push_back(std::move(silo));

    addPicture(BLOCK_SALE, drawn("blockSaleSymbolBack.png", 257, 367, 0, 0, cardBack()));
    addPicture(BLOCK_SALE, centred("blockSaleBuildBtn.png", 200, 64, buildButton()));
    addPicture(WHEEL, centred("char_wheel_board.png", 520, 520, wheelBoard()));

    // This reference is used again after further addPicture calls, so those must not move the set.
    SkeletonSet& ginseng = skeletonSet(GINSENG);
    // The pivot at row 96 is the ground line from which ginsengLeaves measures its tips. The three
    // armatures share this one picture.
    addPicture(GINSENG, drawn("ginseng_leaves", 150, 100, 75, 96, ginsengLeaves()));
    for (int look = 1; look <= 3; ++look) {
        const std::string name = "ginseng_" + std::to_string(look);
        // The pivot 6 rows down lies within the crown, so the root's top reaches slightly above
        // the ground line and meets the leaves.
        addPicture(GINSENG, drawn(name + "_root", 130, 220, 65, 6, ginsengRoot(look)));
        ginseng.armatures.push_back(ArmatureDraft{
            name, {SlotSpec{"root", 0, 0, {name + "_root"}, {}}, SlotSpec{"body", 0, 0, {"ginseng_leaves"}, {}}},
            {{"1", Motion::Sway, -1}}});
    }
}

// The name prefixes both pictures and names the armature, so each machine needs its own.
void AssetCatalog::addGachaMachine(const std::string& armatureName, std::uint32_t tint) {
    skeletonSet(GACHA);
    addPicture(GACHA, drawn(armatureName + "_dome", 190, 160, 95, 0, gachaDome(tint)));
    addPicture(GACHA, drawn(armatureName + "_stand", 210, 130, 105, 0, gachaStand()));
    // The head hangs on the body's bone, so its -150 cancels the body's 150 and the dome's top
    // lands on the armature's origin. The dome is 160 high and the stand starts at 150, so they
    // overlap by 10 and no gap shows. Changing one offset means changing the other.
    addArmature(GACHA, ArmatureDraft{armatureName,
                                     {SlotSpec{"body", 0, 150, {armatureName + "_stand"}, {}},
                                      SlotSpec{"head", 0, -150, {armatureName + "_dome"}, {}}},
                                     {{"1", Motion::Talk, -1}}});
}

}  // namespace orvo::assets
