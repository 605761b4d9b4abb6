// The production queue's rules on the stored bakery, without a screen: queueing and its checks,
// the coupon skip, slot purchase and collection, each with what the local store's image holds
// afterwards and what a restart from it finds.
#include "FactoryTest.h"
#include "bridge/LocalNotificationID.h"
#include "data/DataQty.h"
#include "data/meta/Recipe.h"
#include "ui/factory/FactoryQueue.h"

namespace orvo::test {
namespace {

using Outcome = FactoryQueue::Outcome;

class FactoryQueueTest : public FactoryTest {
protected:
    FactoryQueue queue() { return FactoryQueue(bakeryLog(), me()); }
    static Recipe& recipe(const std::string& key) { return *DataManager::current().getDataByKeyAs<Recipe>(key); }
    FactoryQueue::Result make(const std::string& recipeKey) { return queue().queue(recipe(recipeKey)); }

    // Start and duration of each job of the bakery, in queue order.
    std::vector<std::pair<std::int64_t, std::int64_t>> jobsOf(const FactoryLog& log) const {
        std::vector<std::pair<std::int64_t, std::int64_t>> jobs;
        for (const auto& job : log.recipeLogs()) jobs.emplace_back(job->startTime(), job->duration());
        return jobs;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> jobs() const { return jobsOf(*bakeryLog()); }
    std::vector<std::pair<std::int64_t, std::int64_t>> restoredJobs() const {
        auto restored = restoredFromImage();
        return jobsOf(*bakeryOf(*restored));
    }
    std::int64_t imageQty(const std::string& key) const { return farm->image()["itemLog"].value(key, 0); }
};

constexpr const char* kBread = "23_6";
constexpr const char* kCornBread = "23_7";
constexpr const char* kCookie = "23_8";
constexpr const char* kToast = "23_43";

TEST_F(FactoryQueueTest, AJobQueuedBehindARunningOneStartsWhenItEndsAndRemindsThenPlusItsDuration) {
    const auto result = make(kBread);
    ASSERT_TRUE(result.done());
    EXPECT_EQ(jobs(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{9900, 300}, {kBreadEnds, 300}}));
    EXPECT_EQ(result.job, bakeryLog()->incompleteRecipeLogs().back());
    EXPECT_EQ(me().findQty("70_2"), 7) << "the inputs are taken";
    const auto reminder = reminders->pending(LocalNotificationID::FACTORY_COMPLETE);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->message, "빵 생산이 끝났습니다. 지금 바로!");
    EXPECT_NEAR(double(reminderDueIn(LocalNotificationID::FACTORY_COMPLETE)), double(kBreadEnds + 300 - kStartSecond), 1);
    // The job and its price reach the image together.
    EXPECT_EQ(restoredJobs(), jobs());
    EXPECT_EQ(imageQty("70_2"), 7);
}

TEST_F(FactoryQueueTest, FinishedJobsDelayNoNewJobButStillTakeTheirSlots) {
    passSeconds(int(kBreadEnds - kStartSecond));
    ASSERT_TRUE(make(kBread).done());
    EXPECT_EQ(jobs().back(), (std::pair<std::int64_t, std::int64_t>{kBreadEnds, 300})) << "a queue of finished jobs starts the new one now";
    passSeconds(300);
    ASSERT_EQ(bakeryLog()->completeRecipeLogs().size(), 2u);
    const auto wheat = me().findQty("70_2");
    EXPECT_EQ(make(kBread).outcome, Outcome::QueueFull) << "two finished jobs fill two slots";
    EXPECT_EQ(me().findQty("70_2"), wheat);
    EXPECT_EQ(jobs().size(), 2u);
}

// The checks in their order: the full queue first, then a lacking input, then a field crop that
// would be used up (counting what still grows on the fields); each refusal changes nothing.
TEST_F(FactoryQueueTest, TheChecksRefuseInTheirOrderAndTakeNothing) {
    struct Case {
        const char* recipe;
        std::int64_t wheat;
        bool full;
        Outcome expected;
    };
    const Case cases[] = {
        {kCookie, 10, true, Outcome::QueueFull},         // full, and the butter lacks as well
        {kCookie, 10, false, Outcome::InputsLacking},    // no butter
        {kCornBread, 10, false, Outcome::CropWouldRunOut},  // the last 2 corn, none on a field
        {kBread, 3, false, Outcome::Done},               // the last 3 wheat, but 2 grow on the field
        {kBread, 2, false, Outcome::InputsLacking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recipe) + " with wheat " + std::to_string(c.wheat));
        const auto log = FactoryLog::make(kBakeryKey, c.full ? 1 : 2, bakeryLog()->toJSON()["ro"]);
        me().costItem("70_2", c.wheat - me().findQty("70_2"));
        const auto corn = me().findQty("70_3");
        EXPECT_EQ(FactoryQueue(log, me()).queue(recipe(c.recipe)).outcome, c.expected);
        const bool done = c.expected == Outcome::Done;
        EXPECT_EQ(log->recipeLogs().size(), done ? 2u : 1u);
        EXPECT_EQ(me().findQty("70_2"), done ? c.wheat - 3 : c.wheat);
        EXPECT_EQ(me().findQty("70_3"), corn);
    }
}

