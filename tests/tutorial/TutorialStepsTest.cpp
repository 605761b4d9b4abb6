// The step scripts on stored fixture farms (tests/fixtures/tutorialsteps): a new farm with its first
// villager to come, chickens, ripe fields and a fruit tree; and a farm with a feeder, a garage and
// two cows. Short chains of fixture rows run the scripts as the game's rows do; the player taps what
// the arrow points at and drags the tools of the panels that open.
#include "TutorialSession.h"

#include <set>

#include "data/DataManager.h"
#include "log/DataLogger.h"
#include "log/KeyLogger.h"
#include "log/object/AnimalLog.h"
#include "log/object/FieldLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "manager/WindowManager.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Button.h"
#include "platform/display/Touch.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "toolkit/ui/GridContainer.h"
#include "tutorial/steps/StepHelper.h"
#include "tutorial/steps/TF_10.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/RecipeSymbol.h"
#include "ui/garage/GarageWindow.h"
#include "ui/garage/TruckOrderChoice.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/symbol/NewDragSymbol.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

using platform::Point;
using platform::TouchPhase;

constexpr const char* PRODUCTION_FARM = "tutorialsteps/production-farm.json";

class TutorialStepsTest : public TutorialTest {
protected:
    TutorialStepsTest() : TutorialTest("tutorialsteps", true) {}

    // The production farm with the chain of the trigger to start from.
    GameSession& startOnProductionFarm(const std::string& tutorialKey, std::map<int, TestSteps::Make> steps = {},
                                       const std::function<void(nlohmann::json&)>& adjust = {}) {
        nlohmann::json farm = readFixture(PRODUCTION_FARM);
        farm["myInfo"]["tutorialKey"] = tutorialKey;
        if (adjust) adjust(farm);
        return startGame(std::move(steps), std::move(farm));
    }
    // The new farm, starting from the trigger.
    GameSession& startOnNewFarm(const std::string& tutorialKey, const std::function<void(nlohmann::json&)>& adjust = {}) {
        nlohmann::json farm = readFixture("tutorialsteps/farm.json");
        farm["myInfo"]["tutorialKey"] = tutorialKey;
        if (adjust) adjust(farm);
        return startGame({}, std::move(farm));
    }

    static MapView& map() { return *SuperManager::gameManager().mapView(); }
    static std::shared_ptr<BlockView> viewOf(const std::string& mapKey) {
        return map().finder().getChildByHasBlockKey(mapKey);
    }
    static std::string mapKeyOf(const std::shared_ptr<platform::DisplayObject>& object) {
        const auto* view = dynamic_cast<const BlockView*>(object.get());
        return view ? view->hasBlockKey() : "";
    }
    template <class P>
    static std::shared_ptr<P> panelOnTheMap() {
        for (const auto& child : map().panelContainer().children())
            if (auto panel = std::dynamic_pointer_cast<P>(child)) return panel;
        return nullptr;
    }
    static bool completed(const std::string& triggerKey) {
        return me().completeTutorialTriggerLogger().hasLog(triggerKey);
    }

    // Frames until the row is current, tapping words through.
    std::vector<int> playUntilRow(GameSession& game, int id, double seconds = 30) {
        return play(game, [id] { return currentId() == id; }, seconds);
    }
    // Frames (tapping words through) until the arrow points at something; what it points at.
    std::shared_ptr<platform::DisplayObject> awaitTarget(GameSession& game, double seconds = 10) {
        play(game, [] { return runner().tapTarget() != nullptr; }, seconds);
        game.runFor(0.3);
        return runner().tapTarget();
    }

