/*
 * Drives one row of the tutorial with a step that does nothing by itself and checks, from outside,
 * what the step toolkit does: actors, camera, finders, scripted guests and waiters. A test calls
 * startProbe() first, which starts a game, reads the words and fills the probe pointer that some
 * fixture helpers rely on. It then calls a toolkit method, advances game time frame by frame or
 * until a condition holds, and reads the map, windows, runner or player. Timing is game time, so a
 * result seen before time has been advanced proves that the call acted at once.
 */
#include "TutorialSession.h"

#include "app/Ticker.h"
#include "data/DataQty.h"
#include "data/block/ShopGuest.h"
#include "data/item/Param.h"
#include "data/meta/Quest.h"
#include "eventType/EventType.h"
#include "eventType/MapViewEventType.h"
#include "event/MapEventType.h"
#include "astar/AStarNode.h"
#include "log/object/AnimalLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/ShopGuestLog.h"
#include "manager/UIManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/DragSymbolPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo::test {
namespace {

// The first row's step: it stages nothing, sets no task and lends the test its toolkit while it is
// the runner's current step.
class ProbeStep : public TFunc {
public:
    // Left empty so that the row stays open after its words, until a test ends it through
    // complete() or through a waiter that completes it.
    void afterShowWords() override {}
    using TFunc::addCompleteOnWindowClassClosed;
    using TFunc::addCompleteOnWindowClosed;
    using TFunc::addEventOnPanelReady;
    using TFunc::addEventOnWindowClosed;
    using TFunc::addEventOnWindowStart;
    using TFunc::addEventWhenBlockViewSelected;
    using TFunc::addEventWhenPanelClosed;
    using TFunc::addReadyOrHasWindow;
    using TFunc::addShopGuest;
    using TFunc::addTarget;
    using TFunc::complete;
    using TFunc::completeWhen;
    using TFunc::enterNpc;
    using TFunc::enterPet;
    using TFunc::findGatherAnimalView;
    using TFunc::findGatherFruitTreeView;
    using TFunc::findHungryAnimalView;
    using TFunc::getPanelByClass;
    using TFunc::getWindowByClass;
    using TFunc::moveNpc;
    using TFunc::zoomTo;
    using TFunc::zoomToCell;
};

// A listener of the test's own on a dispatcher that outlives the test's locals; removed with it.
class CountingListener {
public:
    // The handler captures this, so the object has to stay at one address while it is registered.
    // Registration reads type_ and not the parameter, which has been moved from by then.
    CountingListener(platform::EventDispatcher& target, std::string type) : target_(target), type_(std::move(type)) {
        id_ = target_.addEventListener(type_, [this](platform::Event&) { ++heard_; });
    }
    ~CountingListener() { target_.removeEventListener(type_, id_); }
    int heard() const { return heard_; }

private:
    // Held by reference and not owned: the dispatcher has to be declared before the listener, so
    // that it is still there when the destructor unregisters.
    platform::EventDispatcher& target_;
    std::string type_;
    platform::ListenerId id_ = 0;
    int heard_ = 0;
};

// The helpers share the running session and probe_. Those that go through probe_ can be called
// only after startProbe(), while the map and camera helpers need just a started game.
class StepBaseTest : public TutorialTest {
protected:
    // The probe is row 10's step; its words have been read.
    ProbeStep& startProbe() {
        GameSession& game = startGame({{10, [] { return std::make_shared<ProbeStep>(); }}});
        readWords(game);
        game.runFor(0.1);
        probe_ = currentStepAs<ProbeStep>();
        EXPECT_NE(probe_, nullptr);
        EXPECT_TRUE(probe_->isLive());
        return *probe_;
    }
    GameSession& game() { return *session; }
    MapView& map() { return *game().game().mapView(); }
    // Finds a view by the key of the record it shows, such as "m_6". Villagers and pets are looked
    // up by block key instead, as "8_1" is, and several views can share one of those.
    std::shared_ptr<BlockView> viewOf(const std::string& recordKey) { return map().finder().getChildByHasBlockKey(recordKey); }
    platform::Point cell(int gridX, int gridY) { return map().mapGrid().toViewPoint(gridX, gridY); }
    // The map point at the middle of the screen.
    platform::Point centreOnMap() {
        // The conversion uses the map's present position and scale, so the result is in the same
        // coordinates as cell() and a view's x() and y(), and can be compared with them at any
        // zoom.
        const platform::Stage& stage = *map().stage();
        return map().globalToLocal({stage.stageWidth() / 2.0, stage.stageHeight() / 2.0});
    }
    void expectCameraOn(const platform::Point& mapPoint, const std::string& what) {
        // The tolerance of 2 is in map units and applies to each axis separately.
        const platform::Point centre = centreOnMap();
        EXPECT_NEAR(centre.x, mapPoint.x, 2) << what;
        EXPECT_NEAR(centre.y, mapPoint.y, 2) << what;
    }
    void lookAt(const BlockView& view) {
        game().game().mapViewContainer()->zoomInTo(view.x(), view.y(), 0.5, 0.5, TFunc::TARGET_SCALE, 0);
        game().runFor(0.1);
    }
    bool alertStarted() { return game().isStarted<AlertWindow>(); }
    void openAlert() {
        // A window is added first and starts some frames later, so the helper waits for the start,
        // for up to 2 s of game time. A test that needs the moment in between calls the window
        // manager directly.
        SuperManager::windowManager().openAlert("알림");
        ASSERT_TRUE(game().runUntil([&] { return alertStarted(); }, 2));
    }
    // A tap on the top alert closes every alert shown.
    void tapAwayAlerts() {
        game().tap(*game().top<AlertWindow>());
        ASSERT_TRUE(game().runUntil([&] { return !game().top<AlertWindow>(); }, 2));
    }
    std::shared_ptr<AnimalGatherPanel> openGatherPanelOf(const std::string& hen) {
        // The order matters: the camera brings the hen into view, the target lets the tap through
        // the lock on everything else, and only then is the body tapped.
        const auto view = viewOf(hen);
        lookAt(*view);
        probe_->addTarget(view);
        tapBody(game(), *view);
        std::shared_ptr<AnimalGatherPanel> panel;
        // The assignment inside the condition keeps the last lookup, so panel holds the one found
        // when the wait ends, or null if none appeared within 2 s.
        EXPECT_TRUE(game().runUntil([&] { return (panel = probe_->getPanelByClass<AnimalGatherPanel>()) != nullptr; }, 2));
        game().runFor(0.5);
        return panel;
    }
    // Completion is read from the player's own tutorial key, so it shows that the progress was
    // stored and not just that a callback ran.
    static bool rowTenCompleted() { return me().tutorialKey() == "74_10"; }

