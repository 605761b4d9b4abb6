// Production and orders played through the whole game against a farm-server: the player of the
// production farm taps the map's buildings and the screens they open, the clock moves, and the next
// start from the local store finds each result as it was left.
#include "GameSession.h"
#include "MapFinger.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/DataQty.h"
#include "data/meta/Recipe.h"
#include "log/object/CoopLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/GarageLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/StationLog.h"
#include "log/object/StationOrder.h"
#include "log/object/TruckGuestLog.h"
#include "map/MapView.h"
#include "map/blockView/FactoryView.h"
#include "map/manager/MapFinder.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/coop/CoopRewardWindow.h"
#include "ui/coop/CoopWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/RecipeSymbol.h"
#include "ui/garage/GarageWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/npc/NpcCard.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/npc/NpcSelectWindow.h"
#include "ui/gacha/BonusWheel.h"
#include "ui/npc/NpcWheelWindow.h"
#include "ui/npc/NpcWindow.h"
#include "ui/panel/MovingPanel.h"
#include "ui/station/StationOrderSymbol.h"
#include "ui/station/StationWindow.h"
#include "ui/symbol/TruckGuestLogSymbol.h"
#include "tests/support/ScriptedDraws.h"

namespace orvo::test {
namespace {

// The production farm (level 9, 5000 coins, 8 wheat, 3 rice, 6 eggs, 1 bread in a silo of 25): a bakery "m_10" with 2
// empty slots, the first garage with the small truck and four customers, the station running since
// second 900 on a long running phase, four villagers (one with an order) and the co-op building of
// the map presets, all opened.
constexpr const char* PRODUCTION_FARM = "game/production-farm.json";
constexpr const char* BAKERY_KEY = "m_10";
constexpr const char* BREAD_RECIPE = "23_6";
constexpr const char* BREAD = "19_20";
constexpr const char* WHEAT = "70_2";
constexpr std::size_t BREAD_CARD = 0;
constexpr std::int64_t BREAD_SECONDS = 300;
constexpr const char* GARAGE_KEY = "16_767";
constexpr const char* STATION_KEY = "16_725";
constexpr const char* EGGS = "19_7";
constexpr const char* COW_FEED = "19_1";
constexpr const char* ORDERING_VILLAGER = "8_2";
constexpr const char* COOP_PRESET = "16_771";
constexpr const char* COOP_KEY = "85_2";
constexpr std::int64_t COOP_SECONDS = 600;
constexpr const char* FIELD_BLOCK = "11_1";
constexpr int FIELD_SALE = 2;
// The orders of the fixture's customers 22_1 (3 eggs for 48 coins and 6 experience) and 22_4 (2 cow
// feed for 20 coins and 2 experience).
constexpr std::int64_t TRIP_COINS = 48 + 20;
constexpr std::int64_t TRIP_XP = 6 + 2;

class ProductionEndToEndTest : public GameServerTest {
protected:
    GameSession& play() { return startInFreePlay(PRODUCTION_FARM); }

    // The game ends (and saves) and starts again on the same folder, played on to free play.
    GameSession& restart() {
        session.reset();
        GameSession& next = startSession({true});
        EXPECT_TRUE(next.runUntil([&] { return next.inFreePlay(); }, 30)) << "the next start reaches free play";
        return next;
    }

