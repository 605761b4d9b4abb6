// The panels over the farm's fixed objects and pet houses, and the detail bars: the repair that
// opens a preset (at its first upgrade, told once), the obstacle's tool counter and clearing, an
// obstacle without costs, calling a pet (the preset pet, no second call while it walks, no route),
// the pet-house timer journalled, and what each detail bar shows of its record.
#include <algorithm>

#include "TapTest.h"
#include "tests/support/WarningLog.h"
#include "WindowTestTools.h"
#include "astar/AStarNode.h"
#include "data/block/Obstacle.h"
#include "data/block/Pet.h"
#include "data/meta/Upgrade.h"
#include "eventType/EventType.h"
#include "log/object/AnimalLog.h"
#include "log/object/PetLog.h"
#include "log/object/PresetLog.h"
#include "log/object/UpgradeLog.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/ImageBodyView.h"
#include "map/manager/BlockManager.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "platform/display/Button.h"
#include "toolkit/widget/AutoSizeTextField.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/RegenGagePanel.h"
#include "ui/panel/AnimalViewDetailPanel.h"
#include "ui/panel/FieldViewDetailPanel.h"
#include "ui/panel/FruitTreeViewDetailPanel.h"
#include "ui/panel/HouseRepairPanel.h"
#include "ui/panel/ItemLogPanel.h"
#include "ui/panel/MovingPanel.h"
#include "ui/panel/ObstaclePanel.h"
#include "ui/panel/PetFeedPanel.h"
#include "ui/panel/PetHousePanel.h"
#include "ui/panel/PetViewDetailPanel.h"
#include "ui/pet/PetSelectWindow.h"

namespace orvo::test {
namespace {

// Most tests select an object on the map, fetch its panel with openPanel, press a button by touch
// and compare the player's records, the views on the map and the panel's parent. Detail bars are
// built from a view by barOn and added to the root instead. Some tests change block data, grid
// nodes or listeners that are not their own, and put them back before they end. Clock tests work
// from NOW and records that start shortly before or after it.
constexpr const char* GARAGE_PRESET = "16_765";  // closed, level 10, one upgrade
constexpr const char* OBSTACLE_PRESET = "16_900";  // a bush, one clearing tool
constexpr const char* PET_HOUSE = "m_11";
constexpr const char* PET = "15_11";

class ObjectPanels : public TapTest {
protected:
    // Returns the first panel of the class, or null without a failure, so a caller that needs one
    // asserts it before use.
    template <class PanelClass>
    std::shared_ptr<PanelClass> openPanel() {
        for (const auto& child : panels()) {
            if (auto panel = std::dynamic_pointer_cast<PanelClass>(child)) return panel;
        }
        return nullptr;
    }
    // The view's panel is pressed as a player presses it: the scene brought round the view, then a
    // finger on the button.
    void pressOver(const BlockView& view, const platform::Button& button) {
        bringToMiddle(view);
        pressByTouch(button);
    }

    // Searches the upgrade records for the one with this block and order and returns null if there
    // is none. Several callers use the result at once, so they must ask for a pair that exists,
    // such as 13_13 with 2.
    std::shared_ptr<Upgrade> upgradeOf(const std::string& blockKey, int seq) {
        for (const auto& record : DataManager::current().getAllData<Upgrade>()) {
            auto upgrade = std::dynamic_pointer_cast<Upgrade>(record);
            if (upgrade && upgrade->belongToKey() == blockKey && upgrade->seq() == seq) return upgrade;
        }
        return nullptr;
    }

    // The detail bar of the view on the stage, refreshed as it joins the tick registry.
    template <class Bar, class View>
    std::shared_ptr<Bar> barOn(const std::shared_ptr<View>& view) {
        auto bar = Bar::make(view);
        frame.root->addChild(bar);
        return bar;
    }

