/*
 * Tests the guild home window and what opens from it: loading the guild, the order's countdown and
 * rollover, the results of ended orders and the delivery of goods. A home gets its guild either
 * straight from the test through openHome or from the scripted store through openMyGuild, where it
 * waits for succeed or fail. Time moves when a test passes seconds, and settle lets windows finish
 * opening or closing before they are looked at. An order that runs out, is filled or is skipped
 * takes one path: it joins the past orders, the next begins, and the player's result is shown.
 * DeliveryTest starts from an open home with its delivery window on top.
 */
#include <string>
#include <vector>

#include "GuildTest.h"
#include "helper/TimeStringHelper.h"
#include "log/GuildOrderResultLog.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/guild/AddGuildOrderWindow.h"
#include "ui/guild/GuildDetailWindow.h"
#include "ui/guild/GuildHelpWindow.h"
#include "ui/guild/GuildHomeWindow.h"
#include "ui/guild/GuildInvenWindow.h"
#include "ui/guild/GuildOrderLogSymbol.h"
#include "ui/guild/GuildOrderResultWindow.h"
#include "ui/symbol/LevelUpGainSymbol.h"

namespace orvo::test {
namespace {

class GuildHomeTest : public GuildTest {
protected:
    // The guild is shared, so a test that keeps its own pointer sees what the window does to the
    // orders.
    std::shared_ptr<GuildHomeWindow> openHome(std::shared_ptr<Guild> guild) {
        return open(GuildHomeWindow::make(1280, 720, std::move(guild)));
    }
    // The home as the my-guild opener opens it: with no guild, which a store is to load.
    std::shared_ptr<GuildHomeWindow> openMyGuild() {
        // The opener's result isn't used; the home is searched for among the open windows, and
        // null means that none was found.
        windows().openGuildHomeWindow();
        settle();
        for (const auto& window : openWindows())
            if (auto home = std::dynamic_pointer_cast<GuildHomeWindow>(window)) return home;
        return nullptr;
    }
    // Lists the quantities in the row's own order. The cast relies on the row holding gain symbols
    // and nothing else.
    static std::vector<int> quantities(const GridContainer& row) {
        std::vector<int> qtys;
        for (const auto& cell : row.symbols()) qtys.push_back(static_cast<LevelUpGainSymbol&>(*cell).qty());
        return qtys;
    }
    // Turns each row into rank, name and share, such as "1 p-friend 40%", so that a comparison
    // covers the order of the rows too.
    static std::vector<std::string> contributors(const GuildHomeWindow& home) {
        std::vector<std::string> rows;
        for (const auto& cell : home.logGrid()->symbols()) {
            const auto& row = static_cast<GuildOrderLogSymbol&>(*cell);
            rows.push_back(std::to_string(row.rank()) + " " + row.playerTF()->text() + " " + row.shareTF()->text());
        }
        return rows;
    }
    // The stored guild with its order ending at that many seconds from now.
    std::shared_ptr<Guild> guildEndingIn(std::int64_t seconds) {
        nlohmann::json saved = readGuildFixture("guild.json");
        // An order lasts 86400 seconds from its start "s", so the start is set back by that much
        // from the wanted end. With 3 the order ends three seconds from now; 0 and negative values
        // give one that is already over.
        saved["currentOrder"]["s"] = now() + seconds - 86400;
        return Guild::create(saved);
    }
    void dismissAlert() {
        tapAt(640, 360);
        settle();
    }
};

TEST_F(GuildHomeTest, APlayerOfNoGuildIsToldSoAndTheHomeCloses) {
    // The player's own guild id decides here: a complete guild is handed over and the home still
    // refuses to show it.
    me.setGuildID("");
    const auto home = openHome(storedGuild());
    EXPECT_EQ(topDialogText(), GuildHomeWindow::NO_GUILD_TEXT);
    EXPECT_FALSE(home->closeBtn()) << "nothing else is built";
    dismissAlert();
    EXPECT_TRUE(openWindows().empty());
    // The game must take touches again once the notice and the home have gone.
    EXPECT_TRUE(frame.root->touchable());
}

// Without a store the opener's home has no guild to show: it says so rather than wait for ever
// behind an untouchable game.
TEST_F(GuildHomeTest, TheOpenersHomeWithoutAStoreSaysThereIsNoGuildToShow) {
    const auto home = openMyGuild();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->pw(), 1280);
    EXPECT_TRUE(home->useBlackClose());
    EXPECT_EQ(topDialogText(), GuildHomeWindow::NO_GUILD_TEXT);
    dismissAlert();
    EXPECT_TRUE(openWindows().empty());
    EXPECT_TRUE(frame.root->touchable());
}

TEST_F(GuildHomeTest, TheOpenersHomeShowsTheGuildTheStoreLoads) {
    ScriptedGuildStore& guilds = installStore();
    // The guild to hand out is set before the home asks. It is delivered when succeed is called,
    // so the waiting state can be checked in between.
    guilds.guildToLoad = readGuildFixture("guild.json");
    const auto home = openMyGuild();
    ASSERT_EQ(guilds.callCount("loadGuild"), 1u);
    EXPECT_EQ(guilds.waiting().front().handed, "g-1");
    EXPECT_NE(home->phase(), Window::Phase::Started) << "nothing to show yet";
    guilds.succeed();
    settle();
    ASSERT_EQ(home->phase(), Window::Phase::Started);
    EXPECT_EQ(home->nameTF()->text(), "햇살 농부들");
    EXPECT_EQ(home->rankTF()->text(), "3");
    EXPECT_EQ(home->lvTF()->text(), "Lv.3(9/16)");
    // The stored guild is at level 3, so there is room for 3 + 9 = 12.
    EXPECT_EQ(home->memberTF()->text(), "3/12") << "members against lv + 9 at home";
    // The order began at 900 and the clock stands at 1000, so 86300 of its 86400 seconds are left.
    EXPECT_EQ(home->leftTimeTF()->text(), TimeStringHelper::makeKorLeftTimeStr(900 + 86400 - 1000));
    EXPECT_EQ(quantities(*home->totalGainGrid()), (std::vector<int>{10, 10}));
    EXPECT_EQ(quantities(*home->myGainGrid()), (std::vector<int>{4, 3}));
    // The shares are of the 10 the order needs, not of the 7 delivered so far: 4 give 40% and 3
    // give 30%.
    EXPECT_EQ(contributors(*home), (std::vector<std::string>{"1 p-friend 40%", "2 guild-player 30%"}));
    EXPECT_TRUE(home->itemIcon());
}

TEST_F(GuildHomeTest, AStoreErrorOrALateGuildEndsInTheSameNotice) {
    ScriptedGuildStore& guilds = installStore();
    guilds.guildToLoad = readGuildFixture("guild.json");
    openMyGuild();
    guilds.fail("timed out");
    settle();
    EXPECT_EQ(topDialogText(), GuildHomeWindow::NO_GUILD_TEXT);
    dismissAlert();
    EXPECT_TRUE(openWindows().empty());

    auto home = openMyGuild();
    // The home is closed and let go while its load is still waiting. The guild that then arrives
    // must open neither the home again nor a notice.
    home->dispatchCloseEvent();
    settle();
    home.reset();
    guilds.succeed();
    settle();
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(GuildHomeTest, ANewGuildShowsLevelOneAndNothingDelivered) {
    const auto home = openHome(Guild::found("새 조합", "", kPlayerID, now()));
    EXPECT_EQ(home->lvTF()->text(), "Lv.1(0/4)");
    // A guild just founded lists no members yet; the room is 1 + 9 = 10.
    EXPECT_EQ(home->memberTF()->text(), "0/10");
    EXPECT_EQ(quantities(*home->myGainGrid()), (std::vector<int>{0, 0}));
    EXPECT_TRUE(home->logGrid()->symbols().empty());
    EXPECT_EQ(home->leftTimeTF()->text(), "1일");
}

// One starting state and whether opening the home must end the order. The order needs 10 and 7 are
// stored, so 3 more fill it and 2 leave it one short.
struct OpeningCase {
    const char* name;
    std::int64_t endsIn;
    int delivered;  // on top of the stored 7
    bool rolledOver;
};

// An order whose time is up or that is delivered in full rolls over as the home opens; one ending
// just now is shown and rolled over by the first tick. The next order shows at once, whether or
// not a store answers.
TEST_F(GuildHomeTest, EndedOrdersRollOverAsTheHomeOpens) {
    // The times lie on both sides of the end: at 0 seconds left the order is over, at 1 it still
    // runs.
    const OpeningCase cases[] = {
        {"ended a second ago", -1, 0, true},
        {"ends now", 0, 0, true},
        {"ends in a second", 1, 0, false},
        {"delivered in full", 500, 3, true},
        {"one short", 500, 2, false},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse one guild and order, so the result marked as seen in one case would keep
        // the result window from opening in the next.
        me.guildOrderResultLogger().clearLog();
        // A new store for each case lets the count of saves start from zero.
        ScriptedGuildStore& guilds = installStore();
        const auto guild = guildEndingIn(c.endsIn);
        // Added before the home opens, since the check for a full order under test is the one made
        // on opening.
        guild->currentOrder()->addLog(kPlayerID, c.delivered);
        const auto home = openHome(guild);
        EXPECT_EQ(home->phase(), Window::Phase::Started);
        EXPECT_EQ(guild->currentOrder()->key(), c.rolledOver ? "4" : "3");
        // A rollover is saved once, and an order still running causes no save.
        EXPECT_EQ(guilds.callCount("saveGuild"), c.rolledOver ? 1u : 0u);
        if (c.rolledOver) {
            EXPECT_EQ(home->leftTimeTF()->text(), "1일1시");
            EXPECT_TRUE(home->logGrid()->symbols().empty());
            EXPECT_TRUE(topWindowAs<GuildOrderResultWindow>()) << "the player delivered to the ended order";
        }
        // Leaves nothing open that the next case could find as its top window.
        windows().removeAllWindows();
        settle();
    }
}

TEST_F(GuildHomeTest, TheCountdownRollsTheOrderOverAndKeepsCounting) {
    const auto guild = guildEndingIn(3);
    const auto home = openHome(guild);
    EXPECT_EQ(home->leftTimeTF()->text(), "3초");
    passSeconds(2);
    EXPECT_EQ(home->leftTimeTF()->text(), "1초");
    EXPECT_EQ(guild->currentOrder()->key(), "3");
    // The third second brings the time left to 0, and that tick is the one that rolls the order
    // over.
    passSeconds(1);
    EXPECT_EQ(guild->currentOrder()->key(), "4");
    EXPECT_EQ(guild->xp(), 9) << "an incomplete order earns nothing";
    EXPECT_EQ(home->leftTimeTF()->text(), "1일1시");
    ASSERT_TRUE(topWindowAs<GuildOrderResultWindow>());
    windows().removeAllWindows();
    passSeconds(1);
    // The test's own pointer keeps the closed home alive, so its label can still be read.
    EXPECT_EQ(home->leftTimeTF()->text(), "1일1시") << "a closed home no longer ticks";
}

TEST_F(GuildHomeTest, TheHomesButtonsOpenTheGuildsWindows) {
    const auto guild = storedGuild();
    const auto home = openHome(guild);
    struct Case {
        const char* name;
        std::shared_ptr<platform::Button> button;
        int width, height;
    };
    // The sizes tell the windows apart, so one loop can check the four buttons without naming the
    // window types.
    for (const Case& c : {Case{"details", home->settingBtn(), 800, 600}, Case{"storage", home->invenBtn(), 1160, 700},
                          Case{"help", home->helpBtn(), 940, 700}, Case{"delivery", home->deliverBtn(), 480, 640}}) {
        SCOPED_TRACE(c.name);
        tap(*c.button);
        settle();
        const auto top = openWindows().back();
        // Without a new window the last one is the home itself, and closing it below would spoil
        // the remaining cases.
        ASSERT_NE(top, home);
        EXPECT_EQ(top->pw(), c.width);
        EXPECT_EQ(top->ph(), c.height);
        // Closed again so that the next button isn't covered.
        top->dispatchCloseEvent();
        settle();
    }
    EXPECT_TRUE(topWindowAs<GuildInvenWindow>() == nullptr);
    tap(*home->closeBtn());
    settle();
    EXPECT_TRUE(openWindows().empty());
}

// Skipping costs nothing and asks nothing; the ended order's result is shown when the player
// delivered to it.
TEST_F(GuildHomeTest, ASkipEndsTheOrderAtOnce) {
    journal();
    // A copy of the whole item log, so that a change to any item would show, not just to the ones
    // the order deals in.
    const nlohmann::json itemsBefore = me.toJSON()["itemLog"];
    const auto guild = storedGuild();
    const auto home = openHome(guild);
    tap(*home->skipBtn());
    settle();
    EXPECT_EQ(guild->currentOrder()->key(), "4");
    // The skipped order is cut to a length of 0 and added at the end of the past orders.
    EXPECT_EQ(guild->pastOrders().back()->duration(), 0);
    const auto result = topWindowAs<GuildOrderResultWindow>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->shownOrder()->key(), "3");
    tapAt(640, 100);
    settle();
    EXPECT_FALSE(isOpen(result));
    // Order 4 gets a delivery from p-friend alone, so its end concerns the guild but gives the
    // player no result to see.
    guild->currentOrder()->addLog("p-friend", 2);
    tap(*home->skipBtn());
    settle();
    EXPECT_EQ(guild->currentOrder()->key(), "5");
    EXPECT_EQ(openWindows().size(), 1u) << "order 4 was not the player's";
    EXPECT_EQ(me.toJSON()["itemLog"], itemsBefore) << "no cost, and without a store no reward";
    // A result is marked under the guild's id and the order's key. Order 4 leaves no mark.
    EXPECT_EQ(image()["guildOrderResult"], (nlohmann::json{{"g-1_3", 1}}));
}

// Every unseen result in turn, newest first, one per tap anywhere; one shown is never shown again.
TEST_F(GuildHomeTest, UnseenResultsShowNewestFirstOnePerTap) {
    nlohmann::json saved = readGuildFixture("guild.json");
    nlohmann::json past = saved["currentOrder"];
    // The starts are given out of order, 50, 100 and 10, so the list must really be sorted to show
    // "2" first. The one json object is changed and pushed again, which works because push_back
    // copies it.
    for (const auto& [key, start] : {std::pair{"1", 50}, std::pair{"2", 100}, std::pair{"0", 10}}) {
        past["k"] = key;
        past["s"] = start;
        saved["pastOrders"].push_back(past);
    }
    // The third order pushed, "0", keeps only p-friend's delivery, so it must be passed over.
    saved["pastOrders"][2]["l"] = {{"p-friend", 10}};
    const auto guild = Guild::create(saved);
    openHome(guild);
    auto result = topWindowAs<GuildOrderResultWindow>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->shownOrder()->key(), "2");
    tapAt(640, 100);
    settle();
    // The same window goes on to the next result; no second one is opened over it.
    EXPECT_EQ(result->shownOrder()->key(), "1");
    EXPECT_EQ(quantities(*result->myGainGrid()), (std::vector<int>{4, 3}));
    tapAt(640, 100);
    settle();
    EXPECT_FALSE(isOpen(result));
    EXPECT_EQ(guild->pastOrders().front()->key(), "2") << "the guild's list is sorted newest first";
    windows().removeAllWindows();
    // The second home gets the same guild with the same past orders. What keeps the results away
    // is the player's log, where "1" is marked and the skipped "0" isn't.
    openHome(guild);
    EXPECT_FALSE(topWindowAs<GuildOrderResultWindow>());
    EXPECT_TRUE(me.guildOrderResultLogger().find("g-1_1"));
    EXPECT_FALSE(me.guildOrderResultLogger().find("g-1_0"));
}

