/*
 * Tests the silo window in its two modes: looking at the stored goods and upgrading the silo, or
 * choosing goods to sell. The fixture sets up a silo building's view and a camera that only
 * records its moves, so a test can see where the farm would have been moved. Windows slide in, so
 * most tests call settle() before reading or tapping; the gauge test skips it once to see the
 * slide itself. Results are read from the window, the player's records and the HUD together, since
 * an upgrade has to reach all three.
 */
#include <limits>
#include <string>
#include <vector>

#include "FarmWindowTest.h"
#include "data/meta/MapPreset.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/manager/MapFinder.h"
#include "log/object/UpgradeLog.h"
#include "map/blockView/BlockView.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/dialog/UpgradeWindow.h"
#include "ui/gage/BarGageBody.h"
#include "ui/selling/InvenSelectEventType.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/ItemToolTip.h"
#include "ui/symbol/SymbolHelper.h"
#include "ui/window/InvenWindow.h"

namespace orvo::test {
namespace {

// The fields stand in the order of zoomInTo's parameters, because the recorder fills them by
// position; change both together.
struct CameraMove {
    double mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration;
};

// Stands in for the farm's camera. It finishes each move at once, so whatever waits for the move
// goes on without any time passing.
class RecordingCamera : public IMapCamera {
public:
    void zoomInTo(double mapX, double mapY, double globalXRatio, double globalYRatio, double toScaleRatio,
                  double maxDuration, std::function<void()> compFunc) override {
        moves.push_back({mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration});
        // The callback is optional, and calling an empty std::function would throw.
        if (compFunc) compFunc();
    }
    std::vector<CameraMove> moves;
};

// The silo building on the farm: its view shows the silo preset at map point (300, 200).
class SiloWindowTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        silo = std::make_shared<BlockView>(definition<Block>("13_13"));
        silo->setHasBlock(definition<MapPreset>(MapPreset::SILO_KEY));
        silo->setPosition(300, 200);
        frame.camera = &camera;
    }
    void TearDown() override {
        // The frame belongs to the base class and outlives the camera, a member of this class, so
        // the pointer is cleared before it can dangle.
        frame.camera = nullptr;
        FarmWindowTest::TearDown();
    }

    std::shared_ptr<InvenWindow> openSilo() {
        windows().openInvenWindow(silo);
        settle();
        return topWindowAs<InvenWindow>();
    }

    // The keys of the listed goods, in list order.
    static std::vector<std::string> listed(const InvenWindow& window) {
        std::vector<std::string> keys;
        // A cell that refers to no DataLog is passed over, so a missing key shows up as a shorter
        // list.
        for (const auto& cell : window.grid()->symbols())
            if (auto record = SymbolHelper::refererAs<DataLog>(*cell)) keys.push_back(record->key());
        return keys;
    }

    std::shared_ptr<BlockView> silo;
    RecordingCamera camera;
};

TEST_F(SiloWindowTest, EachTabListsItsGoodsLargestFirstAndNothingUsedUp) {
    const auto window = openSilo();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->wasStarted());
    // Every tab keeps the order of "all" and only leaves goods out. The quantities fall along it:
    // 25 of "70_1", 12 of "19_78", 9 of "17_22", down past 3 of "19_1".
    const struct {
        const char* tab;
        std::vector<std::string> keys;
    } cases[] = {
        // Parameters, the gacha doll and the used-up "19_2" never show.
        {"all", {"70_1", "19_78", "17_22", "70_2", "17_20", "19_1", "17_21"}},
        {"fruit", {"70_1", "70_2"}},
        {"product", {"19_78", "19_1"}},
        {"special", {"17_22", "17_20", "17_21"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        tap(*window->tabButton(c.tab));
        EXPECT_EQ(window->selectedTab(), c.tab);
        EXPECT_EQ(listed(*window), c.keys);
        EXPECT_EQ(window->tabMarker(), nullptr) << "no marker picture in the test's art";
    }
    // The loop ended on the "special" tab, so the first cell is "17_22" with its 9, not the rice.
    const auto* first = dynamic_cast<IconTextSymbol*>(window->grid()->symbols().front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "9") << "the cell shows the quantity";
}

TEST_F(SiloWindowTest, OpensBesideTheSiloOnceAndMovesTheCameraOnce) {
    const auto window = openSilo();
    ASSERT_TRUE(window);
    // The window starts at x 546. The camera is asked to put the silo at a quarter of the width,
    // 1280 x 0.25 = 320, which leaves it in view to the left.
    EXPECT_EQ(window->x(), 1280 - 714 - 20);
    EXPECT_EQ(window->black()->alpha(), 0) << "the farm stays in view";
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves[0].mapX, 300);
    EXPECT_EQ(camera.moves[0].globalXRatio, 0.25);
    EXPECT_EQ(camera.moves[0].globalYRatio, 0.4);

    // The same call again is ignored while a silo window is open; selling mode, by contrast, opens
    // over one.
    windows().openInvenWindow(silo);
    settle();
    EXPECT_EQ(openWindows().size(), 1u) << "a second silo does not open";
    EXPECT_EQ(camera.moves.size(), 1u) << "and the camera stays";
}

