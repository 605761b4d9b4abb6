// Construction and ginseng speed-ups: prices by the time left, the skip and its events, refusals and
// their alerts, the administrator switch outside and inside a developer run, the panels following
// the clock, and a local store reopened after a speed-up holding the price and the record together.
#include "MapObjectPanelTest.h"
#include "data/item/Coupon.h"
#include "data/item/Param.h"
#include "eventType/MapViewEventType.h"
#include "helper/TimeStringHelper.h"
#include "log/object/GinsengLog.h"
#include "map/blockView/GinsengFieldView.h"
#include "platform/display/Button.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/TimeGage.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/SkipBuildPanel.h"
#include "ui/panel/SkipPanel.h"

namespace orvo::test {
namespace {

// Checks that a running construction or ginseng growth can be finished at once for a price. A test
// sets a timer with chosen seconds left, opens its skip panel, presses the button and then reads
// the item count, the record and the panels. A construction's skip panel is reached through the
// busy button of its progress panel and hides that panel meanwhile, while the ginseng panel opens
// straight from selecting the field. Constructions are paid in coupons and ginseng in diamonds.
// The ginseng helper also stores the view and the record in the fixture, so it has to run before a
// test reads them.
class SpeedUps : public MapObjectPanelTest {
protected:
    // The construction's skip panel, opened with the progress panel's busy button.
    std::shared_ptr<SkipBuildPanel> openSkip(const std::shared_ptr<BlockView>& site) {
        const auto progress = panelOf<BuildProgressPanel>();
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and the next line returns null for the caller to assert on.
        EXPECT_NE(progress, nullptr);
        if (!progress) return nullptr;
        press(*progress->ingBtn(), *site);
        return panelOf<SkipBuildPanel>();
    }

    // Adds the difference to the present count, so the result is qty whatever was held: going from
    // 5 to 1 adds -4, and going from -1 to 1 adds 2.
    void setCoupons(std::int64_t qty) { me.itemLogger().addDataQty(Coupon::WATCH_KEY, qty - me.findQty(Coupon::WATCH_KEY)); }
    void setDiamonds(std::int64_t qty) { me.itemLogger().addDataQty(Param::DIA_KEY, qty - me.findQty(Param::DIA_KEY)); }

    // The growing ginseng field "m_25" with the seconds left, its skip panel opened by a tap.
    std::shared_ptr<SkipPanel> openGinsengSkip(int leftSeconds) {
        ginseng = std::dynamic_pointer_cast<GinsengFieldView>(viewOf("m_25"));
        ginsengLog = ginseng->ginsengLog();
        // Started 100 s ago with a length of 100 + leftSeconds: for 30 s left the length is 130,
        // which ends 30 s from now.
        ginsengLog->start(now() - 100, 100 + leftSeconds);
        map->mapViewHelper().selectView(ginseng);
        return panelOf<SkipPanel>();
    }

    // Null until openGinsengSkip has run, and replaced by its next call.
    std::shared_ptr<GinsengFieldView> ginseng;
    // The very record the field view holds, so what a press changes can be read here.
    std::shared_ptr<GinsengLog> ginsengLog;
};

TEST_F(SpeedUps, ACouponForEveryStartedMinuteWithTenSecondsOfItLeft) {
    struct Case {
        std::int64_t left, price;
    };
    // The pairs fit (left + 50) / 60 in whole numbers: 9 gives 59 / 60 = 0, 10 gives 60 / 60 = 1,
    // 69 gives 119 / 60 = 1 and 70 gives 120 / 60 = 2.
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{69, 1}, Case{70, 2}, Case{129, 2}, Case{130, 3}}) {
        EXPECT_EQ(SkipBuildPanel::priceFor(c.left), c.price) << c.left << " s left";
    }
}