TEST_F(GuildHomeTest, AResultIsCreditedOnceAndNotShownAgainAfterARestart) {
    journal();
    ScriptedGuildStore& guilds = installStore();
    nlohmann::json saved = readGuildFixture("guild.json");
    saved["pastOrders"] = nlohmann::json::array({saved["currentOrder"]});
    saved["pastOrders"][0]["k"] = "2";
    saved["pastOrders"][0]["s"] = 100;
    // The second order is a copy of the first, and the lines below change just its key and start.
    // Both thus credit the player with the same amounts.
    saved["pastOrders"].push_back(saved["pastOrders"][0]);
    saved["pastOrders"][1]["k"] = "1";
    saved["pastOrders"][1]["s"] = 50;
    guilds.guildToLoad = saved;
    openMyGuild();
    guilds.succeed();
    settle();
    auto result = topWindowAs<GuildOrderResultWindow>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->shownOrder()->key(), "2") << "newest first";
    // The share is credited as the result is shown, before any tap. Each of the two results brings
    // 4 dia, which gives 24 here and 28 after the second.
    EXPECT_EQ(me.dia(), 24);
    EXPECT_EQ(me.coin(), 503);
    EXPECT_EQ(image()["guildOrderResult"]["g-1_2"], 1);
    EXPECT_EQ(image()["itemLog"]["18_3"], 24) << "the share and the mark in one step";
    // The game ends here, before the second result is shown, and starts again from the device.
    windows().removeAllWindows();
    // What is in memory is written out first. The player then lets go of the store before it is
    // destroyed, so no pointer to it is left behind, and a second manager can open the same
    // folder.
    store->save();
    me.setLocalStore(nullptr);
    store.reset();
    LocalStoreManager device(GameConfig::SO_KEY, storeFolder.path());
    // The id is set before the log is read, as it says whose log is wanted.
    device.setMyID(kPlayerID);
    ASSERT_TRUE(device.myLog());
    Me restarted{kPlayerID};
    restarted.setSaveLocalStore(false);
    restarted.reset(*device.myLog());
    // The frame now points at a local player, which ends with this test; the last line puts the
    // fixture's player back before that.
    frame.player = &restarted;
    ScriptedGuildStore& again = installStore();
    // The guild comes back with both results as before, so only the player's saved log can tell
    // which one was already shown.
    again.guildToLoad = saved;
    openMyGuild();
    again.succeed();
    settle();
    result = topWindowAs<GuildOrderResultWindow>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->shownOrder()->key(), "1") << "the result shown before the restart is not shown again";
    // 24 + 4: the second result is credited and the first isn't credited again.
    EXPECT_EQ(restarted.dia(), 28);
    tapAt(640, 100);
    settle();
    EXPECT_FALSE(isOpen(result));
    // Closing the result adds nothing, since the share came when it was shown.
    EXPECT_EQ(restarted.dia(), 28);
    frame.player = &me;
}

