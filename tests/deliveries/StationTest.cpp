/*
 * Tests the station's cycle: a board of six orders is filled while the station runs, then the
 * station waits for the next train. A tap on a card sells goods from the stock or, when they are
 * short, opens the cost dialog; the fill that completes the board pays a bonus, makes the next
 * orders and starts the wait, which diamonds or a video can cut short. On the fixture's board
 * orders 0 to 2 take two 19_7 for 4 experience and 32 coins, and orders 3 to 5 take 70_2 for 2
 * experience and 12 coins. Sales are checked right after the tap, windows after settle(), and
 * saved values through image().
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DeliveryTest.h"
#include "tests/support/GeneratedArt.h"
#include "HeldVideos.h"
#include "data/item/Param.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/station/StationCountdown.h"
#include "ui/station/StationOrderSymbol.h"
#include "ui/station/StationBoard.h"
#include "ui/station/StationProgressWindow.h"
#include "ui/station/StationWait.h"
#include "ui/station/StationWindow.h"
#include "toolkit/widget/SkipIconButton.h"

namespace orvo::test {
namespace {

class StationTest : public DeliveryTest {
protected:
    std::shared_ptr<StationWindow> openBoard() {
        windows().openStationWindow(station);
        settle();
        return topWindowAs<StationWindow>();
    }

    // at() throws for an index past the board, and the cast throws for a symbol of another kind,
    // so a wrong card ends the test instead of tapping something else.
    static StationOrderSymbol& card(const StationWindow& window, std::size_t index) {
        return dynamic_cast<StationOrderSymbol&>(*window.gridContainer()->symbols().at(index));
    }

    // Completes the fixture's board: enough goods for each order, then a tap on every card.
    void completeBoard(const std::shared_ptr<StationWindow>& window) {
        // The card is looked up anew for each tap. The sixth fill completes the board and puts the
        // next cycle's orders in place, so the loop must stop there or it would start on those.
        for (std::size_t i = 0; i < 6; ++i) tap(card(*window, i));
    }

    // The station waits: its board was completed a second ago, without the windows.
    void completeWithoutWindows() {
        // Marks the orders on the log itself, without taps, so no board or reward dialog is left
        // open. StationBoard::complete then starts the wait of 14,400 s, of which the second
        // passed at the end leaves 14,399.
        for (const auto& order : stationLog()->orders()) order->complete();
        LocalNotificationManager reminders(SuperManager::nativeBridge(), [] { return std::int64_t{0}; });
        StationBoard::complete(me, stationLog(), DataManager::current().gameConfig(), reminders);
        // Forgets the reminders sent by this completion, so that the list holds just what the test
        // causes later.
        deviceReminders->sent.clear();
        passSeconds(1);
    }

    std::shared_ptr<StationProgressWindow> openWait() {
        windows().openStationProgressWindow(station);
        settle();
        return topWindowAs<StationProgressWindow>();
    }
};

TEST_F(StationTest, AnOrderWithItsGoodsIsFilledFromTheSiloAndJournalledWithItsPay) {
    const auto window = openBoard();
    ASSERT_TRUE(window && window->gridContainer());
    ASSERT_EQ(window->gridContainer()->symbols().size(), 6u);
    int sold = 0;
    // Counts the sales reported: one after the first tap, and still one after the second tap on
    // the same card.
    window->addEventListener(StationWindow::SOLD, [&sold](platform::Event&) { ++sold; });
    const auto xp = me.xp(), coins = me.coin();

    // The sale runs within the tap: two of the six 19_7 go, 4 experience and 32 coins come. The
    // image lines then check that the saved state agrees with the player in memory.
    tap(card(*window, 0));
    EXPECT_EQ(sold, 1);
    EXPECT_TRUE(stationLog()->orders()[0]->isComplete());
    EXPECT_EQ(me.findQty("19_7"), 4);
    EXPECT_EQ(me.xp(), xp + 4);
    EXPECT_EQ(me.coin(), coins + 32);
    EXPECT_EQ(image()["stationLog"]["16_725"]["l"][0]["co"], 1);
    EXPECT_EQ(image()["itemLog"]["19_7"], 4);
    EXPECT_EQ(image()["itemLog"]["18_2"], coins + 32);

    tap(card(*window, 0));
    EXPECT_EQ(sold, 1) << "a filled order takes nothing more";
    EXPECT_EQ(me.findQty("19_7"), 4);
}

// The count is written in the HUD's stroke font at the font's own size: a count of two digits over a
// need of one ("36/2") stays on one line inside the right half of its card.
TEST_F(StationTest, ACountOfTwoDigitsStaysOnOneLineInsideItsCard) {
    GeneratedArt art;
    GeneratedArt::registerFont("gnb_num_stroke");
    // The six in stock and these 30 make the 36 of the count. Font and goods are in place before
    // the board opens, so the card is built with both.
    me.gainItems({DataQty::make("70_2", 30)}, false);
    const auto window = openBoard();
    ASSERT_TRUE(window && window->gridContainer());
    const StationOrderSymbol& wheat = card(*window, 3);
    platform::TextField& count = *wheat.countTF();
    ASSERT_EQ(count.text(), "36/2");
    // These bounds are relative to the text field. The height checks can use them as they are,
    // while the check of the right edge adds the field's own x to get a position in the card.
    const platform::Rectangle text = count.textBounds();
    const double lineHeight = platform::TextField::bitmapFont("gnb_num_stroke")->lineHeight();
    EXPECT_LE(text.height, lineHeight) << "the count breaks into two lines";
    EXPECT_GE(text.y, 0);
    EXPECT_LE(text.y + text.height, count.boxHeight());
    EXPECT_LE(count.x() + text.x + text.width, StationOrderSymbol::WIDTH) << "the count runs past the card";
}

TEST_F(StationTest, WithoutTheGoodsTheCostDialogFillsTheOrderForWhatThePlayerCanPay) {
    // The order can be paid with ten diamonds. A player short of ten is asked 8 for each one
    // missing: nine held makes (10 - 9) x 8 = 8 and leaves 1; eight held makes 2 x 8 = 16, more
    // than there is, so nothing is taken and the order stays open.
    struct Case {
        const char* name;
        std::int64_t diamonds;
        std::int64_t diamondsLeft;
        bool filled;
    };
    // One egg order each.
    const Case cases[] = {
        {"ten diamonds pay the ten", 20, 10, true},
        {"nine diamonds: eight for the one missing", 9, 1, true},
        {"eight diamonds cannot pay sixteen", 8, 8, false},
    };
    // Takes the whole stock of six, so that the orders in the loop find no goods and open the
    // dialog.
    me.costItem("19_7", -6);
    // Moves on with each case, since a filled order takes nothing more; three cases use up the
    // three 19_7 orders.
    std::size_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The signed difference sets the balance whatever the last case left: 0 for the first
        // case, then -1 from ten to nine, then +7 from one to eight.
        me.costItem(Param::DIA_KEY, c.diamonds - me.dia());
        const auto window = openBoard();
        ASSERT_TRUE(window);
        const auto coins = me.coin();
        tap(card(*window, index));
        settle();
        const auto dialog = topWindowAs<CostWindow>();
        ASSERT_TRUE(dialog);
        // Holding the ten the player is offered them as they are; short of some, the diamond price.
        const auto& pay = dialog->applyBtn()->visible() ? dialog->applyBtn() : dialog->diaBtn();
        // Comparing the pointers tells which offer was tapped: applyBtn from ten diamonds up,
        // diaBtn below.
        EXPECT_EQ(pay == dialog->applyBtn(), c.diamonds >= 10);
        tap(*pay);
        settle();
        EXPECT_EQ(me.dia(), c.diamondsLeft);
        EXPECT_EQ(stationLog()->orders()[index]->isComplete(), c.filled);
        EXPECT_EQ(me.coin(), coins + (c.filled ? 32 : 0)) << "the order's full pay";
        EXPECT_EQ(image()["itemLog"]["18_3"], c.diamondsLeft);
        // A refused payment can leave windows open, and the next case opens a board of its own and
        // reads the top window.
        windows().removeAllWindows();
        settle();
        ++index;
    }
}

// A saved order without its good cannot be read: it is never filled (its pay would come for
// nothing), and the other five still complete the board, which then brings six new orders.
TEST_F(StationTest, AnOrderSavedWithoutItsGoodIsSkippedAndTheOthersStillCompleteTheBoard) {
    nlohmann::json farm = savedGame();
    // Removes the cost from the last of the 70_2 orders in the saved form, before the player is
    // loaded from it.
    farm["stationLog"]["16_725"]["l"][5].erase("c");
    // The journal is stopped while the player is replaced and runs again before the first tap, so
    // the sales below are recorded on top of the altered save.
    stopJournal();
    me.reset(farm);
    journal();
    // The view was given its log before the reset. Without the new one, taps would go to orders
    // that no longer belong to the player.
    station->setStationLog(stationLog());
    // Loading reports the order it cannot read in a log line with the station's key.
    EXPECT_TRUE(std::any_of(run.logged.begin(), run.logged.end(),
                            [](const std::string& line) { return line.find("16_725") != std::string::npos; }));
    const auto window = openBoard();
    ASSERT_TRUE(window);
    const auto xp = me.xp(), coins = me.coin();
    tap(card(*window, 5));
    settle();
    EXPECT_FALSE(stationLog()->orders()[5]->isComplete());
    EXPECT_EQ(me.xp(), xp);
    EXPECT_EQ(me.coin(), coins);
    EXPECT_EQ(topWindowAs<StationWindow>(), window) << "no cost dialog";

    // The fifth fill completes the board, because the unreadable order is not waited for. That
    // makes 12 + 4 + 10 = 26 experience and 96 + 24 + 100 = 220 coins, the last number in each sum
    // being the bonus.
    for (std::size_t i = 0; i < 5; ++i) tap(card(*window, i));
    EXPECT_EQ(stationLog()->completeQty(), 1);
    EXPECT_EQ(me.xp(), xp + 3 * 4 + 2 * 2 + 10);
    EXPECT_EQ(me.coin(), coins + 3 * 32 + 2 * 12 + 100);
    EXPECT_EQ(stationLog()->orders().size(), 6u);
    EXPECT_TRUE(stationLog()->orders()[5]->cost()) << "the next cycle's orders are whole";
}

TEST_F(StationTest, TheSixthFillPaysTheBonusSchedulesTheRemindersAndTheDialogClosesTheBoard) {
    const auto window = openBoard();
    ASSERT_TRUE(window);
    const auto xp = me.xp(), coins = me.coin();
    // Fills and bonus together bring 12 + 6 + 10 = 28 experience and 96 + 36 + 100 = 232 coins;
    // the bonus also holds the diamond that turns 20 into 21.
    completeBoard(window);
    EXPECT_EQ(me.xp(), xp + 3 * 4 + 3 * 2 + 10);
    EXPECT_EQ(me.coin(), coins + 3 * 32 + 3 * 12 + 100);
    EXPECT_EQ(me.dia(), 21);
    EXPECT_EQ(stationLog()->completeQty(), 1);
    EXPECT_EQ(me.goalLog().totalStationOrder, 3);
    EXPECT_EQ(stationLog()->leftTime(), 0) << "the running phase ends now";
    EXPECT_FALSE(stationLog()->orders()[0]->isComplete()) << "the next cycle's orders";
    const auto again = restarted();
    const auto saved = std::dynamic_pointer_cast<StationLog>(again->stationLogger().find("16_725"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->completeQty(), 1);
    // The next orders are saved at completion, so a restart brings back the same six instead of
    // making others.
    EXPECT_EQ(saved->toJSON()["l"], stationLog()->toJSON()["l"]);
    EXPECT_EQ(again->dia(), 21);
    EXPECT_EQ(again->goalLog().totalStationOrder, 3);

    // Also makes sure of three entries before they are indexed below. Reminder 33 comes 1,800 s
    // before 32, and 32 comes 14,400 s after 31; comparing differences keeps the device clock's
    // own value out of the test.
    ASSERT_EQ(reminderIds(), (std::vector<std::int32_t>{31, 33, 32}));
    const auto& sent = deviceReminders->sent;
    EXPECT_EQ(sent[1].timestamp - sent[0].timestamp, 14400 - 1800);
    EXPECT_EQ(sent[2].timestamp - sent[0].timestamp, 14400);

    settle();
    const auto reward = topWindowAs<GainWindow>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->title(), StationWindow::COMPLETE_TITLE);
    EXPECT_TRUE(isOpen(window));
    // The board stays open beneath the reward dialog; the dialog's button closes it, within the
    // second that settle(1) allows.
    tap(*reward->yesBtn());
    settle(1);
    EXPECT_FALSE(isOpen(window));
}

TEST_F(StationTest, AfterTheRunningTimeTheBoardShowsZerosAndStillFills) {
    const auto window = openBoard();
    ASSERT_TRUE(window && window->countdown());
    // 03:58:20 is 14,300 s, so moving the clock on by 14,400 s goes 100 s past the end, and the
    // label must stop at zero instead of counting below it.
    EXPECT_EQ(window->countdown()->labelTF()->text(), "03:58:20");
    passSeconds(14400);
    // A little over a second gives the open window time for its next update of the label.
    settle(1.1);
    EXPECT_EQ(window->countdown()->labelTF()->text(), "00:00:00");
    tap(card(*window, 3));
    EXPECT_TRUE(stationLog()->orders()[3]->isComplete());
}

TEST_F(StationTest, TheWaitPriceBuysMinPerDiaMinutesADiamond) {
    // The prices fit a count in two steps. The minutes left are the whole minutes plus one, and
    // the diamonds are the whole sixes in them plus one: 299 s is 5 minutes and 1 diamond, 300 s
    // is 6 minutes and 2, 660 s is 12 minutes and 3, 14400 s is 241 minutes and 41.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{299, 1}, {300, 2}, {659, 2}, {660, 3}, {14400, 41}};
    for (const auto& [left, price] : cases) EXPECT_EQ(StationWait::skipPrice(left, 6), price) << left << " s";
}

// The board completed now, the next train is 14,399 s away; at the tables' 10 minutes a diamond the
// wait costs 25 diamonds.
TEST_F(StationTest, TheWaitWindowCallsTheTrainForDiamondsAndRefusesWithoutThem) {
    completeWithoutWindows();
    auto window = openWait();
    ASSERT_TRUE(window && window->diaSkipBtn());
    // 14,399 s hold 239 whole minutes, counted as 240, and 240 / 10 + 1 gives the 25 on the
    // button.
    ASSERT_EQ(stationLog()->nextStartTime() - now(), 14399);
    EXPECT_EQ(window->diaSkipBtn()->text(), "      25으로 스킵") << "the label leaves room for the diamond";

    // With nothing to pay, the tap must leave the station waiting and the window open, because the
    // same button is tapped again once the player has 30 diamonds.
    me.costItem(Param::DIA_KEY, -me.dia());
    tap(*window->diaSkipBtn());
    settle();
    const auto alert = topWindowAs<AlertWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), StationWait::DIA_SHORT_TEXT);
    EXPECT_TRUE(stationLog()->isWaiting());
    tap(*alert);
    settle();
    EXPECT_FALSE(isOpen(alert)) << "a tap dismisses the alert";

    me.gainItems({DataQty::make(Param::DIA_KEY, 30)});
    // Kept from before the paying tap, to show that calling the train moves the start time and
    // leaves the orders alone.
    const auto orders = stationLog()->toJSON()["l"];
    tap(*window->diaSkipBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_FALSE(stationLog()->isWaiting());
    // One second of tolerance, as the clock can move on while settle() lets the window close.
    EXPECT_NEAR(stationLog()->startTime(), now(), 1) << "the next cycle runs from the tap";
    EXPECT_EQ(stationLog()->toJSON()["l"], orders) << "with the orders made at completion";
    EXPECT_EQ(image()["itemLog"]["18_3"], 30 - 25);
    EXPECT_EQ(image()["stationLog"]["16_725"]["s"], stationLog()->startTime());
}

TEST_F(StationTest, TheExpectedRowShowsEachRunOfOneGoodOnce) {
    // An opened board shows 14,300 s left in the countdown test, so 14,301 s from the start the
    // running phase is over and the station waits, without an order having been filled.
    passSeconds(14400 - 99);
    ASSERT_TRUE(stationLog()->isWaiting());
    const auto window = openWait();
    ASSERT_TRUE(window && window->expectedGrid());
    EXPECT_EQ(window->expectedGrid()->symbols().size(), 2u) << "three egg orders, then three wheat orders";
}

TEST_F(StationTest, TheVideoCallsTheTrainAndAFailedOneGivesTheChoicesBack) {
    completeWithoutWindows();
    auto window = openWait();
    ASSERT_TRUE(window && window->videoBtn());
    const auto diamonds = me.dia();
    tap(*window->videoBtn());
    settle();
    EXPECT_FALSE(isOpen(window)) << "no ad service: the reward comes at once";
    EXPECT_FALSE(stationLog()->isWaiting());
    EXPECT_EQ(me.dia(), diamonds);

    // The first video already ended the wait, so the board is completed once more to have a wait
    // for the second round.
    completeWithoutWindows();
    // Holds the callbacks, so the test decides when the video fails or succeeds. It has to be
    // installed before the button is tapped, as without an ad service the reward comes at once.
    auto videos = std::make_shared<HeldVideos>();
    SuperManager::nativeBridge().adManager(videos);
    window = openWait();
    ASSERT_TRUE(window);
    // The button hides and closing is switched off within the tap itself, so this is checked
    // without settle(). The failure has to give both back and leave the wait as it was.
    tap(*window->videoBtn());
    EXPECT_EQ(videos->placements, (std::vector<std::string>{"station"}));
    EXPECT_FALSE(window->videoBtn()->visible());
    EXPECT_FALSE(window->useBlackClose()) << "the video plays";
    videos->failure(nlohmann::json::object());
    EXPECT_TRUE(window->videoBtn()->visible());
    EXPECT_TRUE(window->useBlackClose());
    EXPECT_TRUE(stationLog()->isWaiting());
    EXPECT_TRUE(isOpen(window));

    // The same window takes a second try after the failure, and success ends the wait and saves
    // the new start time.
    tap(*window->videoBtn());
    videos->success(nlohmann::json::object());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_FALSE(stationLog()->isWaiting());
    EXPECT_EQ(image()["stationLog"]["16_725"]["s"], stationLog()->startTime());
}

TEST_F(StationTest, TheDeveloperSkipExistsOnlyInADeveloperRunAndPaysNothing) {
    auto window = openBoard();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->skipBtn());
    windows().removeAllWindows();
    settle();

    // The board decides on the button when it opens, so the flag is set first and the board opened
    // anew.
    frame.developer = true;
    window = openBoard();
    ASSERT_TRUE(window && window->skipBtn());
    const auto coins = me.coin(), xp = me.xp();
    // This skip ends the running phase, not the wait: the station then waits its full delay from
    // now, and neither the unfilled orders nor the bonus pay anything.
    tap(*window->skipBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(stationLog()->isWaiting());
    EXPECT_NEAR(stationLog()->nextStartTime() - now(), DataManager::current().gameConfig().stationDelay(), 1);
    EXPECT_EQ(me.coin(), coins);
    EXPECT_EQ(me.xp(), xp);
    EXPECT_EQ(image()["stationLog"]["16_725"]["de"], 14400);
}

}  // namespace
}  // namespace orvo::test