TEST_F(SpeedUps, APaidSkipCompletesTheConstructionTellsTheMapTwiceAndShowsTheOpenButton) {
    struct Case {
        int left;
        std::int64_t coupons, price;
    };
    // Under ten seconds it is free: granted without a coupon.
    for (const Case c : {Case{9, 0, 0}, Case{69, 5, 1}, Case{70, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << c.left << " s left");
        setCoupons(c.coupons);
        const auto site = startConstruction(c.left);
        const auto skip = openSkip(site);
        ASSERT_NE(skip, nullptr);
        // Taken before the press, because the skip panel is off the map afterwards.
        const auto progress = skip->progressPanel();
        EXPECT_FALSE(progress->visible()) << "the progress panel hides behind the skip panel";
        EXPECT_EQ(skip->skipBtn()->text(), std::to_string(c.price));
        EXPECT_EQ(skip->gage()->labelTF()->text(), TimeStringHelper::getMinSecondStr(c.left));

        std::vector<std::pair<platform::EventDispatcher*, bool>> built;
        // Listening on the map catches the panel's own event too, as it bubbles up; the target and
        // the presence of data tell the two apart.
        map->addEventListener(MapViewEventType::BLOCKVIEW_BUILT, [&](platform::Event& event) {
            built.emplace_back(event.target(), event.dataAs<std::shared_ptr<BlockView>>() != nullptr);
        });
        press(*skip->skipBtn(), *site);

        // With five coupons, 69 s leave 5 - 1 = 4 and 70 s leave 5 - 2 = 3.
        EXPECT_EQ(me.findQty(Coupon::WATCH_KEY), c.coupons - c.price);
        EXPECT_TRUE(buildLog->isComplete());
        EXPECT_EQ(skip->parent(), nullptr) << "the skip panel hides";
        EXPECT_TRUE(progress->visible());
        EXPECT_TRUE(progress->openBtn()->visible()) << "the player still opens the building";
        ASSERT_EQ(built.size(), 2u);
        EXPECT_EQ(built[0], std::make_pair(static_cast<platform::EventDispatcher*>(map.get()), true))
            << "first the map, with the site";
        EXPECT_EQ(built[1], std::make_pair(static_cast<platform::EventDispatcher*>(skip.get()), false))
            << "then the skip panel's own, without data";
        // The listener holds a reference to this row's list, so it has to go before the list does.
        map->removeEventListeners(MapViewEventType::BLOCKVIEW_BUILT);
        me.buildLogger().remove(buildLog);
    }
}

// The switch that lets every cost pass is a developer's tool: elsewhere the count decides.
TEST_F(SpeedUps, TooFewCouponsAlertAndChangeNothingUnlessTheAdministratorRunsADeveloperBuild) {
    struct Case {
        bool developer, admin, granted;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "developer " << c.developer << ", admin " << c.admin);
        frame.developer = c.developer;
        me.setIsAdmin(c.admin);
        // One coupon against the price of two for 70 s, so the count falls short by one.
        setCoupons(1);
        const auto site = startConstruction(70);
        const auto skip = openSkip(site);
        ASSERT_NE(skip, nullptr);
        press(*skip->skipBtn(), *site);
        EXPECT_EQ(buildLog->isComplete(), c.granted);
        // A granted cost is still taken in full, which brings the count below zero: 1 - 2 = -1.
        EXPECT_EQ(me.findQty(Coupon::WATCH_KEY), c.granted ? -1 : 1);
        EXPECT_EQ(alertText(), c.granted ? "" : SkipBuildPanel::LACK_ALERT);
        EXPECT_EQ(skip->parent() != nullptr, !c.granted) << "a refusal leaves the panel open";
        // The alert of a refusal is still open and would be read again as the next row's alert.
        WindowManager::current().removeAllWindows();
        me.buildLogger().remove(buildLog);
    }
    me.setIsAdmin(false);
}

TEST_F(SpeedUps, TheSkipPanelFollowsTheClockAndGoesWhenTheConstructionEndsByItself) {
    const auto site = startConstruction(70);
    const auto skip = openSkip(site);
    ASSERT_NE(skip, nullptr);
    passGameSeconds(1);
    // The panel redraws on the ticker's tick, so the clock is moved first and the tick follows.
    SuperManager::ticker().tick();
    EXPECT_EQ(skip->skipBtn()->text(), "1") << "69 s left";
    EXPECT_EQ(skip->gage()->labelTF()->text(), "01:09");
    EXPECT_EQ(skip->gage()->showingValue(), 1);

    // 1 + 69 makes the full 70 s, so the construction ends exactly now, without a press.
    passGameSeconds(69);
    SuperManager::ticker().tick();
    EXPECT_EQ(skip->parent(), nullptr);
    EXPECT_TRUE(panelOf<BuildProgressPanel>()->visible());
}