TEST_F(SiloWindowTest, WithoutAViewTheSiloOpensBesideTheFarmsSiloBuilding) {
    auto farm = std::make_shared<MapView>(false);
    // Index 0 puts the farm beneath everything already on the root, so the windows stay on top.
    frame.root->addChildAt(farm, 0);
    frame.map = farm;
    farm->start(MapData(100, 50, -10, -20, 48, 48));
    farm->show(&me);
    // This is the view the window has to find for itself when it is opened without one.
    const auto building = farm->finder().getChildByBlockKey("13_13");
    ASSERT_TRUE(building);

    windows().openInvenWindow();
    settle();
    const auto window = topWindowAs<InvenWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->blockView(), building);
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves[0].mapX, building->x());
    EXPECT_EQ(camera.moves[0].mapY, building->y());

    // Taken down from the top: first the window, which holds the building's view, then the map's
    // contents, then the map, and last the frame's pointer to it.
    windows().removeAllWindows();
    farm->clear();
    farm->removeFromParent(true);
    frame.map = nullptr;
}

TEST_F(SiloWindowTest, ShowsTheGaugeAfterTheSlideAndClosesOnATapBesideIt) {
    // Opened without openSilo(), whose settle() would already have run the slide to its end.
    windows().openInvenWindow(silo);
    auto window = topWindowAs<InvenWindow>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->siloGage()->visible()) << "hidden while sliding in";
    EXPECT_FALSE(window->upgradeBtn()->visible());
    settle();
    EXPECT_TRUE(window->siloGage()->visible());
    EXPECT_TRUE(window->upgradeBtn()->visible());
    // The count may exceed the capacity: goods already held stay when the silo is too small for
    // them.
    EXPECT_EQ(window->siloGage()->labelTF()->text(), "67/25") << "the silo count against the capacity";

    // The point lies left of the window, which starts at x 546.
    tapAt(100, 100);
    settle();
    EXPECT_FALSE(isOpen(window));
}

// From no upgrade to the first row (seq 1) the capacity is 50 + 25 x 1; the second row asks for
// coins and two of "19_78".
TEST_F(SiloWindowTest, UpgradesFrom25To75ThenTo100AndShowsItInBothGauges) {
    const auto window = openSilo();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->siloGage()->max(), 25);

    tap(*window->upgradeBtn());
    settle();
    auto dialog = topWindowAs<UpgradeWindow>();
    ASSERT_TRUE(dialog);
    tap(*dialog->upgradeBtn());
    settle();
    EXPECT_FALSE(isOpen(dialog));
    const auto record = me.upgradeLogger().findAs<UpgradeLog>(MapPreset::SILO_KEY);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->upgradeKey(), "41_1");
    // The first row costs 500 of the 3000 coins and no goods, so the count stays at 67 while the
    // capacity rises. The window stays open throughout, and its gauge has to follow without being
    // reopened.
    EXPECT_EQ(me.maxSiloQty(), 75);
    EXPECT_EQ(me.coin(), 2500);
    EXPECT_EQ(window->siloGage()->max(), 75);
    EXPECT_EQ(window->siloGage()->labelTF()->text(), "67/75");
    EXPECT_EQ(hud.last("siloMax"), 75);
    EXPECT_EQ(hud.last("silo"), 67);

    tap(*window->upgradeBtn());
    settle();
    dialog = topWindowAs<UpgradeWindow>();
    ASSERT_TRUE(dialog);
    tap(*dialog->upgradeBtn());
    settle();
    EXPECT_EQ(me.upgradeLogger().findAs<UpgradeLog>(MapPreset::SILO_KEY)->upgradeKey(), "41_2");
    // The two "19_78" paid, 12 down to 10, were themselves stored goods, so the count drops from
    // 67 to 65 as the capacity reaches 50 + 25 x 2 = 100.
    EXPECT_EQ(me.findQty("19_78"), 10);
    EXPECT_EQ(window->siloGage()->labelTF()->text(), "65/100");
    EXPECT_EQ(hud.last("siloMax"), 100);
}

