// Where a quest goal's hint takes the player on the game's own farm: the destination of each kind
// of goal, the fallbacks to the build shop, and the go button of the quest window that closes the
// windows and moves the camera there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MapSceneTest.h"
#include "WindowTestTools.h"
#include "data/meta/BlockSale.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "eventType/TransitionType.h"
#include "log/object/BuildLog.h"
#include "log/object/FieldLog.h"
#include "log/object/QuestLog.h"
#include "manager/QuestHintFinder.h"
#include "manager/WindowManager.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/quest/QuestGoalHintPanel.h"
#include "ui/quest/QuestGoalLogSymbol.h"
#include "ui/quest/QuestWindow.h"

namespace orvo::test {
namespace {

using Step = QuestHintFinder::Step;

// Records every move it is asked for and arrives at once.
class RecordingCamera : public IMapCamera {
public:
    // The order matches zoomInTo's parameters, because the braces there fill the fields by
    // position. All six are doubles, so a swapped pair would still compile.
    struct Move {
        double mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration;
    };
    // Stores the move before running the callback, and runs it within the same call, so whatever a
    // caller hangs on the arrival has already happened when zoomInTo returns. An empty callback is
    // skipped, since calling an empty std::function throws.
    void zoomInTo(double mapX, double mapY, double globalXRatio, double globalYRatio, double toScaleRatio,
                  double maxDuration, std::function<void()> compFunc) override {
        moves.push_back({mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration});
        if (compFunc) compFunc();
    }
    std::vector<Move> moves;
};

// Turns goals into steps and checks the two forms a single step takes: a view to zoom to, or a
// build shop entry, with the other pointer null in each case.
class QuestHints : public MapSceneTest {
protected:
    // An unknown key fails the expectation and gives an empty list. A test that expects no hints
    // therefore still fails on a mistyped goal instead of passing by accident.
    std::vector<Step> hintsOf(const std::string& goalKey) {
        const auto goal = DataManager::current().getDataByKeyAs<QuestGoal>(goalKey);
        EXPECT_NE(goal, nullptr) << goalKey;
        return goal ? QuestHintFinder(map->finder(), me).find(*goal) : std::vector<Step>{};
    }
    // A goal made for the case: to gather so much of an item.
    std::vector<Step> gatherHintsOf(const std::string& itemKey) {
        // Splits the key at its first underscore: "70_24" gives cID "70" and mID "24". The key has
        // to contain one, as without it both parts would be the whole text.
        const auto dash = itemKey.find('_');
        const auto goal = QuestGoal::create({{"id", "9001"}, {"logType", "1"}, {"cID", itemKey.substr(0, dash)},
                                             {"mID", itemKey.substr(dash + 1)}, {"qty", "1"}, {"seq", "1"}});
        return QuestHintFinder(map->finder(), me).find(*goal);
    }
    // Compares the aim field by field, against a default Aim unless the case passes another. The
    // size is asserted, so an empty list leaves this helper before steps[0] is read.
    static void expectZoom(const std::vector<Step>& steps, const std::shared_ptr<BlockView>& view,
                           QuestHintFinder::Aim aim = {}) {
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].view, view);
        EXPECT_EQ(steps[0].blockSale, nullptr);
        EXPECT_EQ(steps[0].aim.globalXRatio, aim.globalXRatio);
        EXPECT_EQ(steps[0].aim.globalYRatio, aim.globalYRatio);
        EXPECT_EQ(steps[0].aim.toScaleRatio, aim.toScaleRatio);
        EXPECT_EQ(steps[0].aim.maxDuration, aim.maxDuration);
    }
    static void expectBuildShop(const std::vector<Step>& steps, const std::string& saleKey) {
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].view, nullptr);
        ASSERT_NE(steps[0].blockSale, nullptr);
        EXPECT_EQ(steps[0].blockSale->key(), saleKey);
    }
    // The record key is built from gridX alone, so fields of one test need different columns: 0, 4
    // and 8 give m_0, m_4 and m_8. An empty fruitKey also empties the key before it, which makes a
    // field with nothing growing. If the placed view is no FieldView, the result is null.
    std::shared_ptr<FieldView> placeField(int gridX, int gridY, const std::string& fruitKey) {
        auto field = std::dynamic_pointer_cast<FieldView>(placeBlock("11_1", gridX, gridY));
        if (field) field->setFieldLog(FieldLog::make("m_" + std::to_string(gridX), 0, 60, fruitKey.empty() ? "" : "52_1", fruitKey));
        return field;
    }
};

