// Buttons that outlive their panel: a tutorial step holds a pop-over's or a detail bar's button to
// point at it and press it. Once the panel has left the map without being disposed and nothing else
// holds it, a press on the kept button does nothing (and, under the address sanitizer, reaches no
// freed panel). The presses are dispatched: the button is no longer on the screen to be touched.
#include "TapTest.h"
#include "data/DataManager.h"
#include "data/block/Pet.h"
#include "data/item/Coupon.h"
#include "data/item/Param.h"
#include "log/object/BuildLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/PetLog.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "platform/display/Button.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/FieldViewDetailPanel.h"
#include "ui/panel/MovingPanel.h"
#include "ui/panel/ObstaclePanel.h"
#include "ui/panel/PetFeedPanel.h"
#include "ui/panel/PetHousePanel.h"
#include "ui/panel/PetViewDetailPanel.h"
#include "ui/panel/SkipBuildPanel.h"
#include "ui/panel/SkipPanel.h"

namespace orvo::test {
namespace {

// Each test takes a panel from the map or builds one, copies out pointers to its buttons and moves
// its own panel pointer into pressAfterItIsGone. That helper takes the panel off its parent,
// checks that it has been destroyed and then dispatches the trigger on the kept buttons. Back in
// the test, the state that a working button would have changed, such as a record, a quantity or
// the move mode, must be as before. Anything needed from the panel has to be read before it is
// moved away.
constexpr const char* OBSTACLE_PRESET = "16_900";  // a bush, one clearing tool
constexpr const char* PET_HOUSE = "m_11";
constexpr const char* PET = "15_11";
constexpr const char* GINSENG_FIELD = "m_13";

class KeptButtons : public TapTest {
protected:
    // Returns the first child of the panel layer that casts to PanelClass. A miss records a
    // failure but lets the test run on with null, so callers test the pointer before they read a
    // button from it.
    template <class PanelClass>
    std::shared_ptr<PanelClass> openPanel() {
        for (const auto& child : panels())
            if (auto panel = std::dynamic_pointer_cast<PanelClass>(child)) return panel;
        ADD_FAILURE() << "no such panel on the map";
        return nullptr;
    }

    // The panel leaves its parent undisposed and the last hold on it goes; the buttons are pressed.
    template <class PanelClass>
    static void pressAfterItIsGone(std::shared_ptr<PanelClass> panel,
                                   const std::vector<std::shared_ptr<platform::Button>>& kept) {
        // A failed ASSERT leaves this helper alone, not the test that called it; the caller's own
        // expectations still run.
        ASSERT_TRUE(panel);
        for (const auto& button : kept) ASSERT_TRUE(button);
        // The weak pointer does not keep the panel alive, and it must be taken before the reset,
        // while there is still a panel to watch.
        std::weak_ptr<PanelClass> gone = panel;
        panel->removeFromParent();
        // The panel came in by value, moved from the caller, so this is the last reference. A
        // caller that passed a copy would still hold one and fail the check on the next line.
        panel.reset();
        ASSERT_TRUE(gone.expired()) << "something else still holds the panel";
        for (const auto& button : kept) button->dispatchEventWith(platform::Button::kTriggered, true);
    }

    // A construction of ten minutes begun now, shown with its progress panel.
    std::shared_ptr<BuildLog> startConstruction() {
        auto buildLog = BuildLog::make(NOW, 600, "6_1", 20, 3, 50);
        me.buildLogger().add(buildLog);
        // The map is shown afresh after the record is added, so that the new scene is built with
        // the construction in it.
        map->clear();
        map->show(&me);
        return buildLog;
    }