    // The camera settles on the view, then a finger taps the middle of its picture.
    static void tapOnTheMap(GameSession& game, const BlockView& view) {
        MapFinger(game).bringIntoView(view);
        game.tap(*view.body());
        game.runFor(0.5);
    }
    // A tap on the top right corner of the screen, beside every part of the window there.
    static void tapBesideTheWindowsParts(GameSession& game) {
        game.tap(1250 * game.game().ratio(), 30 * game.game().ratio());
        game.runFor(0.5);
    }
    // A tap on the building on the map; the window of that class it opens, or null.
    template <typename W>
    static W* openFromTheMap(GameSession& game, const BlockView& building) {
        tapOnTheMap(game, building);
        return started<W>(game);
    }
    static std::shared_ptr<BlockView> viewOf(GameSession& game, const std::string& key) {
        return game.game().mapView()->finder().getChildByHasBlockKey(key);
    }
    // Whole game seconds, one frame each.
    static void passSeconds(GameSession& game, std::int64_t seconds) {
        for (std::int64_t second = 0; second < seconds; ++second) game.step(1000);
    }
    // The window of that class once it has started; null when it did not within five seconds.
    template <typename W>
    static W* started(GameSession& game) {
        return game.runUntil([&] { return game.isStarted<W>(); }, 5) ? game.top<W>() : nullptr;
    }
    static std::shared_ptr<GarageLog> garageOf(Me& me) {
        return std::dynamic_pointer_cast<GarageLog>(me.garageLogger().find(GARAGE_KEY));
    }
    static std::shared_ptr<StationLog> stationOf(Me& me) {
        return std::dynamic_pointer_cast<StationLog>(me.stationLogger().find(STATION_KEY));
    }
    static TruckGuestLogSymbol* customerCard(const GarageWindow& window, const std::string& key) {
        for (const auto& symbol : window.gridContainer()->symbols()) {
            auto* card = dynamic_cast<TruckGuestLogSymbol*>(symbol.get());
            if (card && card->truckGuestLog()->key() == key) return card;
        }
        return nullptr;
    }
    static NpcCard* villagerCard(const NpcCardsWindow& list, const std::string& npcKey) {
        for (const auto& symbol : list.gridContainer()->symbols()) {
            auto* card = dynamic_cast<NpcCard*>(symbol.get());
            if (card && card->npcKey() == npcKey) return card;
        }
        return nullptr;
    }
    static std::shared_ptr<CoopLog> coopOf(Me& me) { return me.coopLogger().findAs<CoopLog>(COOP_KEY); }
    static FactoryLogPtr bakeryOf(Me& me) { return me.factoryLogger().findAs<FactoryLog>(BAKERY_KEY); }

