#include "GameSession.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "data/DataQty.h"
#include "data/block/House.h"
#include "data/block/ShopGuest.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "map/MapView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Touch.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/ViewOnScreen.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/ShopGuestOrderPanel.h"
#include "ui/shop/ShopGuestFigure.h"
#include "ui/shop/ShopGuestLogSymbol.h"
#include "ui/shop/ShopGuestPanel.h"
#include "ui/shop/ShopGuestParts.h"
#include "ui/shop/ShopGuestServing.h"
#include "ui/shop/ShopWindow.h"
#include "ui/shop/ShopWindowEvent.h"
#include "ui/symbol/IconTextSymbol.h"

namespace orvo::test {
namespace {

using Lines = std::vector<std::pair<std::string, int>>;

// The level-1 farm of free play, its shop open, whose silo holds 3 cow feed ("19_1"), 2 sheep feed ("19_3"), 2 wheat
// ("70_2", of which 1 more grows on the field "m_4") and 2 corn ("70_3", growing nowhere). Its two
// guests, "34_1" (away 600 s once it leaves) and "34_2" (900 s), walk into the line in free play; the
// orders are not part of a saved game, so each test gives the guests the orders it needs.
class ShopGuestTest : public GameServerTest {
protected:
    static constexpr const char* FARM = "game/shop-guest-farm.json";
    static constexpr const char* COIN = "18_2";
    static constexpr const char* XP = "18_1";

    // A run before is ended first, so that its last save does not overwrite the farm stored anew.
    GameSession& startWithTwoGuestsInLine() {
        session.reset();
        GameSession& game = startInFreePlay(FARM);
        EXPECT_TRUE(game.runUntil([&] {
            const auto inLine = line().guestsInLine();
            return inLine.size() == 2 && inLine[0]->touchable() && inLine[1]->touchable();
        }, 60)) << "the two guests did not reach the line";
        return game;
    }

    MapView& map() { return *session->game().mapView(); }
    ShopGuestManager& line() { return map().shopGuestManager(); }
    Me& me() { return *SuperManager::me(); }
    std::int64_t now() { return SuperManager::ticker().currentTime(); }
    std::shared_ptr<ShopGuestLog> record(const std::string& key) { return me().shopGuestLogger().findAs<ShopGuestLog>(key); }
    std::shared_ptr<ShopGuestView> viewOf(const std::string& key) { return line().findShopGuestViewByLog(record(key).get()); }
    static std::int64_t delayOf(const std::string& key) {
        return DataManager::current().getDataByKeyAs<ShopGuest>(key)->delay();
    }

    // The guest's order and reward from now on, its balloon shown anew.
    void giveOrder(const std::string& key, const Lines& costs, const Lines& gains) {
        const auto guest = record(key);
        guest->costs().clear();
        guest->gains().clear();
        for (const auto& [good, qty] : costs) guest->costs().push_back(DataQty::make(good, qty));
        for (const auto& [good, qty] : gains) guest->gains().push_back(DataQty::make(good, qty));
        line().showOrders();
    }

