/*
 * Plays a villager's order from end to end: the goods are given, a spin is owed, the wheel pays a
 * prize, and the villager rests until the next order. The tests tap the real buttons and then
 * compare three views of the result: the window's controls, the player's log, and a second player
 * rebuilt from the journal alone. Tests of what is kept call journal() before the first change,
 * because only journalled changes reach the rebuilt player. Random draws are scripted where the
 * prize or the turn matters.
 */
#include <string>
#include <vector>

#include "VillagerTest.h"
#include "conf/GameConfig.h"
#include "net/LocalStoreManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gacha/BonusWheel.h"
#include "ui/npc/NpcWheelWindow.h"
#include "ui/npc/NpcWindow.h"
#include "ui/symbol/DataQtySymbol.h"
#include "ui/symbol/IconTextSymbol.h"

namespace orvo::test {
namespace {

// Adds ways to open the order and its wheel, and one shared record of the events heard, in the
// order they came.
class NpcWindowTest : public VillagerTest {
protected:
    std::shared_ptr<NpcWindow> openOrder(const std::string& npcKey) {
        windows().openNpcWindow(npcLog(npcKey));
        settle();
        return topWindowAs<NpcWindow>();
    }
    // The wheel over the order window of a villager owed a spin.
    std::shared_ptr<NpcWheelWindow> openWheel(const std::string& npcKey) {
        const auto order = openOrder(npcKey);
        // The wheel button shows only while a spin is owed. A null return lets the caller's ASSERT
        // stop the test before anything is tapped.
        if (!order || !order->wheelBtn()->visible()) return nullptr;
        tap(*order->wheelBtn());
        settle();
        return topWindowAs<NpcWheelWindow>();
    }
    // Each text is the quantity held over the quantity asked, so "5/2" means five held and two
    // asked.
    static std::vector<std::string> cellTexts(const NpcWindow& window) {
        std::vector<std::string> texts;
        for (const auto& cell : window.orderGrid()->symbols())
            texts.push_back(dynamic_cast<IconTextSymbol&>(*cell).text());
        return texts;
    }
    std::vector<std::string> heard;
    void listen(platform::EventDispatcher& target, const char* type) {
        // The listener keeps the bare pointer to the type's name and the fixture's address, so
        // pass a constant that outlives the window, as the windows' own event names do.
        target.addEventListener(type, [this, type](platform::Event&) { heard.emplace_back(type); });
    }
};

TEST_F(NpcWindowTest, AGoodWithoutADefinitionLeavesTheOrderAndGivingTakesTheRestAndOwesASpin) {
    // Journalling starts before the order opens, so that dropping the good without a definition is
    // itself written to the store.
    journal();
    const auto window = openOrder("8_1");
    ASSERT_TRUE(window);
    const auto log = npcLog("8_1");
    ASSERT_EQ(log->costs().size(), 2u);
    // Exactly one line: the good is reported when it is dropped, not again at each later reading
    // of the order.
    EXPECT_EQ(std::count_if(run.logged.begin(), run.logged.end(), [](const auto& line) { return line.find("99_99") != std::string::npos; }), 1);
    EXPECT_EQ((*store->myLog())["npcLog"]["8_1"]["o"].size(), 2u) << "the dropped good journalled";
    EXPECT_EQ(cellTexts(*window), (std::vector<std::string>{"5/2", "3/3"}));
    EXPECT_TRUE(window->sendBtn()->visible());
    EXPECT_TRUE(window->sendBtn()->enabled());
    EXPECT_FALSE(window->wheelBtn()->visible());
    listen(*window, NpcWindow::ORDER_COMPLETE);

    tap(*window->sendBtn());
    // Five eggs less the two asked leave 3, and three breads less three leave 0.
    EXPECT_EQ(me.findQty("19_7"), 3);
    EXPECT_EQ(me.findQty("19_20"), 0);
    EXPECT_EQ(me.findQty("18_2"), 3000) << "the order's own rewards are never paid";
    EXPECT_EQ(log->spin(), 1);
    EXPECT_TRUE(log->costs().empty());
    EXPECT_TRUE(window->orderGrid()->symbols().empty());
    EXPECT_TRUE(window->wheelBtn()->visible());
    EXPECT_FALSE(window->sendBtn()->visible());
    EXPECT_EQ(heard, std::vector<std::string>{NpcWindow::ORDER_COMPLETE});
    // Rebuilt from the journal alone, this shows that the goods and the spin are stored by the tap
    // itself, without a full save.
    const auto kept = restarted();
    EXPECT_EQ(kept->findQty("19_7"), 3);
    EXPECT_EQ(kept->npcLogger().findAs<NpcLog>("8_1")->spin(), 1) << "the goods and the owed spin together";
}

TEST_F(NpcWindowTest, GivingWithoutTheGoodsDoesNothingUnlessCostChecksAreOff) {
    for (const bool skipChecks : {false, true}) {
        SCOPED_TRACE(skipChecks);
        // Each pass starts from the stored farm again, so neither the order nor a spin carries
        // over from the pass before.
        me.reset(storedFarm());
        me.skipCostCheck = skipChecks;
        const auto window = openOrder("8_5");  // nine eggs asked, five held
        ASSERT_TRUE(window);
        tap(*window->sendBtn());
        // With checks off, five eggs are enough for an order of nine and the spin is still owed;
        // with checks on, the order stays as it was.
        EXPECT_EQ(npcLog("8_5")->spin(), skipChecks ? 1 : 0);
        EXPECT_EQ(npcLog("8_5")->costs().empty(), skipChecks);
        tap(*window->closeBtn());
        settle();
        EXPECT_FALSE(isOpen(window));
    }
}

TEST_F(NpcWindowTest, ARestingVillagerShowsTheTimeLeftInPlaceOfTheOrder) {
    const auto window = openOrder("8_2");  // rests until 4500, now 1000
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->orderGrid()->visible());
    EXPECT_FALSE(window->sendBtn()->visible());
    EXPECT_TRUE(window->waitTF()->visible());
    // 4500 - 1000 = 3500 s, which is 58 minutes and 20 seconds.
    EXPECT_EQ(window->waitTF()->text(), "58분20초남음");
}

TEST_F(NpcWindowTest, ADeveloperRunRestsTheVillagerThirtySeconds) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        me.reset(storedFarm());
        // Set before the window opens, because opening the order is what shortens the rest.
        frame.developer = developer;
        const auto window = openOrder("8_2");
        EXPECT_EQ(npcLog("8_2")->duration(), developer ? 30 : 3600);
        // The rest began at 900, so thirty seconds end it at 930, already past at 1000, and no
        // waiting time shows. The full 3600 s still runs.
        EXPECT_EQ(window->waitTF()->visible(), !developer);
        tap(*window->closeBtn());
        settle();
    }
}

