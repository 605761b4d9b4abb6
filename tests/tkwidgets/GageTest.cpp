/*
 * Checks a gauge that takes its shown value to a new one, either at once or by a tween, and
 * announces when it arrives and when it passes its maximum. The tween runs on the test frame's
 * scheduler, so nothing moves until frame.advance is called. Listeners added in makeGage count the
 * events in the fixture.
 */
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "toolkit/widget/Gage.h"

namespace orvo::test {
namespace {

// Counts what the gauge announces and how often a subclass would redraw.
class CountingGage : public Gage {
public:
    using Gage::Gage;
    int updates = 0;

protected:
    void update() override {
        ++updates;
        // The base call keeps the gauge's own behaviour, so counting does not alter what is
        // tested.
        Gage::update();
    }
};

class GageTest : public ::testing::Test {
protected:
    GageTest() { SuperManager::installGameFrame(&frame); }
    // The frame dies with the fixture, so the manager must let go of it here or it would be left
    // with a dangling pointer.
    ~GageTest() override { SuperManager::installGameFrame(nullptr); }

    // With the default maximum, the largest int, no test value can exceed it.
    std::shared_ptr<CountingGage> makeGage(int value, int max = std::numeric_limits<int>::max()) {
        auto gage = std::make_shared<CountingGage>(200, 20, value);
        gage->setMax(max);
        gage->addEventListener(Gage::COMPLETE, [this](platform::Event&) { ++completes; });
        gage->addEventListener(Gage::MAX_EXCEED, [this](platform::Event&) { ++exceeds; });
        return gage;
    }

    // Frames of 0.1 s, a little longer than the tween so that it surely ends.
    void run(double seconds) {
        // For run(1) this makes eleven frames, 1.1 s in all; the extra 0.05 keeps rounding in the
        // sum from changing that number.
        for (double passed = 0; passed < seconds + 0.05; passed += 0.1) frame.advance(0.1);
    }

    ToolkitTestFrame frame;
    int completes = 0;
    int exceeds = 0;
};

TEST_F(GageTest, WithoutDurationShowsAtOnceAndCompletesOnce) {
    auto gage = makeGage(0);
    gage->reset("xp", 50);
    EXPECT_EQ(gage->showingValue, 50);
    EXPECT_EQ(gage->currentValue(), 50);
    EXPECT_EQ(gage->label(), "xp");
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(gage->updates, 0);

    // Already there: completes at once, nothing is tweened.
    gage->reset("xp", 50, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(frame.scheduler.containsTweens(gage.get()));
}

TEST_F(GageTest, TweenMovesTheShownValueAndCompletesAtTheEnd) {
    auto gage = makeGage(10);
    gage->reset("", 110, 1);
    EXPECT_EQ(completes, 0);
    frame.advance(0.5);
    // Halfway through the second the value is 10 + 100 * 0.5 = 60, so the tween is linear.
    EXPECT_NEAR(gage->showingValue, 60, 1e-6);
    EXPECT_EQ(completes, 0);
    run(0.5);
    EXPECT_EQ(gage->showingValue, 110);
    EXPECT_EQ(completes, 1);
    EXPECT_GT(gage->updates, 1);
}

TEST_F(GageTest, ANewResetCancelsTheRunningTweenWithoutCompletingIt) {
    auto gage = makeGage(0);
    gage->reset("", 100, 1);
    frame.advance(0.1);
    frame.advance(0.5);
    const double shownWhenCancelled = gage->showingValue;
    gage->reset("", 0, 1);
    frame.advance(0.1);
    EXPECT_LE(gage->showingValue, shownWhenCancelled);
    run(1);
    EXPECT_EQ(gage->showingValue, 0);
    // The one completion belongs to the second tween.
    EXPECT_EQ(completes, 1);
}

TEST_F(GageTest, ExceedIsAnnouncedOncePerCrossingUntilResumed) {
    auto gage = makeGage(90, 100);
    gage->reset("", 120, 1);
    run(1);
    EXPECT_EQ(exceeds, 1);
    EXPECT_TRUE(gage->isExceed());

    // Already past 100 and still marked as exceeding, so going on to 130 announces nothing.
    gage->reset("", 130, 1);
    run(1);
    EXPECT_EQ(exceeds, 1);

    gage->resume();
    EXPECT_FALSE(gage->isExceed());
    // With the mark cleared, the tween's frames find the value above 100 and announce it anew.
    gage->reset("", 140, 1);
    frame.advance(0.1);
    frame.advance(0.1);
    EXPECT_EQ(exceeds, 2);
    // The third tween has run only 0.2 s of its second.
    EXPECT_EQ(completes, 2);
}

TEST_F(GageTest, NoExceedBelowTheMaximumNorWithoutATween) {
    auto gage = makeGage(0, 100);
    gage->reset("", 99, 1);
    run(1);
    EXPECT_EQ(exceeds, 0);
    gage->reset("", 500);  // no frame runs, so no maximum check
    EXPECT_EQ(exceeds, 0);
    EXPECT_FALSE(gage->isExceed());
}

TEST_F(GageTest, ShowingRatio) {
    struct Case {
        int min, max;
        double showing, ratio;
    };
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // The ratio is (showing - min) / (max - min) and is not capped, so 150 in 0..100 gives 1.5.
    // The span of the whole int range does not fit an int and needs a wider type.
    for (const Case& c : std::vector<Case>{{0, 200, 50, 0.25},
                                           {100, 200, 150, 0.5},
                                           {0, 100, 150, 1.5},
                                           // the whole int range does not overflow
                                           {kIntMin, kIntMax, -0.5, 0.5},
                                           // no range: empty, never NaN
                                           {70, 70, 70, 0}}) {
        Gage gage(100, 10, 0);
        gage.setMin(c.min);
        gage.setMax(c.max);
        gage.showingValue = c.showing;
        EXPECT_NEAR(gage.showingRatio(), c.ratio, 1e-9) << c.min << ".." << c.max;
    }
}

}  // namespace
}  // namespace orvo::test
