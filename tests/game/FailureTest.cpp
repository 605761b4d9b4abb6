#include "GameSession.h"

#include <stdexcept>

#include "app/Main.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/ConnectionAlert.h"
#include "manager/UIManager.h"
#include "map/manager/MapFinder.h"
#include "net/IOEventType.h"
#include "toolkit/effect/ProgressContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/window/TitleWindow.h"

namespace orvo::test {
namespace {

class FailureTest : public GameServerTest {
protected:
    bool alertStarted(GameSession& game) { return game.isStarted<AlertWindow>(); }
    // Taps until no alert is left.
    void closeAlerts(GameSession& game) {
        for (int tries = 0; tries < 5 && game.top<AlertWindow>(); ++tries) {
            ASSERT_TRUE(game.runUntil([&] { return alertStarted(game); }, 2));
            game.tap(10, 10);
            game.runFor(0.4);
        }
        EXPECT_EQ(game.top<AlertWindow>(), nullptr);
    }
};

// A server that goes away during start-up is told to the player; once it is back, closing the alerts
// tries again and the game reaches free play on the farm it had.
TEST_F(FailureTest, ServerAwayDuringStartUpIsToldAndTriedAgainWithNothingLost) {
    const nlohmann::json farm = readFixture("game/free-play-farm.json");
    storeSavedGame(RETURNING_ID, farm);
    GameSession& game = startSession({true});
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<TitleWindow>(); }, 10));
    server.kill9();
    ASSERT_TRUE(game.runUntil([&] { return alertStarted(game); }, 10));
    EXPECT_EQ(game.top<AlertWindow>()->text(), ConnectionAlert::TEXT);
    game.runFor(3);
    EXPECT_FALSE(game.game().preloadComplete()) << "nothing goes on while the server is away";

    server.restartOnSamePort();
    closeAlerts(game);
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30));
    EXPECT_EQ(game.game().localPlayer().mapLogger().toJSON(), farm["mapLog"]);
    EXPECT_EQ(LocalStoreManager("orvo", dataDir).data(RETURNING_ID)["mapLog"], farm["mapLog"]);
}

// The alert of an error nothing caught shows the error and a reference, never the key of the player's
// record; the saved game goes to the database, the game goes on and takes touches again.
TEST_F(FailureTest, UncaughtErrorIsShownWithAReferenceAndTheGameIsSavedRemotely) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    me.itemLogger().addDataQty(Param::COIN_KEY, 1234);
    manager.main().setTouchable(false);
    manager.juggler().delayCall([] { throw std::runtime_error("the sky fell"); }, 0);
    ASSERT_TRUE(game.runUntil([&] { return alertStarted(game); }, 2));
    const std::string text = game.top<AlertWindow>()->text();
    EXPECT_NE(text.find("the sky fell"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("E-", 0), 0u) << text;
    EXPECT_EQ(text.find(me.objectId()), std::string::npos) << text;
    game.runFor(0.5);
    EXPECT_EQ(readNode("/players/" + me.objectId() + ".json")["json"]["itemLog"][Param::COIN_KEY], me.coin());

    closeAlerts(game);
    EXPECT_TRUE(manager.main().touchable());
    EXPECT_TRUE(game.inFreePlay());
}

// A visit whose farm cannot be loaded takes the busy overlay away, says so and goes home.
TEST_F(FailureTest, FailedVisitHidesTheBusyOverlayAlertsAndStaysHome) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    manager.loadAndGo("-NnobodyLivesHere000");
    ASSERT_TRUE(UIManager::current().progressContainer());
    EXPECT_NE(manager.player(), &manager.localPlayer());
    ASSERT_TRUE(game.runUntil([&] { return alertStarted(game); }, 5));
    EXPECT_EQ(game.top<AlertWindow>()->text(), ConnectionAlert::TEXT);
    EXPECT_EQ(UIManager::current().progressContainer(), nullptr) << "the busy overlay is hidden";
    EXPECT_EQ(manager.player(), &manager.localPlayer());
    closeAlerts(game);
    EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 10)) << "home again, in free play";
    EXPECT_TRUE(manager.mapView()->finder().getChildByHasBlockKey("m_1")) << "the own farm is shown";
}

// A connection failure reported on the display tree gets the connection alert, which closes.
TEST_F(FailureTest, ConnectionErrorOnTheRootOpensAnAlertThatCloses) {
    GameSession& game = startInFreePlay();
    game.game().mapView()->dispatchEventWith(IOEventType::ERROR, true);
    ASSERT_TRUE(game.runUntil([&] { return alertStarted(game); }, 2));
    EXPECT_EQ(game.top<AlertWindow>()->text(), ConnectionAlert::TEXT);
    closeAlerts(game);
    EXPECT_TRUE(game.game().main().touchable());
}

}  // namespace
}  // namespace orvo::test