    void touch(GameSession& game, TouchPhase phase, const Point& at) {
        game.app().display().touchProcessor().injectTouch(0, phase, at.x, at.y);
        game.step();
    }
    static Point middleOf(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    static Point beside(const std::string& mapKey, double dx, double dy) {
        const auto view = viewOf(mapKey);
        return view->parent()->localToGlobal({view->x() + dx, view->y() + dy});
    }
    // Where a tool's box test takes the object: its box's middle, less the finger's lift.
    static Point boxFinger(const std::string& mapKey, const DragHitTest::Box& box) {
        return beside(mapKey, box.left + box.width / 2 - DragHitTest::BOX_FINGER_DX,
                      box.top + box.height / 2 - DragHitTest::BOX_FINGER_DY);
    }
    static Point diamond(const std::string& mapKey) { return beside(mapKey, 0, viewOf(mapKey)->size() * 25.0); }
    // Presses on the tool, drags it through the points, one move each, and lifts it.
    void stroke(GameSession& game, const NewDragSymbol& tool, const std::vector<Point>& through) {
        Point finger = middleOf(*tool.icon());
        touch(game, TouchPhase::Began, finger);
        finger = finger + Point{30, 0};
        touch(game, TouchPhase::Moved, finger);
        for (const Point& at : through) touch(game, TouchPhase::Moved, finger = at);
        touch(game, TouchPhase::Ended, finger);
    }
    // A tap on the middle of a button's picture.
    void press(GameSession& game, const platform::Button& button) {
        const Point at = button.localToGlobal({button.buttonWidth() / 2, button.buttonHeight() / 2});
        touch(game, TouchPhase::Began, at);
        touch(game, TouchPhase::Ended, at);
    }
    template <class P>
    std::shared_ptr<P> awaitPanel(GameSession& game) {
        EXPECT_TRUE(game.runUntil([] { return panelOnTheMap<P>() != nullptr; }, 5)) << "no " << typeid(P).name();
        game.runFor(0.5);
        return panelOnTheMap<P>();
    }
    template <class W>
    W* awaitWindow(GameSession& game) {
        EXPECT_TRUE(game.runUntil([&] { return game.isStarted<W>(); }, 10)) << "no " << typeid(W).name();
        return game.top<W>();
    }
};

// ---- The first villager ----

TEST_F(TutorialStepsTest, TheFirstVillagerLeapsInWalksToTheHomeSitsAndLeavesAChestBesideIt) {
    GameSession& game = startOnNewFarm("21_1");
    ASSERT_EQ(currentId(), 10);
    ASSERT_TRUE(me().npcLogger().find("8_1")) << "the villager is the farm's from the start of its step";
    const auto villager = StepHelper::npcView("8_1");
    ASSERT_TRUE(villager);
    const double startX = villager->x();
    const auto trees = map().finder().getChildrenByClass<FruitTreeView>();
    ASSERT_FALSE(trees.empty());
    EXPECT_EQ(villager->gridX(), trees.front()->gridX() + 2) << "its recorded cell is where its hops take it";
    EXPECT_EQ(villager->gridY(), trees.front()->gridY() - 3);

    // Five hops of 0.5 s, 25 to the right each, before the words.
    game.runFor(2.4);
    EXPECT_FALSE(game.top<WordWindow>());
    EXPECT_EQ(currentStepAs<TF_10>()->leapCount(), 5);
    ASSERT_TRUE(game.runUntil([&] { return game.top<WordWindow>() != nullptr; }, 1));
    EXPECT_DOUBLE_EQ(villager->x(), startX + 125);

    // After the words it walks to (home.x + 4, home.y + home.h + 4); step 1 takes it three cells on to
    // its seat, where it sits with its request.
    GridPoint end;
    GridPoint seat;
    ASSERT_TRUE(StepHelper::cellInFrontOfHome(4, 4, end));
    ASSERT_TRUE(StepHelper::cellInFrontOfHome(4, 1, seat));
    playUntilRow(game, 1);
    EXPECT_EQ(villager->gridX(), end.x);
    EXPECT_EQ(villager->gridY(), end.y);
    playUntilRow(game, 56);
    EXPECT_EQ(villager->gridX(), seat.x);
    EXPECT_EQ(villager->gridY(), seat.y);
    EXPECT_EQ(villager->movementID(), "5") << "sitting";
    ASSERT_TRUE(villager->requestBubble());
    EXPECT_TRUE(villager->requestBubble()->visible());
    EXPECT_EQ(stored()["npcLog"].count("8_1"), 1u) << "saved with the checkpoint of row 1";

    // The chest stands beside the villager; a tap collects it once.
    const auto chest = awaitTarget(game);
    ASSERT_TRUE(chest);
    const auto* chestView = dynamic_cast<const BlockView*>(chest.get());
    ASSERT_TRUE(chestView);
    EXPECT_EQ(chestView->blockKey(), "91_1");
    EXPECT_EQ(chestView->gridX(), seat.x + 1);
    EXPECT_EQ(chestView->gridY(), seat.y);
    const nlohmann::json itemsBefore = me().itemLogger().toJSON();
    const Point middle = middleOf(*chest);
    touch(game, TouchPhase::Began, middle);
    touch(game, TouchPhase::Ended, middle);
    ASSERT_TRUE(game.runUntil([] { return currentId() == 8; }, 5)) << "the tap on the chest completes its step";
    EXPECT_EQ(chest->parent(), nullptr) << "collected";
    EXPECT_NE(me().itemLogger().toJSON(), itemsBefore) << "its gains went to the player";
}

// ---- Retry loops on the new farm ----

// Chickens with 3, 2, 2 and 3 eggs in their lives from the back of the map to the front: step 8
// points at the second from the back, and, after one gather from it, step 50 sends the player back
// to row 8, which points at the third; once every chicken has given three, the chain goes on.
TEST_F(TutorialStepsTest, GatheringGoesBackToTheNextChickenUntilEveryOneHasGivenThreeEggs) {
    GameSession& game = startOnNewFarm("74_56");
    std::vector<std::string> pointedAt;
    std::vector<int> rows;
    while (currentId() == 8 && pointedAt.size() < 4) {
        const auto chicken = awaitTarget(game);
        ASSERT_TRUE(chicken) << "no chicken pointed at";
        const std::string key = mapKeyOf(chicken);
        pointedAt.push_back(key);
        tapBody(game, *chicken);
        const auto panel = awaitPanel<AnimalGatherPanel>(game);
        ASSERT_TRUE(panel);
        play(game, [] { return currentId() == 50 && runner().tapTarget() != nullptr; }, 10);
        ASSERT_EQ(runner().tapTarget(), panel->getSymbolByIdx(0)) << "the basket";
        const Point at = boxFinger(key, DragHitTest::ANIMAL_BOX);
        stroke(game, *panel->getSymbolByIdx(0), {at, at});
        ASSERT_TRUE(game.runUntil([&] { return currentId() != 50; }, 10)) << "row 50 stayed after the panel closed";
        rows.push_back(currentId());
    }
    EXPECT_EQ(pointedAt, (std::vector<std::string>{"m_8", "m_7"}));
    EXPECT_EQ(rows, (std::vector<int>{8, 153}));
    for (const char* hen : {"m_6", "m_7", "m_8", "m_9"}) {
        EXPECT_GE(std::dynamic_pointer_cast<AnimalView>(viewOf(hen))->animalLog()->totalQty(), 3) << hen;
    }
    EXPECT_TRUE(completed("74_8"));
}

// The two hungry chickens, from the back: the first fed, step 48 sends the player back to row 153
// for the second; with both fed the chain goes on.
TEST_F(TutorialStepsTest, FeedingGoesBackToTheNextHungryChickenUntilNoneIsHungry) {
    // As the gathering leaves them: the two in the middle empty and hungry.
    GameSession& game = startOnNewFarm("74_50", [](nlohmann::json& farm) {
        for (const char* hen : {"m_7", "m_8"}) {
            farm["animalLog"][hen]["y"] = 1;
            farm["animalLog"][hen]["q"] = 0;
        }
    });
    std::vector<std::string> pointedAt;
    while (currentId() == 153 && pointedAt.size() < 3) {
        const auto chicken = awaitTarget(game);
        ASSERT_TRUE(chicken);
        const std::string key = mapKeyOf(chicken);
        pointedAt.push_back(key);
        tapBody(game, *chicken);
        const auto panel = awaitPanel<AnimalFeedPanel>(game);
        ASSERT_TRUE(panel);
        play(game, [] { return currentId() == 48 && runner().tapTarget() != nullptr; }, 10);
        EXPECT_FALSE(panel->blockView()->touchable()) << "the chicken itself takes no second tap";
        stroke(game, *panel->getSymbolByIdx(0), {diamond(key), diamond(key)});
        ASSERT_TRUE(game.runUntil([&] { return currentId() != 48; }, 10)) << "row 48 stayed after the panel closed";
    }
    EXPECT_EQ(pointedAt, (std::vector<std::string>{"m_8", "m_7"}));
    EXPECT_EQ(currentId(), 51);
}

// Four ripe fields: the sickle over the one furthest back leaves three sown, so row 51 comes back
// and points at the next; over the rest the chain goes on.
TEST_F(TutorialStepsTest, HarvestingGoesBackToARipeFieldWhileOneIsStillSown) {
    GameSession& game = startOnNewFarm("74_48");
    struct Stroke {
        std::size_t fields;
        int rowAfter;
    };
    std::vector<std::string> pointedAt;
    for (const Stroke s : {Stroke{1, 51}, Stroke{3, 72}}) {
        ASSERT_EQ(currentId(), 51);
        const auto field = awaitTarget(game);
        ASSERT_TRUE(field);
        pointedAt.push_back(mapKeyOf(field));
        game.tap(diamond(mapKeyOf(field)).x, diamond(mapKeyOf(field)).y);
        const auto panel = awaitPanel<FieldGatherPanel>(game);
        ASSERT_TRUE(panel);
        play(game, [] { return currentId() == 57 && runner().tapTarget() != nullptr; }, 10);
        std::vector<Point> through{boxFinger(pointedAt.back(), DragHitTest::FIELD_BOX)};
        std::vector<std::string> ripe;
        for (const auto& view : StepHelper::fieldsBackToFront())
            if (view->fieldLog()->hasGatherFruit()) ripe.push_back(view->hasBlockKey());
        for (std::size_t k = 0; k < s.fields; ++k) through.push_back(boxFinger(ripe[k], DragHitTest::FIELD_BOX));
        stroke(game, *panel->getSymbolByIdx(0), through);
        ASSERT_TRUE(game.runUntil([&] { return currentId() == s.rowAfter; }, 10)) << "after " << s.fields;
    }
    EXPECT_EQ(pointedAt.front(), "m_1") << "the field furthest back";
    EXPECT_NE(pointedAt.back(), "m_1");
    for (const auto& view : StepHelper::fieldsBackToFront()) EXPECT_FALSE(view->fieldLog()->hasFruit());
}

// ---- The feeder's production, on the production farm ----

// Removals the window manager announces, by the class of the window removed.
class RemovalCount {
public:
    RemovalCount() {
        id_ = SuperManager::windowManager().addEventListener(WindowManager::WINDOW_REMOVED, [this](platform::Event& event) {
            const auto* window = event.dataAs<std::shared_ptr<Window>>();
            if (window && dynamic_cast<const FactoryWindow*>(window->get())) ++factoryWindows;
        });
    }
    ~RemovalCount() { SuperManager::windowManager().removeEventListener(WindowManager::WINDOW_REMOVED, id_); }
    int factoryWindows = 0;

private:
    platform::ListenerId id_;
};

// The player taps the feeder, chooses its first recipe, makes it, finishes it with a coupon and
// buys a slot; then the factory window goes at once, with no closing slide, no notice and no
// backdrop left, and the farm takes touches as before.
TEST_F(TutorialStepsTest, TheFeedersProductionEndsWithItsWindowTakenAwayAtOnce) {
    GameSession& game = startOnProductionFarm("76_68");
    const auto feeder = awaitTarget(game);
    ASSERT_TRUE(feeder);
    EXPECT_EQ(mapKeyOf(feeder), "m_10");
    EXPECT_FALSE(map().useMovingBlockView) << "no long press lifts the feeder meanwhile";
    tapBody(game, *feeder);
    FactoryWindow* window = awaitWindow<FactoryWindow>(game);
    ASSERT_TRUE(window);
    play(game, [] { return currentId() == 85 && runner().tapTarget() != nullptr; }, 5);
    EXPECT_TRUE(map().useMovingBlockView) << "back on once the window has started";

    // The first recipe, then its make button.
    auto* recipe = dynamic_cast<RecipeSymbol*>(window->factoryGridContainer()->findSymbolByIdx(0));
    ASSERT_TRUE(recipe);
    EXPECT_EQ(runner().tapTarget().get(), recipe);
    game.tap(*recipe->back());
    play(game, [] { return currentId() == 84 && runner().tapTarget() != nullptr; }, 5);
    // The selection shows the recipe's make button.
    recipe = dynamic_cast<RecipeSymbol*>(window->factoryGridContainer()->findSymbolByIdx(0));
    ASSERT_TRUE(recipe);
    EXPECT_EQ(runner().tapTarget(), recipe->makeBtn());
    press(game, *recipe->makeBtn());
    ASSERT_TRUE(game.runUntil([] { return currentId() == 86; }, 5)) << "nothing was queued";

    // Finished with a coupon: the step ends a second later.
    const std::int64_t coupons = me().itemLogger().findQty("17_20");
    play(game, [&] { return runner().tapTarget() == window->skipBtn(); }, 10);
    press(game, *window->skipBtn());
    game.runFor(0.9);
    EXPECT_EQ(currentId(), 86) << "a second after the skip";
    ASSERT_TRUE(game.runUntil([] { return currentId() == 115; }, 1));
    EXPECT_LT(me().itemLogger().findQty("17_20"), coupons);

    // A slot bought with diamonds: the step ends half a second later.
    play(game, [&] { return runner().tapTarget() == window->addSlotBtn(); }, 5);
    press(game, *window->addSlotBtn());
    ASSERT_TRUE(game.runUntil([] { return currentId() == 12; }, 2)) << "no slot added";

    RemovalCount removals;
    playUntilRow(game, 9000);
    EXPECT_FALSE(game.top<FactoryWindow>());
    EXPECT_EQ(removals.factoryWindows, 0) << "taken away without the window-removed notice";
    EXPECT_EQ(SuperManager::gameFrame().windowContainer().numChildren(), 0) << "its backdrop went with it";
    EXPECT_TRUE(SuperManager::gameFrame().main().touchable());

    // In free play a tap on the feeder opens its window again: the window manager's stack is right.
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 5));
    game.runFor(0.5);
    const Point feederMiddle = middleOf(*std::dynamic_pointer_cast<BlockView>(feeder)->body());
    touch(game, TouchPhase::Began, feederMiddle);
    touch(game, TouchPhase::Ended, feederMiddle);
    EXPECT_TRUE(awaitWindow<FactoryWindow>(game));
}

