#include "GameSession.h"

#include <typeinfo>

#include "log/Me.h"
#include "manager/GameGoalManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/npc/NpcListWindow.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/shop/ItemSaleWindow.h"
#include "ui/window/InvenWindow.h"
#include "ui/window/SettingWindow.h"

namespace orvo::test {
namespace {

class HudTest : public GameServerTest {
protected:
    // The window a press asked for: a screen still to come is held back and taken, a built one is the
    // top of the window layer. The window layer is emptied either way.
    std::shared_ptr<Window> takeAskedWindow(GameSession& game) {
        if (auto pending = SuperManager::windowManager().takePendingWindow()) return pending;
        platform::DisplayObjectContainer& layer = game.game().windowContainer();
        std::shared_ptr<Window> top;
        for (int i = 0; i < layer.numChildren(); ++i)
            if (auto window = std::dynamic_pointer_cast<Window>(layer.getChildAt(i))) top = window;
        SuperManager::windowManager().removeAllWindows();
        return top;
    }
};

// Before free play the HUD shows the build-shop and friends buttons of the bottom row (the others by
// level, a player of level 1 or 3 has none of them); free play shows all six, whatever the level.
TEST_F(HudTest, BottomButtonsFollowTheLevelGatesUntilFreePlayShowsThemAll) {
    for (const char* fixture : {"game/free-play-farm.json", "game/level3-farm.json"}) {
        SCOPED_TRACE(fixture);
        std::filesystem::remove_all(dataDir);
        storeSavedGame(RETURNING_ID, readFixture(fixture));
        GameSession& game = startSession({true});
        GameManager& manager = game.game();
        ASSERT_TRUE(game.runUntil([&] { return manager.preloadComplete(); }, 30));
        GNBContainer& hud = *manager.gnbContainer();
        EXPECT_EQ(hud.xpGage().lv(), manager.localPlayer().lv());
        std::vector<bool> shown;
        for (const auto& button : hud.bottomButtons()) shown.push_back(button->visible());
        // build shop, friends, my guild, NPC, guild, achievements
        EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
        EXPECT_FALSE(hud.badge()->visible()) << "no achievement waits";
        ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 10));
        for (const auto& button : hud.bottomButtons()) EXPECT_TRUE(button->visible());
        int called = 0;
        hud.showBottomUI(false, [&] { ++called; });
        EXPECT_EQ(called, 1);
        for (const auto& button : hud.bottomButtons()) EXPECT_FALSE(button->visible());
        session.reset();
    }
}

// A refresh to the value a gauge shows starts no tween and sends nothing; a new value tweens the
// shown number there in 0.2 s.
TEST_F(HudTest, ARefreshToTheShownValueSendsNothingAndANewValueTweensThere) {
    GameSession& game = startInFreePlay("game/level3-farm.json");
    GNBContainer& hud = *game.game().gnbContainer();
    Me& me = game.game().localPlayer();
    struct Gauge {
        const char* name;
        GageController& controller;
        std::function<void(std::int64_t)> refresh;
        std::int64_t shown;
        std::int64_t next;
        std::function<std::string()> label;
        const char* nextLabel;
    };
    const Gauge gauges[] = {
        {"coin", hud.coinGage(), [&](std::int64_t v) { hud.refreshCoinGage(v); }, me.coin(), 1234,
         [&] { return hud.coinGageBody().labelTF()->text(); }, "1,234"},
        {"diamonds", hud.diaGage(), [&](std::int64_t v) { hud.refreshDiaGage(v); }, me.dia(), 77,
         [&] { return hud.diaGageBody().labelTF()->text(); }, "77"},
        {"silo", hud.invenGage(), [&](std::int64_t v) { hud.refreshInvenGage(v); }, me.siloQty(), 20,
         [&] { return hud.invenGageBody().labelTF()->text(); }, "20/25"},
        {"experience", hud.xpGage().controller(), [&](std::int64_t v) { hud.refreshXpGage(v); }, me.xp(), 45,
         [&] { return hud.xpGage().body()->labelTF()->text(); }, "45/50"},
    };
    for (const Gauge& gauge : gauges) {
        SCOPED_TRACE(gauge.name);
        int events = 0;
        for (const char* type : {GageController::UPDATE, GageController::COMPLETE})
            gauge.controller.addEventListener(type, [&events](platform::Event&) { ++events; });
        gauge.refresh(gauge.shown);
        game.runFor(0.3);
        EXPECT_EQ(events, 0);
        gauge.refresh(gauge.next);
        game.runFor(0.1);
        EXPECT_GT(events, 0);
        EXPECT_NE(gauge.label(), gauge.nextLabel) << "still on the way";
        game.runFor(0.2);
        EXPECT_EQ(gauge.label(), gauge.nextLabel);
        gauge.controller.removeEventListeners(GageController::UPDATE);
        gauge.controller.removeEventListeners(GageController::COMPLETE);
    }
}

