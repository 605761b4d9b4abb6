// The least map panels: the construction panel's countdown, open button and event, its busy button
// and the skip panel, and the floating text.
#include "MapObjectPanelTest.h"
#include "eventType/MapViewEventType.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/panel/SkipBuildPanel.h"

namespace orvo::test {
namespace {

// Exercises the map's panels through the scene fixture by moving time or tapping, then reading the
// panels' state. startConstruction() begins a ten-second site, keeps its view in a field the tests
// share and returns its panel, while the test of a finished construction puts a record in the log
// and has the map rebuild from it. Two times are moved separately: passGameSeconds() followed by a
// tick drives the countdown, and frame.advance() drives the floating text.
class MapPanels : public MapObjectPanelTest {
protected:
    // A construction of ten seconds at (20, 3), begun now, shown with its panel.
    std::shared_ptr<BuildProgressPanel> startConstruction() {
        // The base class must be named here, because this function hides the base version that
        // takes a duration.
        site = MapObjectPanelTest::startConstruction(10);
        return progressPanel();
    }

    std::shared_ptr<BuildProgressPanel> progressPanel() { return panelOf<BuildProgressPanel>(); }

    std::shared_ptr<BlockView> site;
};

TEST_F(MapPanels, TheConstructionPanelCountsDownThenOffersToOpenAndTellsTheMapOnce) {
    const auto panel = startConstruction();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(site, nullptr);
    std::vector<std::shared_ptr<BlockView>> built;
    map->addEventListener(MapViewEventType::BLOCKVIEW_BUILT, [&](platform::Event& event) {
        // Event data of another type gives null and is not recorded, so the count of one below
        // also proves what the event carries.
        if (const auto* view = event.dataAs<std::shared_ptr<BlockView>>()) built.push_back(*view);
    });
    bool heardAtRoot = false;
    frame.root->addEventListener(MapViewEventType::BLOCKVIEW_BUILT, [&](platform::Event&) { heardAtRoot = true; });

    EXPECT_TRUE(panel->ingBtn()->visible());
    EXPECT_FALSE(panel->openBtn()->visible());
    EXPECT_GT(panel->leftTime(), 0);
    SuperManager::ticker().tick();
    EXPECT_TRUE(frame.scheduler.containsTweens(panel->icon().get())) << "the icon swings while it runs";
    EXPECT_TRUE(built.empty());

    // Exactly the ten seconds of the site pass, so reaching the end counts as complete. The tick
    // that follows lets the panel act on the new time.
    passGameSeconds(10);
    SuperManager::ticker().tick();
    EXPECT_TRUE(panel->isComplete());
    EXPECT_TRUE(panel->openBtn()->visible());
    EXPECT_FALSE(panel->ingBtn()->visible());
    EXPECT_FALSE(panel->icon()->visible());
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built.front(), site);
    EXPECT_FALSE(heardAtRoot) << "the event does not bubble";
    SuperManager::ticker().tick();
    EXPECT_EQ(built.size(), 1u) << "told once";

    map->hidePanels();
    EXPECT_EQ(panel->parent(), &map->panelContainer()) << "hidePanels spares it";
    camera->moveToCenter(site->x(), site->y());
    tapOn(*panel->openBtn());
    ASSERT_EQ(frame.openedBuilds.size(), 1u);
    EXPECT_EQ(frame.openedBuilds.front().first, buildLog);
    EXPECT_EQ(frame.openedBuilds.front().second, site);
    EXPECT_EQ(panel->parent(), nullptr) << "the open button closes the panel";
}

TEST_F(MapPanels, AConstructionThatEndedMeanwhileShowsItsOpenButtonAtOnce) {
    // Started 100 seconds ago with a duration of 10, the construction ended 90 seconds ago.
    // Clearing and showing the map rebuilds the panel from the log, and no tick is made before the
    // checks, so the panel must find its final state by itself.
    buildLog = BuildLog::make(now() - 100, 10, "6_1", 20, 3, 50);
    me.buildLogger().add(buildLog);
    map->clear();
    map->show(&me);
    const auto panel = progressPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->openBtn()->visible());
    EXPECT_FALSE(panel->ingBtn()->visible());
}

TEST_F(MapPanels, TheBusyButtonHidesThePanelBehindTheSkipPanelUntilThatGoes) {
    const auto panel = startConstruction();
    camera->moveToCenter(site->x(), site->y());
    tapOn(*panel->ingBtn());
    EXPECT_FALSE(panel->visible());
    std::shared_ptr<SkipBuildPanel> skip;
    for (const auto& child : map->panelContainer().children()) {
        if (auto found = std::dynamic_pointer_cast<SkipBuildPanel>(child)) skip = found;
    }
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->progressPanel(), panel);

    // A plain panel with no link to the construction is enough to push the skip panel out.
    map->addPanel(std::make_shared<Panel>(10, 10));
    EXPECT_EQ(skip->parent(), nullptr) << "another panel replaces the skip panel";
    EXPECT_TRUE(panel->visible()) << "and the construction panel shows again";
}

TEST_F(MapPanels, AFloatingTextRisesFadesAndGoesKeepingItsScreenSize) {
    map->showAlert("수확을 하기에 창고 공간이 부족합니다.", 100, 100);
    // Index -1 takes the last child, which is the text just added.
    const auto first = std::dynamic_pointer_cast<FloatingTextPanel>(map->getChildAt(-1));
    ASSERT_NE(first, nullptr);
    const double screenWidth = first->getBounds(nullptr).width;
    frame.advance(0.1);
    EXPECT_DOUBLE_EQ(first->y(), 100 - FloatingTextPanel::RISE);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);

    frame.advance(0.5);
    map->setScale(2);
    map->showAlert("수확을 하기에 창고 공간이 부족합니다.", 100, 100);
    const auto second = std::dynamic_pointer_cast<FloatingTextPanel>(map->getChildAt(-1));
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->getBounds(nullptr).width, screenWidth, 1) << "made at zoom 2, the same size on the screen";

    // The first text is 0.6 s old when the second is made. Eight steps bring them to 1.4 s and 0.8
    // s, so the first is gone and the second remains; seven more bring the second to 1.5 s.
    for (int step = 0; step < 8; ++step) frame.advance(0.1);
    EXPECT_EQ(first->parent(), nullptr) << "gone within 1.4 s";
    EXPECT_EQ(second->parent(), map.get()) << "each runs on its own timing";
    for (int step = 0; step < 7; ++step) frame.advance(0.1);
    EXPECT_EQ(second->parent(), nullptr);
}

}  // namespace
}  // namespace orvo::test
