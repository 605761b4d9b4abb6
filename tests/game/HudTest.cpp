#include "GameSession.h"

#include <typeinfo>

#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "manager/GameGoalManager.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "tests/support/ScreenProbe.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/gnb/QuestLogSymbol.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/panel/FieldViewDetailPanel.h"
#include "ui/panel/MovingPanel.h"
#include "ui/panel/ShopGuestOrderPanel.h"
#include "ui/panel/SowPanel.h"
#include "ui/quest/QuestWindow.h"
#include "ui/itemSale/ItemSaleWindow.h"
#include "ui/shop/ShopGuestPanel.h"
#include "ui/symbol/NewDragSymbol.h"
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

    // ---- Fingers on the map and on the HUD, a frame after each phase ----

    MapView& map() { return *session->game().mapView(); }
    std::shared_ptr<BlockView> viewOf(const std::string& key) {
        auto view = map().finder().getChildByHasBlockKey(key);
        EXPECT_TRUE(view) << "no object " << key;
        return view;
    }
    // Brings the object to the middle of the screen, as a tap's close-up does, and waits for the camera.
    void lookAt(const BlockView& view) {
        session->game().mapViewContainer()->zoomInTo(view.x(), view.y(), 0.5, 0.5, 1.25, 0.5);
        session->runFor(1);
    }
    void touch(platform::TouchPhase phase, const platform::Point& at) {
        session->app().display().touchProcessor().injectTouch(0, phase, at.x, at.y);
        session->step();
    }
    void tapAt(const platform::Point& at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }
    // The empty field's seeds, then its first seed stroked onto it: the field grows.
    void sow(const BlockView& field) {
        tapAt(diamondOf(field));
        std::shared_ptr<SowPanel> seeds;
        ASSERT_TRUE(session->runUntil([&] {
            for (const auto& child : map().panelContainer().children())
                if ((seeds = std::dynamic_pointer_cast<SowPanel>(child)) && seeds->getSymbolByIdx(0)) return true;
            return false;
        }, 5)) << "no seeds on the field";
        session->runFor(1);
        platform::Point finger = middleOf(*seeds->getSymbolByIdx(0)->icon());
        touch(platform::TouchPhase::Began, finger);
        touch(platform::TouchPhase::Moved, finger = finger + platform::Point{30, 0});
        for (int pass = 0; pass < 2; ++pass) touch(platform::TouchPhase::Moved, finger = diamondOf(field));
        touch(platform::TouchPhase::Ended, finger);
    }
    // The middle of the object's diamond, where a finger taps a field.
    platform::Point diamondOf(const BlockView& view) {
        return view.parent()->localToGlobal({view.x(), view.y() + view.size() * 25.0});
    }
    static platform::Point middleOf(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // A tap on the middle of the button's picture.
    void press(platform::Button& button) {
        tapAt(button.localToGlobal({button.buttonWidth() / 2, button.buttonHeight() / 2}));
    }

    // The bar the slot holds once it has slid in, of the class asked for.
    template <class Bar>
    std::shared_ptr<Bar> slidInBar() {
        GNBContainer& hud = *session->game().gnbContainer();
        EXPECT_TRUE(session->runUntil([&] { return std::dynamic_pointer_cast<Bar>(hud.detailPanel()) != nullptr; }, 2))
            << "no detail bar of that kind";
        session->runFor(0.5);
        return std::dynamic_pointer_cast<Bar>(hud.detailPanel());
    }

    // The bar stands centred by its design size, its bottom 10 above the screen's, wholly on the
    // screen.
    void expectPlacedOnScreen(const BlockViewDetailPanel& bar) {
        const double bottom = session->game().gameHeight();
        EXPECT_DOUBLE_EQ(bar.x(), (1280 - bar.pw()) / 2.0);
        EXPECT_DOUBLE_EQ(bar.y(), bottom - bar.ph() - GNBContainer::DETAIL_MARGIN);
        const platform::Rectangle bounds = bar.getBounds(nullptr);
        const platform::Stage& stage = session->app().display().stage();
        EXPECT_GE(bounds.x, 0);
        EXPECT_GE(bounds.y, 0);
        EXPECT_LE(bounds.right(), stage.stageWidth());
        EXPECT_LE(bounds.bottom(), stage.stageHeight());
        EXPECT_GE(bounds.width, bar.pw() * session->game().ratio()) << "the whole back is built and shown";
    }
    // A finger on the button's picture reaches the button, nothing covers it.
    void expectReachable(platform::Button& button) {
        ASSERT_TRUE(button.visible());
        const platform::Point at = button.localToGlobal({button.buttonWidth() / 2, button.buttonHeight() / 2});
        platform::Stage& stage = session->app().display().stage();
        ASSERT_TRUE(at.x >= 0 && at.x < stage.stageWidth() && at.y >= 0 && at.y < stage.stageHeight())
            << "the button's middle (" << at.x << ", " << at.y << ") lies off the screen";
        platform::DisplayObject* hit = stage.hitTest(at);
        bool onButton = false;
        for (platform::DisplayObject* node = hit; node && !onButton; node = node->parent()) onButton = node == &button;
        EXPECT_TRUE(onButton) << "a finger at (" << at.x << ", " << at.y << ") misses the button";
    }
    // For each point of the bar (in the bar's units): whether its colour drawn with the bar differs
    // from its colour once the slot is emptied.
    std::vector<bool> drawnAt(const BlockViewDetailPanel& bar, const std::vector<platform::Point>& inBar) {
        std::vector<platform::Point> onScreen;
        for (const platform::Point& point : inBar) onScreen.push_back(bar.localToGlobal(point));
        const platform::BitmapData with = session->app().display().snapshot();
        session->game().gnbContainer()->removeDetailPanel();
        session->step();
        const platform::BitmapData without = session->app().display().snapshot();
        std::vector<bool> drawn;
        for (const platform::Point& at : onScreen) {
            const Rgb a = rgbAt(with, int(at.x), int(at.y));
            const Rgb b = rgbAt(without, int(at.x), int(at.y));
            drawn.push_back(a.r != b.r || a.g != b.g || a.b != b.b);
        }
        return drawn;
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
         typeid(FriendListWindow), w - 80, h - 80, true},
        {"guilds", [](GNBContainer& g) -> platform::DisplayObject& { return *g.guildBtn(); }, typeid(GuildListWindow),
         w, h, true},
        {"achievements", [](GNBContainer& g) -> platform::DisplayObject& { return *g.trophyBtn(); },
         typeid(GameGoalWindow), w, h, true},
        {"coin offers", [](GNBContainer& g) -> platform::DisplayObject& { return *g.coinGageBody().plusBtn(); },
         typeid(ItemSaleWindow), w, h, true},
        {"diamond offers", [](GNBContainer& g) -> platform::DisplayObject& { return *g.diaGageBody().plusBtn(); },
         typeid(ItemSaleWindow), w, h, true},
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

// The slot's contract, with display objects of a size of their own rather than bars that build
// themselves on the stage: a bar slides up from below the screen over the hidden bottom buttons; a
// second one replaces it at once; closing it brings the buttons back.
TEST_F(HudTest, DetailSlotEventContractSlidesAReadySizedQuadInAndReplacesIt) {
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

// A growing field tapped on the map: its bar builds itself on the stage, stands centred and wholly
// on the screen, is drawn there, and a finger on its move button lifts the field into move mode.
TEST_F(HudTest, AGrowingFieldsBarTappedOnTheMapStandsOnScreenAndItsMoveButtonLiftsTheField) {
    startInFreePlay("game/farming-loop-farm.json");
    const auto field = std::dynamic_pointer_cast<FieldView>(viewOf("m_1"));  // empty
    ASSERT_TRUE(field);
    lookAt(*field);
    sow(*field);
    ASSERT_TRUE(field->fieldLog()->hasSowed() && !field->fieldLog()->isComplete()) << "rice grows for 30 s";
    tapAt(diamondOf(*field));
    auto bar = slidInBar<FieldViewDetailPanel>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->blockView(), field);
    EXPECT_EQ(bar->pw(), 400);
    EXPECT_EQ(bar->ph(), 120);
    expectPlacedOnScreen(*bar);
    EXPECT_FALSE(session->game().gnbContainer()->buildBtn()->visible()) << "the bar stands in the bottom row's place";
    session->screenshot("hud-field-bar");
    EXPECT_EQ(drawnAt(*bar, {{30, 60}}), std::vector<bool>{true}) << "the back darkens the map at its left end";

    tapAt(diamondOf(*field));
    bar = slidInBar<FieldViewDetailPanel>();
    ASSERT_TRUE(bar);
    expectPlacedOnScreen(*bar);
    expectReachable(*bar->moveBtn());
    press(*bar->moveBtn());
    ASSERT_TRUE(map().movingPanel()) << "move mode";
    EXPECT_EQ(map().movingPanel()->blockView(), field);
}

// A shop guest tapped in its line: its 880-wide bar stands centred and wholly on the screen and is
// drawn there; it offers no move button.
TEST_F(HudTest, AShopGuestsWideBarTappedOnTheMapStandsOnScreen) {
    startInFreePlay();
    std::shared_ptr<ShopGuestView> guest;
    ASSERT_TRUE(session->runUntil([&] {
        const auto inLine = map().shopGuestManager().guestsInLine();
        guest = inLine.empty() ? nullptr : inLine.front();
        return guest && guest->orderPanel() && guest->touchable();
    }, 60)) << "no guest came into the line";
    lookAt(*guest);
    // Its picture keeps no hit mask: the order bubble is where a finger selects the guest.
    tapAt(middleOf(*guest->orderPanel()->back()));
    const auto bar = slidInBar<ShopGuestPanel>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shopGuestView(), guest);
    EXPECT_EQ(bar->pw(), ShopGuestPanel::WIDTH);
    EXPECT_EQ(bar->ph(), ShopGuestPanel::HEIGHT);
    expectPlacedOnScreen(*bar);
    EXPECT_FALSE(bar->moveBtn()->visible());
    session->screenshot("hud-guest-bar");
    EXPECT_EQ(drawnAt(*bar, {{30, 72}, {850, 72}}), (std::vector<bool>{true, true})) << "the back, end to end";
}

