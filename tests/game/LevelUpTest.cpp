#include "GameSession.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "data/meta/Level.h"
#include "log/Me.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/window/LoadingWindow.h"
#include "ui/panel/DragSymbolPanel.h"

namespace orvo::test {
namespace {

class LevelUpTest : public GameServerTest {
protected:
    // Experience gained as a harvest gives it: the HUD's gauge tweens to it over 0.2 s.
    static void gainXp(Me& me, int xp) { me.gainItems({std::make_shared<DataQty>(Param::XP_KEY, xp)}); }
    bool levelUpWindowShown(GameSession& game) { return game.isStarted<LevelUpWindow>(); }
    // Levels 14 and 15 start no tutorial chain, so free play follows their level-up windows.
    GameSession& startInFreePlayAtLevel13() {
        nlohmann::json saved = readFixture("game/free-play-farm.json");
        saved["playerInfo"]["lv"] = 13;
        storeSavedGame(RETURNING_ID, saved);
        GameSession& game = startSession({true});
        EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30)) << "free play did not begin";
        return game;
    }
    void closeLevelUpWindow(GameSession& game) {
        ASSERT_TRUE(game.runUntil([&] {
            LevelUpWindow* window = game.top<LevelUpWindow>();
            return window && window->phase() == Window::Phase::Started && window->hasContent();
        }, 10));
        game.tap(*game.top<LevelUpWindow>()->okButton());
        ASSERT_TRUE(game.runUntil([&] { return !game.top<LevelUpWindow>(); }, 10));
    }
};

// Without a finger on a drag tool the root locks and the level-up follows 0.2 s after the gauge's
// tween; with one, it waits for the touch's end and then comes at once.
TEST_F(LevelUpTest, LevelUpFollowsTheGaugeAfterAFifthOfASecondOrWhenTheDragEnds) {
    for (const bool dragging : {false, true}) {
        SCOPED_TRACE(dragging ? "a finger holds a drag tool" : "no touch");
        std::filesystem::remove_all(dataDir);
        GameSession& game = startInFreePlay();
        GameManager& manager = game.game();
        Me& me = manager.localPlayer();
        if (dragging) manager.mapView()->dispatchEventWith(DragSymbolPanel::TOUCH_BEGAN, true);
        EXPECT_EQ(manager.touched(), dragging);
        gainXp(me, 15);
        ASSERT_TRUE(game.runUntil([&] { return manager.readyToLevelUp(); }, 1)) << "the gauge's tween asks at its end";
        EXPECT_EQ(me.lv(), 1);
        EXPECT_EQ(manager.main().touchable(), dragging);
        if (dragging) {
            game.runFor(1);
            EXPECT_EQ(me.lv(), 1) << "the level-up waits for the touch to end";
            manager.mapView()->dispatchEventWith(MapView::TOUCH_ENDED, true);
            EXPECT_FALSE(manager.touched());
            EXPECT_EQ(me.lv(), 2);
        } else {
            game.runFor(GameManager::LEVEL_UP_DELAY_SECONDS - 0.04);
            EXPECT_EQ(me.lv(), 1);
            game.runFor(0.08);
            EXPECT_EQ(me.lv(), 2);
        }
        EXPECT_FALSE(manager.readyToLevelUp());
        EXPECT_TRUE(game.runUntil([&] { return levelUpWindowShown(game); }, 2));
        EXPECT_TRUE(manager.main().touchable());
        session.reset();
    }
}

// During a tutorial a full gauge is not remembered; the next finished tween above the span asks again.
TEST_F(LevelUpTest, FullGaugeWhileLevelUpsAreOffIsNotRememberedButAskedForAgain) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    manager.setUseLevelUp(false);
    gainXp(me, 15);
    game.runFor(0.5);
    EXPECT_FALSE(manager.readyToLevelUp());
    manager.setUseLevelUp(true);
    game.runFor(0.5);
    EXPECT_EQ(me.lv(), 1);
    gainXp(me, 1);
    game.runFor(0.5);
    EXPECT_EQ(me.lv(), 2);
}

