/*
 * Plays build shop purchases through a running game session and checks the result in the player's
 * logs, on the map, in the local store and on screen. Each purchase opens the shop from the HUD,
 * taps a card's build button, waits for the placement panel, drags the offered block to a free
 * cell and confirms. The order matters, because cards exist only once the shop has filled its grid
 * and the panel only once a card is tapped. The last test instead lets the screenshot tour walk
 * the tabs and checks each picture as it is saved.
 */
#include "GameSession.h"
#include "MapFinger.h"

#include <optional>

#include "data/block/Block.h"
#include "demo/BlockSaleScreenshots.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "data/meta/BlockSale.h"
#include "log/Me.h"
#include "log/object/MapLog.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/WithAndWithout.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/MovingPanel.h"

namespace orvo::test {
namespace {

constexpr int FIELD_SALE = 2;
constexpr int LAWN_PATH_SALE = 20;

// The player of the free-play farm opens the build shop from the HUD and buys through its cards.
class BuildShopSessionTest : public GameServerTest {
protected:
    // A started window is not enough: the wait also needs a filled grid, because callers look up a
    // card right away. The wait uses EXPECT since gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    BlockSaleWindow& openShopFromTheHud(GameSession& game) {
        game.tap(*game.game().gnbContainer()->buildBtn());
        EXPECT_TRUE(game.runUntil([&] {
            BlockSaleWindow* shop = game.top<BlockSaleWindow>();
            return shop && shop->phase() == Window::Phase::Started && !shop->gridContainer()->symbols().empty();
        }, 5));
        return *game.top<BlockSaleWindow>();
    }
    void showTab(GameSession& game, BlockSaleWindow& shop, int type) {
        game.tap(*shop.tabButton(type));
        game.runFor(0.3);
    }
    // Cards are keyed by the sale id in decimal, so FIELD_SALE is looked up as "2". The result is
    // dereferenced unchecked, so the id must belong to the tab on show.
    static BlockSaleSymbol& card(BlockSaleWindow& shop, int id) {
        return *dynamic_cast<BlockSaleSymbol*>(shop.gridContainer()->getSymbolByKey(std::to_string(id)));
    }
    static std::shared_ptr<MovingPanel> placement(GameSession& game) { return game.game().mapView()->movingPanel(); }
    // Waits for the placement's panel and for the camera to settle on it; the panel.
    static std::shared_ptr<MovingPanel> settledPlacement(GameSession& game, const std::shared_ptr<MovingPanel>& after) {
        // Passing nullptr accepts the first panel; passing the previous one waits for a different
        // object. The caller's shared_ptr keeps the old panel alive, so a new panel cannot reuse
        // its address and be mistaken for it.
        EXPECT_TRUE(game.runUntil([&] { return placement(game) && placement(game) != after; }, 3));
        game.runFor(1.5);
        return placement(game);
    }
    static int placedOf(Me& me, const std::string& blockKey) {
        int count = 0;
        for (const auto& mapLog : me.mapLogger().allAs<MapLog>()) count += mapLog->blockKey() == blockKey;
        return count;
    }
};

TEST_F(BuildShopSessionTest, AFieldBoughtInTheShopStandsOnTheFarmAndIsJournalled) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    const std::string fieldKey = "11_1";
    // Counts and coins are taken before the purchase so that the later checks measure only the
    // change, whatever the farm starts with.
    const int fields = placedOf(me, fieldKey);
    const std::int64_t coins = me.coin();

    BlockSaleWindow& shop = openShopFromTheHud(game);
    // The field card is looked up without showTab, so the shop has to open on this tab.
    EXPECT_EQ(shop.type(), BlockSale::FIELD);
    game.tap(*card(shop, FIELD_SALE).buildBtn());
    const auto panel = settledPlacement(game, nullptr);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(shop.visible()) << "the shop hides during the placement";
    const auto offered = game.game().mapView()->movingBlockView();
    ASSERT_TRUE(offered);
    const GridPoint cell = MapFinger(game).dragMovedViewToAFreeCell(*offered);
    EXPECT_EQ(offered->gridX(), cell.x) << "the field follows the finger";
    EXPECT_EQ(offered->gridY(), cell.y);
    game.tap(*panel->okBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<BlockSaleWindow>(); }, 3)) << "the purchase closes the shop";

    EXPECT_EQ(placedOf(me, fieldKey), fields + 1);
    EXPECT_EQ(me.coin(), coins - 30);
    // A second store object reads the data folder while the session is still running, so the
    // purchase must be stored without waiting for the game to end.
    const nlohmann::json stored = LocalStoreManager("orvo", dataDir).data(RETURNING_ID);
    int storedFields = 0;
    int storedAtTheCell = 0;
    for (const auto& [key, record] : stored["mapLog"].items()) {
        // The defaults make a record that lacks a field count as no match instead of throwing.
        if (record.value("b", "") != fieldKey) continue;
        ++storedFields;
        storedAtTheCell += record.value("x", -1) == cell.x && record.value("y", -1) == cell.y;
    }
    EXPECT_EQ(storedFields, fields + 1) << "the new field is in the store";
    EXPECT_EQ(storedAtTheCell, 1) << "where the finger put it";
    EXPECT_EQ(stored["itemLog"]["18_2"], coins - 30) << "with its price";
}

