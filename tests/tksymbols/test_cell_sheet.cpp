/*
 * Draws the cells and order cards together on one headless stage, saves the picture as a PNG, then
 * searches the boxes of chosen cells for telltale colours. The fixture puts the generated atlases
 * and fonts in place before a test builds its cells, on top of the player and content data its
 * base class prepares. Changes to cells and inventory have to come before the snapshot, because
 * the colour checks read that one picture. The two other tests reuse the loaded atlases without
 * drawing, to check picture sizes, pivots and names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "SymbolTestBase.h"
#include "data/item/Param.h"
#include "log/object/FactoryLog.h"
#include "log/object/TruckGuestLog.h"
#include "platform/display/Quad.h"
#include "platform/media/BitmapData.h"
#include "tests/support/GeneratedArt.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/BlockSymbol.h"
#include "ui/symbol/DataNameSymbol.h"
#include "ui/symbol/DataQtySymbol.h"
#include "ui/symbol/GainSymbol.h"
#include "ui/symbol/HorDataQtyLogSymbol.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/ItemToolTip.h"
#include "ui/symbol/LevelUpGainSymbol.h"
#include "ui/symbol/LevelUpNewSymbol.h"
#include "ui/symbol/MapGainSymbol.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"
#include "ui/symbol/NewGainSymbol.h"
#include "ui/symbol/RecipeCostSymbol.h"
#include "ui/symbol/RecipeLogSymbol.h"
#include "ui/symbol/SymbolHelper.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// The art and fonts the build draws (the "assets" target runs before this test is built).
const fs::path kBuiltAssets = fs::path(FARM_BINARY_DIR) / "assets";
const fs::path kSheetFile = fs::path(FARM_BINARY_DIR) / "tksymbols-cell-sheet.png";

// One of every cell on a 1280 x 870 stage with the generated art, drawn headless: the picture is
// written beside the build for a look, and the tests read back what the player would see.
class CellSheetTest : public SymbolTestBase {
protected:
    // The asset folder is set before the atlases are loaded because loadAtlas is given bare file
    // names. The base class goes first, as the steps after it work on the data it sets up.
    void SetUp() override {
        SymbolTestBase::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to draw on a window that did not open.
        ASSERT_TRUE(sheetWindow.isOpen());
        restoreSavedGame();
        AssetFolder::setPath(kBuiltAssets.string());
        auto& assets = AssetHelperManager::current();
        loadAtlas(assets.mainAsset(), "main.png");
        loadAtlas(assets.iconAsset(), "icon.png");
        assets.iconAsset().resetTextureNames();
        loadAtlas(garageAtlas, "truck.png");
        loadAtlas(guestAtlas, "truck_guest.png");
        loadAtlas(levelUpAtlas, "levelUp.png");
        GeneratedArt::addHudPicture("quest_check");
        GeneratedArt::loadFontAtlas();
        // Added first, the quad lies under each cell placed later. Its colour must not satisfy the
        // colour tests below, since it shows through wherever a cell is transparent: its red part
        // is 0xD9, under the 0xE0 that isShortRed asks for.
        background = std::make_shared<platform::Quad>(1280, 870, 0xD9E4C8);
        sheetWindow.stage().addChild(background);
    }

    // Child range 0 to -1 means the whole stage, and true disposes of the children as they leave.
    // Bitmap fonts are registered for the whole process, so leaving them in would change the face
    // that other tests get, such as one that expects the fallback face first.
    void TearDown() override {
        sheetWindow.stage().removeChildren(0, -1, true);
        for (const char* font : {"plain", "stroke"}) platform::TextField::unregisterBitmapFont(font);
        SymbolTestBase::TearDown();
    }

    // Hands back the same pointer with its concrete type, so a caller can place a cell and still
    // reach its own methods. Later cells are drawn over earlier ones where they overlap.
    template <typename Cell>
    std::shared_ptr<Cell> place(std::shared_ptr<Cell> cell, double x, double y) {
        cell->setPosition(x, y);
        sheetWindow.stage().addChild(cell);
        return cell;
    }

    // Whether some pixel of the stage box matches, as drawn now.
    static bool anyPixel(const platform::BitmapData& shot, const platform::Rectangle& box,
                         const std::function<bool(std::uint32_t)>& match) {
        // The right and bottom edges are left out: a 140 x 180 box at (20, 200) covers columns 20
        // to 159 and rows 200 to 379, so a neighbour starting at x 170 is not read. Fractional
        // edges are cut to whole pixels, and an empty box matches nothing.
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x)
                if (match(shot.getPixel(x, y))) return true;
        return false;
    }
    // A range and not one value, so partly blended glyph edges can count: 0xF05030 passes with
    // 0xF0, 0x50 and 0x30. The red test shifts without a mask, so it relies on getPixel giving no
    // alpha in the top byte.
    static bool isShortRed(std::uint32_t rgb) {
        return (rgb >> 16) > 0xE0 && ((rgb >> 8) & 0xFF) < 0x70 && (rgb & 0xFF) < 0x40;
    }
    // Exact matches need at least one pixel that the colour covers fully, with nothing blended
    // over it.
    static bool isCheckGreen(std::uint32_t rgb) { return rgb == 0x43A047; }
    static bool isSelectedBack(std::uint32_t rgb) { return rgb == 0x9CD67A; }
    // The position is read as stage coordinates, which holds because the cells are direct children
    // of an unscaled stage. The size is the one the cell declares, so anything drawn outside it is
    // not searched.
    static platform::Rectangle boxOf(const GridSymbol& cell) {
        return {cell.x(), cell.y(), double(cell.pw()), double(cell.ph())};
    }

    // Declared before the atlases and the background, so it is destroyed after them.
    platform::DisplayWindow sheetWindow{
        platform::DisplayOptions{platform::DisplayMode::Headless, "cells", 1280, 870, 0, 0, 0x000000}};
    // These three atlases do not belong to AssetHelperManager; the cells that draw from them are
    // handed them by the caller.
    TextureAssetHelper garageAtlas;
    TextureAssetHelper guestAtlas;
    TextureAssetHelper levelUpAtlas;
    std::shared_ptr<platform::Quad> background;
};

TEST_F(CellSheetTest, EveryCellDrawsItsCountsMarksAndBacksAsThePlayerSeesThem) {
    auto& data = DataManager::current();
    const auto milk = data.getDataByKey("19_1");
    const auto coinIcon = AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(
        dynamic_cast<const IHasIcon*>(data.getDataByKey(Param::COIN_KEY).get()));

    // Row 1: the plain and quantity cells.
    auto icon = place(std::make_shared<IconSymbol>(100, 100, SymbolHelper::makeIcon(milk.get()), 1), 20, 20);
    // IconSymbol leaves its image where the caller put it, so the centre of the 100 x 100 cell is
    // set by hand.
    icon->iconImg()->setPosition(50, 50);
    auto vertical = place(std::make_shared<IconTextSymbol>(120, 150, SymbolHelper::makeIcon(milk.get()), 0.8, false,
                                                           24u, FontEmbed::KOR_HEAD),
                          130, 20);
    vertical->setText("우유 x2");
    auto horizontal = place(std::make_shared<IconTextSymbol>(200, 80, coinIcon, 0.6, true, 30u), 260, 20);
    horizontal->setText("1250");
    place(DataSymbol::make(100, 100, data.getDataByKey("19_3")), 470, 20);
    place(DataQtySymbol::make(DataQtySymbol::WIDTH, DataQtySymbol::HEIGHT, qtyOf("19_1", -5)), 580, 20);
    place(NewGainSymbol::make(NewGainSymbol::WIDTH, NewGainSymbol::HEIGHT, qtyOf(Param::COIN_KEY, 120), 0.9), 730, 20);
    place(LevelUpGainSymbol::make(qtyOf(Param::DIA_KEY, 3)), 880, 20);
    place(HorDataQtySymbol::make(HorDataQtySymbol::WIDTH, 40, qtyOf(Param::COIN_KEY, -1234), 0.4), 880, 100);
    auto gain = GainSymbol::make(qtyOf(Param::COIN_KEY, 10));
    gain->setPosition(1130, 70);
    sheetWindow.stage().addChild(gain);
    auto popOut = MapGainSymbol::make(qtyOf("70_1", -3));
    popOut->setPosition(1130, 150);
    // A map gain stays hidden until its delayed pop starts. This test does not advance the clock,
    // so the symbol has to be shown by hand to appear in the picture.
    popOut->setVisible(true);
    sheetWindow.stage().addChild(popOut);

    // Row 2: owned/needed cells (rice 10, milk 2, coins 50), names and blocks.
    auto met = place(NewDataQtyLogSymbol::make(140, 180, qtyOf("70_1", -10)), 20, 200);
    auto shortCell = place(NewDataQtyLogSymbol::make(140, 180, qtyOf("19_1", -3)), 170, 200);
    auto metLine = place(HorDataQtyLogSymbol::make(217, 40, qtyOf("70_1", -5), 0.8), 330, 210);
    auto shortLine = place(HorDataQtyLogSymbol::make(217, 40, qtyOf("19_3", -20), 0.8), 330, 290);
    auto ingredient = place(RecipeCostSymbol::make(qtyOf("70_1", -3)), 570, 200);
    auto coinIngredient = place(RecipeCostSymbol::make(qtyOf(Param::COIN_KEY, -80)), 670, 200);
    place(DataNameSymbol::make(data.getDataByKey("70_1")), 780, 200);
    place(LevelUpNewSymbol::make(levelUpAtlas, data.getDataByKey("19_3")), 920, 200);
    place(BlockSymbol::make(data.getDataByKeyAs<Block>("13_1")), 1090, 200);
    place(BlockSymbol::make(data.getDataByKeyAs<Block>("13_2")), 1090, 310);

    // Row 3: queue slots and the two order cards (the second chosen); the tooltip under them.
    const auto queue = me.factoryLogger().findAs<FactoryLog>("16_100");
    place(RecipeLogSymbol::make(146, 146, queue->recipeLogs()[0]), 20, 420);
    place(RecipeLogSymbol::make(116, 117, queue->recipeLogs()[0], 0.6666), 176, 435);
    // A null recipe log makes an empty queue slot, which has to build and draw like a filled one.
    place(RecipeLogSymbol::make(116, 117, nullptr, 0.6666), 302, 435);
    auto market = me.truckGuestLogger().findAs<TruckGuestLog>("22_2");
    auto restaurant = me.truckGuestLogger().findAs<TruckGuestLog>("22_1");
    // Shortens the order before its card is built from it.
    restaurant->costs().pop_back();  // two lines, as an order has
    auto plainCard = place(TruckGuestLogSymbol::make(garageAtlas, guestAtlas, restaurant), 450, 410);
    auto chosenCard = place(TruckGuestLogSymbol::make(garageAtlas, guestAtlas, market), 697, 410);
    // Takes five of the ten rice away after the owned/needed cells were built. They do not watch
    // the inventory, so the 10/10 cell must still show as met in the snapshot.
    me.keepItemLogger().addDataQty("70_1", -5);
    // A card starts unchosen, so one toggle selects it. The other card is left alone as the
    // contrast for the back colour checks.
    chosenCard->toggleSelected();
    auto tip = std::make_shared<ItemToolTip>(960, 120);
    tip->setItem(data.getDataByKeyAs<Item>("19_1"));
    tip->setPosition(160, 730);
    sheetWindow.stage().addChild(tip);

    const auto shot = sheetWindow.snapshot();
    shot.savePng(kSheetFile.string());
    ASSERT_TRUE(fs::exists(kSheetFile));

    // The met and the short cell are each checked for both colours, so a cell that showed both
    // marks, or neither, would fail.
    EXPECT_FALSE(anyPixel(shot, boxOf(*met), isShortRed)) << "10/10 is met";
    EXPECT_TRUE(anyPixel(shot, boxOf(*met), isCheckGreen));
    EXPECT_TRUE(anyPixel(shot, boxOf(*shortCell), isShortRed)) << "2/3 is short";
    EXPECT_FALSE(anyPixel(shot, boxOf(*shortCell), isCheckGreen));
    EXPECT_TRUE(anyPixel(shot, boxOf(*metLine), isCheckGreen));
    EXPECT_TRUE(anyPixel(shot, boxOf(*shortLine), isShortRed));
    EXPECT_FALSE(anyPixel(shot, boxOf(*ingredient), isShortRed));
    EXPECT_TRUE(anyPixel(shot, boxOf(*coinIngredient), isShortRed)) << "80 coins asked, 50 held";
    EXPECT_TRUE(anyPixel(shot, boxOf(*chosenCard), isSelectedBack));
    EXPECT_FALSE(anyPixel(shot, boxOf(*plainCard), isSelectedBack));
    EXPECT_FALSE(anyPixel(shot, boxOf(*chosenCard), isShortRed)) << "a chosen card shows its goods as covered";
}

// The backs the cells lie on are drawn at the sizes their screens lay them out by, and placed by
// their top left corner as the cells are.
TEST_F(CellSheetTest, CellBacksAreDrawnAtTheirCellSizes) {
    // The recipe backs have the same sizes that the first test passes to RecipeLogSymbol::make:
    // 146 x 146 for the current slot and 116 x 117 for the queued ones.
    const struct {
        const TextureAssetHelper* atlas;
        const char* picture;
        int width;
        int height;
    } cases[] = {
        {&AssetHelperManager::current().mainAsset(), RecipeLogSymbol::kCurrentBackName, 146, 146},
        {&AssetHelperManager::current().mainAsset(), RecipeLogSymbol::kQueuedBackName, 116, 117},
        {&garageAtlas, TruckGuestLogSymbol::kDefaultBackName, 217, 297},
        {&garageAtlas, TruckGuestLogSymbol::kSelectedBackName, 217, 297},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const auto texture = c.atlas->getTexture(c.picture);
        // Fatal because the next lines dereference the texture; the trace above tells which
        // picture was missing.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        // A picture without a pivot counts as one with its pivot at (0, 0). Any other pivot would
        // shift the back against its cell.
        const auto pivot = c.atlas->getTexturePivot(c.picture);
        EXPECT_TRUE(!pivot || (pivot->x == 0 && pivot->y == 0));
    }
}

// Every truck customer of the game's content has its picture, named as its definition names it.
TEST_F(CellSheetTest, EveryTruckCustomerOfTheContentHasItsPicture) {
    std::ifstream in(fs::path(FARM_SOURCE_DIR) / "content/tables/truckGuests.json");
    const auto rows = nlohmann::json::parse(in);
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string name = row.at("assetName").get<std::string>();
        EXPECT_NE(guestAtlas.getTexture(name), nullptr) << name;
        // Stricter than for the cell backs: a customer picture must carry a pivot of its own,
        // whatever its value.
        EXPECT_TRUE(guestAtlas.getTexturePivot(name).has_value()) << name;
    }
}

}  // namespace
}  // namespace orvo::test