class DeliveryTest : public GuildHomeTest {
protected:
    // The home is opened first and the delivery window through its button, so the home is there
    // behind it to roll a filled order over. journal() comes before both, so the stock changes can
    // be read back from the image. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        GuildHomeTest::SetUp();
        journal();
        guild = storedGuild();
        home = openHome(guild);
        tap(*home->deliverBtn());
        settle();
        delivery = topWindowAs<AddGuildOrderWindow>();
        ASSERT_TRUE(delivery);
    }
    // One tap adds one, so this adds to what is already chosen rather than setting it.
    void choose(int qty) {
        for (int i = 0; i < qty; ++i) tap(*delivery->plusBtn());
    }
    std::shared_ptr<Guild> guild;
    std::shared_ptr<GuildHomeWindow> home;
    std::shared_ptr<AddGuildOrderWindow> delivery;
};

TEST_F(DeliveryTest, TheQuantityRunsFromNothingToThePlayersStock) {
    EXPECT_EQ(delivery->qtyTF()->text(), "0");
    // The limit is the player's stock of 70_1, 12, and not the 3 that the order still needs.
    EXPECT_EQ(delivery->maxQty(), 12);
    // At 0 the minus button does nothing, just as plus does nothing at 12 further down.
    tap(*delivery->minusBtn());
    EXPECT_EQ(delivery->chosen().qty(), 0);
    choose(2);
    EXPECT_EQ(delivery->qtyTF()->text(), "2/12");
    tap(*delivery->allBtn());
    EXPECT_EQ(delivery->chosen().qty(), 12) << "more than the order still needs";
    tap(*delivery->plusBtn());
    EXPECT_EQ(delivery->chosen().qty(), 12);
    tap(*delivery->minusBtn());
    EXPECT_EQ(delivery->qtyTF()->text(), "11/12");
}