    ScriptedDraws draws;
};

// Two breads queued through the bakery's window, then collected from the map one tap each.
TEST_F(ProductionEndToEndTest, TwoBakeryJobsAreQueuedInItsWindowAndCollectedOneTapEachFromTheMap) {
    GameSession& game = play();
    Me& me = game.game().localPlayer();
    const auto bakery = viewOf(game, BAKERY_KEY);
    ASSERT_TRUE(bakery) << "the bakery stands on the farm";
    const std::int64_t wheat = me.findQty(WHEAT), bread = me.findQty(BREAD);

    FactoryWindow* windowShown = openFromTheMap<FactoryWindow>(game, *bakery);
    ASSERT_TRUE(windowShown) << "the FactoryWindow opens";
    FactoryWindow& window = *windowShown;
    RecipeSymbol& breadCard = *window.findSymbolByIdx(BREAD_CARD);
    ASSERT_EQ(breadCard.recipe()->key(), BREAD_RECIPE) << "the bakery's first card bakes bread";
    game.tap(*breadCard.back());
    game.runFor(0.5);
    ASSERT_TRUE(breadCard.makeBtn()->visible());
    for (int job = 0; job < 2; ++job) {
        game.tap(*breadCard.makeBtn());
        game.runFor(0.5);
    }
    ASSERT_EQ(bakeryOf(me)->recipeLogs().size(), 2u);
    EXPECT_EQ(me.findQty(WHEAT), wheat - 6) << "each bread takes 3 wheat";
    tapBesideTheWindowsParts(game);
    ASSERT_TRUE(game.runUntil([&] { return !game.top<FactoryWindow>(); }, 5)) << "a tap beside its parts closes it";

    passSeconds(game, 2 * BREAD_SECONDS + 1);
    ASSERT_EQ(bakeryOf(me)->completeRecipeLogs().size(), 2u) << "both jobs finish in turn";
    for (int job = 1; job <= 2; ++job) {
        SCOPED_TRACE(job);
        draws.hold(0.99);  // no lucky gain
        tapOnTheMap(game, *bakery);
        draws.release();
        EXPECT_FALSE(game.top<FactoryWindow>()) << "a finished job is collected without the window";
        EXPECT_EQ(bakeryOf(me)->recipeLogs().size(), std::size_t(2 - job));
        EXPECT_EQ(me.findQty(BREAD), bread + job) << "one bread a tap";
    }
    const std::int64_t baked = me.findQty(BREAD);

    GameSession& next = restart();
    Me& restored = next.game().localPlayer();
    ASSERT_TRUE(bakeryOf(restored));
    EXPECT_TRUE(bakeryOf(restored)->recipeLogs().empty()) << "nothing left to collect after the restart";
    EXPECT_EQ(restored.findQty(BREAD), baked);
    EXPECT_EQ(restored.findQty(WHEAT), wheat - 6);
}

// The truck is loaded for two customers in the garage's window; its trip is collected with a tap on
// the garage once it is back.
TEST_F(ProductionEndToEndTest, ATruckLoadedForTwoCustomersBringsTheirPayWhenTheGarageIsTapped) {
    GameSession& game = play();
    Me& me = game.game().localPlayer();
    const auto garage = viewOf(game, GARAGE_KEY);
    ASSERT_TRUE(garage) << "the first garage stands on the farm";
    const std::int64_t eggs = me.findQty(EGGS), feed = me.findQty(COW_FEED), coins = me.coin();

    GarageWindow* windowShown = openFromTheMap<GarageWindow>(game, *garage);
    ASSERT_TRUE(windowShown) << "the GarageWindow opens";
    GarageWindow& window = *windowShown;
    for (const char* customer : {"22_1", "22_4"}) {
        TruckGuestLogSymbol* card = customerCard(window, customer);
        ASSERT_TRUE(card) << customer;
        game.tap(*card);
        game.runFor(0.3);
    }
    game.tap(*window.startBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<GarageWindow>(); }, 5)) << "the start sends the truck";
    ASSERT_EQ(garageOf(me)->truckGuestKeys(), (std::vector<std::string>{"22_1", "22_4"}));
    EXPECT_EQ(me.findQty(EGGS), eggs - 3);
    EXPECT_EQ(me.findQty(COW_FEED), feed - 2);
    EXPECT_EQ(me.coin(), coins) << "paid when the truck is back";
    const std::int64_t xp = me.xp();

    passSeconds(game, 361);
    ASSERT_TRUE(garageOf(me)->isComplete()) << "the truck is back";
    tapOnTheMap(game, *garage);
    EXPECT_TRUE(garageOf(me)->isRewarded());
    EXPECT_EQ(me.coin(), coins + TRIP_COINS);
    EXPECT_EQ(me.xp(), xp + TRIP_XP);
    game.runFor(2);
    EXPECT_EQ(me.coin(), coins + TRIP_COINS) << "the flight pays nothing more";

    GameSession& next = restart();
    Me& restored = next.game().localPlayer();
    ASSERT_TRUE(garageOf(restored));
    EXPECT_TRUE(garageOf(restored)->isRewarded()) << "the trip is not paid twice";
    EXPECT_EQ(restored.coin(), coins + TRIP_COINS);
    EXPECT_EQ(restored.findQty(EGGS), eggs - 3);
}