    // Builds the view from the block data instead of a pet record, stands it on cell (8, 17) and
    // ties it to the house. The pet logger is left untouched.
    std::shared_ptr<PetView> petBeside(const std::shared_ptr<PetHouseView>& house) {
        const auto pet = std::dynamic_pointer_cast<PetView>(
            BlockManager::current().makeByBlock(DataManager::current().getDataByKeyAs<Block>(PET)));
        map->addBlockView(pet, 8, 17, false);
        pet->setPetHouseView(house);
        return pet;
    }
};

TEST_F(KeptButtons, ThePetHousesCallAndFeedButtonsDoNothing) {
    const auto house = viewAs<PetHouseView>(PET_HOUSE);
    select(PET_HOUSE);
    auto call = openPanel<PetFeedPanel>();
    // The button is read in a statement of its own: inside the call below, the move could empty
    // the panel pointer first, since the order of arguments is not fixed.
    const auto callBtn = call ? call->okBtn() : nullptr;
    pressAfterItIsGone(std::move(call), {callBtn});
    EXPECT_EQ(house->petView(), nullptr) << "no pet called";

    const auto record = std::make_shared<PetLog>(PET_HOUSE, NOW - 10, 60, PET);
    // With this record in place the same tap on the house opens PetHousePanel instead of
    // PetFeedPanel, so the calling half has to run first.
    me.petLogger().add(record);
    select(PET_HOUSE);
    auto feed = openPanel<PetHousePanel>();
    const auto feedBtn = feed ? feed->feedBtn() : nullptr;
    pressAfterItIsGone(std::move(feed), {feedBtn});
    EXPECT_EQ(record->startTime(), NOW - 10) << "not fed";
}

TEST_F(KeptButtons, TheObstaclesToolButtonDoesNothing) {
    select(OBSTACLE_PRESET);
    auto panel = openPanel<ObstaclePanel>();
    ASSERT_TRUE(panel);
    // The key is copied as a string because the cost is reached through the panel, which is
    // destroyed before the last quantity check.
    const std::string tool = panel->cost()->key();
    // addDataQty takes a difference: with 3 held, 1 - 3 = -2 leaves 1. Holding the tool means that
    // a lack of it cannot be why the press does nothing.
    me.itemLogger().addDataQty(tool, 1 - me.findQty(tool));
    const auto toolBtn = panel->toolBtn();
    pressAfterItIsGone(std::move(panel), {toolBtn});
    EXPECT_EQ(me.findQty(tool), 1);
    EXPECT_NE(map->finder().getChildByHasBlockKey(OBSTACLE_PRESET), nullptr) << "the bush stands";
}

TEST_F(KeptButtons, TheConstructionsProgressAndSkipButtonsDoNothing) {
    const auto buildLog = startConstruction();
    auto progress = openPanel<BuildProgressPanel>();
    ASSERT_TRUE(progress);
    // The progress panel is still alive here, so this press works and opens the skip panel that
    // the next line looks for.
    progress->ingBtn()->dispatchEventWith(platform::Button::kTriggered, true);
    auto skip = openPanel<SkipBuildPanel>();
    const auto skipBtn = skip ? skip->skipBtn() : nullptr;
    me.itemLogger().addDataQty(Coupon::WATCH_KEY, 20 - me.findQty(Coupon::WATCH_KEY));
    pressAfterItIsGone(std::move(skip), {skipBtn});
    EXPECT_FALSE(buildLog->isComplete());
    EXPECT_EQ(me.findQty(Coupon::WATCH_KEY), 20);

    const std::vector<std::shared_ptr<platform::Button>> kept = {progress->ingBtn(), progress->openBtn()};
    pressAfterItIsGone(std::move(progress), kept);
    EXPECT_EQ(panels().size(), 0u) << "no skip panel opens";
    EXPECT_NE(me.buildLogger().find(buildLog->key()), nullptr);
}

TEST_F(KeptButtons, TheGinsengSkipButtonDoesNothing) {
    const auto field = viewAs<GinsengFieldView>(GINSENG_FIELD);
    // 10 of 3600 seconds have passed, so the record is unfinished and a skip that worked would
    // show as a completed one.
    field->setGinsengLog(GinsengLog::make(GINSENG_FIELD, NOW - 10, 3600, 1));
    me.itemLogger().addDataQty(Param::DIA_KEY, 500 - me.findQty(Param::DIA_KEY));
    select(GINSENG_FIELD);
    auto skip = openPanel<SkipPanel>();
    const auto skipBtn = skip ? skip->skipBtn() : nullptr;
    pressAfterItIsGone(std::move(skip), {skipBtn});
    EXPECT_FALSE(field->ginsengLog()->isComplete());
    EXPECT_EQ(me.findQty(Param::DIA_KEY), 500);
}

TEST_F(KeptButtons, TheMoveModeButtonsDoNothing) {
    const auto field = viewOf("m_2");
    // One counter serves the ok, cancel and remove callbacks, so zero at the end clears the three
    // of them. Turning has no callback here and is checked through dirX.
    int done = 0;
    auto panel = std::make_shared<MovingPanel>(field, [&](const platform::Point&) { ++done; }, [&] { ++done; });
    panel->setRemoveFunc([&] { ++done; });
    map->addPanel(panel);
    const int dirX = field->dirX();
    const std::vector<std::shared_ptr<platform::Button>> kept = {panel->okBtn(), panel->stopBuyBlockBtn(), panel->flipBtn(), panel->removeBtn()};
    pressAfterItIsGone(std::move(panel), kept);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(field->dirX(), dirX) << "not turned";
}

TEST_F(KeptButtons, TheDetailBarsMoveAndPlayButtonsDoNothing) {
    // Detail bars are built by the test and hang on the root, not in the map's panel layer, so
    // openPanel is not used for them.
    auto fieldBar = FieldViewDetailPanel::make(viewAs<FieldView>("m_2"));
    frame.root->addChild(fieldBar);
    const auto moveBtn = fieldBar->moveBtn();
    pressAfterItIsGone(std::move(fieldBar), {moveBtn});
    EXPECT_EQ(map->movingPanel(), nullptr) << "nothing lifted";

    const auto pet = petBeside(viewAs<PetHouseView>(PET_HOUSE));
    // 100 seconds have passed of a duration of 60, so time still to run cannot be what keeps the
    // pet from starting.
    pet->setPetLog(std::make_shared<PetLog>(PET_HOUSE, NOW - 100, 60, PET));
    bool started = false;
    pet->addEventListener(PetView::START, [&](platform::Event&) { started = true; });
    auto petBar = PetViewDetailPanel::make(pet);
    frame.root->addChild(petBar);
    const std::vector<std::shared_ptr<platform::Button>> kept = {petBar->playBtn(), petBar->moveBtn()};
    pressAfterItIsGone(std::move(petBar), kept);
    EXPECT_FALSE(started) << "the pet stays home";
    EXPECT_EQ(pet->petLog()->startTime(), NOW - 100);
    EXPECT_EQ(map->movingPanel(), nullptr);
}

}  // namespace
}  // namespace orvo::test