struct SurplusCase {
    std::int64_t lv;
    std::int64_t xp;
    std::int64_t left;
};

// The new level starts with what was gathered beyond the old span; its gains come once, and the
// experience gauge takes the rest against the new span. Levels 14 and 15 start no tutorial chain, so
// free play goes on between the two level-ups.
TEST_F(LevelUpTest, LevelUpCarriesTheSurplusOverAndGrantsTheNewLevelsGains) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    for (const SurplusCase& c : {SurplusCase{13, 820, 20}, SurplusCase{14, 970, 30}}) {
        SCOPED_TRACE("level " + std::to_string(c.lv));
        me.setLv(c.lv);
        me.itemLogger().addDataQty(Param::XP_KEY, c.xp - me.xp());
        const std::int64_t coins = me.coin();
        const auto next = DataManager::current().getLevel(int(c.lv) + 1);
        std::int64_t gainedCoins = 0;
        for (const auto& gain : next->gains())
            if (gain->key() == Param::COIN_KEY) gainedCoins += gain->qty();

        manager.levelUp();
        EXPECT_EQ(me.lv(), c.lv + 1);
        EXPECT_EQ(me.xp(), c.left);
        EXPECT_EQ(me.coin(), coins + gainedCoins);
        EXPECT_EQ(me.tutorialKey(), next->key());
        const MinMaxGageController& xp = manager.gnbContainer()->xpGage().controller();
        EXPECT_EQ(xp.currentValue(), double(c.left));
        EXPECT_EQ(xp.showingValue, double(c.left));
        EXPECT_EQ(xp.max(), next->xpGap());
        closeLevelUpWindow(game);
    }
}

// The level-up writes the game locally with the journal on for it, and sends it to the database
// without waiting for the answer.
TEST_F(LevelUpTest, LevelUpSavesLocallyAndSendsTheGameToTheDatabase) {
    GameSession& game = startInFreePlayAtLevel13();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    gatherLevelSpan(me);
    manager.levelUp();
    EXPECT_FALSE(me.saveLocalStore()) << "the level-up phase journals nothing";
    EXPECT_EQ(LocalStoreManager("orvo", dataDir).data(RETURNING_ID)["playerInfo"]["lv"], 14);
    game.step();
    EXPECT_EQ(readNode("/players/" + std::string(RETURNING_ID) + ".json")["json"]["playerInfo"]["lv"], 14);
    EXPECT_FALSE(game.inFreePlay()) << "the routine waits for the level-up window";
    closeLevelUpWindow(game);
    EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 1));
    EXPECT_TRUE(me.saveLocalStore());
    EXPECT_FALSE(manager.gnbContainer()->xpGage().controller().isExceed()) << "the gauge is armed again";
    EXPECT_EQ(manager.gnbContainer()->xpGage().lv(), 14);
}

// Experience gained while the level-up window is up tweens the gauge but levels up no second time;
// the next change after the window has closed does.
TEST_F(LevelUpTest, OverflowWhileTheLevelUpWindowIsUpWaitsForItsClose) {
    GameSession& game = startInFreePlayAtLevel13();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    gainXp(me, 800);
    ASSERT_TRUE(game.runUntil([&] { return levelUpWindowShown(game); }, 3));
    gainXp(me, 940);
    game.runFor(1);
    EXPECT_EQ(me.lv(), 14);
    EXPECT_EQ(me.xp(), 940);
    EXPECT_TRUE(manager.main().touchable());
    closeLevelUpWindow(game);
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 1));
    EXPECT_EQ(me.lv(), 14);
    gainXp(me, 1);
    EXPECT_TRUE(game.runUntil([&] { return me.lv() == 15; }, 1));
    EXPECT_EQ(me.xp(), 1);
}

