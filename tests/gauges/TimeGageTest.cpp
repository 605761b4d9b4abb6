/*
 * Checks how a time gauge turns an elapsed share into a bar position and a label, with time moved
 * by hand through the test frame. The bar slides inside a masked holder at x = width * (share -
 * 1), so minus the width is empty and 0 is full. Gauges are put on the frame's root first, because
 * they build their parts on reaching the stage. Countdown plays the owner that resets the gauge
 * from a scheduled call, and the recorded events show how often a reset completes.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "GaugeTestFrame.h"
#include "helper/TimeStringHelper.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "ui/gage/TimeGage.h"
#include "ui/gage/TrainGage.h"

namespace orvo::test {
namespace {

// The few lines of a countdown owner: at once and then once a game second it resets the gauge with
// the elapsed share of the duration and the time left in words, as the construction and ginseng
// panels do.
class Countdown {
public:
    Countdown(ToolkitTestFrame& frame, std::shared_ptr<TimeGage> gage, int duration, double tweenSeconds)
        : frame_(frame), gage_(std::move(gage)), duration_(duration), tweenSeconds_(tweenSeconds) {
        // The first tick comes before the scheduled call, so the gauge is right at once and not a
        // second late. It is also the extra one in the 91 resets counted below.
        tick();
        call_ = frame_.scheduler.repeatCall(
            [this] {
                ++elapsed_;
                tick();
            },
            1);
    }
    // The scheduled call holds a bare this, so it must be removed before the object goes. The
    // frame has to outlive the countdown for the same reason.
    ~Countdown() { frame_.scheduler.removeByID(call_); }

private:
    void tick() {
        // Clamped, so calls after the end keep 0 left and a share of 1. For 90 s with 30 gone, 60
        // are left and the share is 30 / 90; the cast to double keeps that from becoming integer
        // division. The duration must not be 0.
        const int left = std::max(0, duration_ - elapsed_);
        gage_->setLeftTime(left);
        gage_->reset(TimeStringHelper::makeKorLeftTimeStr(left), double(duration_ - left) / duration_, tweenSeconds_);
    }

    ToolkitTestFrame& frame_;
    std::shared_ptr<TimeGage> gage_;
    int duration_;
    double tweenSeconds_;
    int elapsed_ = 0;
    platform::ScheduleId call_ = 0;
};

class TimeGageTest : public GaugeTest {
protected:
    // Hands the same gauge back, so that a test can make it and put it on the stage in one
    // expression.
    std::shared_ptr<TimeGage> onStage(std::shared_ptr<TimeGage> gage) {
        frame.root->addChild(gage);
        return gage;
    }
};

TEST_F(TimeGageTest, PartsAreMadeOnTheStageAndTheLabelShowsLeftTimeUntilTheFirstReset) {
    auto gage = std::make_shared<TimeGage>(120, 40);
    // There is no label yet to write to, so the gauge has to keep the 90 seconds until its parts
    // are made.
    gage->setLeftTime(90);
    EXPECT_FALSE(gage->back()) << "nothing is built off the stage";
    onStage(gage);
    ASSERT_TRUE(gage->back());
    EXPECT_EQ(gage->back()->getBounds(gage.get()), platform::Rectangle(0, 0, 120, 40));
    EXPECT_EQ(gage->bar()->parent(), gage->barHolder().get());
    ASSERT_TRUE(gage->barHolder()->mask());
    // The mask is as wide as the gauge, which hides the bar beyond either end, but reaches 10 past
    // it above and below: 40 + 2 * 10 = 60.
    EXPECT_EQ(gage->barHolder()->mask()->getBounds(gage->barHolder().get()), platform::Rectangle(0, -10, 120, 60));
    EXPECT_EQ(gage->labelTF()->y(), 10);
    EXPECT_EQ(gage->labelTF()->format().font, "korHead");
    EXPECT_EQ(gage->labelTF()->format().size, 30);
    EXPECT_EQ(gage->labelTF()->text(), "1분30초");
    EXPECT_EQ(gage->bar()->x(), -120) << "nothing elapsed yet";

    auto fresh = onStage(std::make_shared<TimeGage>(120, 40));
    EXPECT_EQ(fresh->labelTF()->text(), "0초");

    // Leaving the stage and coming back must keep the same parts; a second build would give
    // another back.
    const auto back = gage->back();
    gage->removeFromParent();
    onStage(gage);
    EXPECT_EQ(gage->back(), back) << "built once";
}

TEST_F(TimeGageTest, CountsDownOnTheClock) {
    auto gage = onStage(std::make_shared<TimeGage>(120, 40));
    // Listening starts before the countdown is made, since its constructor already resets the
    // gauge once.
    record(*gage, {TimeGage::COMPLETE, TimeGage::MAX_EXCEED});
    Countdown countdown(frame, gage, 90, 0);
    EXPECT_EQ(gage->labelTF()->text(), "1분30초");
    EXPECT_EQ(gage->bar()->x(), -120);

    // The extra half second keeps the checks clear of a tick. Thirty ticks have passed, so the
    // share is 30 / 90 and the bar stands at 120 * (1/3 - 1) = -80.
    run(30.5);
    EXPECT_EQ(gage->labelTF()->text(), "1분");
    EXPECT_DOUBLE_EQ(gage->bar()->x(), -80);
    run(59);
    EXPECT_EQ(gage->labelTF()->text(), "1초");
    run(1);
    EXPECT_EQ(gage->labelTF()->text(), "0초");
    EXPECT_EQ(gage->bar()->x(), 0);
    // One reset at the start and 90 from the clock; with a tween time of 0 each completes by
    // itself.
    EXPECT_EQ(count(TimeGage::COMPLETE), 91) << "every reset redraws and completes";
    EXPECT_EQ(count(TimeGage::MAX_EXCEED), 0);
}

TEST_F(TimeGageTest, TweenedResetsMoveTheBarOnEveryStep) {
    auto gage = onStage(std::make_shared<TimeGage>(100, 40));
    record(*gage, {TimeGage::COMPLETE, TimeGage::MAX_EXCEED});
    gage->setMax(1);
    gage->reset("10초", 0.5, 1);
    // Half way through the tween from -100 to -50 the bar is near -75; the tolerance allows for
    // frame steps.
    run(0.5);
    EXPECT_EQ(gage->labelTF()->text(), "10초");
    EXPECT_NEAR(gage->bar()->x(), -75, 0.5);
    // This replaces the running tween, so the first target is never reached. A share of 1.5 ends
    // at 100 * (1.5 - 1) = 50, past the full position.
    gage->reset("0초", 1.5, 1);
    run(1.1);
    EXPECT_DOUBLE_EQ(gage->bar()->x(), 50) << "the mask keeps what lies beyond";
    EXPECT_EQ(count(TimeGage::MAX_EXCEED), 0) << "a time gauge never announces its maximum";
    EXPECT_EQ(count(TimeGage::COMPLETE), 1) << "the cancelled first tween never completes";
}

TEST_F(TimeGageTest, TrainGageHangsItsIconOnTheLeftEndOverTheBar) {
    auto icon = std::make_shared<platform::Image>(platform::Texture::fromColor(60, 30, 0xFF3366CC));
    auto gage = std::make_shared<TrainGage>(120, 40, icon);
    EXPECT_FALSE(icon->parent());
    onStage(gage);
    EXPECT_EQ(icon->parent(), gage.get());
    // The pivot is the middle of the 60 by 30 icon. With x 0 and y 20, half the icon hangs out
    // over the left end at mid height.
    EXPECT_EQ(icon->pivotX(), 30);
    EXPECT_EQ(icon->pivotY(), 15);
    EXPECT_EQ(icon->x(), 0);
    EXPECT_EQ(icon->y(), 20);
    // Later children are drawn over earlier ones, so the last place keeps the icon above the bar
    // and label.
    EXPECT_EQ(gage->getChildIndex(icon.get()), gage->numChildren() - 1);
    gage->removeFromParent();
    onStage(gage);
    EXPECT_EQ(gage->numChildren(), 4) << "back, holder, label and icon, once each";
}

}  // namespace
}  // namespace orvo::test