TEST_F(FactoryQueueTest, ARecipeWithoutDurationGivesItsProductAtOnceWithoutExperienceEvenIntoAFullSilo) {
    fillSilo();
    const auto xp = me().xp();
    const auto gathered = me().gatherQty("19_90");
    const auto before = jobs();
    const auto result = make(kToast);
    ASSERT_TRUE(result.done());
    ASSERT_EQ(result.gains.size(), 1u);
    EXPECT_EQ(result.gains[0]->key(), "19_90");
    EXPECT_EQ(result.gains[0]->qty(), 2);
    EXPECT_FALSE(result.job);
    EXPECT_EQ(me().findQty("19_90"), 2);
    EXPECT_EQ(me().gatherQty("19_90"), gathered + 2);
    EXPECT_EQ(me().xp(), xp) << "the recipe's experience is not given";
    EXPECT_EQ(me().findQty("19_20"), 0) << "its bread is taken";
    EXPECT_EQ(jobs(), before);
    EXPECT_FALSE(reminders->pending(LocalNotificationID::FACTORY_COMPLETE));
    EXPECT_EQ(imageQty("19_90"), 2);
}

// A second bread waits behind the first, which ends at 10200; the skip at each left time charges
// its price and pulls the waiting bread forward by exactly that time.
TEST_F(FactoryQueueTest, SkipPricesAndTheShiftOfTheWaitingJob) {
    struct Case {
        int left;
        std::int64_t price;
    };
    const Case cases[] = {{70, 2}, {69, 1}, {10, 1}, {9, 0}};
    for (const Case& c : cases) EXPECT_EQ(FactoryQueue::skipPrice(c.left), c.price) << c.left << " s left";
    ASSERT_TRUE(make(kBread).done());
    std::int64_t passed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        const auto running = bakeryLog()->ingRecipeLog();
        const std::int64_t ends = running->startTime() + running->duration();
        passSeconds(int(ends - c.left - now()));
        passed = now();
        const auto coupons = me().findQty("17_20");
        const auto breads = me().findQty("19_20");
        if (bakeryLog()->incompleteRecipeLogs().size() < 2) {
            ASSERT_TRUE(make(kBread).done());
        }
        const auto waiting = bakeryLog()->incompleteRecipeLogs()[1];
        const auto waitingStart = waiting->startTime();
        const auto result = queue().skip(running, c.price);
        ASSERT_TRUE(result.done());
        EXPECT_EQ(me().findQty("17_20"), coupons - c.price);
        EXPECT_EQ(me().findQty("19_20"), breads + 1);
        EXPECT_EQ(waiting->startTime(), waitingStart - c.left);
        EXPECT_EQ(waiting->duration(), 300);
        EXPECT_EQ(bakeryLog()->ingRecipeLog(), waiting);
        // The skipped job left the image with its payment: a restart cannot collect it again.
        EXPECT_EQ(restoredJobs(), jobs());
        EXPECT_EQ(imageQty("17_20"), me().findQty("17_20"));
        me().costItem("17_20", 1);
        me().costItem("70_2", 3);  // the wheat for the next waiting bread
    }
    EXPECT_EQ(passed, now());
}