    // Reads the key from the open panel, so an obstacle panel must be on the map when this is
    // called; with none it would go through a null pointer.
    std::string toolKey() { return openPanel<ObstaclePanel>()->cost()->key(); }
};

TEST_F(ObjectPanels, TheNextUpgradeIsTheLowestOrderAboveTheOneRecorded) {
    const auto silo = DataManager::current().getDataByKeyAs<Block>("13_13");
    ASSERT_TRUE(silo);
    struct Case {
        int recordedSeq, nextSeq;
    };
    // A recorded order of 0 means no record at all, and a next order of 0 means that no upgrade is
    // expected. Order 6 is the silo's last, so nothing follows it.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{6, 0}}) {
        SCOPED_TRACE(testing::Message() << "recorded " << c.recordedSeq);
        std::unique_ptr<UpgradeLog> recorded;
        // The record is made only for this call and never added to the player. With order 0 the
        // pointer stays null, which getUpgrade must take as not yet upgraded.
        if (c.recordedSeq > 0) recorded = std::make_unique<UpgradeLog>("16_679", upgradeOf("13_13", c.recordedSeq)->key());
        const auto next = BlockManager::current().getUpgrade(*silo, recorded.get());
        if (c.nextSeq == 0) {
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->seq(), c.nextSeq);
        }
    }
}

// A saved game can keep a house's upgrade under a key that a chicken holds now: the chicken is
// drawn as a chicken, and the record it wrongly carries is named in the log.
TEST_F(ObjectPanels, AnUpgradeOfAnotherBlockIsNotWornByTheObjectUnderItsKey) {
    const auto chicken = viewAs<AnimalView>("m_6");
    ASSERT_TRUE(chicken);
    // Taken before the stray record is added, so it is the name the chicken has without an
    // upgrade.
    const std::string ownName = chicken->assetName();
    me.upgradeLogger().add(std::make_shared<UpgradeLog>("m_6", upgradeOf("13_13", 2)->key()));
    // Starts listening before the view is made, since the warning is written while the block
    // manager looks up the upgrade.
    WarningLog warnings;
    // Only a new view is made from the same record; the map is not redrawn, and the chicken
    // standing on it stays as it is.
    const auto redrawn = std::dynamic_pointer_cast<AnimalView>(BlockManager::current().makeByHasBlock(chicken->hasBlock()));
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->assetName(), ownName);
    EXPECT_TRUE(warnings.contains("belongs to 13_13")) << "the stray record is named";

    const auto silo = viewOf("16_679");
    ASSERT_TRUE(silo);
    // The counterpart: the same upgrade under the key of an object that really is a 13_13 must be
    // worn. Without it, ignoring upgrades altogether would pass the first half.
    me.upgradeLogger().add(std::make_shared<UpgradeLog>("16_679", upgradeOf("13_13", 2)->key()));
    const auto upgradedSilo = BlockManager::current().makeByHasBlock(silo->hasBlock());
    const auto* body = dynamic_cast<const ImageBodyView*>(upgradedSilo.get());
    ASSERT_TRUE(body) << "the silo is a picture";
    EXPECT_EQ(body->assetName(), upgradeOf("13_13", 2)->assetName()) << "its own upgrade is still worn";
}