// Windows open at a level-up close, each with its own closing, before the level-up window opens.
TEST_F(LevelUpTest, OpenWindowsCloseBeforeTheLevelUpWindowOpens) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    int closed = 0;
    SuperManager::windowManager().openAlert("하나", [&] { ++closed; });
    SuperManager::windowManager().openAlert("둘", [&] { ++closed; });
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<AlertWindow>(); }, 2));
    gatherLevelSpan(manager.localPlayer());
    manager.levelUp();
    EXPECT_EQ(game.top<LevelUpWindow>(), nullptr);
    ASSERT_TRUE(game.runUntil([&] { return game.top<LevelUpWindow>() != nullptr; }, 3));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(game.top<AlertWindow>(), nullptr);
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<LevelUpWindow>() && game.top<LevelUpWindow>()->hasContent(); }, 5));
    game.runFor(LevelUpWindow::TITLE_SECONDS);
    game.screenshot("level-up");
}

// The last row of the level table has no level after it: nothing is granted and touch comes back.
TEST_F(LevelUpTest, AtTheLastLevelThereIsNoLevelUpAndTheRootStaysTouchable) {
    GameSession& game = startInFreePlay("player/core/level30-farm.json");
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    ASSERT_EQ(me.lv(), 30);
    const nlohmann::json before = me.toJSON();
    gainXp(me, 7200);
    game.runFor(1);
    EXPECT_EQ(me.lv(), 30);
    EXPECT_TRUE(manager.main().touchable());
    EXPECT_TRUE(game.inFreePlay());
    EXPECT_EQ(game.top<LevelUpWindow>(), nullptr);
    nlohmann::json after = me.toJSON();
    after["itemLog"].erase(Param::XP_KEY);
    nlohmann::json expected = before;
    expected["itemLog"].erase(Param::XP_KEY);
    after.erase("shopGuestLog");
    expected.erase("shopGuestLog");
    EXPECT_EQ(after, expected);
}

// save(f) writes after start-up and while saving is on, and calls f after start-up in any case.
TEST_F(LevelUpTest, SaveWritesOnlyAfterStartUpAndOutsideTutorials) {
    storeSavedGame(RETURNING_ID, readFixture("game/free-play-farm.json"));
    GameSession& game = startSession({true});
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    int calls = 0;
    const auto storedShopLv = [&] { return LocalStoreManager("orvo", dataDir).data(RETURNING_ID)["myInfo"]["shopLv"]; };

    ASSERT_TRUE(game.runUntil([&] { return game.top<LoadingWindow>() != nullptr; }, 10));
    const nlohmann::json storedBefore = LocalStoreManager("orvo", dataDir).data(RETURNING_ID);
    manager.save([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "before the end of start-up";
    EXPECT_EQ(LocalStoreManager("orvo", dataDir).data(RETURNING_ID), storedBefore);

    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30));
    manager.setUseSave(false);
    me.myInfo().setShopLv(4);
    manager.save([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "in a tutorial";
    EXPECT_EQ(storedShopLv(), 0) << "as free play's own save left it";

    manager.setUseSave(true);
    manager.save([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(storedShopLv(), 4);

    me.myInfo().setShopLv(5);
    game.end();
    EXPECT_EQ(storedShopLv(), 5) << "the exit saves";
}

// After a developer load has replaced the stored game, the game still running writes nothing more:
// neither its saves nor the level-up's remote save.
TEST_F(LevelUpTest, StoppedSavingWritesNothingLocallyOrRemotely) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const std::string recordPath = "/players/" + std::string(RETURNING_ID) + ".json";
    const nlohmann::json record = readNode(recordPath);
    const nlohmann::json stored = LocalStoreManager("orvo", dataDir).data(RETURNING_ID);
    manager.stopSaving();
    SuperManager::localStoreManager().stopSavingGame();
    me.myInfo().setShopLv(7);
    int calls = 0;
    manager.save([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    gatherLevelSpan(me);
    manager.levelUp();
    ASSERT_EQ(me.lv(), 2);
    game.runFor(0.5);
    EXPECT_EQ(readNode(recordPath), record);
    game.end();
    EXPECT_EQ(LocalStoreManager("orvo", dataDir).data(RETURNING_ID), stored);
}

}  // namespace
}  // namespace orvo::test
