// The animal pop-overs: feeding a hungry herd with feed for fewer than it, the crop that must
// stay, collecting once per entry until the hen turns hungry, the one-coupon speed-up and its
// journal, the herd's ready poses, the "보기" button and the tap-catching area.
#include "DragPanelTest.h"
#include "log/object/AnimalLog.h"
#include "platform/display/Button.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/SiloSpaceAlert.h"
#include "ui/symbol/DataDragSymbol.h"
#include "ui/window/AnimalWindow.h"

namespace orvo::test {
namespace {

// Fixture for the herd's two pop-overs. Each opener builds its panel on the view of the given
// object and passes the same key on to open(), so panel and map position belong together. The
// default keys are a hungry hen for feeding, m_20, and one with eggs to collect, m_23.
class Animals : public DragPanelTest {
protected:
    std::shared_ptr<AnimalFeedPanel> openFeed(const std::string& key = "m_20") {
        return open(std::make_shared<AnimalFeedPanel>(viewAs<AnimalView>(key)), key);
    }
    std::shared_ptr<AnimalGatherPanel> openGather(const std::string& key = "m_23") {
        return open(std::make_shared<AnimalGatherPanel>(viewAs<AnimalView>(key)), key);
    }
    const std::shared_ptr<AnimalLog>& animalLog(const std::string& key) { return viewAs<AnimalView>(key)->animalLog(); }
    bool animalWindowOpen() const { return holds<AnimalWindow>(*frame.root); }

private:
    // Searches the display tree depth first, the node itself before its children, and stops at the
    // first match. The cast also accepts classes derived from T, and a node that is not a
    // container ends its branch with false.
    template <class T>
    static bool holds(const platform::DisplayObject& node) {
        if (dynamic_cast<const T*>(&node)) return true;
        const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&node);
        if (!container) return false;
        for (const auto& child : container->children()) {
            if (holds<T>(*child)) return true;
        }
        return false;
    }
};

TEST_F(Animals, FeedForTwoFeedsTwoOfThreeHungryHensAndTellsTheThirdThereIsTooLittle) {
    // The store has to be attached before the stroke, because the check near the end reads the fed
    // hen back from the store's log and not from the live object.
    journalIntoStore(dragFarm());
    const auto panel = openFeed();
    const auto feed = panel->feedTool();
    EXPECT_EQ(feed->data()->key(), "70_1");
    EXPECT_EQ(feed->label()->text(), "2");
    grab(*feed);
    // Feed for two: m_20 takes one (2 to 1), m_21 the other (1 to 0), and m_22 finds none. The
    // second move over m_22 is there to show that a refusal gives one text and not one per move.
    dragThrough({diamondFinger("m_20"), diamondFinger("m_21"), diamondFinger("m_22"), diamondFinger("m_22")});
    lift();
    EXPECT_FALSE(onScene(*panel));
    EXPECT_FALSE(animalLog("m_20")->isHungry());
    EXPECT_FALSE(animalLog("m_21")->isHungry());
    EXPECT_TRUE(animalLog("m_22")->isHungry());
    EXPECT_EQ(owned("70_1"), 0);
    EXPECT_EQ(feed->label()->text(), "0");
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{AnimalFeedPanel::FEED_SHORT_TEXT})
        << "the refused hen is not tried again in this pop-over";
    EXPECT_EQ(store->myLog()->at("animalLog").at("m_21").at("y"), 0);
    EXPECT_TRUE(notifications->allPending().empty()) << "feeding sets no reminder";
}

TEST_F(Animals, AFeedStrokeOverFedHensFeedsNothingAndStillCloses) {
    const auto panel = openFeed();
    grab(*panel->feedTool());
    // m_23 is not hungry, so the feed stays at 2. The move over it still arms the stroke, which is
    // why lifting the finger closes the pop-over.
    dragThrough({diamondFinger("m_23"), nowhere()});
    lift();
    EXPECT_FALSE(onScene(*panel));
    EXPECT_EQ(owned("70_1"), 2);
}

TEST_F(Animals, FeedThatWouldUseUpTheLastRiceIsRefused) {
    auto farm = dragFarm();
    farm["itemLog"]["70_1"] = 1;
    // In the plain farm m_6 and m_8 are ripe with 70_1 and m_7 is growing. Giving them m_1's entry
    // takes those crops away, so the one 70_1 in the silo is what the refusal has to protect. The
    // first test may feed down to 0 because it leaves these fields as they are.
    for (const char* key : {"m_6", "m_7", "m_8"}) farm["fieldLog"][key] = dragFarm()["fieldLog"]["m_1"];
    showFarm(farm);
    const auto panel = openFeed();
    grab(*panel->feedTool());
    dragTo(diamondFinger("m_20"));
    lift();
    EXPECT_TRUE(animalLog("m_20")->isHungry());
    EXPECT_EQ(owned("70_1"), 1);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{AnimalFeedPanel::LAST_CROP_TEXT});
}