// The diamond button pays the shortfall's diamonds (8 for each missing "19_78") and nothing else.
TEST_F(SiloWindowTest, TheDiamondButtonPaysOnlyItsDiamonds) {
    // Starts from the first row, so that the next upgrade is the one asking for two of "19_78".
    me.upgradeLogger().add(std::make_shared<UpgradeLog>(MapPreset::SILO_KEY, "41_1"));
    // A negative amount takes away: 12 - 11 leaves one, so one is missing and the shortfall costs
    // 8 diamonds.
    me.costItem("19_78", -11);
    const auto window = openSilo();
    tap(*window->upgradeBtn());
    settle();
    const auto dialog = topWindowAs<UpgradeWindow>();
    ASSERT_TRUE(dialog);
    // Short of the goods, the dialog hides the ordinary button and leaves the diamond one.
    EXPECT_FALSE(dialog->upgradeBtn()->visible());
    tap(*dialog->diaBtn());
    settle();
    EXPECT_EQ(me.upgradeLogger().findAs<UpgradeLog>(MapPreset::SILO_KEY)->upgradeKey(), "41_2");
    EXPECT_EQ(me.dia(), 20 - 8);
    // The coins and the one "19_78" still held are left untouched, though the ordinary price would
    // have taken both.
    EXPECT_EQ(me.coin(), 3000);
    EXPECT_EQ(me.findQty("19_78"), 1);
}

TEST_F(SiloWindowTest, WithoutAFurtherUpgradeTheButtonDoesNothing) {
    // "41_2" is the last row, so there is nothing to offer: the tap opens no dialog and the
    // capacity stays at 100.
    me.upgradeLogger().add(std::make_shared<UpgradeLog>(MapPreset::SILO_KEY, "41_2"));
    const auto window = openSilo();
    tap(*window->upgradeBtn());
    settle();
    EXPECT_EQ(openWindows().size(), 1u);
    EXPECT_EQ(window->siloGage()->max(), 100);
}

// A finger held on a good grows its icon and shows the good's tooltip above the windows.
TEST_F(SiloWindowTest, HoldingAGoodShowsItsTooltipUntilTheFingerLifts) {
    const auto window = openSilo();
    const auto* cell = dynamic_cast<IconTextSymbol*>(window->grid()->symbols().front().get());
    ASSERT_NE(cell, nullptr);
    // Measured before the touch, because the held icon grows and its bounds with it.
    const auto icon = cell->iconImg()->getBounds(frame.stage.get());
    const double x = icon.x + icon.width / 2, y = icon.y + icon.height / 2;
    // A touch that begins without ending is a hold; tap() would lift the finger before the tooltip
    // could be seen.
    frame.touches.injectTouch(1, platform::TouchPhase::Began, x, y);
    EXPECT_DOUBLE_EQ(cell->iconImg()->scale(), cell->iconScale() * 1.1);
    // The last child is drawn on top, so the tooltip has to be the layer's last one.
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemToolTip>(frame.layer->getChildAt(frame.layer->numChildren() - 1)))
        << "the tooltip lies over the windows";
    frame.touches.injectTouch(1, platform::TouchPhase::Ended, x, y);
    EXPECT_DOUBLE_EQ(cell->iconImg()->scale(), cell->iconScale());
    EXPECT_FALSE(std::dynamic_pointer_cast<ItemToolTip>(frame.layer->getChildAt(frame.layer->numChildren() - 1)));
}