    // Does not own the step. It is null until startProbe() has run.
    ProbeStep* probe_ = nullptr;
};

// ---- Actors ----

TEST_F(StepBaseTest, MoveNpcWalksOnlyTheLastThirtyCellsOfALongRouteAndLooksAtItsGoal) {
    ProbeStep& probe = startProbe();
    const auto villager = std::dynamic_pointer_cast<NpcView>(map().finder().getChildByBlockKey("8_1"));
    ASSERT_NE(villager, nullptr);
    // A goal 45 cells of route away.
    std::vector<AStarNode*> route;
    // Tries goals row by row from the top-left of the grid. Both loop conditions test the length,
    // so the first route of exactly 45 cells ends the two loops together and stays in route; the
    // assertion below catches a map without one.
    for (int y = map().minGridY(); y <= map().maxGridY() && route.size() != 45; ++y) {
        for (int x = map().minGridX(); x <= map().maxGridX() && route.size() != 45; ++x)
            route = map().mapGrid().findRouteAStarNodes(villager->gridX(), villager->gridY(), x, y);
    }
    ASSERT_EQ(route.size(), 45u);
    const GridPoint goal{route.back()->gridX(), route.back()->gridY()};
    // Of 45 cells the last 30 have the indices 15 to 44, so the walk begins at index 15, the 16th
    // cell.
    const GridPoint firstWalked{route[15]->gridX(), route[15]->gridY()};

    CountingListener strides(*villager, MapViewEventType::BLOCKVIEW_MOVE);
    const platform::Point standing{villager->x(), villager->y()};
    bool arrived = false;
    probe.moveNpc("8_1", goal.x, goal.y, [&] { arrived = true; });
    // No frame has run since moveNpc, so the grid position changes within the call while x and y
    // still hold the old place.
    EXPECT_EQ(villager->gridX(), firstWalked.x) << "it joins the 16th cell's layer at once";
    EXPECT_EQ(villager->gridY(), firstWalked.y);
    EXPECT_EQ(villager->x(), standing.x) << "its picture sets off from where it stands";
    EXPECT_EQ(villager->y(), standing.y);
    EXPECT_TRUE(game().runUntil([&] { return arrived; }, 60));
    // A move is counted between neighbouring cells: from index 15 to index 44 there are 29.
    EXPECT_EQ(strides.heard(), 29) << "30 cells walked";
    EXPECT_EQ(villager->gridX(), goal.x);
    EXPECT_EQ(villager->gridY(), goal.y);
    const platform::Point goalPoint = cell(goal.x, goal.y);
    expectCameraOn({goalPoint.x, goalPoint.y - TFunc::MOVE_NPC_CAMERA_LIFT}, "the goal lifted by 200");

    // Without a route, or without the villager, nothing moves and the function runs at once.
    bool atOnce = false;
    probe.moveNpc("8_1", goal.x, goal.y, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce) << "already there";
    atOnce = false;
    probe.moveNpc("8_99", 0, 0, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce) << "no such villager";
}

TEST_F(StepBaseTest, EnterNpcComesUpTheRoadFromItsOffsetCellsWithItsRecordAndLooksAheadOfIt) {
    ProbeStep& probe = startProbe();
    struct Case {
        const char* npc;
        bool hasRecord;
    };
    for (const Case c : {Case{"8_4", false}, Case{"8_1", true}}) {
        SCOPED_TRACE(c.npc);
        // Views with the same key may already stand on the map, as "8_1" does, so the new one is
        // found as the view that is missing from this snapshot.
        const auto before = map().finder().getChildrenByBlockKey(c.npc);
        bool arrived = false;
        // The first offset belongs to the start and the second to the end. {0, 2} gives (-4, 20),
        // two rows past the (-4, 18) where the pet, entered without offsets, starts; {1, 0} gives
        // the end (1, 7).
        probe.enterNpc(c.npc, 1, [&] { arrived = true; }, GridPoint{0, 2}, GridPoint{1, 0});
        std::shared_ptr<BlockView> entered;
        for (const auto& view : map().finder().getChildrenByBlockKey(c.npc))
            if (std::find(before.begin(), before.end(), view) == before.end()) entered = view;
        ASSERT_NE(entered, nullptr) << "a view was made";
        EXPECT_EQ(entered->gridX(), -4);
        EXPECT_EQ(entered->gridY(), 20);
        // An entered actor is kept off the shared ticker, and the entered pet below is held to the
        // same rule.
        EXPECT_FALSE(SuperManager::ticker().contains(dynamic_cast<ITickable*>(entered.get())));
        EXPECT_EQ(entered->hasBlock() != nullptr, c.hasRecord);
        if (c.hasRecord) {
            // Compares pointers: the view has to share the very record that the player's logger
            // holds, not an equal copy. The cast turns the logger's entry into the interface type
            // that the view returns.
            EXPECT_EQ(entered->hasBlock(), std::dynamic_pointer_cast<IHasBlock>(me().npcLogger().find(c.npc)));
        }
        EXPECT_TRUE(game().runUntil([&] { return arrived; }, 60));
        EXPECT_EQ(entered->gridX(), 1);
        EXPECT_EQ(entered->gridY(), 7);
        // The camera looks along the row past the end cell: column 1 plus 4 is 5, still in row 7.
        expectCameraOn(cell(5, 7), "four cells beyond the end");
    }

    // Without a definition, or without a route to the end cell, nothing is placed and the step goes
    // on at once.
    const std::size_t viewsBefore = map().viewStack().getAllChildren().size();
    // Each pair isolates one cause. "8_999" has no definition, while "8_4" has just entered
    // successfully, so with an end offset of {500, 500} it can fail only for want of a route.
    for (const auto& [npc, to] : {std::pair{"8_999", GridPoint{0, 0}}, std::pair{"8_4", GridPoint{500, 500}}}) {
        SCOPED_TRACE(npc);
        bool atOnce = false;
        probe.enterNpc(npc, 1, [&] { atOnce = true; }, std::nullopt, to);
        EXPECT_TRUE(atOnce);
        EXPECT_EQ(map().viewStack().getAllChildren().size(), viewsBefore);
    }
}

TEST_F(StepBaseTest, EnterPetComesUpTheRoadAndWalksOnAtItsOwnPaceAfterwards) {
    ProbeStep& probe = startProbe();
    bool arrived = false;
    probe.enterPet("15_12", 2, [&] { arrived = true; });
    const auto view = map().finder().getChildByBlockKey("15_12");
    const auto dog = std::dynamic_pointer_cast<PetView>(view);
    ASSERT_NE(dog, nullptr);
    EXPECT_FALSE(SuperManager::ticker().contains(dog.get()));
    // The second argument becomes the view's time scale for the walk. It has to be put back to 1
    // on arrival, or the pet would stay at double speed.
    EXPECT_EQ(dog->timeScale(), 2) << "it walks at the given pace";
    EXPECT_EQ(view->gridX(), -4);
    EXPECT_EQ(view->gridY(), 18);
    EXPECT_TRUE(game().runUntil([&] { return arrived; }, 60));
    EXPECT_EQ(view->gridX(), 2);
    EXPECT_EQ(view->gridY(), 7);
    EXPECT_EQ(dog->timeScale(), 1) << "its animation back to its own pace";
    // A pet is given a longer lead than a villager: column 2 plus 6 is 8.
    expectCameraOn(cell(8, 7), "six cells beyond the end");
}

TEST_F(StepBaseTest, CameraMovesTakeTheFactorTimesTheDistanceOverAThousandHeldBetweenTheirBounds) {
    ProbeStep& probe = startProbe();
    // Sets the target scale beforehand, so that the moves timed below change the position and not
    // the zoom.
    probe.zoomToCell(0, 10, TFunc::TARGET_SCALE, 0);
    game().runFor(0.1);
    struct Case {
        double factor;
        double distance;
        double seconds;
    };
    // Seconds are factor times distance over 1000, held between 0.2 and 2: 8 over 100 gives 0.8, 8
    // over 1000 gives 8 and is cut to 2, 1 over 100 gives 0.1 and is raised to 0.2. Factor 0 is
    // not raised to the lower bound: it has to finish almost at once.
    const Case cases[] = {{8, 100, 0.8}, {8, 1000, 2}, {8, 1500, 2}, {1, 100, 0.2}, {0, 300, 0.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE("factor " + std::to_string(c.factor) + " over " + std::to_string(c.distance));
        // Read anew for each case, because the case before it has moved the camera.
        const platform::Point from = centreOnMap();
        const double scale = map().scaleX();
        bool arrived = false;
        // The distances are in screen pixels while the goal is a map point, hence the division by
        // the scale: at a scale of 0.5, 100 pixels are 200 map units. The goal is cut to whole
        // numbers.
        probe.zoomTo({double(int(from.x + c.distance / scale)), double(int(from.y))}, TFunc::TARGET_SCALE, c.factor,
                     [&] { arrived = true; });
        double took = 0;
        // Counts whole frames until the callback. The 3 s cap lies above the longest allowed move
        // of 2 s, so a callback that never comes ends the loop and then fails the comparison.
        while (!arrived && took < 3) {
            game().step();
            took += GameSession::FRAME_MS / 1000.0;
        }
        EXPECT_NEAR(took, c.seconds, 0.025);
    }
}

TEST_F(StepBaseTest, AWalkOrCameraMoveOfAStepThatWasReplacedNeverCallsBack) {
    ProbeStep& probe = startProbe();
    bool walked = false;
    bool zoomed = false;
    probe.enterNpc("8_4", 1, [&] { walked = true; });
    probe.zoomToCell(10, 10, 1, 8, [&] { zoomed = true; });
    const auto quest = DataManager::current().getDataByKeyAs<Quest>("76_1");
    // Completing this quest makes the runner switch to row 901 while the walk and the camera move
    // are still under way. The probe is no longer the current step from here on and is not used
    // again.
    game().game().main().dispatchEventWith(EventType::QUEST_COMPLETE, false, quest);
    ASSERT_EQ(currentId(), 901);
    // Long enough for both movements to end. The villager's row is checked last to show that the
    // walk did finish, so the silence of its callback is not just a walk that never got there.
    game().runFor(20);
    EXPECT_FALSE(walked);
    EXPECT_FALSE(zoomed);
    EXPECT_EQ(map().finder().getChildByBlockKey("8_4")->gridY(), 7) << "the walk itself went on";
}

// ---- Finders ----

TEST_F(StepBaseTest, FindersLookFromTheBackOfTheMapToTheFront) {
    ProbeStep& probe = startProbe();
    // Back to front the hens are m_6, m_8, m_7 and m_9, with 3, 2, 2 and 3 lifetime products; m_8
    // and m_7 are hungry.
    auto henLog = [&](const std::string& key) { return std::dynamic_pointer_cast<AnimalView>(viewOf(key))->animalLog(); };
    // Turns a missing view into "none", so that finding nothing can be compared like any other
    // result.
    auto keyOf = [](const std::shared_ptr<BlockView>& view) { return view ? view->hasBlockKey() : std::string("none"); };
    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* gatherable;
        const char* hungry;
    };
    // The changes build on each other, since the hens are not reset between cases. The limit is 3,
    // and a hen qualifies below it: as stored m_6 has 3 and is passed over for m_8 with 2; at 2,
    // m_6 comes first; at 3 apiece none is left. Hunger ignores these counts, so m_8 stays the
    // hungry one throughout. m_9 needs no change, as it already has 3.
    const Case cases[] = {
        {"as stored", [] {}, "m_8", "m_8"},
        {"m_6 down to 2", [&] { henLog("m_6")->setTotalQty(2); }, "m_6", "m_8"},
        {"all at 3", [&] { for (const char* hen : {"m_6", "m_8", "m_7"}) henLog(hen)->setTotalQty(3); }, "none", "m_8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(keyOf(probe.findGatherAnimalView("68_2", 3)), c.gatherable);
        EXPECT_EQ(keyOf(probe.findHungryAnimalView("68_2")), c.hungry);
    }
    EXPECT_EQ(keyOf(probe.findGatherAnimalView("68_1", 99)), "none") << "no cow on the farm";

    // Any tree with fruit, whatever key is asked for.
    EXPECT_EQ(keyOf(probe.findGatherFruitTreeView("67_99")), "m_5");
    // Empties the tree that was just found. That the next search finds none also shows that no
    // other tree had fruit.
    std::dynamic_pointer_cast<FruitTreeView>(viewOf("m_5"))->fruitTreeLog()->gatherAll(SuperManager::ticker().currentTime());
    EXPECT_EQ(keyOf(probe.findGatherFruitTreeView("67_18")), "none");
}

// ---- Shop guest ----

TEST_F(StepBaseTest, AScriptedShopGuestIsRecordedWithItsOrderAndWalksIntoTheQueue) {
    ProbeStep& probe = startProbe();
    const auto guests = DataManager::current().getAllDataAs<ShopGuest>();
    ASSERT_FALSE(guests.empty());
    // What the guest costs the player is a negative quantity, and what it brings is positive.
    const DataQtyList costs{std::make_shared<DataQty>("70_1", -2)};
    const DataQtyList gains{std::make_shared<DataQty>(Param::COIN_KEY, 30), std::make_shared<DataQty>(Param::XP_KEY, 3)};
    // Taken just before the call with no frame in between, so the start time can be compared
    // exactly.
    const std::int64_t now = SuperManager::ticker().currentTime();
    bool arrived = false;
    const auto record = probe.addShopGuest(costs, gains, guests.front()->id(), [&] { arrived = true; });
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(me().shopGuestLogger().find(record->key()), record);
    EXPECT_EQ(record->key(), guests.front()->key());
    EXPECT_EQ(record->startTime(), now + TFunc::SHOP_GUEST_START_DELAY);
    // The lists hold pointers, so they are reduced to keys and quantities; the record may then
    // hold entries of its own and still match.
    auto keysAndQtys = [](const DataQtyList& list) {
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (const auto& entry : list) out.emplace_back(entry->key(), entry->qty());
        return out;
    };
    EXPECT_EQ(keysAndQtys(record->costs()), keysAndQtys(costs));
    EXPECT_EQ(keysAndQtys(record->gains()), keysAndQtys(gains));
    const auto guest = map().shopGuestManager().findShopGuestViewByLog(record.get());
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->gridX(), TFunc::SHOP_GUEST_FROM.x);
    EXPECT_EQ(guest->gridY(), TFunc::SHOP_GUEST_FROM.y);

    // The camera has two stops: after 2.5 s it rests where the guest appears, and one camera delay
    // later it has moved on to the head of the queue. Both are checked before the guest itself
    // arrives.
    game().runFor(2.5);
    expectCameraOn(cell(TFunc::SHOP_GUEST_FROM.x, TFunc::SHOP_GUEST_FROM.y), "where the guest comes from");
    game().runFor(TFunc::SHOP_GUEST_CAMERA_DELAY);
    expectCameraOn(cell(TFunc::SHOP_GUEST_QUEUE.x, TFunc::SHOP_GUEST_QUEUE.y), "the head of the queue, 4 s later");
    EXPECT_TRUE(game().runUntil([&] { return arrived; }, 60));
    EXPECT_TRUE(guest->touchable()) << "it stands in the queue with its order";
}

// ---- Waiters ----

TEST_F(StepBaseTest, AWindowStartWaiterTakesThePointerAwayWhenTheWindowIsAddedAndCallsOnceItHasStarted) {
    ProbeStep& probe = startProbe();
    probe.addTarget(game().game().gnbContainer()->buildBtn());
    int started = 0;
    probe.addEventOnWindowStart<AlertWindow>([&] { ++started; });
    SuperManager::windowManager().openAlert("알림");
    // Checked before any frame has run: the pointer goes within the call that adds the window,
    // whereas the callback waits for the window to start.
    EXPECT_EQ(runner().tapTarget(), nullptr) << "gone as the window is added";
    EXPECT_EQ(started, 0);
    ASSERT_TRUE(game().runUntil([&] { return alertStarted(); }, 2));
    EXPECT_EQ(started, 1);
    // The build button's path left the window layer locked: the step points into the window.
    probe.addTarget(probe.getWindowByClass<AlertWindow>());
    tapAwayAlerts();
    openAlert();
    EXPECT_EQ(started, 1) << "one-shot";
}

TEST_F(StepBaseTest, AReadyOrHasWindowWaiterKeepsThatStartFromTheWindowManagersLaterListeners) {
    ProbeStep& probe = startProbe();
    int started = 0;
    probe.addReadyOrHasWindow<AlertWindow>([&] { ++started; });
    // Has to be registered after the waiter. Listeners are called in the order they were added,
    // and the waiter can keep the event only from those behind it.
    CountingListener later(SuperManager::windowManager(), WindowManager::WINDOW_START);
    openAlert();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(later.heard(), 0);
    tapAwayAlerts();
    openAlert();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(later.heard(), 1) << "only the first start is kept from them";
}

TEST_F(StepBaseTest, WindowClosedWaitersFireOnceAtTheFirstRemovalOfTheirKind) {
    ProbeStep& probe = startProbe();
    int closed = 0;
    probe.addEventOnWindowClosed<AlertWindow>([&] { ++closed; });
    openAlert();
    // Opening a window must not count as its removal.
    EXPECT_EQ(closed, 0);
    tapAwayAlerts();
    EXPECT_EQ(closed, 1);
    openAlert();
    tapAwayAlerts();
    EXPECT_EQ(closed, 1);

    // The callback waiter above is spent and left the row open; this one completes the row itself
    // when an alert goes.
    probe.addCompleteOnWindowClassClosed<AlertWindow>();
    openAlert();
    EXPECT_FALSE(rowTenCompleted());
    tapAwayAlerts();
    EXPECT_TRUE(rowTenCompleted());
}

TEST_F(StepBaseTest, ACompletionOnAWindowsCloseWaitsForThatWindowAndPassesOverOthers) {
    ProbeStep& probe = startProbe();
    openAlert();
    const auto awaited = probe.getWindowByClass<AlertWindow>();
    // Pointing into the first alert keeps it tappable later, and gives the test a pointer that
    // must survive the other window's closing.
    probe.addTarget(awaited);
    probe.addCompleteOnWindowClosed(awaited);
    openAlert();
    // With two alerts open the lookup returns the newer one, which the assertion below confirms by
    // comparing it with the first.
    const auto other = probe.getWindowByClass<AlertWindow>();
    ASSERT_NE(other, awaited);
    SuperManager::windowManager().closeWindow(other);
    // The closing takes some frames. The wait ends when the lookup falls back to the awaited
    // alert, or finds none, which means that the other has been removed.
    ASSERT_TRUE(game().runUntil([&] { return !probe.getWindowByClass<AlertWindow>() ||
                                             probe.getWindowByClass<AlertWindow>() == awaited; }, 2));
    EXPECT_FALSE(rowTenCompleted()) << "another window went";
    EXPECT_NE(runner().tapTarget(), nullptr);

    game().tap(*awaited);
    game().step();
    // Two separate moments are checked: the pointer is gone one frame after the tap, while
    // completion comes only when the window has left.
    EXPECT_EQ(runner().tapTarget(), nullptr) << "gone as the window asks to close";
    EXPECT_TRUE(game().runUntil([&] { return rowTenCompleted(); }, 2)) << "completed once it was removed";
}

TEST_F(StepBaseTest, APanelReadyWaiterCallsOnceThePanelOfItsClassHasBuiltItself) {
    ProbeStep& probe = startProbe();
    int ready = 0;
    probe.addEventOnPanelReady<AnimalGatherPanel>([&] { ++ready; });
    openGatherPanelOf("m_6");
    EXPECT_EQ(ready, 1);
    // The first panel is put away so that the second hen opens a new one of the same class, which
    // the spent waiter has to ignore.
    map().hidePanels();
    openGatherPanelOf("m_9");
    EXPECT_EQ(ready, 1);
}

TEST_F(StepBaseTest, ABlockViewWaiterHearsTheTapFirstAndLeavesTheMapToHandleIt) {
    ProbeStep& probe = startProbe();
    const auto hen = viewOf("m_6");
    lookAt(*hen);
    int selected = 0;
    probe.addEventWhenBlockViewSelected(hen, [&] { ++selected; });
    // While the waiter stands, long-press moving is off, so that a slow tap on the hen cannot turn
    // into moving it. Setting the waiter also points at the hen, without a separate addTarget.
    EXPECT_FALSE(map().useMovingBlockView);
    EXPECT_EQ(runner().tapTarget(), hen);
    // Added behind the waiter on the same dispatcher, so a count of 0 after the tap means that the
    // waiter stopped the event there. The panel must open all the same.
    CountingListener later(map(), MapEventType::BLOCKVIEW_SELECTED);
    tapBody(game(), *hen);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(later.heard(), 0);
    EXPECT_FALSE(hen->touchable()) << "it cannot be tapped twice";
    EXPECT_EQ(runner().tapTarget(), nullptr);
    EXPECT_TRUE(map().useMovingBlockView);
    EXPECT_TRUE(game().runUntil([&] { return probe.getPanelByClass<AnimalGatherPanel>() != nullptr; }, 2))
        << "the map opened the hen's panel as usual";

    // A step that ends before the tap has long-press moving back on as well.
    probe.addEventWhenBlockViewSelected(viewOf("m_9"));
    EXPECT_FALSE(map().useMovingBlockView);
    // Nothing was tapped this time, so it is the end of the step that has to restore the flag.
    probe.complete();
    EXPECT_TRUE(map().useMovingBlockView);
}

TEST_F(StepBaseTest, APanelClosedWaiterTakesThePointerAtTheFirstDragAndCallsAQuarterSecondAfterThePanelHasGone) {
    ProbeStep& probe = startProbe();
    const auto panel = openGatherPanelOf("m_6");
    ASSERT_NE(panel, nullptr);
    const auto hand = panel->getSymbolByIdx(0);
    ASSERT_NE(hand, nullptr);
    probe.addTarget(hand);
    int closed = 0;
    probe.addEventWhenPanelClosed(panel, [&] { ++closed; });
    // Listens at the root, behind the waiter: it misses the first drag start and hears the second.
    CountingListener laterDrags(game().game().main(), DragSymbolPanel::DRAG_START);

    // Plays a short stroke from the middle of the tool's icon, 30 pixels to the right. A frame
    // runs after each phase so that press, move and release are handled one after another and the
    // move can start a drag.
    auto drag = [&](const NewDragSymbol& tool) {
        platform::TouchProcessor& touches = game().app().display().touchProcessor();
        const platform::Rectangle bounds = tool.icon()->getBounds(nullptr);
        const platform::Point at{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        touches.injectTouch(0, platform::TouchPhase::Began, at.x, at.y);
        game().step();
        touches.injectTouch(0, platform::TouchPhase::Moved, at.x + 30, at.y);
        game().step();
        touches.injectTouch(0, platform::TouchPhase::Ended, at.x + 30, at.y);
        game().step();
    };
    drag(*hand);
    EXPECT_EQ(runner().tapTarget(), nullptr) << "gone at the drag's start";
    EXPECT_EQ(laterDrags.heard(), 0);

    ASSERT_NE(probe.getPanelByClass<AnimalGatherPanel>(), nullptr) << "a drag over nothing leaves the panel";
    map().hidePanels();
    // Brackets the delay from both sides: 0.03 s before it the callback must not have run, and
    // 0.06 s later, 0.03 s past it, it must have.
    game().runFor(TFunc::PANEL_CLOSED_DELAY - 0.03);
    EXPECT_EQ(closed, 0);
    game().runFor(0.06);
    EXPECT_EQ(closed, 1);

    const auto again = openGatherPanelOf("m_9");
    ASSERT_NE(again, nullptr);
    // The first drag took the pointer away, so the new panel's tool has to be made the target
    // before it can be dragged.
    probe.addTarget(again->getSymbolByIdx(0));
    drag(*again->getSymbolByIdx(0));
    EXPECT_EQ(laterDrags.heard(), 1) << "only the first drag is kept from the root's later listeners";
}

TEST_F(StepBaseTest, CompleteWhenCallsAtTheFirstNoticeOfItsTypeAtTheRoot) {
    ProbeStep& probe = startProbe();
    int heard = 0;
    probe.completeWhen("TutorialTestNotice", [&] { ++heard; });
    // The two notices go out with no frame between them, so the waiter has to be spent by the time
    // the first dispatch returns, not at some later clean-up.
    game().game().main().dispatchEventWith("TutorialTestNotice");
    game().game().main().dispatchEventWith("TutorialTestNotice");
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace orvo::test
