// The build shop's pictures in its own atlas: the striped awning over the shop, the plank shelf at
// its foot, the title ribbon, the tab seats with their highlight and "new" marks, the card badge, and
// each tab's button picture of what it sells with its caption.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "IconPainter.h"
#include "TableRow.h"
#include "TextStamp.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Paint = std::function<void(BitmapData&)>;
using Stamp = std::shared_ptr<TextStamp>;

const std::string SHOP = "blockSale";

// These colours carry their alpha in the top byte, unlike the plain RGB values given to the text
// formats below.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t AWNING_RED = 0xFFD84B3C;
constexpr std::uint32_t AWNING_CREAM = 0xFFFFF4DC;
constexpr std::uint32_t PLANK = 0xFF9A6A3A;
constexpr std::uint32_t PLANK_DARK = 0xFF6B4423;
constexpr std::uint32_t PAPER = 0xFFF7EBD3;
constexpr std::uint32_t GOLD = 0xFFFFC83C;
constexpr std::uint32_t LEAF = 0xFF57A63A;
constexpr std::uint32_t LEAF_DARK = 0xFF3C7F26;
constexpr std::uint32_t SOIL = 0xFF8D5B34;
constexpr std::uint32_t STONE = 0xFFB0A89A;
constexpr std::uint32_t RED = 0xFFE53935;

constexpr auto roundRect = ArtBrush::roundRect;

// Only the recipe is stored here; the pixels appear when the drawing is called with a canvas. A
// paint must therefore own what it uses, which is why the functions below capture by value.
PictureDraft picture(const std::string& name, int width, int height, Paint paint) {
    PictureDraft draft{name, width, height, Shape::Panel, "", 0, 0};
    draft.drawing = std::move(paint);
    return draft;
}

// The awning's half: red and cream stripes with scalloped ends over a green board where the tabs sit.
Paint awning(double stripeShift) {
    return [stripeShift](BitmapData& canvas) {
        ArtBrush brush(canvas);
        const double w = canvas.width();
        const double h = canvas.height();
        // The board goes down first so that the scallops can hang over its upper edge.
        brush.fill(canvas.rect(), roundRect(0, 60, w, h - 60, 0), ArtBrush::verticalGradient(60, 0xFF9CCB62, h, 0xFF6FA23D));
        constexpr double stripe = 64;
        for (double x = -stripeShift; x < w; x += stripe) {
            // Stripes are counted from the shifted start, so the first is always red: with no
            // shift, x = 128 gives 2, red, and x = 192 gives 3, cream. Rounding keeps a tiny
            // floating-point error from changing the count.
            const bool red = int(std::lround((x + stripeShift) / stripe)) % 2 == 0;
            brush.fill(canvas.rect(), roundRect(x, 0, stripe, 60, 0), red ? AWNING_RED : AWNING_CREAM);
            // The circle's upper half vanishes into its own stripe, and the lower half forms a
            // scallop reaching 32 pixels down, to y = 92.
            brush.circle(x + stripe / 2, 60, stripe / 2, red ? AWNING_RED : AWNING_CREAM);
        }
        brush.fill(canvas.rect(), roundRect(0, h - 8, w, 8, 0), LEAF_DARK);
    };
}

Paint planks() {
    return [](BitmapData& canvas) {
        ArtBrush brush(canvas);
        const double w = canvas.width();
        const double h = canvas.height();
        brush.fill(canvas.rect(), roundRect(0, 0, w, h, 0), ArtBrush::verticalGradient(0, PLANK, h, PLANK_DARK));
        // At height 90 the seams fall at 30 and 60, and the loop stops before drawing one on the
        // bottom edge. The nails below sit halfway down the first and second planks, at 15 and 45.
        for (double y = h / 3; y < h; y += h / 3) brush.stroke({0, y}, {w, y}, 3, PLANK_DARK);
        brush.circle(10, h / 6, 3, PLANK_DARK);
        brush.circle(w - 10, h / 2, 3, PLANK_DARK);
    };
}