TEST_F(QuestHints, StationTruckShopAndPresetGoalsGoToTheirViews) {
    map->show(&me);
    struct Case {
        std::string goal, preset;
    };
    // Goals 49_19 and 49_16 share the preset 16_725. The view is looked up by its preset key and
    // asserted first, so a preset absent from the map isn't mistaken for a wrong hint.
    for (const Case& c : {Case{"49_19", "16_725"}, Case{"49_8", "16_767"}, Case{"49_6", "16_691"}, Case{"49_16", "16_725"}}) {
        SCOPED_TRACE(c.goal);
        const auto view = map->finder().getChildByHasBlockKey(c.preset);
        ASSERT_NE(view, nullptr);
        expectZoom(hintsOf(c.goal), view);
    }
    // Without those objects on the map the hints go nowhere.
    map->clear();
    for (const char* goal : {"49_19", "49_8", "49_6", "49_16"}) EXPECT_TRUE(hintsOf(goal).empty()) << goal;
}

TEST_F(QuestHints, ABuiltGoalGoesToItsSiteWhileOneIsUnderConstructionElseToTheBuildShop) {
    map->show(&me);
    expectBuildShop(hintsOf("49_4"), "38_5");
    // The build record goes in first and the farm is then shown afresh, so the site stands on the
    // map when it is looked up. The cell 20, 20 must be the same in the record and in siteKey.
    me.buildLogger().add(BuildLog::make(0, 600, "6_1", 20, 20, 5));
    map->clear();
    map->show(&me);
    const auto site = map->finder().getChildByHasBlockKey(BuildLog::siteKey(20, 20));
    ASSERT_NE(site, nullptr);
    expectZoom(hintsOf("49_4"), site);
}

TEST_F(QuestHints, EggsGoToTheLastChickenMilkToTheFirstCowAndEitherToTheBuildShopWithout) {
    expectBuildShop(hintsOf("49_2"), "38_14");
    expectBuildShop(hintsOf("49_12"), "38_15");
    placeBlock("68_2", 2, 2);
    placeBlock("68_2", 6, 9);
    placeBlock("68_1", 3, 12);
    placeBlock("68_1", 8, 4);
    // The expected views are taken from the finder's own lists, so the test pins "last" and
    // "first" in the finder's order and not in the order of placing. The sizes are asserted
    // because back() and front() need a list that isn't empty.
    const auto chickens = map->finder().getChildrenByBlockKey("68_2");
    const auto cows = map->finder().getChildrenByBlockKey("68_1");
    ASSERT_EQ(chickens.size(), 2u);
    ASSERT_EQ(cows.size(), 2u);
    expectZoom(hintsOf("49_2"), chickens.back(), QuestHintFinder::ANIMAL_AIM);
    expectZoom(hintsOf("49_12"), cows.front(), QuestHintFinder::ANIMAL_AIM);
}

TEST_F(QuestHints, AProductGoesToItsFactoryAndOpensItsWindowThere) {
    // Unlike eggs and milk, a product without its factory has no build shop fallback: the list is
    // empty.
    EXPECT_TRUE(hintsOf("49_5").empty());
    const auto bakery = placeBlock("6_1", 4, 4);
    const auto steps = hintsOf("49_5");
    expectZoom(steps, bakery, QuestHintFinder::FACTORY_AIM);
    // Checked apart because expectZoom compares the view, the shop entry and the aim, but not this
    // flag.
    EXPECT_TRUE(steps[0].opensFactoryWindow);
}

TEST_F(QuestHints, AFruitGoesToATreeBearingItElseToTheFieldBestSuitedElseNowhere) {
    EXPECT_TRUE(gatherHintsOf("70_24").empty());
    EXPECT_TRUE(hintsOf("49_1").empty());
    // Rice grows on no tree: a field growing rice, else an empty one, else the first.
    const auto wheat = placeField(0, 0, "70_2");
    ASSERT_NE(wheat, nullptr);
    // The fields stay on the map as the test goes on, so each later expectation also shows that
    // the new field outranks the ones before it. The wheat field is chosen only while it stands
    // alone.
    expectZoom(hintsOf("49_1"), wheat);
    const auto empty = placeField(4, 0, "");
    expectZoom(hintsOf("49_1"), empty);
    const auto rice = placeField(8, 0, "70_1");
    expectZoom(hintsOf("49_1"), rice);
    // An apple tree bears apples; trees come before fields.
    const auto tree = placeBlock("67_18", 12, 12);
    expectZoom(gatherHintsOf("70_24"), tree);
}

TEST_F(QuestHints, GoalsNoHintServesGoNowhere) {
    // With a chicken standing on the map, the empty answers below can't be put down to an empty
    // farm.
    placeBlock("68_2", 2, 2);
    // Selling apples, having friends, and a target that does not exist.
    EXPECT_TRUE(hintsOf("49_30").empty());
    const auto friends = QuestGoal::create({{"id", "9002"}, {"logType", "11"}, {"cID", "0"}, {"mID", "0"}, {"qty", "3"}});
    EXPECT_TRUE(QuestHintFinder(map->finder(), me).find(*friends).empty());
    EXPECT_TRUE(gatherHintsOf("19_9999").empty());
}