TEST_F(ObjectPanels, ARepairOpensThePresetRebuildsItAtItsFirstUpgradeGrantsItsGainsAndTellsOnce) {
    const auto closed = viewOf(GARAGE_PRESET);
    const auto upgrade = upgradeOf("14_2", 1);
    ASSERT_TRUE(closed && upgrade);
    // Quantities held before the repair, in the order of the upgrade's gains, so that the loop
    // further down can match them by index.
    std::vector<std::int64_t> heldBefore;
    for (const auto& gain : upgrade->gains()) heldBefore.push_back(me.findQty(gain->key()));
    int opened = 0;
    frame.root->addEventListener(EventType::MAP_PRESET_OPEN, [&](platform::Event&) { ++opened; });

    select(closed);
    auto panel = openPanel<HouseRepairPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel grows in for GROW_SECONDS and takes no touch until then. The first press comes in
    // that time and must leave no record.
    EXPECT_FALSE(panel->touchable()) << "untouchable while it grows in";
    pressOver(*closed, *panel->repairBtn());
    EXPECT_EQ(me.presetLogger().find(GARAGE_PRESET), nullptr) << "a finger on it while it grows in repairs nothing";
    // That finger went through to the garage under the panel: the panel open now is the garage's.
    panel = openPanel<HouseRepairPanel>();
    ASSERT_NE(panel, nullptr);
    frame.advance(HouseRepairPanel::GROW_SECONDS + 0.1);
    EXPECT_TRUE(panel->touchable());
    pressOver(*closed, *panel->repairBtn());

    const auto presetLog = me.presetLogger().findAs<PresetLog>(GARAGE_PRESET);
    ASSERT_NE(presetLog, nullptr);
    // An ava of 1 marks the preset as opened; a cleared obstacle gets 0 in the same kind of
    // record.
    EXPECT_EQ(presetLog->ava(), 1);
    const auto upgradeLog = me.upgradeLogger().findAs<UpgradeLog>(GARAGE_PRESET);
    ASSERT_NE(upgradeLog, nullptr);
    EXPECT_EQ(upgradeLog->upgradeKey(), upgrade->key());
    EXPECT_NE(me.garageLogger().find(GARAGE_PRESET), nullptr) << "the garage gets its working record";
    const auto rebuilt = viewOf(GARAGE_PRESET);
    ASSERT_NE(rebuilt, nullptr);
    // The test still holds the closed view, so its address cannot have been used again and the two
    // pointers can be compared reliably.
    EXPECT_NE(rebuilt, closed) << "a new view in the upgraded look";
    EXPECT_EQ(std::make_pair(rebuilt->gridX(), rebuilt->gridY()), std::make_pair(closed->gridX(), closed->gridY()));
    for (std::size_t i = 0; i < upgrade->gains().size(); ++i) {
        const auto& gain = upgrade->gains()[i];
        EXPECT_EQ(me.findQty(gain->key()), heldBefore[i] + gain->qty()) << gain->key();
    }
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(opened, 1);

    // Repaired again, the opened preset has no further upgrade and is not announced again.
    panel = std::make_shared<HouseRepairPanel>(rebuilt);
    map->addPanel(panel);
    // This panel was made by hand and not opened by a tap, so the test places it over the view
    // itself before pressing it.
    panel->setPosition(rebuilt->x(), rebuilt->y());
    frame.advance(HouseRepairPanel::GROW_SECONDS + 0.1);
    pressOver(*rebuilt, *panel->repairBtn());
    EXPECT_EQ(panel->parent(), nullptr) << "the finger pressed it";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(me.upgradeLogger().findAs<UpgradeLog>(GARAGE_PRESET)->upgradeKey(), upgrade->key());
    // The listener refers to a local counter, so it must be gone before the test returns.
    frame.root->removeEventListeners(EventType::MAP_PRESET_OPEN);
}

// The block's art loader is gone when the garage is repaired, so its upgraded view cannot be made:
// the repair changes nothing at all, and the closed garage stays to be repaired later.
TEST_F(ObjectPanels, ARepairWhoseUpgradedViewCannotBeMadeChangesNothing) {
    const auto closed = viewOf(GARAGE_PRESET);
    ASSERT_TRUE(closed);
    int opened = 0;
    frame.root->addEventListener(EventType::MAP_PRESET_OPEN, [&](platform::Event&) { ++opened; });
    // A snapshot of the whole player: if the repair left a record or a gain behind before it
    // failed, the two JSON values would differ.
    const nlohmann::json before = me.toJSON();
    select(closed);
    const auto panel = openPanel<HouseRepairPanel>();
    ASSERT_NE(panel, nullptr);
    frame.advance(0.3);
    WarningLog warnings;
    // A reference to the block data behind the view, not a copy, so the change below is seen by
    // whatever makes the new view.
    Block& garage = *closed->block();
    const int artKey = garage.assetHelperKey();
    garage.setAssetHelperKey(0);
    WindowTestTools::tap(frame, *panel->repairBtn());
    // Put back straight after the press and before the first check, so the checks and later views
    // work with a complete block again.
    garage.setAssetHelperKey(artKey);

    EXPECT_TRUE(warnings.contains(GARAGE_PRESET));
    EXPECT_EQ(me.toJSON(), before);
    EXPECT_EQ(viewOf(GARAGE_PRESET), closed);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(panel->parent(), nullptr) << "the panel closes";
    frame.root->removeEventListeners(EventType::MAP_PRESET_OPEN);
}