TEST_F(DeliveryTest, WithoutAStoreNothingIsDelivered) {
    // Tapped once with nothing chosen and once with 5; neither may take goods or close the window.
    tap(*delivery->okBtn());
    choose(5);
    tap(*delivery->okBtn());
    settle();
    EXPECT_TRUE(isOpen(delivery));
    EXPECT_EQ(me.findQty("70_1"), 12);
    EXPECT_EQ(guild->calcContribution(), 7);
    tap(*delivery->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(delivery));
    EXPECT_EQ(guild->currentOrder()->key(), "3");
}

// The goods leave the player in the same step as the contribution is recorded, and the delivery
// that fills the order rolls it over when the window has gone.
TEST_F(DeliveryTest, AStoreTakesTheDelivery) {
    ScriptedGuildStore& guilds = installStore();
    // 5 on top of the stored 7 makes 12, two more than needed, so this delivery fills the order.
    choose(5);
    tap(*delivery->okBtn());
    // The second tap comes while the first delivery is waiting and must not send another.
    tap(*delivery->okBtn());
    ASSERT_EQ(guilds.callCount("deliver"), 1u) << "one delivery at a time";
    EXPECT_EQ(guilds.waiting().front().handed,
              (nlohmann::json{{"order", "3"}, {"player", kPlayerID}, {"qty", 5}}));
    // Goods and contribution move before the store answers: 12 - 5 = 7 in stock, and 3 + 5 = 8
    // delivered by the player.
    EXPECT_EQ(me.findQty("70_1"), 7);
    EXPECT_EQ(image()["itemLog"]["70_1"], 7);
    EXPECT_EQ(guild->currentOrder()->getGuildOrderLog(kPlayerID)->qty(), 8);
    EXPECT_TRUE(isOpen(delivery));
    guilds.succeed();
    settle();
    EXPECT_FALSE(isOpen(delivery));
    EXPECT_EQ(guild->currentOrder()->key(), "4") << "12 of 10 delivered";
    // A filled order brings the guild 3 on top of its 9, where one that ran out brought nothing.
    EXPECT_EQ(guild->xp(), 12);
    EXPECT_EQ(guild->pastOrders().back()->calcContribution(), 12);
    const auto result = topWindowAs<GuildOrderResultWindow>();
    ASSERT_TRUE(result);
    // Over-delivery: the contributors' coins add up to the 12 delivered, the whole reward shows 10.
    EXPECT_EQ(quantities(*result->totalGainGrid()), (std::vector<int>{10, 10}));
    // The second number is the player's own delivery, 8; p-friend's is 4, checked below, and
    // together they make 12.
    EXPECT_EQ(quantities(*result->myGainGrid()), (std::vector<int>{6, 8}));
    EXPECT_EQ(guild->pastOrders().back()->shareOf("p-friend").back()->qty(), 4);
}

