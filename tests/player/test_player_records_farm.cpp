// Farm block records: map keys and facing, the field cycle with the fertiliser roll, regrowth of
// trees and animals at their step boundaries, animal hunger, and the factory queue.
#include "data/DataManager.h"
#include "data/meta/Recipe.h"
#include "helper/CostCalculator.h"
#include "log/KeyLogger.h"
#include "log/LogClass.h"
#include "log/object/AnimalLog.h"
#include "log/object/BuildLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/MapLog.h"
#include "test_player_records_fixture.h"

namespace orvo::records_test {
namespace {

using FarmRecordsTest = RecordsTest;

// Numbers are compared by value and not as text: after m_2, m_10 and m_7 comes m_11, although m_7
// sorts last as text. Keys without a clean number after the prefix, such as m_x or m_3a, are
// passed over, so a farm holding just those starts at m_1.
TEST_F(FarmRecordsTest, NextMapKeyFollowsTheLargestNumber) {
    struct Case {
        std::vector<std::string> keys;
        std::string next;
    };
    const std::vector<Case> cases = {
        {{}, "m_1"},
        {{"m_2", "m_10", "m_7"}, "m_11"},
        {{"m_x", "m", "m_3a"}, "m_1"},
        {{"m_", "m_4"}, "m_5"},
    };
    for (const auto& c : cases) {
        KeyLogger logger("mapLog", LogClass::of<MapLog>("MapLog"));
        for (const auto& key : c.keys) logger.add(MapLog::makeNew(key, "6_4", 0, 0));
        EXPECT_EQ(MapLog::nextKey(logger), c.next) << testing::PrintToString(c.keys);
    }
}

// The key is the two coordinates joined by an underscore, and a minus sign stays in it: 3 and -4
// give 3_-4. Dropping the sign would let sites on opposite sides of the origin share a key.
TEST_F(FarmRecordsTest, BuildSiteKeysKeepTheirSign) {
    EXPECT_EQ(BuildLog::make(1, 60, "6_4", 3, -4, 0)->key(), "3_-4");
    EXPECT_EQ(BuildLog::make(1, 60, "6_4", -1, 0, 0)->key(), "-1_0");
}

TEST_F(FarmRecordsTest, FertiliserRollReplacesTheHarvest) {
    struct Case {
        double draw;
        std::int64_t qty;
    };
    // A draw below 0.01 yields 8, one below 0.1 yields 6 and the rest 4, with each limit belonging
    // to the lower yield. The 5 set by sow() never shows up, because the roll replaces the
    // quantity instead of adding to it.
    for (const Case c : {Case{0.0, 8}, Case{0.009, 8}, Case{0.01, 6}, Case{0.099, 6}, Case{0.1, 4}, Case{0.999, 4}}) {
        auto field = FieldLog::make("m_1", 0, 0);
        field->sow(now(), 120, "52_1", "70_1", 5);
        script({c.draw});
        field->fertilize();
        EXPECT_EQ(field->qty(), c.qty) << c.draw;
        EXPECT_TRUE(field->isFertilized());
    }
}

TEST_F(FarmRecordsTest, FieldRipensAtItsGrowthTimeAndKeepsStateAfterGathering) {
    auto field = FieldLog::make("m_1", 0, 0);
    EXPECT_FALSE(field->hasSowed());
    EXPECT_FALSE(field->hasGatherFruit());
    field->sow(now(), 120, "52_1", "70_1", 5);
    struct Step {
        std::int64_t after;
        bool ripe;
    };
    std::int64_t elapsed = 0;
    // The offsets count from sowing while advance() moves relative to the present, hence the
    // subtraction. One second before the growth time the field is unripe, and at exactly 120 it is
    // ripe.
    for (const Step s : {Step{0, false}, Step{119, false}, Step{120, true}, Step{500, true}}) {
        advance(s.after - elapsed);
        elapsed = s.after;
        EXPECT_EQ(field->hasGatherFruit(), s.ripe) << s.after;
    }
    script({0.5});
    field->fertilize();
    const auto start = field->startTime();
    // Gathering clears what was sown but leaves the fertiliser mark, quantity and start time in
    // place; the next sow() is what resets the mark.
    field->gather();
    EXPECT_FALSE(field->hasSowed());
    EXPECT_FALSE(field->hasFruit());
    EXPECT_TRUE(field->isFertilized());
    EXPECT_EQ(field->qty(), 4);
    EXPECT_EQ(field->startTime(), start);
    field->sow(now(), 60, "52_1", "70_1", 2);
    EXPECT_FALSE(field->isFertilized());
}

TEST_F(FarmRecordsTest, SkippingAGrowingFieldCostsByTheMinutesLeft) {
    auto field = FieldLog::make("m_1", 0, 0);
    field->sow(now(), 600, "52_1", "70_1", 2);
    struct Case {
        std::int64_t after;
        int cost;
    };
    std::int64_t elapsed = 0;
    // The cost is the whole minutes left plus one. With 600 s left that is 10 + 1 = 11, with 541 s
    // it is 9 + 1 = 10, and with 59 s or 1 s it is 0 + 1 = 1. The sign is negative because it is a
    // cost.
    for (const Case c : {Case{0, -11}, Case{59, -10}, Case{541, -1}, Case{599, -1}}) {
        advance(c.after - elapsed);
        elapsed = c.after;
        EXPECT_EQ(CostCalculator::calcSkipCost(static_cast<int>(field->leftTime()), "18_3")->qty(), c.cost) << c.after;
    }
    // Skipping makes the field ripe at the present time, without the clock moving.
    field->skip(now());
    EXPECT_TRUE(field->hasGatherFruit());
}

TEST_F(FarmRecordsTest, TreeRegrowsOneFruitPerTickUpToItsCapacity) {
    // Three durations in the past, one fruit short of full.
    auto tree = FruitTreeLog::make("m_1", now() - 3 * 900, 900, 4, 3);
    tree->tick();
    EXPECT_EQ(tree->qty(), 4);
    // The start moves on by one duration and not to the present, so time already passed still
    // counts towards the next fruit. The tree started 3 * 900 s ago, and after one fruit it stands
    // at 2 * 900.
    EXPECT_EQ(tree->startTime(), now() - 2 * 900);
    tree->tick();
    // The second tick finds the tree at its capacity of 4 and adds nothing, although two more
    // durations have gone by.
    EXPECT_EQ(tree->qty(), 4);
    EXPECT_TRUE(tree->isFull());
    EXPECT_EQ(tree->calcLeftTimeStr(now()), "");
    EXPECT_EQ(tree->calcFullLeftTime(now()), 0);
}

TEST_F(FarmRecordsTest, TreeStepBoundaries) {
    auto tree = FruitTreeLog::make("m_1", now(), 900, 3, 0);
    struct Step {
        std::int64_t after;
        std::int64_t qty;
        std::int64_t fullLeft;
    };
    std::int64_t elapsed = 0;
    // The time to full is the missing fruit times 900 minus the time spent in the current step. At
    // 899 that is 2700 - 899 = 1801; at 900 one fruit is there and two are missing, so 1800.
    for (const Step s : {Step{0, 0, 2700}, Step{899, 0, 1801}, Step{900, 1, 1800}, Step{1000, 1, 1700}}) {
        advance(s.after - elapsed);
        elapsed = s.after;
        tree->tick();
        EXPECT_EQ(tree->qty(), s.qty) << s.after;
        EXPECT_EQ(tree->calcFullLeftTime(now()), s.fullLeft) << s.after;
    }
    // 100 s into the second step leave 800 s, shown as 13 minutes and 20 seconds.
    EXPECT_EQ(tree->calcLeftTimeStr(now()), "13:20");
    EXPECT_DOUBLE_EQ(tree->fruitRegenRatio(), 100.0 / 900.0);
}

TEST_F(FarmRecordsTest, FertilisedTreeIsFullAndGatherAllEmptiesIt) {
    auto tree = FruitTreeLog::make("m_1", now(), 900, 4, 1);
    script({0.0});
    tree->fert();
    // The roll may exceed the capacity: this tree holds 4 when full, yet a draw of 0.0 gives it 8.
    EXPECT_EQ(tree->qty(), 8);
    EXPECT_TRUE(tree->isFull());
    const auto start = tree->startTime();
    advance(5000);
    tree->tick();
    EXPECT_EQ(tree->qty(), 8);
    // A full tree does not use up time, so even 5000 s leave its start unchanged; gatherAll()
    // below begins a new step from the present.
    EXPECT_EQ(tree->startTime(), start);
    tree->gatherAll(now());
    EXPECT_EQ(tree->totalQty(), 8);
    EXPECT_EQ(tree->qty(), 0);
    EXPECT_FALSE(tree->isFertilized());
    EXPECT_EQ(tree->startTime(), now());
}

TEST_F(FarmRecordsTest, GatheringRestartsTheStepOnlyWhenFull) {
    auto full = FruitTreeLog::make("m_1", 10, 900, 2, 2);
    full->gather(now());
    EXPECT_EQ(full->startTime(), now());
    EXPECT_EQ(full->qty(), 1);
    full->gather(now() + 50);
    // The second gather comes from a tree that is no longer full and already growing. Restarting
    // its step would throw away the progress made since the first one.
    EXPECT_EQ(full->startTime(), now());
    EXPECT_EQ(full->totalQty(), 2);

    auto animal = AnimalLog::make("m_2", 10, 180, 0, 1, 1, "닭");
    animal->gather(now());
    EXPECT_EQ(animal->startTime(), now());
    animal->gather(now() + 50);
    EXPECT_EQ(animal->startTime(), now());
}

TEST_F(FarmRecordsTest, AnimalTurnsHungryEveryRegenQtyGathers) {
    auto animal = AnimalLog::make("m_1", now(), 180, 3, 100, 50, "닭");
    std::vector<int> hungryAt;
    for (int gather = 1; gather <= 9; ++gather) {
        animal->gather(now());
        if (animal->isHungry()) {
            hungryAt.push_back(gather);
            // Feeding ends the hunger and lets the count of gathers begin again, which is why the
            // animal turns hungry at 6 and 9 as well as at 3.
            animal->feed(now());
            animal->skip(now());
        }
    }
    EXPECT_EQ(hungryAt, (std::vector<int>{3, 6, 9}));
}

TEST_F(FarmRecordsTest, HungryAnimalProducesNothing) {
    auto animal = AnimalLog::make("m_1", now(), 180, 1, 3, 1, "닭");
    animal->gather(now());
    ASSERT_TRUE(animal->isHungry());
    advance(1000);
    animal->tick();
    // More than five durations of 180 s have passed, but the time an animal spends hungry brings
    // no product.
    EXPECT_EQ(animal->qty(), 0);
    EXPECT_EQ(animal->getRegenRatio(now()), 0.0);
    animal->skip(now());
    EXPECT_EQ(animal->getRegenRatio(now()), 1.0);
    animal->feed(now());
    EXPECT_FALSE(animal->isHungry());
    // Feeding does not hand out the product for the waiting time or for the skip before it: growth
    // starts at the feeding, and the product comes 180 s later.
    EXPECT_EQ(animal->qty(), 0);
    advance(180);
    animal->tick();
    EXPECT_EQ(animal->qty(), 1);
}

class FactoryQueueTest : public RecordsTest {
protected:
    // The key must exist in the fixture tables, since callers dereference the result at once; the
    // expectation names the key that was not found.
    std::shared_ptr<Recipe> recipe(const std::string& key) {
        auto found = DataManager::current().getDataByKeyAs<Recipe>(key);
        EXPECT_NE(found, nullptr) << key;
        return found;
    }
};

TEST_F(FactoryQueueTest, JobsQueueBehindTheLastUnfinishedOne) {
    auto factory = FactoryLog::make("m_1", 3);
    const auto first = factory->addRecipeLog(*recipe("23_1"));
    const auto second = factory->addRecipeLog(*recipe("23_2"));
    EXPECT_EQ(first->startTime(), now());
    // The second job begins when the first ends, 60 s from now, so the start times already hold
    // the plan and nothing has to move as jobs finish.
    EXPECT_EQ(second->startTime(), now() + 60);
    EXPECT_EQ(second->duration(), 120);
    EXPECT_EQ(second->toJSON().at("g"), (nlohmann::json{{{"k", "18_1"}, {"q", 5}}, {{"k", "19_1"}, {"q", 3}}}));
    EXPECT_EQ(factory->ingRecipeLog(), first);

    // Everything done: a new job starts now, though the finished ones still wait to be collected.
    advance(1000);
    const auto third = factory->addRecipeLog(*recipe("23_1"));
    EXPECT_EQ(third->startTime(), now());
    // Three slots, two finished jobs and one running: finished jobs occupy their slots until
    // gain() collects them, oldest first.
    EXPECT_TRUE(factory->isRecipeLogFull());
    EXPECT_EQ(factory->completeRecipeLogs().size(), 2u);
    EXPECT_EQ(factory->gain(), first);
    EXPECT_FALSE(factory->isRecipeLogFull());
    factory->addSlot();
    EXPECT_EQ(factory->slotNum(), 4);
}

TEST_F(FactoryQueueTest, FullCountsCompleteJobsStillWaiting) {
    auto factory = FactoryLog::make("m_1", 2);
    factory->addRecipeLog(*recipe("23_1"));
    // Exactly at its duration of 60 s the job counts as complete, so it sits beside the new one
    // and the two fill both slots.
    advance(60);
    factory->addRecipeLog(*recipe("23_1"));
    EXPECT_EQ(factory->completeRecipeLogs().size(), 1u);
    EXPECT_EQ(factory->incompleteRecipeLogs().size(), 1u);
    EXPECT_TRUE(factory->isRecipeLogFull());
}

TEST_F(FactoryQueueTest, SkippingPullsTheNextJobToNow) {
    const nlohmann::json jobs = {{{"s", START + 100}, {"d", 60}, {"k", "23_1"}},
                                 {{"s", START + 160}, {"d", 60}, {"k", "23_1"}}};
    auto factory = FactoryLog::make("m_1", 3, jobs);
    // The first job runs from START + 100 to START + 160, so at 130 it has 30 s left when it is
    // skipped.
    advance(130);
    const auto skipped = factory->skipIncompleteRecipeLog();
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->startTime(), now());
    EXPECT_EQ(skipped->duration(), 0);
    ASSERT_EQ(factory->recipeLogs().size(), 1u);
    // The waiting job moves forward from START + 160 to the moment of the skip and keeps its full
    // 60 s. The skipped job is handed back with duration 0 and is no longer in the list.
    EXPECT_EQ(factory->recipeLogs()[0]->startTime(), START + 130);
    EXPECT_EQ(factory->recipeLogs()[0]->duration(), 60);
    EXPECT_EQ(factory->ingRecipeLog(), factory->recipeLogs()[0]);

    advance(60);
    factory->updateRecipeLogs();
    // With no unfinished job there is nothing to skip: the answer is null and the finished job
    // stays in the list.
    EXPECT_EQ(factory->skipIncompleteRecipeLog(), nullptr);
    EXPECT_EQ(factory->recipeLogs().size(), 1u);
}

}  // namespace
}  // namespace orvo::records_test
