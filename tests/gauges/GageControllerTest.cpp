/*
 * Checks how a controller carries its shown value to a target and what it announces on the way: an
 * update for each tween step, a completion on arrival and, with a maximum, an exceed that is sent
 * once until resume. Listeners are attached before reset, because a reset without a duration
 * announces within the call itself. Time passes only when a test advances the frame, so the state
 * between two steps can be examined. The last test joins a controller to a bar and follows a value
 * from tween to label.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GaugeTestFrame.h"
#include "platform/display/Quad.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/GageController.h"
#include "ui/gage/MinMaxGageController.h"

namespace orvo::test {
namespace {

const std::string UPDATE = GageController::UPDATE;
const std::string COMPLETE = GageController::COMPLETE;
const std::string EXCEED = MinMaxGageController::MAX_EXCEED;

class GageControllerTest : public GaugeTest {};

TEST_F(GageControllerTest, ResetToTheShownValueAnnouncesNothing) {
    GageController controller(40);
    record(controller, {UPDATE, COMPLETE});
    // Tried both with and without a duration, since neither path may announce an arrival when
    // nothing has moved.
    controller.reset(40, 0.2);
    controller.reset(40);
    run(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(frame.scheduler.size(), 0u) << "no tween was started";
}

TEST_F(GageControllerTest, WithoutDurationTheValueShowsAtOnceAndOnlyTheArrivalIsAnnounced) {
    GageController controller(0);
    record(controller, {UPDATE, COMPLETE});
    controller.reset(75);
    EXPECT_EQ(controller.showingValue, 75);
    EXPECT_EQ(controller.currentValue(), 75);
    EXPECT_EQ(events, std::vector<std::string>{COMPLETE});
}

TEST_F(GageControllerTest, TweenStepsThroughFractionsAndArrivesOnTheTarget) {
    GageController controller(10);
    std::vector<double> shown;
    controller.addEventListener(UPDATE, [&](platform::Event&) { shown.push_back(controller.showingValue); });
    record(controller, {UPDATE, COMPLETE});
    controller.reset(20, 0.2);
    EXPECT_EQ(controller.showingValue, 10) << "nothing moves before the first frame";
    run(0.1);
    EXPECT_GT(controller.showingValue, 10);
    EXPECT_LT(controller.showingValue, 20);
    EXPECT_EQ(count(COMPLETE), 0);
    // Together with the first 0.1 s this makes 0.25 s, enough for the 0.2 s tween to end.
    run(0.15);
    ASSERT_GE(count(UPDATE), 2);
    EXPECT_EQ(events.back(), COMPLETE);
    EXPECT_EQ(count(COMPLETE), 1);
    EXPECT_EQ(controller.showingValue, 20);
    // The shown value never steps back on its way up.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_NE(shown.front(), std::floor(shown.front())) << "a step shows a fraction";
}

TEST_F(GageControllerTest, ASecondResetCancelsTheFirstTweenWhichNeverArrives) {
    GageController controller(0);
    record(controller, {COMPLETE});
    controller.reset(100, 0.2);
    run(0.05);
    // The second tween starts from wherever the first had got to and turns back. One completion in
    // total shows that the cancelled one did not report its arrival.
    controller.reset(-50, 0.2);
    run(0.5);
    EXPECT_EQ(count(COMPLETE), 1);
    EXPECT_EQ(controller.showingValue, -50);
    EXPECT_EQ(frame.scheduler.size(), 0u);
}

// A tween 0 -> 60 in 0.1 s passes 10 exactly at its first frame; a reset to 10 then must not leave
// the old tween carrying the shown value on to 60.
TEST_F(GageControllerTest, ResetToTheShownValueStopsATweenHeadingElsewhere) {
    GageController controller(0);
    record(controller, {COMPLETE});
    controller.reset(60, 0.1);
    // One frame is a sixth of the 0.1 s, and the tween is linear, so the shown value is 60 / 6 =
    // 10.
    frame.advance(1.0 / 60);
    ASSERT_DOUBLE_EQ(controller.showingValue, 10);
    // Target and shown value are equal here, so nothing is announced, but the running tween still
    // has to be cancelled before reset returns.
    controller.reset(controller.showingValue);
    run(0.5);
    EXPECT_DOUBLE_EQ(controller.showingValue, 10);
    EXPECT_EQ(controller.currentValue(), 10);
    EXPECT_EQ(count(COMPLETE), 0);
}

TEST_F(GageControllerTest, WritingTheTargetNeitherTweensNorAnnounces) {
    GageController controller(5);
    record(controller, {UPDATE, COMPLETE});
    // Moves the target alone; the shown value stays at 5 until a reset.
    controller.setCurrentValue(9);
    run(0.3);
    EXPECT_EQ(controller.currentValue(), 9);
    EXPECT_EQ(controller.showingValue, 5);
    EXPECT_TRUE(events.empty());
}

TEST_F(GageControllerTest, WithoutAGameFrameTheValueShowsAtOnce) {
    // With no frame there is nothing to step a tween, so the duration is ignored and the call
    // behaves like a reset without one: a completion and no update.
    SuperManager::installGameFrame(nullptr);
    GageController controller(0);
    record(controller, {UPDATE, COMPLETE});
    controller.reset(30, 0.2);
    EXPECT_EQ(controller.showingValue, 30);
    EXPECT_EQ(events, std::vector<std::string>{COMPLETE});
}

TEST_F(GageControllerTest, AControllerGoneMidTweenIsNeverCalledBack) {
    auto controller = std::make_unique<GageController>(0);
    controller->reset(100, 0.2);
    run(0.05);
    // With the dot this is the smart pointer's reset and destroys the controller; the arrow form
    // above starts a tween.
    controller.reset();
    run(0.5);
    EXPECT_EQ(frame.scheduler.size(), 0u);

    // A listener may also let the controller go while it is announcing a step.
    auto dropped = std::make_unique<MinMaxGageController>(0, 0, 10);
    int steps = 0;
    // The controller is destroyed inside its own announcement, and this listener with it. The
    // listener therefore uses nothing it captured after the reset, and the controller must not
    // touch its own members once the announcement returns.
    dropped->addEventListener(UPDATE, [&](platform::Event&) {
        ++steps;
        dropped.reset();
    });
    dropped->reset(100, 0.2);
    run(0.5);
    EXPECT_EQ(steps, 1);
}

TEST_F(GageControllerTest, ValuesPastTheIntRangeTweenAsExactly) {
    constexpr std::int64_t kStart = 3'000'000'000;
    constexpr std::int64_t kTarget = 7'000'000'001;
    MinMaxGageController controller(kStart, 0, 10'000'000'000);
    record(controller, {UPDATE, COMPLETE, EXCEED});
    controller.reset(kTarget, 0.2);
    run(0.1);
    EXPECT_GT(controller.showingValue, kStart);
    // Half way from 3 to 7 thousand million is 5 of 10, a ratio of 0.5. One frame of the tween
    // moves the ratio by about 0.033, so the tolerance allows for some three frames.
    EXPECT_NEAR(controller.showingRatio(), 0.5, 0.11);
    run(0.2);
    // A double holds whole numbers exactly up to 2^53, so the odd last digit of the target
    // survives.
    EXPECT_EQ(controller.showingValue, kTarget);
    EXPECT_EQ(count(EXCEED), 0) << "no 32-bit maximum";
}

TEST_F(GageControllerTest, MaximumIsAnnouncedOnceRightAfterTheFirstStepThatReachesIt) {
    MinMaxGageController controller(90, 0, 100);
    std::vector<double> shownAtExceed;
    controller.addEventListener(EXCEED, [&](platform::Event&) { shownAtExceed.push_back(controller.showingValue); });
    record(controller, {UPDATE, COMPLETE, EXCEED});
    // The maximum lies a quarter of the way from 90 to 130, so the crossing comes well before the
    // arrival and the two events can be told apart.
    controller.reset(130, 0.2);
    run(0.3);
    ASSERT_EQ(count(EXCEED), 1);
    EXPECT_GE(shownAtExceed[0], 100);
    const auto exceedAt = std::find(events.begin(), events.end(), EXCEED) - events.begin();
    // There must be an event before the exceed, or the index in the next check would run below
    // zero.
    ASSERT_GT(exceedAt, 0);
    EXPECT_EQ(events[exceedAt - 1], UPDATE);
    EXPECT_TRUE(controller.isExceed());
    EXPECT_EQ(events.back(), COMPLETE);

    events.clear();
    controller.reset(160, 0.2);
    run(0.3);
    EXPECT_EQ(count(EXCEED), 0) << "not again before resume";

    controller.resume();
    EXPECT_FALSE(controller.isExceed());
    controller.reset(170, 0.2);
    run(0.3);
    EXPECT_EQ(count(EXCEED), 1) << "still past the maximum: the first step announces it again";
}

TEST_F(GageControllerTest, MaximumIsNeverAnnouncedForAValueShownAtOnce) {
    MinMaxGageController controller(0, 0, 100);
    record(controller, {EXCEED});
    // The maximum is checked in tween steps. A value set at once skips that check, even at five
    // times the maximum, and leaves the flag unset.
    controller.reset(500);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(controller.isExceed());
}

TEST_F(GageControllerTest, ResumeFromTheExceedListenerAsksForTheNextCrossing) {
    MinMaxGageController controller(90, 0, 100);
    // Works only if the controller sets its flag before announcing; set afterwards, the flag would
    // undo this resume and no second exceed would come.
    controller.addEventListener(EXCEED, [&](platform::Event&) { controller.resume(); });
    record(controller, {EXCEED});
    controller.reset(130, 0.2);
    run(0.3);
    EXPECT_GT(count(EXCEED), 1) << "every step past the maximum is a new crossing once resumed";
}

TEST_F(GageControllerTest, ShowingRatioIsNotHeldToTheSpan) {
    struct Case {
        std::int64_t min, max;
        double shown, ratio;
    };
    const Case cases[] = {{0, 200, 50, 0.25}, {100, 200, 250, 1.5}, {100, 200, 50, -0.5}};
    for (const Case& c : cases) {
        MinMaxGageController controller(0, c.min, c.max);
        // The shown value is written directly, without a reset, so the ratio is tested apart from
        // tweens and events.
        controller.showingValue = c.shown;
        EXPECT_DOUBLE_EQ(controller.showingRatio(), c.ratio) << c.min << ".." << c.max;
    }
    // Zero over zero is passed on as it is; callers have to cope with a ratio that is not finite.
    MinMaxGageController zeroSpan(5, 5, 5);
    EXPECT_FALSE(std::isfinite(zeroSpan.showingRatio()));
}

// The HUD's wiring: steps update the body with the shown value, the arrival completes it with the
// target, so the bar ends exactly there even when the tween's last step left a fraction.
TEST_F(GageControllerTest, WiredToABarTheBodyEndsOnTheTarget) {
    auto bar = std::make_shared<platform::Quad>(100, 10);
    BarGageBody body(110, 20, nullptr, {}, bar, 0, 0, 40);
    GageController controller(0);
    std::vector<std::int64_t> drawn;
    controller.addEventListener(UPDATE, [&](platform::Event&) {
        // The body takes whole numbers, so each step drops its fraction: a shown 2.5 is drawn as
        // 2.
        body.updateValue(GageBody::truncate(controller.showingValue));
        drawn.push_back(body.showingValue());
    });
    controller.addEventListener(COMPLETE, [&](platform::Event&) {
        // Uses the target, not the shown value, so truncating a last fraction can't leave the body
        // one short.
        body.complete(GageBody::truncate(controller.currentValue()));
    });
    controller.reset(30, 0.2);
    run(0.3);
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(drawn.front(), 30);
    EXPECT_EQ(body.showingValue(), 30);
    EXPECT_EQ(body.labelTF()->text(), "30/40");
    // 30 of 40 is three quarters, which leaves a quarter of the 100 wide bar out of the mask.
    EXPECT_EQ(bar->x(), -25);
}

}  // namespace
}  // namespace orvo::test