// A tutorial may hold the repair button beyond its panel, which can be taken off without being
// disposed: a press then does nothing.
TEST_F(ObjectPanels, TheRepairButtonPressedAfterItsPanelHasGoneDoesNothing) {
    select(GARAGE_PRESET);
    // Declared outside the inner scope so that the button outlives the test's own hold on the
    // panel, which ends at the closing brace.
    std::shared_ptr<platform::Button> held;
    {
        const auto panel = openPanel<HouseRepairPanel>();
        ASSERT_NE(panel, nullptr);
        frame.advance(0.3);
        held = panel->repairBtn();
        panel->removeFromParent();
    }
    // Taken after the panel has left, so that the comparison covers the late press and nothing
    // else.
    const nlohmann::json before = me.toJSON();
    held->dispatchEventWith(platform::Button::kTriggered, true);
    EXPECT_EQ(me.toJSON(), before);
    EXPECT_NE(viewOf(GARAGE_PRESET), nullptr);
}

TEST_F(ObjectPanels, AnObstacleCountsItsToolAndClearsOnlyWhenThePlayerHoldsIt) {
    struct Case {
        std::int64_t held;
        const char* counter;
        bool cleared;
    };
    // The order matters: with no tool the bush and its panel stay, so the second round can select
    // it again; the second round clears it.
    for (const Case c : {Case{0, "0/1", false}, Case{1, "1/1", true}}) {
        SCOPED_TRACE(c.counter);
        select(OBSTACLE_PRESET);
        const auto panel = openPanel<ObstaclePanel>();
        ASSERT_NE(panel, nullptr);
        const std::string tool = toolKey();
        // Brings the stock to the wanted number by adding the difference: with 5 held and 1
        // wanted, 1 - 5 = -4.
        me.itemLogger().addDataQty(tool, c.held - me.findQty(tool));
        // The panel opened before the stock was changed, so its counter is refreshed before the
        // text, held over needed, is read.
        panel->itemLogPanel()->refresh();
        ASSERT_NE(panel->itemLogPanel()->text(), nullptr);
        EXPECT_EQ(panel->itemLogPanel()->text()->text(), c.counter);
        EXPECT_EQ(panel->itemLogPanel()->isShort(), !c.cleared) << "red while short";

        pressOver(*viewOf(OBSTACLE_PRESET), *panel->toolBtn());
        // Zero in both rounds for different reasons: there was none to use at first, and then the
        // only one was used up.
        EXPECT_EQ(me.findQty(tool), 0);
        const auto presetLog = me.presetLogger().findAs<PresetLog>(OBSTACLE_PRESET);
        EXPECT_EQ(presetLog != nullptr, c.cleared);
        if (presetLog) {
            EXPECT_EQ(presetLog->ava(), 0) << "removed for good";
        }
        EXPECT_EQ(map->finder().getChildByHasBlockKey(OBSTACLE_PRESET) == nullptr, c.cleared);
        // When the tool is short the panel stays open; it closes only after a clearing that
        // worked.
        EXPECT_EQ(panel->parent() == nullptr, c.cleared);
    }
}

TEST_F(ObjectPanels, TheCounterOfAToolNeverHeldShowsZero) {
    select(OBSTACLE_PRESET);
    const auto panel = openPanel<ObstaclePanel>();
    ASSERT_NE(panel, nullptr);
    // Removes the whole record, which is not the same as a quantity of 0: the counter has to cope
    // with finding no entry.
    me.itemLogger().remove(me.itemLogger().find(toolKey()));
    // Built by hand after the record is gone, as the counter in the open panel was made while
    // there still was one.
    const ItemLogPanel counter(10, 30, panel->cost(), nullptr);
    EXPECT_EQ(counter.heldQty(), 0);
    EXPECT_TRUE(counter.isShort());
}

// A bad table must not stop the game: the preset is named in the log and other taps still work.
TEST_F(ObjectPanels, AnObstacleWithoutCostsOpensNothingAndNamesThePresetInTheLog) {
    const auto bush = std::dynamic_pointer_cast<Obstacle>(viewOf(OBSTACLE_PRESET)->block());
    ASSERT_TRUE(bush);
    // A copy of the list, because the next line empties the one that belongs to the block data.
    const DataQtyList costs = bush->costs();
    bush->costs().clear();
    WarningLog log;
    select(OBSTACLE_PRESET);
    // Restored before the checks, so that a failure among them cannot leave the bush without
    // costs. The tap that read the empty list is already over.
    bush->costs() = costs;
    EXPECT_TRUE(panels().empty());
    EXPECT_TRUE(log.contains(OBSTACLE_PRESET));
    select(PET_HOUSE);
    EXPECT_NE(openPanel<PetFeedPanel>(), nullptr) << "play goes on";
}