TEST_F(BuildShopSessionTest, AnUnlimitedPathRepeatsItsPlacementWithTheShopHiddenUntilCancelled) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    const std::string lawnKey = "9_1";
    const int lawns = placedOf(me, lawnKey);
    BlockSaleWindow& shop = openShopFromTheHud(game);
    showTab(game, shop, BlockSale::TILE);
    game.tap(*card(shop, LAWN_PATH_SALE).buildBtn());
    std::shared_ptr<MovingPanel> panel = settledPlacement(game, nullptr);
    // Each pass confirms the panel it was given and ends holding the next one. After two passes a
    // third copy is on offer but not placed, hence lawns + 2 below and a live panel for the stop
    // button.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(panel);
        const auto offered = game.game().mapView()->movingBlockView();
        ASSERT_TRUE(offered);
        const GridPoint cell = MapFinger(game).dragMovedViewToAFreeCell(*offered);
        game.tap(*panel->okBtn());
        // The cell's occupant is checked before waiting for the next copy, so a misplaced path is
        // reported against its own pass.
        const auto placed = game.game().mapView()->mapGrid().getOccupant(cell.x, cell.y);
        EXPECT_TRUE(placed && placed->blockKey() == lawnKey) << "the path stands where the finger put it";
        panel = settledPlacement(game, panel);
        ASSERT_TRUE(panel) << "the next copy is offered at once";
        EXPECT_FALSE(shop.visible());
    }
    EXPECT_EQ(placedOf(me, lawnKey), lawns + 2);
    game.tap(*panel->stopBuyBlockBtn());
    ASSERT_TRUE(game.runUntil([&] { return shop.visible(); }, 3)) << "cancelling brings the shop back";
    EXPECT_TRUE(shop.black()->visible());
}

// Each tab's picture passes the screen check, and its first card is drawn (the screen drawn with and
// without it) with its cream back.
void expectTabShown(GameSession& game, const std::string& file) {
    platform::DisplayWindow& display = game.app().display();
    GameManager& frame = game.game();
    IGnbContainer* hud = frame.gnbContainer();
    expectScreenPasses(std::filesystem::path(file).filename().string(), display.stage(),
                       ScreenLayers{&frame.windowContainer(), hud ? &hud->display() : nullptr, frame.mapView()});
    auto* shop = game.top<BlockSaleWindow>();
    // A fatal failure leaves only this helper; the tour's callback still returns true, while the
    // test is marked as failed.
    ASSERT_TRUE(shop && shop->gridContainer() && !shop->gridContainer()->symbols().empty()) << file;
    const WithAndWithout pixels([&display] { return display.snapshot(); }, display.stage());
    auto& card = *shop->gridContainer()->symbols().front();
    EXPECT_GT(pixels.shareChanged(card), 0.3) << file;
    EXPECT_EQ(pixels.colourIn(card, 0.12), 0xF2E5CDu) << std::hex << file;
}

// The pictures of every tab over the farm, through the screenshot tour the demos use.
TEST_F(BuildShopSessionTest, EveryTabIsPicturedOverTheFarm) {
    GameSession& game = startInFreePlay();
    const auto base = std::filesystem::path(FARM_BINARY_DIR) / "screenshots" / "shop.png";
    std::filesystem::create_directories(base.parent_path());
    // Pictures from an earlier run would satisfy the exists check at the end, so they go first;
    // removing a missing file is not an error.
    for (const auto& tab : BlockSaleCatalog::tabs()) std::filesystem::remove(BlockSaleScreenshots::fileFor(base, tab.name));
    // Empty means the tour is still running, which a plain bool could not tell apart from a tour
    // that ended with false.
    std::optional<bool> written;
    BlockSaleScreenshots::run(
        base,
        [&game](const std::string& file) {
            // The picture is saved before the checks, so it is there to look at when one of them
            // fails.
            if (!game.app().display().saveScreenshot(file)) return false;
            expectTabShown(game, file);
            return true;
        },
        [&written](bool all) { written = all; });
    ASSERT_TRUE(game.runUntil([&] { return written.has_value(); }, 20));
    EXPECT_TRUE(*written);
    for (const auto& tab : BlockSaleCatalog::tabs())
        EXPECT_TRUE(std::filesystem::exists(BlockSaleScreenshots::fileFor(base, tab.name))) << tab.name;
    EXPECT_TRUE(game.runUntil([&] { return !game.top<BlockSaleWindow>(); }, 3)) << "the tour closes the shop";
}

}  // namespace
}  // namespace orvo::test
