// Field and fruit-tree harvest: the sickle over ripe and growing fields, the silo's last place and
// its alert per object, lucky gains by level (raising the silo count), fertiliser rolls and its
// level, tree entries and fertilised trees, and the growth pop-over's speed-up with its journal.
#include "DragPanelTest.h"
#include "data/DataQty.h"
#include "data/block/FruitField.h"
#include "data/meta/LuckyGain.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/gage/BarGageBody.h"
#include "ui/panel/CouponSkipPrice.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/panel/HarvestGains.h"
#include "ui/panel/SiloSpaceAlert.h"

namespace orvo::test {
namespace {

// Fixture for the field and tree pop-overs. Each opener uses one key for both the view and open().
// By default the sickle opens on the ripe field m_6, the growth pop-over on m_7, which is still
// growing, and the tree pop-over on m_10.
class Harvest : public DragPanelTest {
protected:
    std::shared_ptr<FieldGatherPanel> openSickle(const std::string& key = "m_6") {
        return open(std::make_shared<FieldGatherPanel>(10, 10, viewAs<FieldView>(key)), key);
    }
    std::shared_ptr<FruitTreeGatherPanel> openTreeSickle(const std::string& key = "m_10") {
        return open(std::make_shared<FruitTreeGatherPanel>(10, 10, viewAs<FruitTreeView>(key)), key);
    }
    std::shared_ptr<FieldProgressPanel> openGrowth(const std::string& key = "m_7") {
        return open(std::make_shared<FieldProgressPanel>(0, 0, viewAs<FieldView>(key)), key);
    }
    // Returns a reference to what the tree's view hands out. The view is looked up on each call,
    // so the tests ask again after showFarm() and do not keep the result.
    const std::shared_ptr<FruitTreeLog>& treeLog(const std::string& key) {
        return viewAs<FruitTreeView>(key)->fruitTreeLog();
    }
    // Drags the tool over its own object (arming) and then through the objects, one move each.
    void strokeOver(const NewDragSymbol& tool, const std::string& own, const std::vector<std::string>& keys) {
        grab(tool);
        // This move only arms the stroke and harvests nothing. A test that wants the own object
        // harvested has to name it again in the keys, as in own "m_6" with keys {"m_6", "m_7"}.
        dragTo(boxFinger(own));
        // An empty key stands for a move over empty ground, which lets a test leave an object and
        // enter it again.
        for (const auto& key : keys) dragTo(key.empty() ? nowhere() : boxFinger(key));
        lift();
    }
};

TEST_F(Harvest, TheSickleHarvestsTheRipeFieldsItCrossesAndPassesTheGrowingOne) {
    journalIntoStore(dragFarm());
    const std::int64_t xp = me.xp();
    const auto panel = openSickle();
    strokeOver(*panel->getSymbolByIdx(0), "m_6", {"m_6", "m_7", "m_8"});
    EXPECT_FALSE(onScene(*panel));
    EXPECT_FALSE(fieldLog("m_6")->hasSowed());
    EXPECT_FALSE(fieldLog("m_8")->hasSowed());
    EXPECT_TRUE(fieldLog("m_7")->hasSowed()) << "still growing";
    // Two in the silo at the start, then two from m_6 and two from m_8. The gathered count below
    // is 4 because it leaves out the starting stock.
    EXPECT_EQ(owned("70_1"), 2 + 2 + 2);
    EXPECT_EQ(me.xp(), xp + 2);
    EXPECT_EQ(me.gatherQty("70_1"), 4);
    // Two icons for each of the two harvested fields.
    EXPECT_EQ(popOuts(), 4) << "the crop and the experience of each field";
    // Read from the store's log, so this proves that the emptied field was journalled, together
    // with the crop count below it.
    EXPECT_EQ(store->myLog()->at("fieldLog").at("m_6").at("ff"), "");
    EXPECT_EQ(store->myLog()->at("itemLog").at("70_1"), 6);
    EXPECT_TRUE(notifications->allPending().empty()) << "a harvest sets no reminder";
}

TEST_F(Harvest, OneFreeSiloPlaceHarvestsAWholeFieldAndTheNextIsRefusedOncePerFieldEntered) {
    leaveSiloPlaces(1);
    const auto panel = openSickle();
    // m_6 yields 2 into a single free place, so the silo ends one above its maximum. m_8 is then
    // refused, and holding on it, leaving and coming back adds no second text: for the alert,
    // empty ground does not end the visit to a field, unlike for picking fruit from a tree.
    strokeOver(*panel->getSymbolByIdx(0), "m_6", {"m_6", "m_8", "m_8", "", "m_8"});
    EXPECT_FALSE(fieldLog("m_6")->hasSowed());
    EXPECT_EQ(me.siloQty(), me.maxSiloQty() + 1) << "the harvest may pass the capacity";
    EXPECT_TRUE(fieldLog("m_8")->hasGatherFruit());
    EXPECT_EQ(floatingTexts(), std::vector<std::string>(1, SiloSpaceAlert::TEXT))
        << "held on one field, the alert shows once, also after leaving every field";

    showFarm(dragFarm());
    leaveSiloPlaces(0);
    const auto again = openSickle();
    // The text of the first half may still be counted, so the second half measures the difference.
    const std::size_t before = floatingTexts().size();
    // After the arming move, the first m_6 brings one alert and the second none, as the finger has
    // not changed fields. m_8 brings the second and the return to m_6 the third, so it is the
    // change from one field to another that allows a new alert.
    strokeOver(*again->getSymbolByIdx(0), "m_6", {"m_6", "m_6", "m_8", "m_6"});
    EXPECT_EQ(floatingTexts().size() - before, 3u) << "fields A, B, A: three alerts";
}

TEST_F(Harvest, LuckyGainsComeByLevelAndChanceAndTakeSiloPlacesWithoutCountingAsGathered) {
    // The first row gives 2 of 19_14 from level 5 with a chance of one half; the second would give
    // 100 of 18_2 with certainty, but only from level 13, which none of the cases reaches.
    const LuckyGainList rows{
        LuckyGain::create({{"id", "1"}, {"cID", "19"}, {"mID", "14"}, {"qty", "2"}, {"lv", "5"}, {"prob", "0.5"}}),
        LuckyGain::create({{"id", "2"}, {"cID", "18"}, {"mID", "2"}, {"qty", "100"}, {"lv", "13"}, {"prob", "1"}}),
    };
    struct Case {
        int lv;
        double draw;
        std::int64_t lucky;
    };
    // A draw passes if it is below the chance: 0.4 gives 2, while 0.5 itself gives nothing. Level
    // 4 fails although its draw of 0.1 would pass, and level 5 already qualifies.
    const Case cases[] = {{12, 0.4, 2}, {12, 0.5, 0}, {4, 0.1, 0}, {5, 0.0, 2}};
    for (const auto& c : cases) {
        auto farm = dragFarm();
        farm["playerInfo"]["lv"] = c.lv;
        showFarm(farm);
        // Both draws have the same value, so the outcome does not depend on which row takes the
        // first one or on whether the row above the level takes any.
        draws = {c.draw, c.draw};
        // Read after showFarm(), which sets up the player anew for the case; earlier values would
        // belong to the previous round.
        const std::int64_t silo = me.siloQty();
        const std::int64_t coins = me.coin();
        const DataQtyList gains = HarvestGains::gatherWithLuck(me, {DataQty::make("70_1", 2)}, rows);
        EXPECT_EQ(owned("19_14"), 3 + c.lucky) << "level " << c.lv << ", draw " << c.draw;
        // For level 12 and draw 0.4 the silo grows by the 2 crops and the 2 lucky items, 4 in all.
        // The lucky ones take places but stay out of the gathered count checked next.
        EXPECT_EQ(me.siloQty(), silo + 2 + c.lucky) << "level " << c.lv << ", draw " << c.draw;
        EXPECT_EQ(me.gatherQty("19_14"), 0);
        EXPECT_EQ(me.coin(), coins) << "the row above the level never passes";
        // A row that fails adds no entry to the returned list, not even one with quantity 0, so a
        // caller showing the gains has nothing to skip.
        EXPECT_EQ(gains.size(), c.lucky ? 2u : 1u);
    }
}

TEST_F(Harvest, FertiliserRollsEightSixOrFourEvenOnARipeField) {
    // The yields are four, three and two times the crop's own 2. A draw of 0.05 already misses the
    // top yield, and 0.5 already gives the lowest.
    const std::pair<double, std::int64_t> rolls[] = {{0.0, 8}, {0.05, 6}, {0.5, 4}};
    for (const auto& [draw, yield] : rolls) {
        // Each roll needs an unfertilised field and the starting 3 fertilisers, so the farm is set
        // up again.
        showFarm(dragFarm());
        draws = {draw};
        const auto panel = openSickle();
        // After arming, the first move over m_6 spends one fertiliser. The second finds the field
        // fertilised and leaves the yield and the stock of 2 alone.
        strokeOver(*panel->fertilizerTool(), "m_6", {"m_6", "m_6"});
        EXPECT_TRUE(fieldLog("m_6")->isFertilized());
        EXPECT_EQ(fieldLog("m_6")->qty(), yield) << "draw " << draw;
        EXPECT_EQ(owned("19_14"), 2) << "one fertiliser, however long the finger stays";
        // The fertiliser stroke was armed and closed its pop-over, so harvesting needs a new one.
        const auto sickle = openSickle();
        strokeOver(*sickle->getSymbolByIdx(0), "m_6", {"m_6"});
        EXPECT_EQ(owned("70_1"), 2 + yield) << "draw " << draw;
    }
    // The raised yields belong to the field's log. The crop's data is looked up through the shared
    // data manager, so changing it there would raise the yield of later harvests as well.
    const auto rice = DataManager::current().getDataByKeyAs<FruitField>("52_1");
    EXPECT_EQ(rice->fruitGain()->qty(), 2) << "the crop's own yield stays";
}

TEST_F(Harvest, TheFertiliserToolShowsFromLevelTwelve) {
    for (const int lv : {11, 12}) {
        auto farm = dragFarm();
        farm["playerInfo"]["lv"] = lv;
        // With a stock of 0 at both levels, the tool's visibility can come from the level alone.
        farm["itemLog"]["19_14"] = 0;
        showFarm(farm);
        const auto panel = openSickle();
        EXPECT_EQ(panel->fertilizerTool()->visible(), lv == 12) << "level " << lv;
        // An unarmed stroke hides the other tools and then puts them back. Putting back must not
        // simply show everything, or the fertiliser would appear at level 11. The pop-over stays
        // open, so the next stroke can use it.
        grab(*panel->getSymbolByIdx(0));
        dragTo(nowhere());
        lift();
        EXPECT_EQ(panel->fertilizerTool()->visible(), lv == 12) << "put back, level " << lv;
        if (lv == 12) {
            strokeOver(*panel->fertilizerTool(), "m_6", {"m_6"});
            EXPECT_FALSE(fieldLog("m_6")->isFertilized()) << "without fertiliser the tool acts on nothing";
            EXPECT_EQ(owned("19_14"), 0);
        }
    }
}

TEST_F(Harvest, EachEntryIntoATreePicksOneFruit) {
    struct Case {
        const char* what;
        std::vector<std::string> moves;
        std::int64_t leftOn10, leftOn11;
    };
    // Both trees start with 3 fruits. Holding on one takes a single fruit; leaving over empty
    // ground and returning takes another, down to 0 after three entries. Going to the other tree
    // also ends an entry, so A, B, A leaves 1 on the first and 2 on the second.
    const Case cases[] = {
        {"held on one tree", {"m_10", "m_10", "m_10"}, 2, 3},
        {"entered three times", {"m_10", "", "m_10", "", "m_10"}, 0, 3},
        {"A, B, A", {"m_10", "m_11", "m_10"}, 1, 2},
    };
    for (const auto& c : cases) {
        showFarm(dragFarm());
        const std::int64_t xp = me.xp();
        const std::int64_t fruits = owned("70_24");
        const auto panel = openTreeSickle();
        strokeOver(*panel->getSymbolByIdx(0), "m_10", c.moves);
        EXPECT_EQ(treeLog("m_10")->qty(), c.leftOn10) << c.what;
        EXPECT_EQ(treeLog("m_11")->qty(), c.leftOn11) << c.what;
        // 6 is the starting total of both trees; for A, B, A it gives 6 - 1 - 2 = 3 fruits, worth
        // 3 points.
        const std::int64_t picked = 6 - c.leftOn10 - c.leftOn11;
        EXPECT_EQ(owned("70_24") - fruits, picked) << c.what;
        EXPECT_EQ(me.xp(), xp + picked) << "one point per fruit: " << c.what;
    }
    const auto reminder = notifications->pending(4);
    ASSERT_TRUE(reminder.has_value());
    EXPECT_NE(reminder->message.find("! 다 자랐습니다. 돈 벌어야죠!"), std::string::npos);
}

TEST_F(Harvest, AFertilisedTreeGivesEveryFruitAtOnceEachPoppingOutAlone) {
    // 0.0 is the draw for the top yield, so the tree goes from 3 fruits to 8.
    draws = {0.0};
    const auto panel = openTreeSickle();
    strokeOver(*panel->fertilizerTool(), "m_10", {"m_10"});
    ASSERT_TRUE(treeLog("m_10")->isFertilized());
    EXPECT_EQ(treeLog("m_10")->qty(), 8);
    EXPECT_EQ(owned("19_14"), 2);
    // Experience and pop-outs are noted after the fertiliser stroke, so that only the harvest is
    // measured.
    const std::int64_t xp = me.xp();
    const int shown = popOuts();
    const auto sickle = openTreeSickle();
    // One entry empties a fertilised tree, where an ordinary one would give up a single fruit. The
    // harvest also clears the fertilised mark, so the next crop starts as an ordinary one.
    strokeOver(*sickle->getSymbolByIdx(0), "m_10", {"m_10"});
    EXPECT_EQ(owned("70_24"), 8);
    EXPECT_EQ(me.xp(), xp + 8);
    EXPECT_EQ(treeLog("m_10")->qty(), 0);
    EXPECT_FALSE(treeLog("m_10")->isFertilized());
    EXPECT_EQ(popOuts() - shown, 16) << "eight fruits and eight points, one icon each";
}

TEST(CouponSkipPrices, OneCouponAMinuteRoundedAtTenSeconds) {
    // The prices fit (seconds + 50) / 60 in whole numbers: 9 gives 59 / 60 = 0, 10 gives 1, 69
    // gives 119 / 60 = 1 and 70 gives 2. Time already past costs nothing and does not turn into a
    // negative price.
    const std::pair<std::int64_t, std::int64_t> prices[] = {{0, 0}, {9, 0}, {10, 1}, {69, 1}, {70, 2},
                                                            {129, 2}, {130, 3}, {-5, 0}};
    for (const auto& [left, coupons] : prices) EXPECT_EQ(CouponSkipPrice::forField(left), coupons) << left << " s";
}

TEST_F(Harvest, TheGrowthPopOverCountsDownAndItsSpeedUpIsJournalledWithItsPrice) {
    journalIntoStore(dragFarm());
    const auto panel = openGrowth();
    EXPECT_EQ(panel->skipBtn()->text(), "10") << "590 s left";
    // At 525 of the 590 seconds, 65 are left, which costs (65 + 50) / 60 = 1 coupon.
    setGameTime(NOW + 525);
    // The tick lets the open pop-over take in the new time; the button and the gauge are read
    // after it.
    SuperManager::ticker().tick();
    EXPECT_EQ(panel->skipBtn()->text(), "1") << "65 s left";
    EXPECT_EQ(panel->gage()->labelTF()->text(), "01:05");
    pressOver("m_7", *panel->skipBtn());
    EXPECT_FALSE(onScene(*panel));
    EXPECT_TRUE(fieldLog("m_7")->hasGatherFruit());
    EXPECT_EQ(owned("17_20"), 4);

    // The store as the next start finds it, without a full save in between.
    me.setLocalStore(nullptr);
    // The player is detached first because the store is about to be destroyed. What is pending is
    // saved, and the manager is let go before a second one opens the same directory.
    store->save();
    store.reset();
    LocalStoreManager reopened("orvo", storeDir);
    reopened.setMyID("p1");
    Me after{"p1"};
    // A new player is filled from the stored log alone, so the coupons and the field below cannot
    // come from the live objects.
    after.reset(*reopened.myLog());
    EXPECT_EQ(after.findQty("17_20"), 4);
    const auto log = std::dynamic_pointer_cast<FieldLog>(after.fieldLogger().find("m_7"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isComplete()) << "the journal holds the ripe field with its price";
}

// Real fingers on the growth pop-over's speed-up button, which stands in the map's panel layer above
// the camera's touch area: the button takes the finger on its coupon picture only. The price's box
// reaches two pictures' widths left of the picture, so a finger on the middle of everything the
// button draws falls through to the map and spends nothing.
TEST_F(Harvest, AFingerOnTheCouponPictureSpeedsUpTheFieldAndOneLeftOfItReachesTheMap) {
    setGameTime(NOW + 525);
    const auto panel = openGrowth();
    SuperManager::ticker().tick();
    platform::Button& skip = *panel->skipBtn();
    ASSERT_EQ(skip.text(), "1");
    // The camera is moved before the button's bounds are read, as moving it shifts where the
    // button stands on the stage.
    camera->moveToCenter(viewOf("m_7")->x(), viewOf("m_7")->y());
    const platform::Rectangle drawn = skip.getBounds(nullptr);
    // The middle of the drawn bounds lies left of the coupon picture because the price's box
    // stretches them that way. The field must go on growing and all 5 coupons stay.
    tap({drawn.x + drawn.width / 2, drawn.y + drawn.height / 2});
    EXPECT_FALSE(fieldLog("m_7")->isComplete());
    EXPECT_EQ(owned("17_20"), 5);

    // What the finger reached on the map may have closed the pop-over.
    const auto again = onScene(*panel) ? panel : openGrowth();
    SuperManager::ticker().tick();
    platform::Button& picture = *again->skipBtn();
    pressOver("m_7", picture);
    EXPECT_TRUE(fieldLog("m_7")->hasGatherFruit());
    EXPECT_EQ(owned("17_20"), 4);
    EXPECT_FALSE(onScene(*again));
}

TEST_F(Harvest, ASpeedUpUnderTenSecondsIsFreeAndOneWithoutCouponsIsRefused) {
    // 5 seconds are left, so the price is (5 + 50) / 60 = 0. The press still ripens the field and
    // takes none of the 5 coupons.
    setGameTime(NOW + 585);
    const auto panel = openGrowth();
    EXPECT_EQ(panel->skipBtn()->text(), "0");
    pressOver("m_7", *panel->skipBtn());
    EXPECT_TRUE(fieldLog("m_7")->hasGatherFruit());
    EXPECT_EQ(owned("17_20"), 5);

    // At NOW the price is 10 coupons for 590 seconds, and the player has 1. The refusal is all or
    // nothing: the coupon is kept, the field gains no time, and the pop-over stays open under the
    // alert.
    auto farm = dragFarm();
    farm["itemLog"]["17_20"] = 1;
    // The clock goes back before the farm is shown again, so the new field counts from 590 seconds
    // and not from 5.
    setGameTime(NOW);
    showFarm(farm);
    const auto poor = openGrowth();
    pressOver("m_7", *poor->skipBtn());
    EXPECT_TRUE(onScene(*poor));
    EXPECT_FALSE(fieldLog("m_7")->isComplete());
    EXPECT_EQ(owned("17_20"), 1);
    EXPECT_EQ(alerts(), std::vector<std::string>{"아이템이 부족합니다."});
}

TEST_F(Harvest, TheTriggeredEventOfASpeedUpButtonKeptPastItsPopOverDoesNothing) {
    std::shared_ptr<platform::Button> kept;
    {
        const auto panel = openGrowth();
        // The button is held on its own so that it outlives the block. Hiding the panels takes the
        // pop-over off the map, and the end of the block drops the test's reference to it.
        kept = panel->skipBtn();
        map->hidePanels();
    }
    // Fires the event directly, since no finger could reach a button that is off the scene. The
    // handler has to do nothing by itself once its pop-over is gone: no ripening and no coupon
    // spent.
    fireTriggered(*kept);
    EXPECT_FALSE(fieldLog("m_7")->isComplete());
    EXPECT_EQ(owned("17_20"), 5);
}

}  // namespace
}  // namespace orvo::test