TEST_F(ObjectPanels, ACalledPetWalksToItsHouseWhichCallsNoOtherUntilThePlayerAnswers) {
    select(PET_HOUSE);
    const auto panel = openPanel<PetFeedPanel>();
    ASSERT_NE(panel, nullptr);
    // Fixes which pet will come, so that the block key can be checked below.
    panel->setPresetPet(DataManager::current().getDataByKeyAs<Pet>(PET));
    pressOver(*viewOf(PET_HOUSE), *panel->okBtn());
    // The press has closed the panel, but the test's pointer keeps it alive, and it still knows
    // the pet view it made.
    const auto pet = panel->newPetView();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->blockKey(), PET);
    EXPECT_EQ(std::make_pair(pet->gridX(), pet->gridY()), std::make_pair(10, 10)) << "from the fixed cell";
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(me.petLogger().empty()) << "the panel itself writes no record";

    select(PET_HOUSE);
    EXPECT_TRUE(panels().empty()) << "no second pet while the first is on its way";

    const auto house = viewAs<PetHouseView>(PET_HOUSE);
    std::shared_ptr<PetSelectWindow> asked;
    // Advances in steps of a tenth of a second, at most 600 of them or 60 seconds, and stops as
    // soon as the window is on top. The limit turns a pet that never arrives into a failure
    // instead of an endless loop.
    for (int step = 0; step < 600 && !asked; ++step) {
        frame.advance(0.1);
        asked = WindowTestTools::topWindowAs<PetSelectWindow>(frame);
    }
    ASSERT_NE(asked, nullptr) << "the selection window opens on arrival";
    EXPECT_EQ(asked->petView(), pet);
    // The place beside the house is one column right of and two rows below its grid cell, the same
    // spot used when there is no route.
    EXPECT_EQ(std::make_pair(pet->gridX(), pet->gridY()), std::make_pair(house->gridX() + 1, house->gridY() + 2));
}

TEST_F(ObjectPanels, WithoutARouteThePetAppearsBesideTheHouseAndIsAskedAtOnce) {
    const auto house = viewAs<PetHouseView>(PET_HOUSE);
    // Cell (10, 10) is where a called pet starts its walk. Making it unwalkable leaves no path
    // between it and the house.
    AStarNode* goal = map->mapGrid().getAStarNode(10, 10);
    ASSERT_NE(goal, nullptr);
    goal->setWalkable(false);
    select(PET_HOUSE);
    const auto panel = openPanel<PetFeedPanel>();
    ASSERT_NE(panel, nullptr);
    pressOver(*viewOf(PET_HOUSE), *panel->okBtn());
    // The press has already looked for the route, so the cell can be opened again here, before the
    // assertions that might end the test early.
    goal->setWalkable(true);
    const auto pet = panel->newPetView();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(std::make_pair(pet->gridX(), pet->gridY()), std::make_pair(house->gridX() + 1, house->gridY() + 2));
    // Asked straight after the press, with no time advanced in between: the question must not wait
    // for a walk.
    const auto asked = WindowTestTools::topWindowAs<PetSelectWindow>(frame);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->petHouseView(), house);
}

TEST_F(ObjectPanels, FeedingAPetAtHomeStartsItsMinuteAndJournalsTheRecord) {
    const auto record = std::make_shared<PetLog>(PET_HOUSE, NOW - 10, 60, PET);
    me.petLogger().add(record);
    std::vector<LogPtr> journalled;
    // Added after the record itself went in, so that first addition is not counted and the single
    // entry expected below comes from the feeding.
    me.petLogger().addEventListener(KeyLogger::ADD, [&](platform::Event& event) {
        if (const auto* added = event.dataAs<LogPtr>()) journalled.push_back(*added);
    });
    select(PET_HOUSE);
    const auto panel = openPanel<PetHousePanel>();
    ASSERT_NE(panel, nullptr);
    pressOver(*viewOf(PET_HOUSE), *panel->feedBtn());
    // Feeding changes the existing record in place: its start moves from NOW - 10 to NOW and its
    // duration stays 60.
    EXPECT_EQ(record->startTime(), NOW);
    EXPECT_EQ(record->duration(), 60);
    ASSERT_EQ(journalled.size(), 1u);
    EXPECT_EQ(journalled.front(), record);
    EXPECT_EQ(panel->parent(), nullptr);
    // The listener writes into a local vector, so it is taken off before that vector is destroyed.
    me.petLogger().removeEventListeners(KeyLogger::ADD);
}

