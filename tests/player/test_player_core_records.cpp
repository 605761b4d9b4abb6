/*
 * Checks how progress records read the clock and their saved values, and how keyed journals hold
 * and announce them. A timed record is compared with the clock its fixture sets; a counter is
 * built from JSON or changed through its journal. Where events matter, a recorder is attached
 * before the calls under test and turns each event into text at once, so both order and values can
 * be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/DataQty.h"
#include "log/DataLog.h"
#include "log/DataLogger.h"
#include "log/KeyLogger.h"
#include "log/LogClass.h"
#include "log/ParseLog.h"
#include "log/SimpleKeyLogger.h"
#include "log/TimeLog.h"
#include "test_player_core_fixture.h"

namespace orvo {
namespace {

using nlohmann::json;

class TimeLogTest : public test::GameClockTest {};

// One clock reading and what a record must report at it. Times are game seconds, and left may be
// negative.
struct TimeCase {
    const char* name;
    std::int64_t clockAt;
    std::int64_t start;
    std::int64_t duration;
    bool ready;
    bool complete;
    double ratio;
    std::int64_t left;
};

// With the clock at 25, start 10 and duration 60, 15 seconds have passed: the ratio is 15/60 =
// 0.25 and 10 + 60 - 25 = 45 seconds are left. With duration 0 there is no quotient: a started
// record reports 1.0, one not started 0.0.
TEST_F(TimeLogTest, StateAndRatioFollowTheClock) {
    // In clock order: running time never goes backwards.
    const std::vector<TimeCase> cases = {
        {"start 5 duration 0 at 5", 5, 5, 0, false, true, 1.0, 0},
        {"start in the future", 10, 110, 30, false, false, 0.0, 130},
        {"running, a quarter in", 25, 10, 60, false, false, 0.25, 45},
        {"one second before the end", 69, 10, 60, false, false, 59.0 / 60.0, 1},
        {"at the end", 70, 10, 60, false, true, 1.0, 0},
        // Not started: elapsed counts from game second 0, so a long-running clock fills the ratio.
        {"not started, duration 60", 100, 0, 60, true, false, 1.0, -40},
        {"not started, no duration", 100, 0, 0, true, false, 0.0, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock takes milliseconds. A refused time must end the test, or the case would be
        // compared against the previous one's time.
        ASSERT_TRUE(clock->set(c.clockAt * 1000));
        TimeLog log("f", c.start, c.duration);
        EXPECT_EQ(log.isReady(), c.ready);
        EXPECT_EQ(log.isComplete(), c.complete);
        EXPECT_DOUBLE_EQ(log.elapsedTimeRatio(), c.ratio);
        EXPECT_EQ(log.leftTime(), c.left);
    }
}

TEST_F(TimeLogTest, StartOperationsSetOrKeepTheDuration) {
    advanceSeconds(50);
    TimeLog log("f", 1, 60);
    log.startAt(now() + 100);
    EXPECT_EQ(log.duration(), 60);
    EXPECT_FALSE(log.isReady());
    EXPECT_FALSE(log.isComplete());
    EXPECT_DOUBLE_EQ(log.elapsedTimeRatio(), 0.0);
    log.startAt(7, 0);
    EXPECT_EQ(log.duration(), 60) << "a duration of 0 keeps the previous one";
    log.start(7, 0);
    EXPECT_EQ(log.duration(), 0) << "start always takes its duration";

    log.startNow(30);
    EXPECT_EQ(log.startTime(), 50);
    // Started at 50 for 30 seconds, the record would run until 80; skipping to the current time
    // ends it at 50.
    log.skip(now());
    EXPECT_TRUE(log.isComplete());
    EXPECT_EQ(log.leftTime(), 0);
    EXPECT_DOUBLE_EQ(log.elapsedTimeRatio(), 1.0);
    log.ready();
    EXPECT_TRUE(log.isReady());
}

TEST(TimeLogSavedForm, RoundTripAndMissingMembers) {
    EXPECT_EQ(TimeLog("a", 12, 34).toJSON(), (json{{"s", 12}, {"d", 34}}));
    const struct {
        json saved;
        std::int64_t start, duration;
    } cases[] = {
        {json{{"s", 12}, {"d", 34}}, 12, 34},
        {json{{"d", 34}}, 0, 34},
        {json::object(), 0, 0},
        {json{{"s", "x"}, {"d", 9.7}}, 0, 9},
        {json(5), 0, 0},
    };
    // Each member is read on its own: one that is absent or text counts as 0 while the other is
    // still used, and 9.7 is cut to 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        auto log = TimeLog::create("k", c.saved);
        EXPECT_EQ(log->startTime(), c.start);
        EXPECT_EQ(log->duration(), c.duration);
    }
}

// Fractions are cut towards zero, so -7.9 gives -7 and not -8. Text is not parsed even if it holds
// digits, and 1e30 stops at the largest 64-bit value.
TEST(DataLogSavedForm, ValuesBecomeIntegers) {
    const struct {
        json saved;
        std::int64_t qty;
    } cases[] = {
        {json(5), 5},
        {json(-7.9), -7},
        {json("12"), 0},
        {json(nullptr), 0},
        {json(5000000000LL), 5000000000LL},
        {json(1e30), std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        EXPECT_EQ(DataLog::create("17_20", c.saved)->qty(), c.qty);
    }
}

// Returns text and not the record, so a later change to the counter cannot alter what was noted. A
// payload that holds no DataLog gives "?", which fails the comparison instead of crashing.
std::string counterEvent(platform::Event& event) {
    const auto* record = event.dataAs<LogPtr>();
    auto counter = record ? std::dynamic_pointer_cast<DataLog>(*record) : nullptr;
    return counter ? counter->key() + "=" + std::to_string(counter->qty()) : "?";
}

TEST(DataLoggerTest, CreatedCounterSendsTwoAddsAnExistingOneOne) {
    DataLogger logger("itemLog");
    test::EventRecorder events;
    events.listen(logger, KeyLogger::ADD, counterEvent);

    // The key is new, so the counter is announced at 0 and then at 5. The next call finds it and
    // sends only 5 - 7 = -2; counters may go below zero.
    logger.addDataQty("17_20", 5);
    logger.addDataQty("17_20", -7);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"KeyLoggerAdd:17_20=0", "KeyLoggerAdd:17_20=5",
                                                     "KeyLoggerAdd:17_20=-2"}));
    EXPECT_EQ(logger.findQty("17_20"), -2);
    EXPECT_EQ(logger.findQty("nothing"), 0);

    events.seen.clear();
    // Entries are applied one after another, not summed first: 0 on creation, then 2, then 2 + 3 =
    // 5.
    logger.addDataQtys({DataQty::make("70_1", 2), DataQty::make("70_1", 3)});
    EXPECT_EQ(events.seen, (std::vector<std::string>{"KeyLoggerAdd:70_1=0", "KeyLoggerAdd:70_1=2",
                                                     "KeyLoggerAdd:70_1=5"}));
}

TEST(DataLoggerTest, CountersHold64BitsAndStopAtTheLimits) {
    DataLogger logger("itemLog");
    logger.addDataQty("18_2", 2'000'000'000);
    // The sum passes the 32-bit limit of 2,147,483,647, so a narrower type on the way to the JSON
    // would show here.
    logger.addDataQty("18_2", 2'000'000'000);
    EXPECT_EQ(logger.findQty("18_2"), 4'000'000'000LL);
    EXPECT_EQ(logger.toJSON(), (json{{"18_2", 4'000'000'000LL}}));

    logger.addDataQty("18_3", std::numeric_limits<std::int64_t>::max());
    logger.addDataQty("18_3", 1);
    EXPECT_EQ(logger.findQty("18_3"), std::numeric_limits<std::int64_t>::max()) << "no wrap to negative";
}

TEST(KeyLoggerTest, ResetReplacesHeldKeysKeepsOthersAndSendsNothing) {
    DataLogger logger("itemLog");
    logger.addDataQty("a", 1);
    logger.addDataQty("b", 2);
    test::EventRecorder events;
    events.listen(logger, KeyLogger::ADD, counterEvent);
    logger.reset(json{{"a", 3}});
    logger.reset(nullptr);
    logger.reset(json::array({1, 2}));  // malformed section: logged and left out
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(logger.toJSON(), (json{{"a", 3}, {"b", 2}}));
}

TEST(KeyLoggerTest, RemoveAndClearAnnounceEveryRecord) {
    DataLogger logger("itemLog");
    logger.reset(json{{"70_1", 5}, {"18_1", 0}, {"x", 1}});
    EXPECT_EQ(logger.toJSON(), (json{{"70_1", 5}, {"18_1", 0}, {"x", 1}}));
    test::EventRecorder events;
    events.listen(logger, KeyLogger::REMOVE, counterEvent);

    // Removing a record that is not held still sends an event, hence four below: this one and
    // three from clearLog.
    logger.remove(std::make_shared<DataLog>("not held", 0));
    EXPECT_EQ(logger.size(), 3u);
    logger.clearLog();
    EXPECT_EQ(events.seen.size(), 4u);
    EXPECT_TRUE(logger.empty());
    EXPECT_EQ(logger.toJSON(), json::object());
}

// A record with a property, as construction records expose their block key.
class PropertyLog : public Log {
public:
    PropertyLog(std::string key, json blockKey) : Log(std::move(key)), blockKey_(std::move(blockKey)) {}
    json property(const std::string& name) const override {
        return name == "blockKey" ? blockKey_ : Log::property(name);
    }
    // The whole saved value becomes the block key, whatever its JSON type, so the lookup test can
    // hold 3 and "3" side by side.
    static std::shared_ptr<PropertyLog> create(const std::string& key, const json& value) {
        return std::make_shared<PropertyLog>(key, value);
    }

private:
    json blockKey_;
};

TEST(KeyLoggerTest, ADifferentRecordUnderAHeldKeyTakesItsPlace) {
    DataLogger logger("itemLog");
    auto first = std::make_shared<DataLog>("a", 1);
    auto second = std::make_shared<DataLog>("a", 2);
    logger.add(first);
    logger.add(second);
    EXPECT_EQ(logger.find("a"), second) << "what is held is what the journal was last told";
    EXPECT_EQ(logger.size(), 1u);
}

TEST(KeyLoggerTest, FindByPropComparesNumbersAndTheirTexts) {
    KeyLogger logger("buildLog", LogClass::of<PropertyLog>("PropertyLog"));
    logger.reset(json{{"a", "3"}, {"b", 3}, {"c", "13_3"}, {"d", 4}});
    // The number 3 and the text "3" match each other, while "13_3" is compared whole and not by
    // its ending.
    EXPECT_EQ(logger.findByProp("blockKey", 3).size(), 2u);
    EXPECT_EQ(logger.findByProp("blockKey", "3").size(), 2u);
    EXPECT_EQ(logger.findByProp("blockKey", "13_3").size(), 1u);
    EXPECT_TRUE(logger.findByProp("missing", 3).empty());
    EXPECT_EQ(logger.findAs<PropertyLog>("c")->key(), "c");
}

TEST(SimpleKeyLoggerTest, AddAnnouncesEveryTimeAndKeepsOneEntry) {
    SimpleKeyLogger logger("completeQuestLog");
    test::EventRecorder events;
    events.listen(logger, SimpleKeyLogger::ADD, [](platform::Event& e) { return *e.dataAs<std::string>(); });
    logger.reset(json{{"15_1", 1}, {"15_2", 2}});
    logger.add("15_3");
    logger.add("15_3");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"SimpleKeyLoggerAdd:15_3", "SimpleKeyLoggerAdd:15_3"}));
    EXPECT_TRUE(logger.hasLog("15_2"));
    EXPECT_FALSE(logger.hasLog("15_4"));
    // Values loaded by reset stay as they were, 2 included; a key added at run time is stored with
    // 1.
    EXPECT_EQ(logger.toJSON(), (json{{"15_1", 1}, {"15_2", 2}, {"15_3", 1}}));
}

TEST(ParseLogTest, SavedFormCarriesTheId) { EXPECT_EQ(ParseLog("p1").toJSON(), (json{{"objectId", "p1"}})); }

}  // namespace
}  // namespace orvo