    // ---- A player's finger, a frame after each phase ----
    void touch(platform::TouchPhase phase, const platform::Point& at) {
        session->app().display().touchProcessor().injectTouch(0, phase, at.x, at.y);
        session->step();
    }
    void tapAt(const platform::Point& at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }
    static platform::Point middleOf(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    void press(platform::Button& button) {
        tapAt(button.localToGlobal({button.buttonWidth() / 2, button.buttonHeight() / 2}));
    }
    void lookAt(const platform::DisplayObject& view) {
        session->game().mapViewContainer()->zoomInTo(view.x(), view.y(), 0.5, 0.5, 1.25, 0.5);
        session->runFor(1);
    }

    // The guest tapped on its balloon, as a finger selects it; its bar once it has slid in.
    std::shared_ptr<ShopGuestPanel> openBar(const std::string& key) {
        const auto guest = viewOf(key);
        EXPECT_TRUE(guest && guest->orderPanel()) << key << " stands in the line with its balloon";
        if (!guest || !guest->orderPanel()) return nullptr;
        lookAt(*guest);
        tapAt(middleOf(*guest->orderPanel()->back()));
        session->runFor(0.5);
        auto bar = std::dynamic_pointer_cast<ShopGuestPanel>(hud().detailPanel());
        EXPECT_TRUE(bar && bar->shopGuestView() == guest) << "the tap opened the guest's bar";
        return bar;
    }
    GNBContainer& hud() { return *session->game().gnbContainer(); }

    // The shop tapped on the map; the window once its cards are built.
    ShopWindow* openShop() {
        const auto shop = map().finder().getChildByBlockKey(House::SHOP);
        EXPECT_TRUE(shop) << "the farm has its shop";
        if (!shop) return nullptr;
        lookAt(*shop);
        platform::DisplayWindow& display = session->app().display();
        const platform::Point at = ViewOnScreen::visibleMiddle(display.stage(), *shop, display.renderer());
        tapAt(at);
        EXPECT_TRUE(session->runUntil([&] { return session->isStarted<ShopWindow>(); }, 5)) << "the shop window";
        session->runFor(0.2);
        return session->top<ShopWindow>();
    }

    static std::vector<std::string> textsOf(const GridContainer& grid) {
        std::vector<std::string> texts;
        for (const auto& symbol : grid.symbols())
            if (const auto cell = std::dynamic_pointer_cast<IconTextSymbol>(symbol)) texts.push_back(cell->text());
        return texts;
    }

    // What serving or sending away may change.
    struct Counts {
        std::int64_t served, shopOrders, feed, sheepFeed, wheat, corn, coin, xp, startTime, duration;
        bool operator==(const Counts&) const = default;
    };
    Counts countsOf(const std::string& key) {
        const auto guest = record(key);
        return {guest->qty(),       me().goalLog().totalShopOrder, me().findQty("19_1"), me().findQty("19_3"),
                me().findQty("70_2"), me().findQty("70_3"),         me().findQty(COIN),   me().findQty(XP),
                guest->startTime(), guest->duration()};
    }
};

struct ServingCase {
    const char* name;
    Lines order;
    Lines reward;
    // The order cells' texts, and whether the first is shown short.
    std::vector<std::string> shown;
    bool shownShort;
    bool served;
    bool fieldCropAlert;
    // The player's administrator switch, which passes both tests.
    bool admin = false;
};

// "확인" on the guest's bar: served only with the whole order in the silo, never using up a crop of
// the fields (counting what grows on them); a short order does nothing and says nothing. An
// administrator passes both tests, the silo going below zero. A served guest is counted, pays,
// leaves for its delay keeping its duration, and the bar goes.
TEST_F(ShopGuestTest, ConfirmOnTheBarServesOnlyAWholeOrderThatLeavesAFieldCropGrowing) {
    const ServingCase cases[] = {
        {"exactly what the silo holds", {{"19_1", -3}}, {{COIN, 40}, {XP, 5}}, {"3/3"}, false, true, false},
        {"one short", {{"19_3", -3}}, {{COIN, 40}}, {"2/3"}, true, false, false},
        {"a field crop that grows nowhere", {{"70_3", -2}}, {{COIN, 10}}, {"2/2"}, false, false, true},
        {"a field crop with one more on a field", {{"70_2", -2}}, {{COIN, 10}}, {"2/2"}, false, true, false},
        {"an empty order", {}, {}, {}, false, true, false},
        {"one short, for an administrator", {{"19_3", -3}}, {{COIN, 40}}, {"2/3"}, true, true, false, true},
        {"a field crop that grows nowhere, for an administrator", {{"70_3", -2}}, {{COIN, 10}}, {"2/2"}, false, true,
         false, true},
    };
    for (const ServingCase& c : cases) {
        SCOPED_TRACE(c.name);
        startWithTwoGuestsInLine();
        me().setIsAdmin(c.admin);
        giveOrder("34_1", c.order, c.reward);
        const auto bar = openBar("34_1");
        ASSERT_TRUE(bar);
        EXPECT_EQ(textsOf(*bar->orderGrid()), c.shown);
        EXPECT_EQ(bar->rewardGrid()->numChildren(), int(c.reward.size()));
        if (!c.shown.empty()) {
            const auto first = std::dynamic_pointer_cast<IconTextSymbol>(bar->orderGrid()->symbols().front());
            EXPECT_EQ(first->fontColor(), c.shownShort ? ShopGuestParts::SHORT_COLOR : ShopGuestPanel::COUNT_COLOR);
        }
        const Counts before = countsOf("34_1");

        const std::int64_t pressedAt = now();
        press(*bar->okBtn());
        session->runFor(0.5);

        const Counts after = countsOf("34_1");
        AlertWindow* alert = session->top<AlertWindow>();
        EXPECT_EQ(alert != nullptr, c.fieldCropAlert);
        if (alert) {
            EXPECT_EQ(alert->text(), ShopGuestServing::FIELD_CROP_ALERT);
        }
        if (!c.served) {
            EXPECT_EQ(after, before) << "a refusal changes nothing";
            EXPECT_EQ(hud().detailPanel(), bar) << "the bar stays";
            EXPECT_TRUE(record("34_1")->entered());
            continue;
        }
        Counts expected = before;
        expected.served += 1;
        expected.shopOrders += 1;
        const std::map<std::string, std::int64_t Counts::*> goods{
            {"19_1", &Counts::feed}, {"19_3", &Counts::sheepFeed}, {"70_2", &Counts::wheat}, {"70_3", &Counts::corn}};
        for (const auto& [good, qty] : c.order) expected.*goods.at(good) += qty;
        for (const auto& [good, qty] : c.reward) (good == COIN ? expected.coin : expected.xp) += qty;
        expected.startTime = after.startTime;
        EXPECT_EQ(after, expected);
        EXPECT_GE(after.startTime, pressedAt + delayOf("34_1"));
        EXPECT_LE(after.startTime, now() + delayOf("34_1"));
        EXPECT_EQ(after.duration, before.duration) << "serving keeps the duration";
        for (const auto& [good, qty] : c.order) EXPECT_EQ(me().saleQty(good), -qty) << good << " counted as sold";
        EXPECT_FALSE(record("34_1")->entered());
        EXPECT_FALSE(hud().detailPanel()) << "the bar removed itself";
        EXPECT_FALSE(bar->stage());
        ASSERT_EQ(line().guestsInLine().size(), 1u);
        EXPECT_EQ(line().guestsInLine().front(), viewOf("34_2")) << "the other moved up";
    }
}

// "스킵" sends each guest away for its own delay, which becomes its duration, taking, paying and
// counting nothing; the times are those of the store the next start reads. A guest comes back on
// the first second after its start time (delay + 1), with a new order.
TEST_F(ShopGuestTest, SkipSendsAGuestAwayForItsDelayAndItReturnsAtDelayPlusOne) {
    GameSession& game = startWithTwoGuestsInLine();
    std::map<std::string, std::int64_t> startTimes;
    for (const std::string key : {"34_1", "34_2"}) {
        SCOPED_TRACE(key);
        giveOrder(key, {{"19_1", -1}}, {{COIN, 20}});
        const auto bar = openBar(key);
        ASSERT_TRUE(bar);
        const Counts before = countsOf(key);
        const std::int64_t pressedAt = now();
        press(*bar->skipBtn());
        session->runFor(0.5);

        const Counts after = countsOf(key);
        startTimes[key] = after.startTime;
        EXPECT_GE(after.startTime, pressedAt + delayOf(key));
        EXPECT_LE(after.startTime, now() + delayOf(key));
        Counts expected = before;
        expected.startTime = after.startTime;
        expected.duration = delayOf(key);
        EXPECT_EQ(after, expected) << "nothing taken, paid or counted";
        EXPECT_FALSE(record(key)->entered());
        EXPECT_FALSE(hud().detailPanel());
        EXPECT_FALSE(session->top<AlertWindow>());
    }
    EXPECT_TRUE(line().guestsInLine().empty());

    game.end();
    session.reset();
    startSession(GameSession::Options{true});
    ASSERT_TRUE(session->runUntil([&] { return session->inFreePlay(); }, 30)) << "the next start";
    for (const std::string key : {"34_1", "34_2"}) {
        EXPECT_EQ(record(key)->startTime(), startTimes[key]) << key << " as the store kept it";
        EXPECT_EQ(record(key)->duration(), delayOf(key)) << key;
    }

    // A second of game time a frame, up to the first guest's start time, then one more.
    const std::int64_t back = startTimes["34_1"];
    while (now() < back) session->step(1000);
    EXPECT_FALSE(record("34_1")->entered()) << "not yet at its start time";
    while (now() < back + 1) session->step(1000);
    session->step();
    EXPECT_TRUE(record("34_1")->entered()) << "back on the second after its start time";
    EXPECT_FALSE(record("34_1")->costs().empty()) << "with a new order";
    EXPECT_FALSE(record("34_2")->entered()) << "the other is still away";
}

// The bar's counts are those of the moment it was built: goods that come in later leave them as
// they were, while the balloon over the guest follows the silo.
TEST_F(ShopGuestTest, TheBarsCountsStayAsTheyWereWhenItWasBuilt) {
    startWithTwoGuestsInLine();
    giveOrder("34_1", {{"19_3", -3}}, {{COIN, 40}});
    const auto bar = openBar("34_1");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(viewOf("34_1")->orderPanel()->showsCheck());
    me().gainItem("19_3", 1, true);
    hud().display().dispatchEventWith(Me::INVENTORY_CHANGE, true);
    session->runFor(0.5);
    EXPECT_TRUE(viewOf("34_1")->orderPanel()->showsCheck()) << "the balloon follows the silo";
    EXPECT_EQ(textsOf(*bar->orderGrid()), std::vector<std::string>{"2/3"});
    const auto first = std::dynamic_pointer_cast<IconTextSymbol>(bar->orderGrid()->symbols().front());
    EXPECT_EQ(first->fontColor(), ShopGuestParts::SHORT_COLOR);
    EXPECT_EQ(bar->figure()->mood(), ShopGuest::DEFAULT);
}

// The shop on the map opens the shop window: one card per guest in the line, first come first. A tap
// on a card the player can serve serves it (the card slides away), a short one does nothing; a
// card's "스킵" sends its guest away at once. With no card left, a touch on the strip closes it.
TEST_F(ShopGuestTest, TheShopWindowServesAndSendsAwayTheLineCardByCard) {
    startWithTwoGuestsInLine();
    giveOrder("34_1", {{"19_1", -2}}, {{COIN, 30}});
    giveOrder("34_2", {{"19_3", -3}}, {{COIN, 50}});
    record("34_2")->startAt(record("34_1")->startTime() - 1, record("34_2")->duration());
    ShopWindow* shop = openShop();
    ASSERT_TRUE(shop);
    std::vector<std::string> cardOrder;
    for (const auto& symbol : shop->gridContainer()->symbols())
        cardOrder.push_back(std::static_pointer_cast<ShopGuestLogSymbol>(symbol)->shopGuestLog()->key());
    EXPECT_EQ(cardOrder, (std::vector<std::string>{"34_2", "34_1"})) << "the earlier start first";
    auto shortCard = std::static_pointer_cast<ShopGuestLogSymbol>(shop->gridContainer()->symbols()[0]);
    auto wholeCard = std::static_pointer_cast<ShopGuestLogSymbol>(shop->gridContainer()->symbols()[1]);
    EXPECT_EQ(textsOf(*shortCard->orderGrid()), std::vector<std::string>{"2/3"});
    ASSERT_TRUE(shortCard->enoughBack() && wholeCard->enoughBack());
    EXPECT_FALSE(shortCard->enoughBack()->visible());
    EXPECT_TRUE(wholeCard->enoughBack()->visible());
    // Drawn so: the balloon of an order the silo holds is green, the other cream.
    session->screenshot("shop-window");
    const platform::BitmapData shot = session->app().display().snapshot();
    const auto balloonAt = [&](const ShopGuestLogSymbol& card) {
        const platform::Point at = card.localToGlobal({40, 200});
        return rgbAt(shot, int(at.x), int(at.y));
    };
    const Rgb cream = balloonAt(*shortCard), green = balloonAt(*wholeCard);
    EXPECT_TRUE(cream.r >= cream.g && cream.g >= cream.b) << cream.r << "," << cream.g << "," << cream.b;
    EXPECT_GT(green.g, green.r + 10) << green.r << "," << green.g << "," << green.b;

    // A finger on the card between its order and its reward.
    const auto onCard = [](const ShopGuestLogSymbol& card) {
        return card.localToGlobal({ShopGuestLogSymbol::WIDTH / 2.0, 210});
    };
    const Counts shortBefore = countsOf("34_2");
    tapAt(onCard(*shortCard));
    session->runFor(0.5);
    EXPECT_EQ(countsOf("34_2"), shortBefore) << "a short card is refused in silence";
    EXPECT_FALSE(session->top<AlertWindow>());
    EXPECT_EQ(shop->gridContainer()->numChildren(), 2);

    const Counts wholeBefore = countsOf("34_1");
    tapAt(onCard(*wholeCard));
    session->step();
    EXPECT_EQ(wholeCard->figure()->mood(), ShopGuest::PLEASED);
    EXPECT_FALSE(wholeCard->touchable());
    EXPECT_FALSE(wholeCard->orderGrid()->visible());
    session->runFor(0.6);
    EXPECT_FALSE(wholeCard->parent()) << "slid away and gone";
    const Counts wholeAfter = countsOf("34_1");
    EXPECT_EQ(wholeAfter.served, wholeBefore.served + 1);
    EXPECT_EQ(wholeAfter.shopOrders, wholeBefore.shopOrders + 1);
    EXPECT_EQ(wholeAfter.feed, wholeBefore.feed - 2);
    EXPECT_EQ(wholeAfter.coin, wholeBefore.coin + 30);
    EXPECT_EQ(wholeAfter.duration, wholeBefore.duration);
    EXPECT_FALSE(record("34_1")->entered());
    EXPECT_EQ(textsOf(*shortCard->orderGrid()), std::vector<std::string>{"2/3"}) << "refreshed after the sale";

    press(*shortCard->skipBtn());
    session->step();
    EXPECT_FALSE(shortCard->parent()) << "a card's own button removes it at once";
    EXPECT_EQ(record("34_2")->duration(), delayOf("34_2"));
    EXPECT_EQ(record("34_2")->qty(), shortBefore.served);
    EXPECT_FALSE(record("34_2")->entered());
    EXPECT_EQ(shop->gridContainer()->numChildren(), 0);
    EXPECT_TRUE(session->isStarted<ShopWindow>());

    const GridScroller& strip = *shop->scroller();
    const platform::Point onStrip = strip.localToGlobal({strip.pw() / 2.0, strip.ph() / 2.0});
    touch(platform::TouchPhase::Began, onStrip);
    touch(platform::TouchPhase::Ended, onStrip);
    EXPECT_TRUE(session->runUntil([&] { return !session->top<ShopWindow>(); }, 3)) << "the empty strip closes it";
}

// Opened before anyone stands in the line, the window shows no card and its strip shrinks to
// nothing; each guest that then reaches its place gets its card within a game second, and the close
// button closes the window.
TEST_F(ShopGuestTest, GuestsReachingTheLineWhileTheShopIsOpenGetTheirCardsWithinASecond) {
    session.reset();
    startInFreePlay(FARM);
    ShopWindow* shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(line().guestsInLine().empty()) << "the guests are still walking in";
    EXPECT_EQ(shop->gridContainer()->numChildren(), 0);
    EXPECT_EQ(shop->scroller()->pw(), 0) << "the strip shrinks to nothing";

    for (std::size_t atLeast = 1; atLeast <= 2; ++atLeast) {
        SCOPED_TRACE(atLeast);
        ASSERT_TRUE(session->runUntil([&] { return line().guestsInLine().size() >= atLeast; }, 60));
        const int inLine = int(line().guestsInLine().size());
        const std::int64_t reached = now();
        ASSERT_TRUE(session->runUntil([&] { return shop->gridContainer()->numChildren() >= inLine; }, 1.05));
        EXPECT_LE(now(), reached + 1);
    }
    // Every card was built anew, with the counts of the order its guest brought.
    for (const auto& symbol : shop->gridContainer()->symbols()) {
        const auto card = std::static_pointer_cast<ShopGuestLogSymbol>(symbol);
        std::vector<std::string> expected;
        for (const auto& cost : card->shopGuestLog()->costs())
            expected.push_back(std::to_string(me().findQty(cost->key())) + "/" + std::to_string(-cost->qty()));
        EXPECT_EQ(textsOf(*card->orderGrid()), expected) << card->shopGuestLog()->key();
    }

    press(*shop->closeBtn());
    EXPECT_TRUE(session->runUntil([&] { return !session->top<ShopWindow>(); }, 3)) << "closed by its button";
}

// The window's "skip" from one of its cards sends that guest away as a card's own button does, the
// card sliding off angry; a "skip" from anything else is no business of the window's.
TEST_F(ShopGuestTest, ASkipEventFromACardSendsItsGuestAwayAndOneFromElsewhereIsIgnored) {
    startWithTwoGuestsInLine();
    ShopWindow* shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->gridContainer()->numChildren(), 2);
    const auto card = std::static_pointer_cast<ShopGuestLogSymbol>(shop->gridContainer()->symbols().front());
    const std::string key = card->shopGuestLog()->key();