Paint ribbon(const Stamp& stamp) {
    // The copied shared pointer keeps the stamp alive for as long as the drawing exists.
    return [stamp](BitmapData& canvas) {
        ArtBrush brush(canvas);
        const double w = canvas.width();
        const double h = canvas.height();
        // The notch's tip lies midway between the tail's top and bottom: at height 90 they are 20
        // and 84, and (90 + 14) / 2 is 52. The tails reach in to 40 and the band starts at 24, so
        // the band, painted later, hides their inner ends.
        brush.polygon({{0, 20}, {40, 20}, {40, h - 6}, {0, h - 6}, {16, (h + 14) / 2}}, 0xFFA8342A);
        brush.polygon({{w, 20}, {w - 40, 20}, {w - 40, h - 6}, {w, h - 6}, {w - 16, (h + 14) / 2}}, 0xFFA8342A);
        brush.fill(canvas.rect(), roundRect(24, 6, w - 48, h - 20, 14), ArtBrush::verticalGradient(6, 0xFFF06A55, h, AWNING_RED));
        platform::TextFormat format = TextStamp::bold(36, 0xFFFFFF);
        format.hAlign = platform::TextHAlign::Center;
        format.vAlign = platform::TextVAlign::Center;
        // The text box repeats the band's rectangle, so the two must change together for the title
        // to stay centred.
        stamp->write(canvas, "건설 상점", format, {24, 6, int(w) - 48, int(h) - 20});
    };
}

Paint roundSeat(std::uint32_t rim, std::uint32_t fill) {
    return [rim, fill](BitmapData& canvas) {
        ArtBrush brush(canvas);
        const double w = canvas.width();
        brush.fill(canvas.rect(), roundRect(0, 0, w, canvas.height(), 22), rim);
        // The smaller box covers the middle of the first and leaves a rim five pixels wide.
        brush.fill(canvas.rect(), roundRect(5, 5, w - 10, canvas.height() - 10, 18), fill);
    };
}

// A red pill with a white star: the mark of something new.
Paint newMark() {
    return [](BitmapData& canvas) {
        ArtBrush brush(canvas);
        const double w = canvas.width();
        const double h = canvas.height();
        brush.fill(canvas.rect(), roundRect(0, 0, w, h, h / 2), 0xFFB71C1C);
        brush.fill(canvas.rect(), roundRect(2, 2, w - 4, h - 4, h / 2 - 2), RED);
        std::vector<PointD> star;
        // Ten points, 36 degrees apart from straight up, alternate between a long and a short
        // radius to make five tips. Both radii come from the height, so at 36 they are about 13.7
        // and 5.8 and the star looks the same on the 60 and the 70 pixel wide mark.
        for (int i = 0; i < 10; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? h * 0.38 : h * 0.16;
            star.push_back({w / 2 + radius * std::cos(angle), h / 2 + 1 + radius * std::sin(angle)});
        }
        brush.polygon(star, WHITE);
    };
}

// This and the other tab drawings use fixed coordinates laid out for a 64 by 64 canvas; they do
// not scale with it.
void field(ArtBrush& brush, const BitmapData& canvas) {
    brush.polygon({{8, 40}, {32, 26}, {56, 40}, {32, 54}}, SOIL);
    // Each furrow is the one before moved 8 right and 4 up: the first starts at (14, 37), the
    // third at (30, 29).
    for (int row = 0; row < 3; ++row) brush.stroke({14.0 + row * 8, 37.0 - row * 4}, {38.0 + row * 8, 51.0 - row * 4}, 2, 0xFF6D4424);
    brush.ellipse(28, 22, 6, 3, LEAF);
    brush.ellipse(38, 22, 6, 3, LEAF);
    brush.stroke({33, 30}, {33, 22}, 2, LEAF_DARK);
    (void)canvas;
}

void factory(ArtBrush& brush, const BitmapData& canvas) {
    brush.fill(canvas.rect(), roundRect(10, 28, 44, 28, 3), 0xFFB0523A);
    // A single outline makes three saw teeth, each rising to the right and dropping straight down
    // to the wall's top at y = 28.
    brush.polygon({{10, 28}, {24, 18}, {24, 28}, {38, 18}, {38, 28}, {54, 18}, {54, 28}}, 0xFF8E3B2A);
    brush.fill(canvas.rect(), roundRect(44, 6, 8, 16, 1), 0xFF757575);
    brush.circle(48, 4, 4, 0xFFE0E0E0);
    brush.fill(canvas.rect(), roundRect(26, 40, 12, 16, 2), 0xFF5D4037);
    brush.fill(canvas.rect(), roundRect(14, 34, 8, 8, 1), 0xFFFFE082);
    brush.fill(canvas.rect(), roundRect(42, 34, 8, 8, 1), 0xFFFFE082);
}

