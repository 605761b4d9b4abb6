// Walking: the commander's steps, their durations, reports and facings, a new walk during a walk,
// and a walker taken off the map in the middle of its walk.
#include "WalkerTest.h"
#include "data/block/Animal.h"
#include "data/block/Deco.h"
#include "data/block/Npc.h"
#include "log/object/MapLog.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/Commander.h"
#include "map/blockView/NpcView.h"
#include "platform/display/MovieClip.h"

namespace orvo::test {
namespace {

// Villager 8_1 and the first farm animal of the content walk on an empty scene.
class Walking : public WalkerTest {
protected:
    // A failed placement is recorded here and not in each test. EXPECT is used since GoogleTest's
    // ASSERT macros only fit functions that return void.
    std::shared_ptr<NpcView> villagerAt(int gridX, int gridY) {
        auto villager = place<NpcView>(Npc::ORVO_KEY, gridX, gridY, false);
        EXPECT_NE(villager, nullptr);
        return villager;
    }
    std::shared_ptr<AnimalView> animalAt(int gridX, int gridY) {
        auto animal = place<AnimalView>(DataManager::current().getAllDataAs<Animal>().front()->key(), gridX, gridY);
        EXPECT_NE(animal, nullptr);
        return animal;
    }
};

TEST_F(Walking, AStepTakesSpeedOverTimeScaleThenIsReportedThenTheWalkCompletesAndRests) {
    const auto villager = villagerAt(3, 3);
    // The recorder gathers the reports of all of this villager's walks, so the counts below run on
    // from the first walk into the second.
    const auto steps = recordSteps(*villager);
    int completions = 0;
    // A route begins with the cell the walker stands on, so two nodes make one step and n nodes
    // make n - 1. The completion looks at the recorder while it runs, which pins the order: report
    // first, completion second.
    villager->move(nodes({{3, 3}, {4, 3}}), 1, [&] {
        ++completions;
        EXPECT_EQ(steps->cells.size(), 1u) << "the step is reported before the walk completes";
    });
    // The facing is set by move() itself; no frame has run yet.
    EXPECT_EQ(villager->movementID(), NpcView::WALK_FRONT);
    // The step of 0.5 s ends between two frames: 31 frames fall just short of it and the 32nd
    // passes it.
    runFrames(31);
    EXPECT_TRUE(steps->cells.empty()) << "0.5 s a step at time scale 1";
    runFrames(1);
    ASSERT_EQ(steps->reports.size(), 1u);
    const auto& report = steps->reports.front();
    EXPECT_EQ(report.toGridX, 4);
    EXPECT_EQ(report.toGridY, 3);
    EXPECT_EQ(report.toX, 50);
    EXPECT_EQ(report.toY, 175);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(villager->gridX(), 4) << "the scene moved the walker's cell on";
    EXPECT_DOUBLE_EQ(villager->x(), 50);
    EXPECT_DOUBLE_EQ(villager->y(), 175);
    EXPECT_EQ(villager->movementID(), NpcView::IDLE) << "at rest after the completion";
    EXPECT_FALSE(villager->commander()->isWalking());

    // At twice the pace a step takes half the time.
    villager->move(nodes({{4, 3}, {4, 4}, {4, 5}}), 2);
    // Two steps at time scale 2 take 0.25 s each, and 16 frames cover one. The recorder then holds
    // two cells, (4,3) from the first walk and (4,4) from this one; 16 more frames add (4,5).
    runFrames(16);
    EXPECT_EQ(steps->cells.size(), 2u);
    runFrames(16);
    EXPECT_EQ(steps->cells.back(), (GridPoint{4, 5}));
}

TEST_F(Walking, EachStepFacesItsDirectionTheTestOnXFirst) {
    struct Case {
        GridPoint to;
        const char* movement;
        int dirX;
    };
    // A step up either axis shows the front and a step down either shows the back, so the movement
    // alone does not tell the axis. dirX does: -1 for a step along x, 1 for a step along y.
    const Case cases[] = {{{4, 3}, NpcView::WALK_FRONT, -1},
                          {{3, 4}, NpcView::WALK_FRONT, 1},
                          {{2, 3}, NpcView::WALK_BACK, -1},
                          {{3, 2}, NpcView::WALK_BACK, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << "," << c.to.y);
        const auto villager = villagerAt(3, 3);
        villager->move(nodes({{3, 3}, c.to}));
        EXPECT_EQ(villager->movementID(), c.movement);
        EXPECT_EQ(villager->dirX(), c.dirX);
        // The next case places a villager of its own on the same cell, so no facing carries over
        // from this one.
        map->removeBlockView(villager);
    }
    // A step that stays on its cell walks away from the viewer.
    Commander& commander = *villagerAt(3, 3)->commander();
    // The commands are only built here, not walked. Each takes its direction from two neighbouring
    // nodes, so (3,3) to (3,3) gives one command with 0 on both axes, not an empty list.
    const auto steps = commander.makeMoveCommands(nodes({{3, 3}, {3, 3}}));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].gridDirX, 0);
    EXPECT_EQ(steps[0].gridDirY, 0);
}