TEST_F(NpcWindowTest, TheSpinBooksThePrizeTheRestAndTheNextOrderBeforeTheWheelTurns) {
    journal();
    ScriptedDraws draws({0.9, 0.5});  // ran forces prize 3; offset 0
    const auto wheel = openWheel("8_21");
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->wheel()->prizes().size(), 6u);
    const auto& cells = *wheel->wheel()->symbolHolder();
    const auto& discs = *wheel->wheel()->discHolder();
    ASSERT_EQ(cells.numChildren(), discs.numChildren());
    // Label and disc are matched by child index, hence the equal counts asserted first. Both
    // bounds are taken in the same space, without which the intersection would mean nothing.
    for (int i = 0; i < cells.numChildren(); ++i) {
        const auto& cell = dynamic_cast<const DataQtySymbol&>(*cells.getChildAt(i));
        const auto label = cell.qtyTF()->getBounds(nullptr);
        EXPECT_TRUE(label.intersection(discs.getChildAt(i)->getBounds(nullptr)).isEmpty())
            << "prize " << i << "'s quantity covers its disc";
    }
    wheel->setRan(3);
    listen(*wheel, NpcWheelWindow::SPIN_START);
    listen(*wheel, NpcWheelWindow::SPIN_COMPLETE);
    tap(*wheel->spinBtn());
    // Only the start has been heard here, so everything checked up to the next settle is booked by
    // the tap and not by the end of the turn.
    EXPECT_EQ(heard, std::vector<std::string>{NpcWheelWindow::SPIN_START});
    EXPECT_EQ(wheel->prizeIndex(), 3);
    const auto log = npcLog("8_21");
    // The stored farm holds 20 diamonds.
    EXPECT_EQ(me.findQty("18_3"), 21) << "the bottom prize, one diamond";
    EXPECT_EQ(log->spin(), 0);
    // The rest counts from the tap, so the seconds the wheel spends turning are already part of
    // it.
    EXPECT_EQ(log->startTime(), now());
    EXPECT_EQ(log->duration(), 60) << "a lucky delay of 0 keeps the rest's duration";
    EXPECT_EQ(log->costs().size(), 3u);

    // A kill during the turn: the store already holds the prize and the spent spin.
    const auto kept = restarted();
    EXPECT_EQ(kept->findQty("18_3"), 21);
    EXPECT_EQ(kept->npcLogger().findAs<NpcLog>("8_21")->spin(), 0);
    EXPECT_EQ(kept->npcLogger().findAs<NpcLog>("8_21")->costs().size(), 3u);

    settle(NpcWheelWindow::WHEEL_DURATION + 0.1);
    // The rotation is in radians and is not wrapped to one round: six rounds less three quarters
    // make 1890 degrees.
    EXPECT_NEAR(wheel->wheel()->rotation() * 180 / std::numbers::pi, 2160 - 270, 1e-6);
    EXPECT_EQ(heard.back(), NpcWheelWindow::SPIN_COMPLETE);
    tapAt(100, 100);
    settle();
    EXPECT_TRUE(isOpen(wheel)) << "the wheel waits two seconds before a tap closes it";
    settle(NpcWheelWindow::CLOSE_TAP_DELAY);
    tapAt(100, 100);
    settle();
    EXPECT_FALSE(isOpen(wheel));
    // Neither the end of the turn nor the closing tap pays the prize again.
    EXPECT_EQ(me.findQty("18_3"), 21) << "one prize";
}