// Every order of the station's board filled from the silo with a tap on its card; the board's
// bonus comes in a window whose "확인" closes the board.
TEST_F(ProductionEndToEndTest, TheStationBoardIsFilledFromTheSiloAndItsBonusTaken) {
    GameSession& game = play();
    Me& me = game.game().localPlayer();
    const auto station = viewOf(game, STATION_KEY);
    ASSERT_TRUE(station) << "the station stands on the farm";
    StationWindow* windowShown = openFromTheMap<StationWindow>(game, *station);
    ASSERT_TRUE(windowShown) << "the StationWindow opens";
    StationWindow& window = *windowShown;
    const auto record = stationOf(me);
    ASSERT_TRUE(record);
    const std::int64_t completed = record->completeQty();
    std::map<std::string, std::int64_t> wanted;
    for (const auto& order : record->orders()) wanted[order->cost()->key()] -= order->cost()->qty();
    for (const auto& [key, qty] : wanted) me.gainItems({DataQty::make(key, std::max<std::int64_t>(0, qty - me.findQty(key)))});

    const std::size_t orders = window.gridContainer()->symbols().size();
    ASSERT_EQ(orders, record->orders().size());
    for (std::size_t i = 0; i < orders; ++i) {
        game.tap(*window.gridContainer()->symbols().at(i));
        game.runFor(0.3);
    }
    EXPECT_EQ(record->completeQty(), completed + 1) << "the board is complete";
    GainWindow* bonusShown = started<GainWindow>(game);
    ASSERT_TRUE(bonusShown) << "the GainWindow opens";
    GainWindow& bonus = *bonusShown;
    EXPECT_EQ(bonus.title(), StationWindow::COMPLETE_TITLE);
    game.tap(*bonus.yesBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<StationWindow>() && !game.top<GainWindow>(); }, 5));
    const nlohmann::json left = record->toJSON();
    const std::int64_t coins = me.coin();

    GameSession& next = restart();
    Me& restored = next.game().localPlayer();
    ASSERT_TRUE(stationOf(restored));
    EXPECT_EQ(stationOf(restored)->completeQty(), completed + 1);
    EXPECT_EQ(stationOf(restored)->toJSON()["l"], left["l"]);
    EXPECT_EQ(restored.coin(), coins);
}

// A villager found in the HUD's list gets its order from the silo, and the spin it earns pays one
// prize and starts its rest. The wheel holds the villager's own two prizes of the tables (14
// experience and 140 coins) and two random ones, scripted here as 1 experience and 40 coins; the
// spin stops on the 140 coins.
TEST_F(ProductionEndToEndTest, AVillagerGivenItsOrderSpinsTheWheelForOnePrize) {
    GameSession& game = play();
    Me& me = game.game().localPlayer();
    const auto villager = me.npcLogger().findAs<NpcLog>(ORDERING_VILLAGER);
    ASSERT_TRUE(villager);
    const std::int64_t eggs = me.findQty(EGGS), bread = me.findQty(BREAD);

    game.tap(*game.game().gnbContainer()->npcBtn());
    NpcListWindow* listShown = started<NpcListWindow>(game);
    ASSERT_TRUE(listShown) << "the NpcListWindow opens";
    NpcListWindow& list = *listShown;
    NpcCard* card = villagerCard(list, ORDERING_VILLAGER);
    ASSERT_TRUE(card);
    game.tap(*card);
    NpcWindow* orderShown = started<NpcWindow>(game);
    ASSERT_TRUE(orderShown) << "the NpcWindow opens";
    NpcWindow& order = *orderShown;
    ASSERT_EQ(order.npcLog(), villager);
    ASSERT_TRUE(order.sendBtn()->visible());
    game.tap(*order.sendBtn());
    game.runFor(0.5);
    EXPECT_EQ(me.findQty(EGGS), eggs - 1);
    EXPECT_EQ(me.findQty(BREAD), bread - 1);
    EXPECT_EQ(villager->spin(), 1) << "the order owes a spin";
    ASSERT_TRUE(order.wheelBtn()->visible());

    // Each random prize is a kind (a ninth of the draw: experience, coins or diamonds) and a number
    // of units (one more than the root of ten draws).
    draws.script({0.0, 0.0, 0.5, 0.9});
    game.tap(*order.wheelBtn());
    NpcWheelWindow* wheelShown = started<NpcWheelWindow>(game);
    ASSERT_TRUE(wheelShown) << "the NpcWheelWindow opens";
    NpcWheelWindow& wheel = *wheelShown;
    std::vector<std::pair<std::string, std::int64_t>> prizes;
    for (const auto& prize : wheel.wheel()->prizes()) prizes.emplace_back(prize->key(), prize->qty());
    ASSERT_EQ(prizes, (std::vector<std::pair<std::string, std::int64_t>>{
                          {"26_27", 14}, {"26_26", 140}, {Param::XP_KEY, 1}, {Param::COIN_KEY, 40}}));
    nlohmann::json paid = me.toJSON()["itemLog"];
    paid[Param::COIN_KEY] = paid[Param::COIN_KEY].get<std::int64_t>() + 140;
    draws.script({0.3, 0.5});  // the second of four prizes; the stop's offset
    game.tap(*wheel.spinBtn());
    game.runFor(0.1);
    EXPECT_EQ(villager->spin(), 0);
    EXPECT_EQ(me.toJSON()["itemLog"], paid) << "140 coins and nothing else";
    game.runFor(NpcWheelWindow::WHEEL_DURATION + NpcWheelWindow::CLOSE_TAP_DELAY + 0.5);
    EXPECT_EQ(me.toJSON()["itemLog"], paid) << "the prize's flight pays nothing more";
    game.tap(100 * game.game().ratio(), 100 * game.game().ratio());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<NpcWheelWindow>(); }, 5)) << "a tap closes the turned wheel";
    const nlohmann::json items = me.toJSON()["itemLog"];
    const nlohmann::json left = villager->toJSON();

    GameSession& next = restart();
    Me& restored = next.game().localPlayer();
    const auto kept = restored.npcLogger().findAs<NpcLog>(ORDERING_VILLAGER);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->spin(), 0) << "the spin is spent for good";
    EXPECT_EQ(kept->toJSON(), left);
    EXPECT_EQ(restored.toJSON()["itemLog"], items);
}