// The quest window on the farm: its go button closes every window and the camera goes there; a
// missing animal opens the build shop instead.
class QuestHintWindow : public QuestHints {
protected:
    // The map and the camera are put on the frame before the window manager starts with it.
    void SetUp() override {
        QuestHints::SetUp();
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        frame.map = map;
        frame.camera = &camera;
        SuperManager::windowManager().start(frame);
    }
    // Undoes SetUp from the end: the manager stops while the frame still has its map and camera,
    // then both are taken off. The frame holds the address of a fixture member, which must not
    // outlast the fixture.
    void TearDown() override {
        SuperManager::windowManager().stop();
        frame.camera = nullptr;
        frame.map = nullptr;
        QuestHints::TearDown();
    }
    // Runs whole frames of 0.02 seconds, so 0.5 gives 25 of them. The small tolerance keeps
    // rounding in the summed time from adding a 26th.
    void advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.02) frame.advance(0.02);
    }
    // Begins and ends the touch at one point, the centre of the object's bounds on the stage: x
    // 100 with width 40 is tapped at 120. The bounds are read at the moment of the tap, so the
    // object must already be in place.
    void tapOn(const platform::DisplayObject& object) {
        const auto bounds = object.getBounds(frame.stage.get());
        frame.touches.injectTouch(0, platform::TouchPhase::Began, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frame.touches.injectTouch(0, platform::TouchPhase::Ended, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Opens the window of the quest and presses the go button of the hint of its goal in that row.
    std::shared_ptr<QuestWindow> followHint(const std::string& questKey, std::size_t row = 0) {
        const auto quest = DataManager::current().getDataByKeyAs<Quest>(questKey);
        auto window = std::make_shared<QuestWindow>(QuestWindow::CONTENT_WIDTH, QuestWindow::CONTENT_HEIGHT,
                                                    QuestLog::make(*quest, 0));
        SuperManager::windowManager().openWindow(window, true, "", std::nullopt, TransitionType::ZOOM);
        advance(0.5);
        // A row that doesn't exist or a symbol of another type throws here, so the test fails
        // instead of tapping something else.
        const auto& goalRow = dynamic_cast<QuestGoalLogSymbol&>(*window->questGoalSymbolGrid()->symbols().at(row));
        tapOn(*goalRow.hintBtn());
        advance(0.3);
        tapOn(*window->hintPanel()->goBtn());
        advance(0.5);
        // Handing the window back keeps it alive after it closes, so the caller can check that it
        // has no parent.
        return window;
    }

    RecordingCamera camera;
};

TEST_F(QuestHintWindow, GoClosesTheWindowsAndTheCameraMeetsTheLastChicken) {
    placeBlock("68_2", 2, 2);
    const auto last = placeBlock("68_2", 6, 9);
    const auto window = followHint("76_2");
    EXPECT_EQ(window->parent(), nullptr);
    // An empty layer shows that the hint panel's go button left no other window open either.
    EXPECT_EQ(frame.layer->numChildren(), 0);
    ASSERT_EQ(camera.moves.size(), 1u);
    const auto chickens = map->finder().getChildrenByBlockKey("68_2");
    EXPECT_EQ(camera.moves[0].mapX, chickens.back()->x());
    EXPECT_EQ(camera.moves[0].mapY, chickens.back()->y());
    EXPECT_EQ(camera.moves[0].toScaleRatio, 1.5);
    EXPECT_NE(last, nullptr);
}

TEST_F(QuestHintWindow, WithoutAChickenGoOpensTheBuildShopOnIt) {
    const auto window = followHint("76_2");
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(camera.moves.empty());
    // The shop isn't open yet when followHint returns for certain, so another second of frames
    // runs before the layer is searched.
    advance(1);
    std::shared_ptr<BlockSaleWindow> shop;
    for (const auto& child : frame.layer->children())
        if (auto opened = std::dynamic_pointer_cast<BlockSaleWindow>(child)) shop = opened;
    ASSERT_TRUE(shop) << "the build shop opens";
    EXPECT_EQ(shop->type(), BlockSale::ANIMAL) << "on the tab of the chicken's entry 38_14";
}

TEST_F(QuestHintWindow, AProductsGoZoomsToItsFactoryAndOpensTheFactoryWindowThere) {
    const auto bakery = placeBlock("6_1", 4, 4);
    followHint("76_4", 1);
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves[0].mapX, bakery->x());
    // The aim is written out as numbers here, so a change to FACTORY_AIM shows up in this test,
    // while the finder's test would follow the constant.
    EXPECT_EQ(camera.moves[0].globalXRatio, 0.7);
    EXPECT_EQ(camera.moves[0].toScaleRatio, 1.5);
    const auto window = WindowTestTools::topWindowAs<FactoryWindow>(frame);
    ASSERT_TRUE(window) << "the factory's window opens";
    EXPECT_EQ(window->factoryView(), bakery);
}

}  // namespace
}  // namespace orvo::test