void chicken(ArtBrush& brush, const BitmapData&) {
    brush.ellipse(32, 38, 18, 15, WHITE);
    // The head comes after the body and overlaps it; its top is at y = 12, where the comb's base
    // sits.
    brush.circle(42, 22, 10, WHITE);
    brush.polygon({{50, 22}, {58, 25}, {50, 27}}, 0xFFFFA000);
    brush.polygon({{38, 12}, {42, 6}, {46, 12}}, RED);
    brush.circle(44, 20, 2, 0xFF212121);
    brush.stroke({28, 52}, {26, 60}, 2, 0xFFFFA000);
    brush.stroke({36, 52}, {38, 60}, 2, 0xFFFFA000);
}

void tile(ArtBrush& brush, const BitmapData& canvas) {
    for (int i = 0; i < 4; ++i) {
        // Two rows of slabs meeting at the picture's middle.
        const double x = 10 + (i % 2) * 22;
        // The remainder picks the column and the quotient the row, so i = 1 lands at (32, 10) and
        // i = 2 at (10, 32).
        const double y = 10 + (i / 2) * 22;
        // Slabs 0 and 3 are the multiples of three, which puts the lighter stone on one diagonal.
        // With a step of 22, a width of 21 leaves a one-pixel joint between columns, while a
        // height of 23 lets the rows overlap by one.
        brush.fill(canvas.rect(), roundRect(x, y, 21, 23, 4), i % 3 == 0 ? STONE : 0xFF9E9588);
    }
}

void fence(ArtBrush& brush, const BitmapData& canvas) {
    brush.fill(canvas.rect(), roundRect(6, 26, 52, 6, 1), PLANK);
    brush.fill(canvas.rect(), roundRect(6, 42, 52, 6, 1), PLANK);
    for (int i = 0; i < 4; ++i) {
        // The pickets start at 9, 22, 35 and 48 and are 8 wide, so the last ends at 56, just
        // inside the rails' end at 58. They are drawn after the rails to stand in front.
        const double x = 9 + i * 13;
        brush.polygon({{x, 18}, {x + 4, 12}, {x + 8, 18}, {x + 8, 56}, {x, 56}}, 0xFFC48A52);
    }
}

void flower(ArtBrush& brush, const BitmapData&) {
    brush.stroke({32, 56}, {32, 28}, 3, LEAF_DARK);
    brush.ellipse(24, 44, 7, 3, LEAF);
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart. Their circles overlap, and the gap they leave at the centre
        // is covered by the gold disc drawn last.
        const double angle = i * 2 * std::numbers::pi / 5;
        brush.circle(32 + 9 * std::cos(angle), 22 + 9 * std::sin(angle), 7, 0xFFEC407A);
    }
    brush.circle(32, 22, 6, GOLD);
}

void tree(ArtBrush& brush, const BitmapData& canvas) {
    brush.fill(canvas.rect(), roundRect(28, 36, 8, 22, 2), 0xFF795548);
    // The crown reaches down to y = 44 and covers the top of the trunk, so the trunk has to be
    // painted first.
    brush.circle(32, 26, 18, LEAF_DARK);
    brush.circle(26, 22, 12, LEAF);
    brush.circle(40, 30, 4, RED);
    brush.circle(24, 32, 4, RED);
}

void bench(ArtBrush& brush, const BitmapData& canvas) {
    brush.fill(canvas.rect(), roundRect(8, 18, 48, 8, 2), PLANK);
    brush.fill(canvas.rect(), roundRect(8, 30, 48, 8, 2), PLANK);
    brush.fill(canvas.rect(), roundRect(6, 40, 52, 6, 2), 0xFFC48A52);
    brush.fill(canvas.rect(), roundRect(10, 46, 5, 12, 1), 0xFF424242);
    brush.fill(canvas.rect(), roundRect(49, 46, 5, 12, 1), 0xFF424242);
}

void dogHouse(ArtBrush& brush, const BitmapData& canvas) {
    brush.fill(canvas.rect(), roundRect(14, 28, 36, 28, 2), 0xFFC48A52);
    brush.polygon({{8, 30}, {32, 10}, {56, 30}}, AWNING_RED);
    // A radius of half the door's width rounds its top into a full arch.
    brush.fill(canvas.rect(), roundRect(25, 38, 14, 18, 7), 0xFF3E2723);
    brush.ellipse(32, 58, 16, 3, 0x40000000);
}