// Two villagers chosen in the picker for the co-op building's seats; the action starts, runs out,
// and a tap on the building brings its reward, whose "확인" closes it. The action's chances (500
// coins, 5 diamonds, 2 coupons and 2 of 19_78) rise to certainty with these two seated.
TEST_F(ProductionEndToEndTest, TwoVillagersSeatedInTheCoopBuildingEarnItsRewardWhichIsTakenOnce) {
    GameSession& game = play();
    Me& me = game.game().localPlayer();
    const auto building = viewOf(game, COOP_PRESET);
    ASSERT_TRUE(building) << "the co-op building stands on the farm";

    CoopWindow* setupShown = openFromTheMap<CoopWindow>(game, *building);
    ASSERT_TRUE(setupShown) << "the CoopWindow opens";
    CoopWindow& setup = *setupShown;
    ASSERT_TRUE(setup.startBtn());
    ASSERT_GE(setup.npcBtnHolder()->numChildren(), 2);
    const std::vector<std::string> helpers{"8_1", "8_5"};
    for (std::size_t seat = 0; seat < helpers.size(); ++seat) {
        SCOPED_TRACE(helpers[seat]);
        game.tap(*setup.npcBtnHolder()->getChildAt(int(seat)));
        NpcSelectWindow* pickerShown = started<NpcSelectWindow>(game);
    ASSERT_TRUE(pickerShown) << "the NpcSelectWindow opens";
    NpcSelectWindow& picker = *pickerShown;
        NpcCard* card = villagerCard(picker, helpers[seat]);
        ASSERT_TRUE(card);
        game.tap(*card);
        ASSERT_TRUE(game.runUntil([&] { return !game.top<NpcSelectWindow>(); }, 5)) << "the choice closes the picker";
        EXPECT_TRUE(game.isStarted<CoopWindow>());
    }
    game.tap(*setup.startBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<CoopWindow>(); }, 5)) << "the start closes the set-up";
    const auto running = coopOf(me);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->npcSelection().size(), 2u);

    passSeconds(game, COOP_SECONDS + 1);
    ASSERT_TRUE(running->isComplete());
    nlohmann::json rewarded = me.toJSON()["itemLog"];
    for (const auto& [key, qty] : std::map<std::string, std::int64_t>{
             {Param::COIN_KEY, 500}, {Param::DIA_KEY, 5}, {"17_20", 2}, {"19_78", 2}})
        rewarded[key] = rewarded.value(key, std::int64_t{0}) + qty;
    draws.hold(0.99);  // every certain chance passes, and nothing else would
    tapOnTheMap(game, *building);
    draws.release();
    CoopRewardWindow* rewardShown = started<CoopRewardWindow>(game);
    ASSERT_TRUE(rewardShown) << "the CoopRewardWindow opens";
    CoopRewardWindow& reward = *rewardShown;
    EXPECT_EQ(reward.helperCards().size(), 2u);
    ASSERT_TRUE(game.runUntil([&] { return reward.okBtn()->visible(); }, 10));
    EXPECT_EQ(me.toJSON()["itemLog"], rewarded) << "the reward is paid, once";
    game.tap(*reward.okBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<CoopRewardWindow>(); }, 5)) << "\"확인\" closes the reward";
    game.runFor(2);
    EXPECT_EQ(me.toJSON()["itemLog"], rewarded) << "its flight pays nothing more";
    const nlohmann::json items = me.toJSON()["itemLog"];

    GameSession& next = restart();
    Me& restored = next.game().localPlayer();
    const auto kept = coopOf(restored);
    EXPECT_TRUE(!kept || !kept->isComplete()) << "the reward is not offered again";
    EXPECT_EQ(restored.toJSON()["itemLog"], items);
}

