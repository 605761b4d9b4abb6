// The tween check of the developers' harness: s runs from 0 to 1 in a second on the scheduler it is
// given, each step and the end written to the debug output.
#include "app/GageTester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace {

// Swaps the process-wide log sink for one that keeps the debug lines. That sink captures this
// object, so the destructor has to put the previous one back before the lines are gone.
class DebugLines {
public:
    DebugLines() : wasVerbose_(platform::verboseLogging()) {
        platform::setVerboseLogging(true);
        previous_ = platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Debug) lines.emplace_back(line);
        });
    }
    ~DebugLines() {
        platform::setLogSink(previous_);
        platform::setVerboseLogging(wasVerbose_);
    }
    std::vector<std::string> lines;

private:
    bool wasVerbose_;
    platform::LogSink previous_;
};

TEST(GageTester, SRunsFromZeroToOneInASecondAndIsWrittenAtEveryStepAndAtTheEnd) {
    DebugLines debug;
    platform::Scheduler scheduler;
    const auto tester = orvo::GageTester::create(scheduler);
    EXPECT_DOUBLE_EQ(tester->s, 0);

    // Each pair holds the seconds to advance and the s expected afterwards. The steps add up:
    // 0.25, then 0.5, then the full second.
    const std::vector<std::pair<double, double>> steps = {{0.25, 0.25}, {0.25, 0.5}, {0.5, 1}};
    for (const auto& [seconds, expected] : steps) {
        scheduler.advanceTime(seconds);
        EXPECT_NEAR(tester->s, expected, 1e-9);
    }
    // The last step both updates and completes, so three steps give four lines.
    ASSERT_EQ(debug.lines.size(), 4u) << "three steps and the end";
    EXPECT_EQ(debug.lines[1], "gage tester update: s 0.500000");
    EXPECT_EQ(debug.lines.back(), "gage tester complete: s 1.000000");
    EXPECT_FALSE(scheduler.containsTweens(tester));
}

TEST(GageTester, ATesterThatIsGoneIsNoLongerTweenedOrWritten) {
    DebugLines debug;
    platform::Scheduler scheduler;
    // The returned pointer is dropped at once, so the tester is gone before the scheduler moves
    // and the full second finds nothing to tween.
    orvo::GageTester::create(scheduler);
    scheduler.advanceTime(1);
    EXPECT_TRUE(debug.lines.empty());
}

}  // namespace