TEST_F(FactoryQueueTest, ASkipIsRefusedShortOfCouponsOrSiloRoomAndAfterTheShownJobEnded) {
    const auto running = bakeryLog()->ingRecipeLog();
    EXPECT_EQ(queue().skip(running, 4).outcome, Outcome::CouponsShort) << "3 coupons";
    fillSilo();
    EXPECT_EQ(queue().skip(running, 3).outcome, Outcome::SiloFull);
    EXPECT_EQ(me().findQty("17_20"), 3) << "the coupons are kept";
    me().costItem("70_2", -5);
    ASSERT_TRUE(make(kBread).done());
    passSeconds(int(kBreadEnds - kStartSecond));
    // The price was shown for the first bread, which has finished since: it buys no other job.
    EXPECT_EQ(queue().skip(running, 0).outcome, Outcome::NotRunning);
    EXPECT_EQ(bakeryLog()->incompleteRecipeLogs().size(), 1u);
    EXPECT_EQ(me().findQty("17_20"), 3);
    EXPECT_EQ(jobs().size(), 2u);
}

TEST_F(FactoryQueueTest, SlotsCostOneThenTenPerSlotBeyondTheFirstUpToTheMaximum) {
    struct Case {
        std::int64_t slots;
        std::int64_t price;
    };
    // A record saved without its count reads as 0 slots: its next slot is never a payment to the player.
    const Case prices[] = {{0, 1}, {1, 1}, {2, 10}, {3, 20}, {8, 70}};
    for (const Case& c : prices) EXPECT_EQ(FactoryQueue::slotPrice(c.slots), c.price) << c.slots << " slots";

    const Case purchases[] = {{3, 21}, {4, 1}};
    for (const Case& c : purchases) {
        ASSERT_TRUE(queue().buySlot().done());
        EXPECT_EQ(bakeryLog()->slotNum(), c.slots);
        EXPECT_EQ(me().dia(), c.price);
        // The slot reaches the image with its diamonds.
        EXPECT_EQ(bakeryOf(*restoredFromImage())->slotNum(), c.slots);
        EXPECT_EQ(imageQty("18_3"), c.price);
    }
    EXPECT_EQ(queue().buySlot().outcome, Outcome::SlotsAtMaximum);
    EXPECT_EQ(me().dia(), 1);

    const auto small = FactoryLog::make(kBakeryKey, 2);
    EXPECT_EQ(FactoryQueue(small, me()).buySlot().outcome, Outcome::DiamondsShort) << "1 diamond for a 10 diamond slot";
    EXPECT_EQ(small->slotNum(), 2);
    EXPECT_EQ(me().dia(), 1);
}

TEST_F(FactoryQueueTest, CollectionPaysTheFirstFinishedJobWithItsLuckyGainsOnceAndOnlyWithSiloRoom) {
    EXPECT_EQ(queue().collect().outcome, Outcome::NothingFinished) << "the bread still bakes";
    passSeconds(int(kBreadEnds - kStartSecond));
    fillSilo();
    EXPECT_EQ(queue().collect().outcome, Outcome::SiloFull);
    EXPECT_EQ(jobs().size(), 1u) << "the job stays";

    me().costItem("70_2", -1);
    RandomGenerator::setSource([] { return 0.0; });  // both lucky rows are won
    const auto silo = me().siloQty();
    const auto gatheredCoupons = me().gatherQty("17_20");
    const auto result = queue().collect();
    ASSERT_TRUE(result.done());
    std::vector<std::pair<std::string, int>> gains;
    for (const auto& gain : result.gains) gains.emplace_back(gain->key(), gain->qty());
    EXPECT_EQ(gains, (std::vector<std::pair<std::string, int>>{{"19_20", 1}, {"18_1", 4}, {"18_3", 1}, {"17_20", 1}}))
        << "the job's gains by key, descending, then the lucky ones";
    EXPECT_EQ(me().siloQty(), silo + 2) << "one free place was enough for the bread and the coupon";
    EXPECT_GT(me().siloQty(), me().maxSiloQty());
    EXPECT_EQ(me().gatherQty("19_20"), 1);
    EXPECT_EQ(me().gatherQty("17_20"), gatheredCoupons) << "lucky gains are not gathered";
    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(restoredJobs().empty()) << "a restart finds nothing to collect again";
    EXPECT_EQ(queue().collect().outcome, Outcome::NothingFinished);
}

}  // namespace
}  // namespace orvo::test