// A field bought on the build shop's card and placed stands on the next start where it was put.
TEST_F(ProductionEndToEndTest, AFieldBoughtInTheBuildShopStandsWhereItWasPlacedAfterTheRestart) {
    GameSession& game = play();
    Me& me = game.game().localPlayer();
    std::set<std::string> fields;
    for (const auto& mapLog : me.mapLogger().allAs<MapLog>())
        if (mapLog->blockKey() == FIELD_BLOCK) fields.insert(mapLog->key());

    game.tap(*game.game().gnbContainer()->buildBtn());
    ASSERT_TRUE(game.runUntil([&] {
        BlockSaleWindow* shop = game.top<BlockSaleWindow>();
        return shop && shop->phase() == Window::Phase::Started && !shop->gridContainer()->symbols().empty();
    }, 5));
    BlockSaleWindow& shop = *game.top<BlockSaleWindow>();
    auto* card = dynamic_cast<BlockSaleSymbol*>(shop.gridContainer()->getSymbolByKey(std::to_string(FIELD_SALE)));
    ASSERT_TRUE(card);
    game.tap(*card->buildBtn());
    ASSERT_TRUE(game.runUntil([&] { return game.game().mapView()->movingPanel() != nullptr; }, 3));
    game.runFor(1.5);
    const auto offered = game.game().mapView()->movingBlockView();
    ASSERT_TRUE(offered);
    const GridPoint cell = MapFinger(game).dragMovedViewToAFreeCell(*offered);
    EXPECT_EQ(std::make_pair(offered->gridX(), offered->gridY()), std::make_pair(cell.x, cell.y))
        << "the field stands where the finger put it";
    game.tap(*game.game().mapView()->movingPanel()->okBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<BlockSaleWindow>(); }, 3)) << "the purchase closes the shop";
    std::shared_ptr<MapLog> bought;
    for (const auto& mapLog : me.mapLogger().allAs<MapLog>())
        if (mapLog->blockKey() == FIELD_BLOCK && !fields.count(mapLog->key())) bought = mapLog;
    ASSERT_TRUE(bought) << "the new field is recorded";
    EXPECT_EQ(std::make_pair(bought->gridX(), bought->gridY()), std::make_pair(cell.x, cell.y));

    GameSession& next = restart();
    const auto kept = next.game().localPlayer().mapLogger().findAs<MapLog>(bought->key());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->blockKey(), FIELD_BLOCK);
    const auto view = viewOf(next, bought->key());
    ASSERT_TRUE(view) << "the field stands on the farm";
    EXPECT_EQ(std::make_pair(view->gridX(), view->gridY()), std::make_pair(cell.x, cell.y));
}

}  // namespace
}  // namespace orvo::test