TEST_F(SpeedUps, AGinsengSkipCostsADiamondPerStartedMinutePlusOne) {
    struct Case {
        int left;
        std::int64_t price;
    };
    // The price is left / 60 + 1 in whole numbers, so 59 gives 1 and 60 gives 2; there are no ten
    // seconds of grace as with a construction.
    for (const Case c : {Case{59, 1}, Case{60, 2}, Case{119, 2}}) {
        SCOPED_TRACE(testing::Message() << c.left << " s left");
        setDiamonds(5);
        const auto skip = openGinsengSkip(c.left);
        ASSERT_NE(skip, nullptr);
        EXPECT_EQ(skip->timeLog(), ginsengLog);
        press(*skip->skipBtn(), *ginseng);
        EXPECT_EQ(me.findQty(Param::DIA_KEY), 5 - c.price);
        EXPECT_TRUE(ginsengLog->isComplete());
        EXPECT_EQ(skip->parent(), nullptr);
        // Read straight after the press without a tick, so the press itself has to refresh the
        // view.
        EXPECT_EQ(ginseng->movementID(), "4") << "the field shows itself ripe at once";
    }
}

TEST_F(SpeedUps, ARefusedGinsengSkipSaysSoAndAGrowthThatEndsClosesThePanel) {
    setDiamonds(0);
    const auto skip = openGinsengSkip(30);
    ASSERT_NE(skip, nullptr);
    // Thirty seconds cost 30 / 60 + 1 = 1 diamond, one more than the player has.
    press(*skip->skipBtn(), *ginseng);
    EXPECT_EQ(alertText(), SkipPanel::LACK_ALERT);
    EXPECT_FALSE(ginsengLog->isComplete());
    EXPECT_EQ(me.findQty(Param::DIA_KEY), 0);
    EXPECT_EQ(skip->parent(), &map->panelContainer());
    WindowManager::current().removeAllWindows();

    // Moves the clock exactly to the end, so zero seconds left already counts as ripe.
    passGameSeconds(30);
    SuperManager::ticker().tick();
    EXPECT_EQ(skip->parent(), nullptr) << "ripe, the panel goes by itself";
}

// Whatever moment the store is flushed at after a speed-up, it holds the price and the finished
// timer together.
TEST_F(SpeedUps, AStoreReopenedAfterASpeedUpHoldsThePriceAndTheFinishedTimerTogether) {
    struct Case {
        const char* name;
        const char* section;
        const char* priceKey;
    };
    for (const Case c : {Case{"construction", "buildLog", Coupon::WATCH_KEY}, Case{"ginseng", "ginsengLog", Param::DIA_KEY}}) {
        SCOPED_TRACE(c.name);
        // Called anew in each row, since the store is destroyed at the row's end; it comes before
        // the changes so that they reach the store.
        journalIntoStore();
        setDiamonds(5);
        std::string recordKey;
        if (std::string(c.section) == "buildLog") {
            const auto site = startConstruction(70);
            recordKey = buildLog->key();
            press(*openSkip(site)->skipBtn(), *site);
        } else {
            const auto skip = openGinsengSkip(59);
            recordKey = "m_25";
            press(*skip->skipBtn(), *ginseng);
        }
        // Five coupons in the farm, five diamonds given.
        const std::int64_t price = 5 - me.findQty(c.priceKey);
        store->saveBeforeExit(frame.clock);
        const auto expectedQty = me.findQty(c.priceKey);
        // The player is detached before the store is destroyed, so that it is not left with a
        // pointer to it.
        me.setSaveLocalStore(false);
        me.setLocalStore(nullptr);
        store.reset();

        // A second manager reads the same directory, so the values come from what was written and
        // not from memory.
        LocalStoreManager reopened("orvo", storeDir);
        reopened.setMyID("p1");
        ASSERT_NE(reopened.myLog(), nullptr);
        const nlohmann::json& saved = *reopened.myLog();
        // Guards the next check, which would also hold if nothing had been paid.
        EXPECT_GT(price, 0);
        EXPECT_EQ(saved.at("itemLog").at(c.priceKey), expectedQty) << "the price";
        // Completing a timer leaves its saved "d" at zero, which tells it from one still running.
        EXPECT_EQ(saved.at(c.section).at(recordKey).at("d"), 0) << "and the finished timer";
    }
}

}  // namespace
}  // namespace orvo::test