TEST_F(DeliveryTest, ARefusedDeliveryGivesTheGoodsBack) {
    ScriptedGuildStore& guilds = installStore();
    // 7 + 2 stays below 10, so no rollover mixes with the refusal.
    choose(2);
    tap(*delivery->okBtn());
    guilds.fail("the order has ended");
    EXPECT_EQ(me.findQty("70_1"), 12);
    EXPECT_EQ(image()["itemLog"]["70_1"], 12);
    // The contribution is back at the stored 3, so record and goods were undone together.
    EXPECT_EQ(guild->currentOrder()->getGuildOrderLog(kPlayerID)->qty(), 3);
    EXPECT_TRUE(isOpen(delivery));
    tap(*delivery->okBtn());
    EXPECT_EQ(guilds.callCount("deliver"), 2u) << "the player may try again";

    tap(*delivery->closeBtn());
    settle();
    // Lets go of the closed window while the second delivery is still waiting, so the refusal has
    // to give the goods back without it.
    delivery.reset();
    guilds.fail();
    EXPECT_EQ(me.findQty("70_1"), 12) << "also once the window has gone";
    EXPECT_EQ(guild->currentOrder()->getGuildOrderLog(kPlayerID)->qty(), 3);

    tap(*home->deliverBtn());
    settle();
    delivery = topWindowAs<AddGuildOrderWindow>();
    tap(*delivery->allBtn());
    tap(*delivery->okBtn());
    // Closing doesn't call the waiting delivery off: the 12 goods are already taken and the
    // success below leaves them so.
    tap(*delivery->closeBtn());
    settle();
    guilds.succeed();
    settle();
    EXPECT_EQ(me.findQty("70_1"), 0) << "a late success keeps the delivery";
}

}  // namespace
}  // namespace orvo::test
