// The seller window drawn headless with the generated art, the player's own seller, another
// player's and the NPC stall, each written to the build's screenshots folder ("market-<seller>.png")
// to be looked at.
// The display tree is checked (every text inside its box, nothing off the screen) and each cell is
// probed: its grey square shows inside it, and the place shows something else once it is hidden.
#include <string>

#include "MarketTest.h"
#include "platform/display/TextField.h"
#include "tests/support/PictureSheet.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/ScreenTreeCheck.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/market/MarketSellerWindow.h"
#include "ui/market/MySellingSymbol.h"

namespace orvo::test {
namespace {

class MarketScreenshotTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        ASSERT_TRUE(sheet.display.isOpen());
        sheet.show(frame.root);
    }
    void TearDown() override {
        windows().removeAllWindows();
        MarketTest::TearDown();
    }

    std::shared_ptr<MarketSellerWindow> openSeller(const SellerPtr& seller) {
        windows().openMarketSellerWindow(seller);
        settle(1);
        return topWindowAs<MarketSellerWindow>();
    }
    platform::BitmapData shoot(const std::string& name) { return sheet.shoot("market-" + name); }
    platform::BitmapData shootUnsaved() { return sheet.display.snapshot(); }

    // A point of the cell's grey square that its icon, texts and price leave free: near its
    // lower left corner.
    platform::Point probeOf(const MySellingSymbol& cell) {
        const platform::Rectangle box = sheet.onStage(cell);
        return {box.x + 6, box.bottom() - 6};
    }
    void expectCellsDrawn(const MarketSellerWindow& window, const platform::BitmapData& with) {
        for (const auto& symbol : window.gridContainer()->symbols()) {
            auto& cell = dynamic_cast<MySellingSymbol&>(*symbol);
            const platform::Point probe = probeOf(cell);
            const std::uint32_t shown = with.getPixel32(int(probe.x), int(probe.y)) & 0xFFFFFF;
            EXPECT_EQ(shown, MySellingSymbol::BACK_COLOR) << "slot " << cell.selling()->idx();
            cell.setVisible(false);
            const auto without = shootUnsaved();
            cell.setVisible(true);
            EXPECT_NE(without.getPixel32(int(probe.x), int(probe.y)) & 0xFFFFFF, MySellingSymbol::BACK_COLOR)
                << "slot " << cell.selling()->idx() << ": the grey is the cell's own";
            if (cell.stateTF()) expectTextDrawn(*cell.stateTF(), with);
        }
    }
    // The text's strokes change pixels inside its laid-out lines.
    void expectTextDrawn(platform::TextField& field, const platform::BitmapData& with) {
        const platform::Rectangle local = field.textBounds();
        const platform::Point origin = field.localToGlobal({local.x, local.y});
        field.setVisible(false);
        const auto without = shootUnsaved();
        field.setVisible(true);
        int changed = 0;
        for (int y = int(origin.y); y < int(origin.y + local.height); ++y)
            for (int x = int(origin.x); x < int(origin.x + local.width); ++x)
                changed += with.getPixel32(x, y) != without.getPixel32(x, y);
        EXPECT_GT(changed, local.width * local.height * 0.05) << field.text();
    }

    // The screen as a whole: its tree, its cells, the red close button and the stall's brown counter
    // below the lower row of cells.
    void expectWholeScreen(MarketSellerWindow& window, const platform::BitmapData& shot) {
        expectWholeOnScreen(window, &sheet.display.stage(), 1280, 720);
        expectCellsDrawn(window, shot);
        const platform::Rectangle close = sheet.onStage(*window.closeBtn());
        int red = 0;
        for (int y = int(close.y); y < int(close.bottom()); ++y)
            for (int x = int(close.x); x < int(close.right()); ++x) {
                const Rgb pixel = rgbAt(shot, x, y);
                red += pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
            }
        EXPECT_GT(red, 100) << "the close button";
        expectAwningAboveCells(window, shot);
        const platform::Rectangle lastCell = sheet.onStage(*window.gridContainer()->symbols().back());
        const Rgb counter = rgbAt(shot, int(lastCell.x + lastCell.width / 2), int(lastCell.bottom() + 40));
        EXPECT_GT(counter.r, counter.b + 30) << "brown wood, not the farm's green";
    }

    // The awning's red and white scallops end above the upper row of cells: just over the cells'
    // top edge the stall's wooden wall shows, not the awning hanging on behind them.
    void expectAwningAboveCells(MarketSellerWindow& window, const platform::BitmapData& shot) {
        const platform::Rectangle first = sheet.onStage(*window.gridContainer()->symbols().front());
        const int y = int(first.y) - 3;
        int awning = 0;
        for (int x = int(first.x); x < int(first.x) + MarketSellerWindow::COLUMNS * MySellingSymbol::WIDTH; ++x) {
            const Rgb pixel = rgbAt(shot, x, y);
            const bool red = pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
            const bool white = pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
            awning += red || white;
        }
        EXPECT_EQ(awning, 0) << "awning pixels just above the cells";
    }

    PictureSheet sheet{"market screens"};
};

TEST_F(MarketScreenshotTest, ThePlayersOwnSellerInEveryPhase) {
    const auto window = openSeller(storedSeller("mine"));
    ASSERT_TRUE(window);
    expectWholeScreen(*window, shoot("own"));
}

TEST_F(MarketScreenshotTest, AnotherPlayersSellerReadOnly) {
    const auto window = openSeller(storedSeller("other"));
    ASSERT_TRUE(window);
    expectWholeScreen(*window, shoot("other"));
}

TEST_F(MarketScreenshotTest, TheNpcStallsNineFieldCrops) {
    const auto window = openSeller(me.getDefaultSeller());
    ASSERT_TRUE(window);
    ASSERT_EQ(window->gridContainer()->symbols().size(), 9u);
    expectWholeScreen(*window, shoot("stall"));
}

}  // namespace
}  // namespace orvo::test