// The pet house's button is 90 x 80: its label is set on one line, as large as fits inside it.
TEST_F(ObjectPanels, ThePetHouseButtonLabelStaysOnOneLineInsideTheButton) {
    me.petLogger().add(std::make_shared<PetLog>(PET_HOUSE, NOW - 10, 60, PET));
    select(PET_HOUSE);
    const auto panel = openPanel<PetHousePanel>();
    ASSERT_NE(panel, nullptr);
    platform::Button& button = *panel->feedBtn();
    platform::TextField& label = button.label();
    ASSERT_EQ(label.text(), PetHousePanel::FEED_TEXT);
    const platform::Rectangle text = label.textBounds();
    // Without this, a label that drew no text would have empty bounds and pass the limits below.
    ASSERT_GT(text.width, 0);
    // One line is a little higher than the type size and two lines about twice as high, so 1.5
    // separates them: at size 20 the limit is 30 and two lines need about 40.
    EXPECT_LE(text.height, label.format().size * 1.5) << "the label breaks into two lines";
    EXPECT_GE(text.x, 0);
    EXPECT_LE(text.x + text.width, button.buttonWidth());
    EXPECT_GE(text.y, 0);
    EXPECT_LE(text.y + text.height, button.buttonHeight());
}

TEST_F(ObjectPanels, AFieldBarShowsTheCropsTimeLeftOrRipenessAndAnEmptyFieldNothing) {
    // One field for each state: m_3 is empty, m_2 is growing with 600 - 10 = 590 seconds left,
    // shown as 09:50, and m_1 is ripe.
    struct Case {
        const char* field;
        const char* label;
        double ratio;
    };
    // "m_2" was sown 10 s ago for 600 s.
    for (const Case c : {Case{"m_3", "0/100", 0}, Case{"m_2", "09:50", 10.0 / 600}, Case{"m_1", "100%", 1}}) {
        SCOPED_TRACE(c.field);
        const auto bar = barOn<FieldViewDetailPanel>(viewAs<FieldView>(c.field));
        ASSERT_NE(bar->gage(), nullptr);
        EXPECT_EQ(bar->gage()->labelTF()->text(), c.label);
        EXPECT_NEAR(bar->gage()->showingRatio(), c.ratio, 1e-9);
        EXPECT_FALSE(bar->nameTF()->text().empty());
        bar->close();
    }
}

TEST_F(ObjectPanels, TheFieldBarFollowsTheClockWhileOnStageOnly) {
    const auto field = viewAs<FieldView>("m_2");
    const auto bar = barOn<FieldViewDetailPanel>(field);
    // Setting the time does not redraw the bar; the tick after it does. At NOW + 5 the crop has
    // grown for 15 of 600 seconds, which leaves 585, or 09:45.
    Ticker::setInitialTime(NOW + 5);
    SuperManager::ticker().tick();
    EXPECT_EQ(bar->gage()->labelTF()->text(), "09:45");
    bar->removeFromParent();
    Ticker::setInitialTime(NOW + 10);
    SuperManager::ticker().tick();
    // A bar that still ticked would show 09:40 now, so the old text proves that leaving the stage
    // stopped it.
    EXPECT_EQ(bar->gage()->labelTF()->text(), "09:45") << "off the stage it no longer ticks";
}