Paint tabIcon(const std::string& tab) {
    // The key is copied into the drawing because the caller's string may be a temporary. Keys not
    // named in the chain, such as "cage", end at the dog house.
    return [tab](BitmapData& canvas) {
        ArtBrush brush(canvas);
        if (tab == "field") field(brush, canvas);
        else if (tab == "factory") factory(brush, canvas);
        else if (tab == "animal") chicken(brush, canvas);
        else if (tab == "tile") tile(brush, canvas);
        else if (tab == "fence") fence(brush, canvas);
        else if (tab == "flower") flower(brush, canvas);
        else if (tab == "tree") tree(brush, canvas);
        else if (tab == "furni") bench(brush, canvas);
        else dogHouse(brush, canvas);
    };
}

Paint caption(const Stamp& stamp, const std::string& text) {
    return [stamp, text](BitmapData& canvas) {
        ArtBrush brush(canvas);
        // Half the height as radius gives fully round ends; dividing by 2.0 keeps the fraction for
        // an odd height.
        brush.fill(canvas.rect(), roundRect(0, 0, canvas.width(), canvas.height(), canvas.height() / 2.0), PLANK_DARK);
        platform::TextFormat format = TextStamp::bold(18, 0xFFFFFF);
        format.hAlign = platform::TextHAlign::Center;
        format.vAlign = platform::TextVAlign::Center;
        stamp->write(canvas, text, format, {0, 0, canvas.width(), canvas.height()});
    };
}

// An animal as it walks on the farm: its head over the front of its body.
BitmapData creature(const PictureDraft& bodyDraft, const PictureDraft& headDraft) {
    const BitmapData body = IconPainter::drawn(bodyDraft);
    const BitmapData head = IconPainter::drawn(headDraft);
    const int headX = 0;
    // A 30 by 30 head on a 60 by 40 body puts the body at (15, 20) in a picture 75 wide and 60
    // high. The width allows for a head wider than the shifted body; the height counts on the body
    // being at least a third as tall as the head.
    const int bodyX = head.width() / 2;
    const int bodyY = head.height() * 2 / 3;
    BitmapData whole(std::max(bodyX + body.width(), head.width()), bodyY + body.height());
    const auto paste = [&whole](const BitmapData& part, int left, int top) {
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const std::uint32_t argb = part.getPixel32(x, y);
                // Pixels are replaced, not blended, and only fully clear ones are skipped, so a
                // half-clear edge of the head overwrites the body beneath it.
                if (argb >> 24) whole.setPixel32(left + x, top + y, argb);
            }
    };
    // The order matters: the head has to come second to end up in front.
    paste(body, bodyX, bodyY);
    paste(head, headX, 0);
    return whole;
}

// The id's row of a table; null when there is none.
const nlohmann::json* rowWithId(const TableRow::Table& rows, const std::string& id) {
    // The first match wins, and the pointer leads into the given table, so it must not outlive
    // that table.
    for (const auto& row : rows)
        if (TableRow::text(row, "id") == id) return &row;
    return nullptr;
}

}  // namespace

// An entry's icon shows its block as it stands on the farm: the block's map picture (a tree in
// fruit, the first of several) shrunk into the icon. Entries whose block has no such picture keep
// the icon they have.
void AssetCatalog::drawBlockSaleIcons(const std::map<std::string, Rows>& tables) {
    // A sale names its block in two steps: cID selects a definition whose tableName gives the
    // table's file, and mID selects the row there. The row's assetName is then the picture to look
    // for.
    std::map<std::string, std::string> tableOfClass;
    for (const auto& def : TableRow::rowsOf(tables, "dataDefs.json"))
        tableOfClass[TableRow::text(def, "id")] = TableRow::text(def, "tableName") + ".json";
    const auto& icons = TableRow::rowsOf(tables, "icons.json");
    for (const auto& sale : TableRow::rowsOf(tables, "blockSales.json")) {
        const auto* icon = rowWithId(icons, TableRow::text(sale, "iconID"));
        const auto table = tableOfClass.find(TableRow::text(sale, "cID"));
        if (!icon || table == tableOfClass.end()) continue;
        const auto* block = rowWithId(TableRow::rowsOf(tables, table->second), TableRow::text(sale, "mID"));
        if (!block) continue;
        // The result can be ignored, since a refusal leaves the icon untouched. When several sales
        // share an icon, the first that succeeds fills it and the later ones are refused.
        showPictureInIcon(TableRow::text(*icon, "assetName"), TableRow::text(*block, "assetName"));
    }
}