struct ShopTipCase {
    std::int64_t shopLv;
    std::int64_t lv;
    bool shown;
};

// The tip shows while an entry's price tier at the stored shop level opened no later than the
// player's level, above that shop level; pressing the build-shop button hides it.
TEST_F(HudTest, TheNewShopTipFollowsTheStoredShopLevelAndThePress) {
    GameSession& game = startInFreePlay("game/level3-farm.json");
    GNBContainer& hud = *game.game().gnbContainer();
    Me& me = game.game().localPlayer();
    EXPECT_FALSE(hud.newShopTip()->visible()) << "shop level 3 at level 3";
    // The content opens build-shop tiers at levels 3 and 4, none at 0 or 9.
    for (const ShopTipCase& c : {ShopTipCase{3, 3, false}, ShopTipCase{3, 4, true}, ShopTipCase{0, 3, false},
                                 ShopTipCase{9, 10, false}, ShopTipCase{4, 30, true}}) {
        SCOPED_TRACE("shop level " + std::to_string(c.shopLv) + ", level " + std::to_string(c.lv));
        me.myInfo().setShopLv(c.shopLv);
        me.setLv(c.lv);
        hud.reset();
        EXPECT_EQ(hud.newShopTip()->visible(), c.shown);
    }
    game.tap(*hud.buildBtn());
    EXPECT_FALSE(hud.newShopTip()->visible());
}

struct OpenCase {
    const char* name;
    std::function<platform::DisplayObject&(GNBContainer&)> button;
    const std::type_info& window;
    int width;  // 0: not checked
    int height;
    bool closeByBackdrop;
};