TEST_F(Walking, AShortOrMissingRouteWalksNothingAndLeavesAWalkUnderWayAlone) {
    const auto villager = villagerAt(3, 3);
    bool called = false;
    villager->move(nodes({{3, 3}}), 1, [&] { called = true; });
    villager->move({}, 1, [&] { called = true; });
    EXPECT_FALSE(villager->commander()->isWalking());
    // Two seconds are far longer than a step, so a completion that was merely delayed would show
    // up here too.
    runSeconds(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(villager->gridX(), 3);

    int firstWalkDone = 0;
    // Two steps of 0.5 s. The one-node route arrives 10 frames into the first of them and must
    // neither stop the walk nor swap its completion; the second that follows is enough to reach
    // (5,3).
    villager->move(nodes({{3, 3}, {4, 3}, {5, 3}}), 1, [&] { ++firstWalkDone; });
    runFrames(10);
    villager->move(nodes({{3, 3}}), 1, [&] { called = true; });
    runSeconds(1);
    EXPECT_EQ(villager->gridX(), 5) << "the walk went on";
    EXPECT_EQ(firstWalkDone, 1);
    EXPECT_FALSE(called);
}

TEST_F(Walking, ANewWalkLetsTheStepUnderWayFinishThenReplacesTheRestAndTheCompletion) {
    struct Case {
        const char* name;
        std::vector<GridPoint> first;
    };
    // During the last step of the first walk, and while steps of it remain.
    const Case cases[] = {{"last step", {{3, 3}, {4, 3}}}, {"steps remain", {{3, 3}, {4, 3}, {5, 3}, {6, 3}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto villager = villagerAt(3, 3);
        const auto steps = recordSteps(*villager);
        int firstDone = 0;
        int secondDone = 0;
        std::vector<AStarNode*> first;
        // The cells of a case are looked up in the map's grid one by one, since move() takes grid
        // nodes, not points.
        for (const GridPoint& cell : c.first) first.push_back(map->mapGrid().getAStarNode(cell.x, cell.y));
        villager->move(first, 1, [&] { ++firstDone; });
        runFrames(16);
        // The call comes about halfway through the step to (4,3). The new route therefore starts
        // at (4,3), where that step will end, and not at (3,3), where the walker set out.
        villager->move(nodes({{4, 3}, {4, 4}, {4, 5}}), 1, [&] { ++secondDone; });
        runFrames(16);
        ASSERT_EQ(steps->cells.size(), 1u);
        EXPECT_EQ(steps->cells[0], (GridPoint{4, 3})) << "the step under way ends on its own cell";
        runSeconds(3);
        // The whole list is compared, so a leftover step to (5,3) or (6,3) of the first route
        // would fail here. (4,3) stands in it once: it is the end of the old step and only the
        // start node of the new route.
        EXPECT_EQ(steps->cells, (std::vector<GridPoint>{{4, 3}, {4, 4}, {4, 5}}));
        EXPECT_EQ(firstDone, 0) << "the replaced completion never runs";
        EXPECT_EQ(secondDone, 1);
        map->removeBlockView(villager);
    }
}

TEST_F(Walking, AWalkStartedByACompletionShowsItsFirstStepAtRestAndWalksFromTheSecond) {
    const auto villager = villagerAt(3, 3);
    const auto steps = recordSteps(*villager);
    // The second walk is started from inside the first one's completion. The rest that follows a
    // completion then covers the facing its first step has just set, while the walk itself goes
    // on.
    villager->move(nodes({{3, 3}, {4, 3}}), 1, [&] { villager->move(nodes({{4, 3}, {3, 3}, {2, 3}}), 1); });
    runFrames(32);
    ASSERT_EQ(steps->cells.size(), 1u);
    EXPECT_TRUE(villager->commander()->isWalking()) << "the way back began at once";
    EXPECT_EQ(villager->movementID(), NpcView::IDLE) << "the walker rested after the completion";
    runFrames(32);
    // The second step sets its own facing as it begins. It leads from x 3 to x 2, hence the back
    // view.
    EXPECT_EQ(villager->movementID(), NpcView::WALK_BACK);
    runFrames(32);
    EXPECT_EQ(steps->cells.back(), (GridPoint{2, 3}));
}

TEST_F(Walking, ARestingVillagerAtTwiceThePacePlaysItsFirstStepAt30FramesASecondThenAt60) {
    const auto villager = villagerAt(3, 3);
    villager->move(nodes({{3, 3}, {3, 4}, {3, 5}, {3, 6}}), 2);
    const auto* clip = dynamic_cast<const platform::MovieClip*>(villager->body().get());
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->fps(), 30) << "the walk movement was built before the pace was set";
    // 16 frames pass the first step of 0.25 s, so the second step has set its movement by now, at
    // 30 x 2 = 60 frames a second.
    runFrames(16);
    // The clip is read from the body again, because the plain pointer taken above does not keep
    // the old clip alive.
    clip = dynamic_cast<const platform::MovieClip*>(villager->body().get());
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->fps(), 60);
    EXPECT_EQ(villager->movementID(), NpcView::WALK_FRONT);
}

TEST_F(Walking, AnAnimalsWalkMovesItsMapRecordWithIt) {
    const auto animal = animalAt(3, 3);
    const auto record = std::make_shared<MapLog>("m_70", animal->blockKey(), 3, 3);
    animal->setHasBlock(record);
    // The route turns: its first step along y faces 1, its second along x faces -1. The record's
    // last facing can thus only come from the second step.
    animal->move(nodes({{3, 3}, {3, 4}, {4, 4}}));
    runSeconds(1);
    EXPECT_EQ(record->gridX(), 4);
    EXPECT_EQ(record->gridY(), 4);
    EXPECT_EQ(record->dirX(), -1) << "the facing of its last step";
    EXPECT_EQ(animal->movementID(), AnimalView::STAND);
}

TEST_F(Walking, AWalkerTakenOffTheMapStopsItsWalkAndNothingReachesIt) {
    const auto animal = animalAt(5, 5);
    const auto steps = recordSteps(*animal);
    bool completed = false;
    animal->move(nodes({{5, 5}, {6, 5}, {7, 5}, {8, 5}}), 1, [&] { completed = true; });
    // Two and a half steps: the walker has reported (6,5) and (7,5) and is gliding towards (8,5).
    runSeconds(1.25);
    ASSERT_EQ(steps->cells.size(), 2u);
    // Another view takes the cell the walker stands on; the walker's removal leaves it be.
    const auto neighbour = placeBlock(DataManager::current().getAllDataAs<Deco>().front()->key(), 7, 5);
    map->removeBlockView(animal);
    EXPECT_FALSE(animal->commander()->isWalking());
    EXPECT_FALSE(frame.scheduler.containsTweens(animal.get())) << "the glide is removed";
    EXPECT_FALSE(map->mapGrid().isOccupied(5, 5)) << "the cell it was placed on";
    EXPECT_EQ(map->mapGrid().getOccupant(7, 5), neighbour) << "the cell it walked onto keeps its own occupant";
    // Emptied so that a report arriving after the removal would stand out. The half step left
    // would have ended well within the three seconds that follow.
    steps->cells.clear();
    runSeconds(3);
    EXPECT_TRUE(steps->cells.empty());
    EXPECT_FALSE(completed) << "the completion of a walk taken off the map never runs";

    // Held by the map alone, a walker taken off mid-walk is gone at once; nothing of it runs on.
    std::weak_ptr<AnimalView> alone;
    {
        const auto other = animalAt(5, 5);
        // The local pointer ends with this block while the walk is in its first step, which leaves
        // the map as the holder.
        other->move(nodes({{5, 5}, {6, 5}, {7, 5}}), 1, [&] { completed = true; });
        alone = other;
    }
    runFrames(8);
    // lock() lends a pointer for this one statement only. If the walk, its glide or its completion
    // still held the animal, it would outlive the removal and the next line would fail.
    map->removeBlockView(alone.lock());
    EXPECT_TRUE(alone.expired());
    runSeconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(frame.scheduler.size(), 0u) << "no glide is left running";
}

}  // namespace
}  // namespace orvo::test