TEST_F(Animals, EachEntryCollectsOneEggUntilTheHenTurnsHungry) {
    const auto panel = openGather();
    // The panel was opened on m_23, but another hen is asked: the pose changes for the whole herd,
    // and the check after lifting proves it is undone for the herd too.
    EXPECT_TRUE(viewAs<AnimalView>("m_20")->waiting()) << "the herd shows its ready poses";
    const std::int64_t eggs = owned("19_7");
    grab(*panel->getSymbolByIdx(0));
    // The hen starts with 3 eggs. Three moves without leaving it are one entry, so it goes from 3
    // to 2.
    dragThrough({boxFinger("m_23"), boxFinger("m_23"), boxFinger("m_23")});
    EXPECT_EQ(owned("19_7") - eggs, 1) << "held on the hen, one egg";
    EXPECT_TRUE(animalLog("m_23")->isHungry()) << "the third gather since feeding";
    // A move over empty ground ends the entry, and coming back starts a new one, taking the hen
    // from 2 to 1. Having turned hungry does not keep the remaining eggs from being collected.
    dragThrough({nowhere(), boxFinger("m_23")});
    EXPECT_EQ(owned("19_7") - eggs, 2) << "entered again, another";
    lift();
    EXPECT_FALSE(onScene(*panel));
    EXPECT_FALSE(viewAs<AnimalView>("m_20")->waiting()) << "the herd back to its normal poses";
    EXPECT_EQ(animalLog("m_23")->qty(), 1);
    const auto reminder = notifications->pending(3);
    ASSERT_TRUE(reminder.has_value());
    EXPECT_EQ(reminder->message, "누렁를 보러 오세요. 잔뜩 수확할 수 있습니다");
}

TEST_F(Animals, AFullSiloRefusesTheEggWithItsTextOnce) {
    // The silo is filled before the stroke, so the first move over the hen is already refused: all
    // 3 eggs stay, and the two further moves on the same hen add no second text.
    leaveSiloPlaces(0);
    const auto panel = openGather();
    grab(*panel->getSymbolByIdx(0));
    dragThrough({boxFinger("m_23"), boxFinger("m_23"), boxFinger("m_23")});
    lift();
    EXPECT_EQ(animalLog("m_23")->qty(), 3);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{SiloSpaceAlert::TEXT});
}

TEST_F(Animals, TheSpeedUpFillsTheHenForOneCouponJournalledWithIt) {
    journalIntoStore(dragFarm());
    // Collecting once beforehand takes the hen below its capacity, so the speed-up has something
    // to fill.
    animalLog("m_23")->gather(NOW);
    const auto panel = openGather();
    EXPECT_EQ(panel->skipBtn()->text(), "1");
    pressOver("m_23", *panel->skipBtn());
    EXPECT_FALSE(onScene(*panel));
    EXPECT_EQ(animalLog("m_23")->qty(), animalLog("m_23")->capa());
    EXPECT_EQ(owned("17_20"), 4);
    // Price and effect are both read from the store: coupons down from 5 to 4 and the hen at its
    // capacity. Had just one of them been written, a restart would give a free fill or a lost
    // coupon.
    EXPECT_EQ(store->myLog()->at("itemLog").at("17_20"), 4);
    EXPECT_EQ(store->myLog()->at("animalLog").at("m_23").at("q"), animalLog("m_23")->capa())
        << "the store holds the filled hen with its price";

    // The same press without a coupon, on a farm shown anew: the pop-over stays open and the alert
    // tells why, whereas the paid press closed it.
    auto farm = dragFarm();
    farm["itemLog"]["17_20"] = 0;
    showFarm(farm);
    const auto poor = openGather();
    pressOver("m_23", *poor->skipBtn());
    EXPECT_TRUE(onScene(*poor));
    EXPECT_EQ(alerts(), std::vector<std::string>{"아이템이 부족합니다."});
}

TEST_F(Animals, TheViewButtonOpensTheHensWindowAndTheAreaBelowItCatchesTaps) {
    const auto panel = openGather();
    const int closedBars = hud.detailBarsClosed;
    // CATCHER_Y is measured inside the panel, while tap() wants a point on the stage, hence the
    // conversion. An unchanged count of closed detail bars shows that the tap stopped at the area.
    tap(panel->localToGlobal({0, AnimalPanel::CATCHER_Y}));
    EXPECT_TRUE(onScene(*panel)) << "a tap below the hen does not reach the map";
    EXPECT_EQ(hud.detailBarsClosed, closedBars);
    pressOver("m_23", *panel->detailBtn());
    EXPECT_FALSE(onScene(*panel));
    EXPECT_TRUE(animalWindowOpen());
}

}  // namespace
}  // namespace orvo::test