TEST_F(TutorialStepsTest, TakingTheFactoryWindowAwayWithoutOneOpenCompletesAtOnce) {
    GameSession& game = startOnProductionFarm("74_115");
    ASSERT_EQ(currentId(), 12);
    EXPECT_EQ(playUntilRow(game, 9000, 5), std::vector<int>{9000});
}

// ---- The garage's delivery ----

// Leads the player to tap the garage, as the chain's steps before the delivery do.
class TapTheGarage : public TFunc {
public:
    void afterShowWords() override {
        addEventWhenBlockViewSelected(mapView()->finder().getChildByHasBlockKey("16_767"), [this] { complete(); });
    }
};

// The second order of the garage window: taken, the step ends; refused (goods short), the step ends
// once the window's alert has closed, instead of pointing at an order the window will not take.
TEST_F(TutorialStepsTest, TheDeliveryStepEndsOnTheChosenOrderOrAfterTheRefusalsAlert) {
    struct Case {
        const char* name;
        std::int64_t goods;
        bool refused;
    };
    for (const Case c : {Case{"goods at hand", 20, false}, Case{"goods short", 0, true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        GameSession& game = startOnProductionFarm(
            "76_59", {{9059, [] { return std::make_shared<TapTheGarage>(); }}}, [&](nlohmann::json& farm) {
                for (const char* good : {"19_1", "19_7", "70_1", "70_2"}) farm["itemLog"][good] = c.goods;
            });
        const auto garage = awaitTarget(game);
        ASSERT_TRUE(garage);
        tapBody(game, *garage);
        GarageWindow* window = awaitWindow<GarageWindow>(game);
        ASSERT_TRUE(window);
        play(game, [] { return currentId() == 59 && runner().tapTarget() != nullptr; }, 10);
        const auto order = window->gridContainer()->symbols().at(1);
        ASSERT_EQ(runner().tapTarget(), order) << "the second order";
        game.tap(*order);
        if (c.refused) {
            AlertWindow* alert = awaitWindow<AlertWindow>(game);
            ASSERT_TRUE(alert);
            EXPECT_EQ(runner().tapTarget(), nullptr) << "the arrow leaves the refused order";
            game.runFor(1);
            EXPECT_EQ(currentId(), 59) << "the step waits while the alert shows";
            game.tap(*alert);
            ASSERT_TRUE(game.runUntil([&] { return !game.top<AlertWindow>(); }, 5));
        }
        EXPECT_TRUE(game.runUntil([] { return currentId() == 9001; }, 2)) << "the step did not end";
        EXPECT_EQ(window->choice()->chosen().size(), c.refused ? 0u : 1u);
        session.reset();
    }
}

// ---- The cows ----

// Two full cows with three products given in their lives: the pail over the one furthest back
// leaves the other with three, so row 147 comes back for it, with the silo's space check still off;
// once both have given four, the check is on again.
TEST_F(TutorialStepsTest, MilkingGoesBackToTheNextCowAndKeepsTheSpaceCheckOffOverTheRetry) {
    GameSession& game = startOnProductionFarm("76_147");
    std::vector<std::string> pointedAt;
    std::vector<bool> spaceCheckOffAtRetry;
    while (currentId() == 147 && pointedAt.size() < 3) {
        spaceCheckOffAtRetry.push_back(me().skipGainCheck);
        const auto cow = awaitTarget(game);
        ASSERT_TRUE(cow);
        const std::string key = mapKeyOf(cow);
        pointedAt.push_back(key);
        tapBody(game, *cow);
        const auto panel = awaitPanel<AnimalGatherPanel>(game);
        ASSERT_TRUE(panel);
        play(game, [] { return currentId() == 148 && runner().tapTarget() != nullptr; }, 10);
        EXPECT_TRUE(me().skipGainCheck);
        const Point at = boxFinger(key, DragHitTest::ANIMAL_BOX);
        stroke(game, *panel->getSymbolByIdx(0), {at, at});
        ASSERT_TRUE(game.runUntil([&] { return currentId() != 148; }, 10)) << "row 148 stayed after the panel closed";
    }
    EXPECT_EQ(pointedAt, (std::vector<std::string>{"m_11", "m_12"}));
    EXPECT_EQ(spaceCheckOffAtRetry, (std::vector<bool>{false, true})) << "kept over the step's own retry";
    EXPECT_EQ(currentId(), 9002);
    EXPECT_FALSE(me().skipGainCheck) << "on again once every cow has given four";
}

// The first cow is the farm's before the words (a save from then on holds it); it walks up the
// road into the pasture while its villager follows, who then goes to sit in front of the home.
TEST_F(TutorialStepsTest, TheFirstCowIsTheFarmsBeforeTheWordsAndItsVillagerSitsInFrontOfTheHome) {
    GameSession& game = startOnProductionFarm("76_174");
    ASSERT_EQ(currentId(), 174);
    const std::int64_t cowsOwned = me().blockQty("68_1");
    EXPECT_EQ(cowsOwned, 3) << "two on the farm and the new one";
    std::shared_ptr<AnimalLog> cow;
    const std::set<std::string> before{"m_6", "m_7", "m_8", "m_9", "m_11", "m_12"};
    for (const auto& record : me().animalLogger().allAs<AnimalLog>())
        if (!before.count(record->key())) cow = record;
    ASSERT_TRUE(cow) << "the new cow's record";
    EXPECT_EQ(cow->qty(), 4) << "full";
    EXPECT_EQ(cow->totalQty(), 0);
    ASSERT_TRUE(me().npcLogger().find("8_15"));
    EXPECT_FALSE(game.top<WordWindow>()) << "the words wait for the villager";

    playUntilRow(game, 173);
    GridPoint seat;
    ASSERT_TRUE(StepHelper::cellInFrontOfHome(5, 1, seat));
    play(game, [&] { return game.inFreePlay(); }, 30);
    const auto villager = StepHelper::npcView("8_15");
    ASSERT_TRUE(villager);
    EXPECT_EQ(villager->gridX(), seat.x);
    EXPECT_EQ(villager->gridY(), seat.y);
    EXPECT_EQ(villager->movementID(), "5") << "sitting";

    const nlohmann::json saved = stored()["mapLog"][cow->key()];
    ASSERT_TRUE(saved.is_object()) << "saved with the game";
    EXPECT_EQ(saved["b"], "68_1");
    EXPECT_TRUE(saved["x"].get<int>() >= 2 && saved["x"].get<int>() <= 6) << saved;
    EXPECT_TRUE(saved["y"].get<int>() >= 6 && saved["y"].get<int>() <= 10) << saved;
}

}  // namespace
}  // namespace orvo::test