// The tutorial locks the quest column: a finger on a quest's cell then opens nothing, and once the
// column is unlocked the same finger opens the quest.
TEST_F(HudTest, ALockedQuestColumnTakesNoTapUntilItIsUnlocked) {
    GameSession& game = startInFreePlay("game/quest-column-farm.json");  // the level-3 farm given quest 76_1
    game.runFor(1);
    GNBContainer& hud = *game.game().gnbContainer();
    std::shared_ptr<QuestLogSymbol> quest;
    for (const auto& symbol : hud.gnbQuestPanel()->gridContainer()->symbols())
        if (auto cell = std::dynamic_pointer_cast<QuestLogSymbol>(symbol); cell && cell->questLog()->key() == "76_1")
            quest = cell;
    ASSERT_TRUE(quest) << "the quest in the column";
    const platform::Point cell = middleOf(*quest);

    hud.setQuestPanelTouchable(false);
    EXPECT_FALSE(hud.gnbQuestPanel()->touchable());
    EXPECT_FALSE(hud.gnbQuestPanel()->scroller()->touchable());
    tapAt(cell);
    game.runFor(1);
    EXPECT_EQ(game.top<QuestWindow>(), nullptr) << "locked";

    hud.setQuestPanelTouchable();
    EXPECT_TRUE(hud.gnbQuestPanel()->touchable());
    EXPECT_TRUE(hud.gnbQuestPanel()->scroller()->touchable());
    tapAt(cell);
    EXPECT_TRUE(game.runUntil([&] { return game.isStarted<QuestWindow>(); }, 10)) << "unlocked";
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