TEST_F(ObjectPanels, AHungryAnimalShowsNothingHeldAndAFullTreeAFullBarWithoutTime) {
    const auto animalBar = barOn<AnimalViewDetailPanel>(viewAs<AnimalView>("m_6"));
    const auto animal = viewAs<AnimalView>("m_6")->animalLog();
    ASSERT_TRUE(animal && animal->isHungry());
    EXPECT_EQ(animalBar->gage()->gageBody()->labelTF()->text(), "0/" + std::to_string(animalBar->gage()->gageBody()->max()));
    EXPECT_EQ(animalBar->gage()->timeLabel()->text(), "");
    const auto& animalFill = animalBar->gage()->gageBody()->bar();
    // The fill keeps its width and is slid sideways: at minus its own width it is wholly out of
    // the bar, at 0 it fills it, as the tree's bar shows below.
    EXPECT_DOUBLE_EQ(animalFill->x(), -animalFill->width()) << "an empty bar";
    EXPECT_EQ(animalBar->nameTF()->text(), animal->name()) << "the player's own name, as plain text";

    const auto treeBar = barOn<FruitTreeViewDetailPanel>(viewAs<FruitTreeView>("m_5"));
    // The capacity is read from the bar, so the check does not depend on the number in the tree's
    // data.
    const std::int64_t capacity = treeBar->gage()->gageBody()->max();
    EXPECT_EQ(treeBar->gage()->gageBody()->labelTF()->text(), std::to_string(capacity) + "/" + std::to_string(capacity));
    EXPECT_EQ(treeBar->gage()->timeLabel()->text(), "");
    EXPECT_DOUBLE_EQ(treeBar->gage()->gageBody()->bar()->x(), 0) << "a full bar";
}

TEST_F(ObjectPanels, APetRestingAfterAWalkShowsAnEmptyBarAndItsPlayButtonStartsAWalk) {
    const auto pet = std::dynamic_pointer_cast<PetView>(
        BlockManager::current().makeByBlock(DataManager::current().getDataByKeyAs<Block>(PET)));
    map->addBlockView(pet, 8, 17, false);
    pet->setPetHouseView(viewAs<PetHouseView>(PET_HOUSE));
    // Its rest begins in 20 s: the elapsed time is negative until then.
    pet->setPetLog(std::make_shared<PetLog>(PET_HOUSE, NOW + 20, 60, PET));
    const auto bar = barOn<PetViewDetailPanel>(pet);
    // The elapsed time is -20 of 60 seconds; the ratio has to be held at 0 and not drawn as a
    // negative bar.
    EXPECT_DOUBLE_EQ(bar->gage()->showingRatio(), 0);
    // 20 seconds until the start and 60 of duration make 80, shown as 01:20.
    EXPECT_EQ(bar->gage()->labelTF()->text(), "01:20");

    bool started = false;
    pet->addEventListener(PetView::START, [&](platform::Event&) { started = true; });
    pressByTouch(*bar->playBtn());
    EXPECT_EQ(bar->parent(), nullptr) << "the play button closes the bar";
    EXPECT_TRUE(started) << "and the pet sets out";
    // Starting a walk moves the record's start from NOW + 20 to NOW.
    EXPECT_EQ(pet->petLog()->startTime(), NOW);
}

TEST_F(ObjectPanels, TheMoveButtonOfEachBarLiftsItsObject) {
    struct Case {
        const char* key;
        // The bars have different view types, so each case brings a function that casts the plain
        // view to the type its bar takes and returns the bar by its common base.
        std::function<std::shared_ptr<BlockViewDetailPanel>(const std::shared_ptr<BlockView>&)> make;
    };
    const Case cases[] = {
        {"m_2", [](const auto& view) { return FieldViewDetailPanel::make(std::dynamic_pointer_cast<FieldView>(view)); }},
        {"m_5", [](const auto& view) { return FruitTreeViewDetailPanel::make(std::dynamic_pointer_cast<FruitTreeView>(view)); }},
        {"m_7", [](const auto& view) { return AnimalViewDetailPanel::make(std::dynamic_pointer_cast<AnimalView>(view)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto view = viewOf(c.key);
        const auto bar = c.make(view);
        frame.root->addChild(bar);
        pressByTouch(*bar->moveBtn());
        EXPECT_EQ(map->movingBlockView(), view);
        ASSERT_NE(map->movingPanel(), nullptr);
        // Cancels the move so that the next case can lift its own object. pressOver brings the
        // scene round the view first, because the moving panel stands at it.
        pressOver(*view, *map->movingPanel()->stopBuyBlockBtn());
        // The bar is closed here so that it is off the stage before the next one is added.
        bar->close();
    }
}

}  // namespace
}  // namespace orvo::test