// Each button opens its screen with its size and backdrop; those still to come are asked for all the
// same and held back until they exist.
TEST_F(HudTest, EachButtonOpensItsScreen) {
    GameSession& game = startInFreePlay("game/level3-farm.json");
    GNBContainer& hud = *game.game().gnbContainer();
    const int w = int(game.game().gameWidth());
    const int h = int(game.game().gameHeight());
    const OpenCase cases[] = {
        {"settings", [](GNBContainer& g) -> platform::DisplayObject& { return *g.settingBtn(); }, typeid(SettingWindow),
         800, 680, true},
        {"villagers", [](GNBContainer& g) -> platform::DisplayObject& { return *g.npcBtn(); }, typeid(NpcListWindow),
         w, h, false},
        {"friends", [](GNBContainer& g) -> platform::DisplayObject& { return *g.friendBtn(); },
         typeid(FriendListWindow), w - 80, h - 80, false},
        {"guilds", [](GNBContainer& g) -> platform::DisplayObject& { return *g.guildBtn(); }, typeid(GuildListWindow),
         w, h, true},
        {"achievements", [](GNBContainer& g) -> platform::DisplayObject& { return *g.trophyBtn(); },
         typeid(GameGoalWindow), w, h, true},
        {"coin offers", [](GNBContainer& g) -> platform::DisplayObject& { return *g.coinGageBody().plusBtn(); },
         typeid(ItemSaleWindow), w, h, false},
        {"diamond offers", [](GNBContainer& g) -> platform::DisplayObject& { return *g.diaGageBody().plusBtn(); },
         typeid(ItemSaleWindow), w, h, false},
        {"silo", [](GNBContainer& g) -> platform::DisplayObject& { return *g.siloHitArea(); }, typeid(InvenWindow), 0, 0,
         true},
        {"my guild", [](GNBContainer& g) -> platform::DisplayObject& { return *g.myGuildBtn(); },
         typeid(LevelUpWindow), w, h, false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.tap(c.button(hud));
        game.runFor(0.5);
        const std::shared_ptr<Window> window = takeAskedWindow(game);
        ASSERT_NE(window, nullptr);
        const Window& shown = *window;
        EXPECT_EQ(typeid(shown), c.window);
        if (c.width != 0) {
            EXPECT_EQ(window->pw(), c.width);
            EXPECT_EQ(window->ph(), c.height);
        }
        EXPECT_EQ(window->useBlackClose(), c.closeByBackdrop);
        if (auto shop = std::dynamic_pointer_cast<ItemSaleWindow>(window)) {
            EXPECT_EQ(shop->shopType(), ItemSaleWindow::COIN_OFFERS);
        }
        game.runFor(0.3);
    }
    game.tap(*hud.bnsBtn());
    game.runFor(0.5);
    EXPECT_EQ(takeAskedWindow(game), nullptr) << "buy and sell only clicks";
}

// The my-guild button shows level 10's window, whose rewards are only pictured: no share button, and
// confirming credits and flies nothing.
TEST_F(HudTest, TheMyGuildLevelWindowPaysNothing) {
    GameSession& game = startInFreePlay("game/level3-farm.json");
    GNBContainer& hud = *game.game().gnbContainer();
    Me& me = game.game().localPlayer();
    const nlohmann::json before = me.toJSON()["itemLog"];
    game.tap(*hud.myGuildBtn());
    ASSERT_TRUE(game.runUntil([&] {
        LevelUpWindow* window = game.top<LevelUpWindow>();
        return window && window->phase() == Window::Phase::Started && window->hasContent();
    }, 10));
    LevelUpWindow& window = *game.top<LevelUpWindow>();
    EXPECT_EQ(window.level()->id(), 10);
    EXPECT_EQ(window.rewards(), LevelUpWindow::Rewards::OnlyShown);
    EXPECT_FALSE(window.facebookButton()->visible());
    EXPECT_FALSE(window.twitterButton()->visible());
    game.tap(*window.facebookButton());
    game.tap(*window.okButton());
    game.runFor(0.1);
    for (const auto& cell : window.rewardGrid()->symbols()) EXPECT_TRUE(cell->visible()) << "no reward flies";
    ASSERT_TRUE(game.runUntil([&] { return !game.top<LevelUpWindow>(); }, 5));
    EXPECT_EQ(me.toJSON()["itemLog"], before);
    EXPECT_EQ(me.lv(), 3);
}

// A shop's header borrows the coin and diamond gauges; their controllers keep driving them there,
// and returnCoinDiaGage puts them back on top of the HUD at their places.
TEST_F(HudTest, LentCoinAndDiamondGaugesFollowTheirControllersAndComeBackOnTop) {
    GameSession& game = startInFreePlay("game/level3-farm.json");
    GNBContainer& hud = *game.game().gnbContainer();
    auto header = std::make_shared<platform::Sprite>();
    game.game().windowContainer().addChild(header);
    header->addChild(hud.coinGageBody().shared_from_this());
    hud.coinGageBody().setPosition(240, -60);
    header->addChild(hud.diaGageBody().shared_from_this());
    hud.diaGageBody().setPosition(820, -60);
    hud.refreshCoinGage(4321);
    game.runFor(0.3);
    EXPECT_EQ(hud.coinGageBody().labelTF()->text(), "4,321");

    hud.returnCoinDiaGage();
    for (TopGageBody* body : {&hud.coinGageBody(), &hud.diaGageBody()}) EXPECT_EQ(body->parent(), &hud);
    EXPECT_EQ(hud.getChildIndex(&hud.diaGageBody()), hud.numChildren() - 1);
    EXPECT_EQ(hud.getChildIndex(&hud.coinGageBody()), hud.numChildren() - 2);
    EXPECT_DOUBLE_EQ(hud.coinGageBody().x(), 40);
    EXPECT_DOUBLE_EQ(hud.coinGageBody().y(), 20);
    EXPECT_DOUBLE_EQ(hud.diaGageBody().x(), 40);
    EXPECT_DOUBLE_EQ(hud.diaGageBody().y(), 85);
    EXPECT_EQ(header->numChildren(), 0);
}

// The achievements badge keeps the count of the start for the rest of the run, a level-up included.
// With 50 rice gathered the level-3 farm has one step met: the rice farmer's first.
TEST_F(HudTest, TheAchievementsBadgeKeepsItsStartUpCount) {
    nlohmann::json saved = readFixture("game/level3-farm.json");
    saved["gatherLog"]["70_1"] = 50;
    storeSavedGame(RETURNING_ID, saved);
    GameSession& game = startSession({true});
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30));
    GNBContainer& hud = *game.game().gnbContainer();
    const int atStart = hud.badge()->count();
    EXPECT_EQ(atStart, 1);
    gatherLevelSpan(game.game().localPlayer());
    game.game().levelUp();
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<LevelUpWindow>(); }, 5));
    SuperManager::gameGoalManager().updateBadgeCount();
    EXPECT_EQ(hud.badge()->count(), atStart);
}

