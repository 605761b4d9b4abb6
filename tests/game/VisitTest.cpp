#include "GameSession.h"

#include "data/block/Salesman.h"
#include "data/meta/BlockSale.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/SalesmanView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/window/SalesmanWindow.h"

namespace orvo::test {
namespace {

constexpr const char* FRIEND_ID = "-NfriendOfThePlayer0";
constexpr const char* OTHER_FRIEND_ID = "-NanotherFriend00000";
constexpr int FIELD_SALE = 2;

// The player of the free-play farm visits friends whose saved games the database holds, and comes
// home again.
class VisitTest : public GameServerTest {
protected:
    void storeFriend(const std::string& id, const nlohmann::json& savedGame) {
        const TestHttpResponse answer =
            testHttp("PUT", server.authUrl("/players/" + id + ".json"), nlohmann::json{{"json", savedGame}}.dump());
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    static MapView& map(GameSession& game) { return *game.game().mapView(); }
    static bool shows(GameSession& game, const std::string& playerID) {
        const Player* shown = map(game).player();
        return shown && shown->objectId() == playerID;
    }
    // The farm of the player shown and the intro over: the HUD is back.
    static bool arrivedAt(GameSession& game, const std::string& playerID) {
        GNBContainer* hud = game.game().gnbContainer();
        return shows(game, playerID) && hud && hud->visible();
    }
    static std::shared_ptr<SalesmanView> salesman(GameSession& game) {
        return std::dynamic_pointer_cast<SalesmanView>(map(game).finder().getChildByBlock(*map(game).salesman()));
    }
    // Shop guests on the map whose records are the signed-in player's.
    static int ownGuestsOnTheMap(GameSession& game) {
        Me& me = game.game().localPlayer();
        int count = 0;
        for (const auto& guest : map(game).finder().getChildrenByClass<ShopGuestView>()) {
            const auto record = guest->shopGuestLog();
            count += record && me.shopGuestLogger().find(record->key()) == record;
        }
        return count;
    }
};

// A visit from a visited farm: the map lets go of the farm it shows before that farm's player goes,
// so no heartbeat reads it (the sanitized build would stop here); the player's own shop guests stay
// at home meanwhile, and the way home still works.
TEST_F(VisitTest, AVisitFromAVisitedFarmLetsGoOfItBeforeItGoesAndOwnGuestsStayHome) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    storeFriend(FRIEND_ID, readFixture("game/production-farm.json"));
    storeFriend(OTHER_FRIEND_ID, readFixture("game/level3-farm.json"));

    manager.loadAndGo(FRIEND_ID);
    ASSERT_TRUE(game.runUntil([&] { return arrivedAt(game, FRIEND_ID); }, 20));
    Me& me = manager.localPlayer();
    for (const auto& guest : me.shopGuestLogger().allAs<ShopGuestLog>()) {
        guest->setEntered(false);
        guest->setStartTime(SuperManager::ticker().currentTime() - 1);
    }
    game.runFor(3);
    EXPECT_EQ(ownGuestsOnTheMap(game), 0) << "the player's guests do not walk onto a friend's farm";

    manager.loadAndGo(OTHER_FRIEND_ID);
    EXPECT_EQ(map(game).player(), nullptr) << "the map shows nothing while the next farm loads";
    EXPECT_TRUE(map(game).viewStack().getAllChildren().empty());
    // A heartbeat before the farm has come (an answer slower than a second).
    SuperManager::ticker().tick();
    EXPECT_EQ(ownGuestsOnTheMap(game), 0);
    game.runFor(2);
    ASSERT_TRUE(game.runUntil([&] { return arrivedAt(game, OTHER_FRIEND_ID); }, 20));
    game.runFor(2);

    manager.goHome();
    ASSERT_TRUE(game.runUntil([&] { return arrivedAt(game, me.objectId()) && game.inFreePlay(); }, 20));
    EXPECT_TRUE(map(game).finder().getChildByHasBlockKey("m_1")) << "the own farm is shown";
    EXPECT_TRUE(game.runUntil([&] { return ownGuestsOnTheMap(game) > 0; }, 5)) << "and the guests come home";
}

// The HUD's build button on a friend's farm: the shop opens, but its build places nothing on the
// friend's map and the shop stays.
TEST_F(VisitTest, OnAFriendsFarmTheBuildPlacesNothing) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    storeFriend(FRIEND_ID, readFixture("game/production-farm.json"));
    manager.loadAndGo(FRIEND_ID);
    ASSERT_TRUE(game.runUntil([&] { return arrivedAt(game, FRIEND_ID); }, 20));
    const std::size_t friendsViews = map(game).viewStack().getAllChildren().size();

    game.tap(*manager.gnbContainer()->buildBtn());
    ASSERT_TRUE(game.runUntil([&] {
        BlockSaleWindow* shop = game.top<BlockSaleWindow>();
        return shop && shop->phase() == Window::Phase::Started && !shop->gridContainer()->symbols().empty();
    }, 5));
    BlockSaleWindow& shop = *game.top<BlockSaleWindow>();
    auto* field = dynamic_cast<BlockSaleSymbol*>(shop.gridContainer()->getSymbolByKey(std::to_string(FIELD_SALE)));
    ASSERT_NE(field, nullptr);
    game.tap(*field->buildBtn());
    game.runFor(1);
    EXPECT_EQ(map(game).movingPanel(), nullptr) << "no placement on the friend's farm";
    EXPECT_EQ(map(game).viewStack().getAllChildren().size(), friendsViews);
    EXPECT_TRUE(shop.visible()) << "the shop stays";
}

// The salesman who walked in is kept in the store at once, and after a visit he waits on the farm
// again, where a tap asks him in.
TEST_F(VisitTest, AWaitingSalesmanIsKeptAtOnceAndWaitsAgainAfterTheWayHome) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    ASSERT_TRUE(game.runUntil([&] { return salesman(game) != nullptr; }, 5)) << "his first visit is due";
    // He leaves as his window's reward sends him off, and is due again two seconds later.
    manager.leaveSalesman();
    ASSERT_TRUE(game.runUntil([&] { return salesman(game) == nullptr; }, 10));
    manager.localPlayer().vungleAdLog().lastTime = SuperManager::ticker().currentTime() + 2;
    ASSERT_TRUE(game.runUntil([&] { return salesman(game) != nullptr; }, 5));
    EXPECT_EQ(SuperManager::localStoreManager().myLog()->at("vungleAdLog").at("e"), 1) << "his arrival is journalled at once";

    storeFriend(FRIEND_ID, readFixture("game/production-farm.json"));
    manager.loadAndGo(FRIEND_ID);
    ASSERT_TRUE(game.runUntil([&] { return arrivedAt(game, FRIEND_ID); }, 20));
    EXPECT_EQ(salesman(game), nullptr) << "he stays on the player's own farm";
    manager.goHome();
    ASSERT_TRUE(game.runUntil([&] { return arrivedAt(game, manager.localPlayer().objectId()) && game.inFreePlay(); }, 20));
    ASSERT_TRUE(game.runUntil([&] { return salesman(game) != nullptr; }, 3)) << "he waits on the farm again";

    const auto waiting = salesman(game);
    game.runFor(1);
    manager.mapViewContainer()->moveToCenter(waiting->x(), waiting->y());
    game.runFor(0.1);
    game.tap(*waiting->body());
    EXPECT_TRUE(game.runUntil([&] { return game.isStarted<SalesmanWindow>(); }, 5)) << "a tap asks him in";
}

}  // namespace
}  // namespace orvo::test