    ShopWindowEvent stray(ShopWindowEvent::SKIP, true);
    shop->dispatchEvent(stray);
    session->runFor(0.5);
    EXPECT_EQ(shop->gridContainer()->numChildren(), 2);
    EXPECT_TRUE(record("34_1")->entered() && record("34_2")->entered());

    const Counts before = countsOf(key);
    ShopWindowEvent skip(ShopWindowEvent::SKIP, true);
    card->dispatchEvent(skip);
    session->step();
    EXPECT_EQ(card->figure()->mood(), ShopGuest::ANGRY);
    EXPECT_FALSE(card->touchable());
    EXPECT_FALSE(card->orderGrid()->visible());
    EXPECT_FALSE(card->skipBtn()->visible());
    EXPECT_FALSE(record(key)->entered());
    const Counts after = countsOf(key);
    Counts expected = before;
    expected.startTime = after.startTime;
    expected.duration = delayOf(key);
    EXPECT_EQ(after, expected);
    session->runFor(0.6);
    EXPECT_FALSE(card->parent()) << "slid away and gone";
    EXPECT_EQ(shop->gridContainer()->numChildren(), 1);
}

// A second tap on the guest whose bar is open puts a fresh bar in the slot.
TEST_F(ShopGuestTest, ASecondTapOnTheSameGuestOpensAFreshBar) {
    startWithTwoGuestsInLine();
    const auto first = openBar("34_1");
    const auto second = openBar("34_1");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->stage());
    EXPECT_EQ(hud().detailPanel(), second);
}

// A card's own "확인" serves its guest once: the press reaches neither the card under the button
// nor the strip, even when the silo holds the order twice over.
TEST_F(ShopGuestTest, ACardsConfirmButtonServesItsGuestOnce) {
    startWithTwoGuestsInLine();
    giveOrder("34_1", {{"19_1", -1}}, {{COIN, 30}});
    ShopWindow* shop = openShop();
    ASSERT_TRUE(shop);
    std::shared_ptr<ShopGuestLogSymbol> card;
    for (const auto& symbol : shop->gridContainer()->symbols())
        if (auto cell = std::static_pointer_cast<ShopGuestLogSymbol>(symbol); cell->shopGuestLog()->key() == "34_1")
            card = cell;
    ASSERT_TRUE(card);
    const Counts before = countsOf("34_1");
    press(*card->okBtn());
    session->runFor(0.5);
    const Counts after = countsOf("34_1");
    EXPECT_EQ(after.served, before.served + 1);
    EXPECT_EQ(after.shopOrders, before.shopOrders + 1);
    EXPECT_EQ(after.feed, before.feed - 1);
    EXPECT_EQ(after.coin, before.coin + 30);
    EXPECT_FALSE(card->parent()) << "removed at once";
    EXPECT_EQ(shop->gridContainer()->numChildren(), 1);
}

}  // namespace
}  // namespace orvo::test