// A detail bar slides up from below the screen over the hidden bottom buttons; a second one replaces
// it at once; closing it brings the buttons back.
TEST_F(HudTest, DetailBarSlidesInFromBelowAndReplacesTheOneShown) {
    GameSession& game = startInFreePlay();
    GNBContainer& hud = *game.game().gnbContainer();
    const double bottom = game.game().gameHeight();
    auto first = std::make_shared<platform::Quad>(600, 120, 0x336699);
    hud.addDetailPanel(first);
    EXPECT_DOUBLE_EQ(first->y(), bottom + GNBContainer::DETAIL_START_BELOW);
    EXPECT_DOUBLE_EQ(first->x(), (1280 - 600) / 2.0);
    EXPECT_FALSE(hud.buildBtn()->visible());
    game.runFor(0.1);
    EXPECT_DOUBLE_EQ(first->y(), bottom - 120 - GNBContainer::DETAIL_MARGIN);

    auto second = std::make_shared<platform::Quad>(400, 100, 0x996633);
    hud.addDetailPanel(second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(hud.detailPanel(), second);
    hud.removeDetailPanelAndShowBottom();
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(hud.detailPanel(), nullptr);
    EXPECT_TRUE(hud.buildBtn()->visible());
}

// A silo whose capacity grew shows the new capacity though its quantity stayed.
TEST_F(HudTest, SiloGaugeShowsANewCapacityWithTheSameQuantity) {
    GameSession& game = startInFreePlay();
    GNBContainer& hud = *game.game().gnbContainer();
    const std::int64_t quantity = game.game().localPlayer().siloQty();
    EXPECT_EQ(hud.invenGageBody().labelTF()->text(), std::to_string(quantity) + "/25");
    hud.invenGage().setMax(50);
    hud.refreshInvenGage(quantity);
    EXPECT_EQ(hud.invenGageBody().labelTF()->text(), std::to_string(quantity) + "/50");
}

}  // namespace
}  // namespace orvo::test