// The wheel's close saves the whole game as far as saving is on: a tutorial turns the journal and
// the saves off, and the local store then keeps what it held.
TEST_F(NpcWindowTest, TheWheelsCloseSavesTheGameOnlyWhileSavingIsOn) {
    // The tutorial pass comes first, while the folder holds no full save yet; after the other pass
    // the check for a null log could not hold.
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "free play");
        me.reset(storedFarm());
        journal();
        me.setSaveLocalStore(!tutorial);
        // Taken before the wheel opens, as the measure of what the store must still hold after the
        // spin and the close.
        const nlohmann::json stored = image();
        const auto wheel = openWheel("8_21");
        ASSERT_TRUE(wheel);
        tap(*wheel->spinBtn());
        // Covers the turn and the delay in one go, with half a second to spare, so the tap that
        // follows does close the wheel.
        settle(NpcWheelWindow::WHEEL_DURATION + NpcWheelWindow::CLOSE_TAP_DELAY + 0.5);
        tapAt(100, 100);
        settle();
        ASSERT_FALSE(isOpen(wheel));

        // A second manager on the same folder reads what was really written, not what the game's
        // own manager holds in memory.
        LocalStoreManager device(GameConfig::SO_KEY, storeFolder.path());
        device.setMyID(me.objectId());
        if (tutorial) {
            EXPECT_EQ(image(), stored);
            EXPECT_EQ(device.myLog(), nullptr) << "nothing flushed";
        } else {
            ASSERT_NE(device.myLog(), nullptr);
            EXPECT_EQ((*device.myLog())["npcLog"]["8_21"], npcLog("8_21")->toJSON());
        }
        // Both are undone before the next pass resets the player; otherwise an old window or the
        // running journal would meet the new state.
        windows().removeAllWindows();
        stopJournal();
    }
}

TEST_F(NpcWindowTest, RanZeroLeavesTheDrawRandom) {
    // 0.6 x 4 = 2.4, so index 2; the second draw puts the wheel in the middle of its quarter.
    ScriptedDraws draws({0.6, 0.5});  // prize 2
    const auto wheel = openWheel("8_21");
    ASSERT_TRUE(wheel);
    wheel->setRan(0);
    tap(*wheel->spinBtn());
    EXPECT_EQ(wheel->prizeIndex(), 2);
}

TEST_F(NpcWindowTest, AfterASpinTheOrderWindowRestsAndARestEndingWhileOpenLeavesTheGridEmpty) {
    const auto order = openOrder("8_4");  // 아기 rests 1800 s after a spin
    ASSERT_TRUE(order);
    tap(*order->wheelBtn());
    settle();
    const auto wheel = topWindowAs<NpcWheelWindow>();
    ASSERT_TRUE(wheel);
    tap(*wheel->spinBtn());
    settle(NpcWheelWindow::WHEEL_DURATION + NpcWheelWindow::CLOSE_TAP_DELAY + 0.5);
    tapAt(100, 100);
    settle();
    SuperManager::ticker().tick();
    ASSERT_EQ(topWindowAs<NpcWindow>(), order);
    EXPECT_TRUE(order->waitTF()->visible());
    // 29 min 52 s is 1792 s: eight of the 1800 seconds passed while the wheel turned and closed.
    EXPECT_EQ(order->waitTF()->text(), "29분52초남음");

    // 1800 beats against 1792 s left run past the end of the rest, so the change is seen while the
    // window stays open.
    for (int second = 0; second < 1800; ++second) {
        gameClock->advance(1000);
        SuperManager::ticker().tick();
    }
    EXPECT_FALSE(order->waitTF()->visible());
    EXPECT_TRUE(order->orderGrid()->visible());
    EXPECT_TRUE(order->orderGrid()->symbols().empty()) << "cells are laid out when the window starts";
    EXPECT_TRUE(order->sendBtn()->visible());
    // The next order has been in the log since the spin, so the empty grid does not mean an empty
    // order.
    EXPECT_EQ(npcLog("8_4")->costs().size(), 3u);
}

}  // namespace
}  // namespace orvo::test