bool AssetCatalog::showPictureInIcon(const std::string& iconName, const std::string& pictureName) {
    const PictureDraft* standing = findPicture(pictureName);
    PictureDraft* shown = findPicture(iconName);
    // The source must be drawn and the icon must not be, so finished icons are never overwritten.
    // This also refuses the case where both names lead to the same picture.
    if (!standing || !shown || !standing->drawing || shown->drawing) return false;
    const PictureDraft* head = findPicture(pictureName + "_head");
    // Head and body are joined only if the search fell through to the body: for "cow" there is no
    // picture of exactly that name and "cow_body" is the first that continues it. If another part
    // came first, that part alone would be shown.
    if (standing->name == pictureName + "_body" && head && head->drawing) {
        // The drafts are copied because the found pointers lead into vectors that move their
        // contents when pictures are added later.
        shown->drawing = [body = *standing, face = *head](BitmapData& iconPicture) {
            IconPainter::shrinkInto(creature(body, face), iconPicture);
        };
        return true;
    }
    shown->drawing = [from = *standing](BitmapData& iconPicture) { IconPainter::shrinkInto(IconPainter::drawn(from), iconPicture); };
    return true;
}

PictureDraft* AssetCatalog::findPicture(const std::string& name) {
    // Without this, an empty name would match any picture whose name starts with an underscore.
    if (name.empty()) return nullptr;
    PictureDraft* startingWith = nullptr;
    for (auto* pictures : allPictureLists())
        for (auto& draft : *pictures) {
            if (draft.name == name) return &draft;
            // The first continuation is only remembered, as an exact match may still follow in a
            // later list. The underscore keeps "apple" from matching "appletree".
            if (!startingWith && draft.name.rfind(name + "_", 0) == 0) startingWith = &draft;
        }
    return startingWith;
}

std::vector<std::vector<PictureDraft>*> AssetCatalog::allPictureLists() {
    // Texture sets come before skeletal ones, which decides the winner when only continued names
    // match. The HUD's pictures are not searched. The pointers hold only until another set is
    // added.
    std::vector<std::vector<PictureDraft>*> lists;
    for (auto& set : textureSets_) lists.push_back(&set.pictures);
    for (auto& set : skeletonSets_) lists.push_back(&set.pictures);
    return lists;
}

void AssetCatalog::collectBlockSaleArt(const std::map<std::string, Rows>& tables) {
    drawBlockSaleIcons(tables);
    // One stamp serves the title and all the captions; their drawings share its ownership after
    // this method returns.
    auto stamp = std::make_shared<TextStamp>();
    // Ten stripes of 64 fill each half, so the left one ends in cream and the right one can start
    // in red with the same shift; side by side they continue the pattern.
    addPicture(SHOP, picture("blockSaleTopBackLeft.png", 640, 210, awning(0)));
    addPicture(SHOP, picture("blockSaleTopBackRight.png", 640, 210, awning(0)));
    addPicture(SHOP, picture("blockSaleBottomBack.png", 128, 90, planks()));
    addPicture(SHOP, picture("blockSaleTitle.png", 360, 90, ribbon(stamp)));
    addPicture(SHOP, picture("blockSaleTabSelected.png", 112, 112, roundSeat(0xFFE0A000, GOLD)));
    addPicture(SHOP, picture("blockSaleTabBack.png", 104, 104, roundSeat(PLANK_DARK, PAPER)));
    addPicture(SHOP, picture("blockSaleTabNew.png", 60, 36, newMark()));
    addPicture(SHOP, picture("blockSaleNew.png", 70, 36, newMark()));
    const std::pair<const char*, const char*> tabs[] = {
        {"field", "밭/과수"}, {"factory", "생산기계"}, {"animal", "가축"}, {"tile", "바닥장식"}, {"fence", "울타리"},
        {"flower", "화초"},   {"tree", "나무"},        {"furni", "가구"}, {"cage", "펫집"}};
    for (const auto& [tab, text] : tabs) {
        // The key chooses both the drawing and the names: "field" gives "shop_menu_field_icon.png"
        // and "shop_menu_field_text.png". A new tab also needs a branch in tabIcon, or it gets the
        // dog house.
        const std::string name = std::string("shop_menu_") + tab;
        addPicture(SHOP, picture(name + "_icon.png", 64, 64, tabIcon(tab)));
        addPicture(SHOP, picture(name + "_text.png", 96, 28, caption(stamp, text)));
    }
}

}  // namespace orvo::assets