TEST_F(SiloWindowTest, SellingModeHandsATappedGoodToTheSelector) {
    // An ordinary silo window is opened first, to show that selling mode does not take it for its
    // own.
    openSilo();
    auto window = windows().openInvenSelectWindow();
    ASSERT_TRUE(window) << "opens even over another silo window";
    EXPECT_EQ(openWindows().size(), 2u);
    const auto panel = window->invenSelectPanel();
    ASSERT_TRUE(panel);
    settle();
    EXPECT_GT(window->black()->alpha(), 0) << "over a dimmed backdrop";
    EXPECT_FALSE(window->siloGage()->visible());
    EXPECT_FALSE(window->upgradeBtn()->visible());
    EXPECT_FALSE(panel->okBtn()->enabled()) << "nothing to list yet";

    std::vector<InvenSelection> selected;
    int canceled = 0;
    window->addEventListener(InvenSelectEventType::SELECTED, [&selected](platform::Event& event) {
        // The selection is copied out of the event for the checks below. An event carrying
        // anything else adds nothing, and the size check then fails.
        if (const auto* data = event.dataAs<InvenSelection>()) selected.push_back(*data);
    });
    window->addEventListener(InvenSelectEventType::CANCELED, [&canceled](platform::Event&) { ++canceled; });

    // 25 of rice (coin value 2): at most 10 at once, priced 0 to 8, starting at 4.
    tap(*window->grid()->symbols().front());
    EXPECT_EQ(panel->nameTF()->text(), "쌀");
    EXPECT_EQ(panel->qtySelector()->qty(), 10);
    EXPECT_EQ(panel->qtySelector()->maxQty(), 10);
    EXPECT_EQ(panel->priceSelector()->qty(), 4);
    EXPECT_EQ(panel->priceSelector()->maxQty(), 8);
    // The cost is the lot times the price, 10 x 4.
    EXPECT_EQ(panel->cost()->qty(), 40);
    // The widest count an int allows stays on one line between the selector's buttons.
    MinMaxQtySelector& price = *panel->priceSelector();
    price.resetQty(0, 0, std::numeric_limits<std::int32_t>::max());
    platform::TextField& count = *price.qtyTF();
    ASSERT_EQ(count.text(), "0/2147483647");
    const platform::Rectangle text = count.textBounds();
    EXPECT_LT(text.height, 1.5 * count.format().size) << "one line";
    // The text and the buttons each have their own coordinates, so their edges are compared on the
    // stage: the text must begin after the right edge of "-" and end before the left edge of "+".
    EXPECT_GE(count.localToGlobal({text.x, 0}).x, price.minusBtn()->localToGlobal({price.minusBtn()->width(), 0}).x);
    EXPECT_LE(count.localToGlobal({text.right(), 0}).x, price.plusBtn()->localToGlobal({0, 0}).x);
    // Puts the price of 4 back after the width check, as the totals below depend on it.
    price.resetQty(4, 0, 8);

    // One less in the lot: 9 x 4 = 36, which is also what the selection must carry, in coins
    // ("18_2").
    tap(*panel->qtySelector()->minusBtn());
    EXPECT_EQ(panel->cost()->qty(), 36);
    tap(*panel->okBtn());
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].dataQty->key(), "70_1");
    EXPECT_EQ(selected[0].dataQty->qty(), 9);
    EXPECT_EQ(selected[0].cost->key(), "18_2");
    EXPECT_EQ(selected[0].cost->qty(), 36);

    // 3 of "19_1": the lot is all of it.
    tap(*window->tabButton("product"));
    // The "product" tab lists "19_78" and then "19_1", so the last cell is the good with only 3
    // held, fewer than the usual lot of 10.
    tap(*window->grid()->symbols().back());
    EXPECT_EQ(panel->qtySelector()->qty(), 3);
    EXPECT_EQ(panel->qtySelector()->maxQty(), 3);

    tap(*panel->cancelBtn());
    EXPECT_EQ(canceled, 1);
    settle();
    EXPECT_FALSE(window->siloGage()->visible()) << "never shown in selling mode";
}

}  // namespace
}  // namespace orvo::test
