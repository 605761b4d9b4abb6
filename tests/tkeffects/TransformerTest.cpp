/*
 * Checks how Transformer fades and pulses an object over time, and that it leaves nothing behind.
 * The tests start an effect on one quad, move the clock with advanceTo and read alpha or scale at
 * chosen moments. A running effect is kept by the scheduler and watches for its object leaving the
 * stage, so an empty scheduler and a missing listener show that it has really ended.
 */
#include <memory>

#include "EffectsTest.h"
#include "toolkit/effect/Transformer.h"

namespace orvo::test {
namespace {

class TransformerTest : public EffectsTest {
protected:
    // The base set-up comes first; the quad then goes onto the root, as an effect ends when its
    // object leaves the stage.
    void SetUp() override {
        EffectsTest::SetUp();
        frame.root->addChild(mark);
    }

    bool watched() const { return mark->hasEventListener("removedFromStage"); }

    std::shared_ptr<platform::Quad> mark = std::make_shared<platform::Quad>(20, 20);
};

TEST_F(TransformerTest, BlinkFadesOutInNinetyPercentOfItsTimeAndBackAfterIt) {
    // With the default times the fade out takes 0.9 * 0.3 = 0.27 s and the fade back runs from 0.3
    // to 0.57 s. 0.85 s still falls in the pause, and 1.0 s in the second blink.
    Transformer::blink(mark);
    EXPECT_EQ(mark->alpha(), 1);
    advanceTo(0.27);
    EXPECT_NEAR(mark->alpha(), 0, 1e-6) << "out at 0.27 s";
    advanceTo(0.3);
    EXPECT_NEAR(mark->alpha(), 0, 1e-6) << "held until 0.3 s";
    advanceTo(0.31);
    EXPECT_GT(mark->alpha(), 0.01) << "on its way back";
    advanceTo(0.57);
    EXPECT_NEAR(mark->alpha(), 1, 1e-6) << "back at 0.57 s";
    advanceTo(0.85);
    EXPECT_EQ(mark->alpha(), 1) << "a pause of 0.3 s";
    advanceTo(1.0);
    EXPECT_LT(mark->alpha(), 1) << "the next blink";
}

TEST_F(TransformerTest, BlinkEndsAfterItsCountAndLetsGoOfTheObject) {
    // Only a weak pointer is kept, so the test cannot itself hold the Transformer alive and
    // expired() tells when the scheduler let go.
    std::weak_ptr<Transformer> transformer = Transformer::blink(mark, 2, 0.1, 0.1);
    EXPECT_FALSE(transformer.expired()) << "its schedule keeps it";
    EXPECT_TRUE(watched());
    advanceTo(0.35);
    EXPECT_EQ(transformer.lock()->blinkCount(), 2);
    advanceTo(1);
    EXPECT_EQ(mark->alpha(), 1);
    EXPECT_TRUE(transformer.expired());
    EXPECT_FALSE(watched()) << "no watch left behind";
    EXPECT_EQ(frame.scheduler.size(), 0u);
}

TEST_F(TransformerTest, LeavingTheStageStopsAtOnceAndForGood) {
    struct Case {
        const char* name;
        // Counted from the start of the blink: 0.1 s is inside the first fade out, and 0.7 s lies
        // after the fade back has ended at 0.57 s.
        double leaveAt;
    };
    // During a fade, and during the pause when only the next blink is waiting.
    for (const Case c : {Case{"fading", 0.1}, Case{"pausing", 0.7}}) {
        SCOPED_TRACE(c.name);
        // The first round leaves the quad partly faded, so its alpha is put back before the
        // second.
        mark->setAlpha(1);
        frame.root->addChild(mark);
        advanceTo(0);
        std::weak_ptr<Transformer> transformer = Transformer::blink(mark);
        advanceTo(c.leaveAt);
        const double alphaWhenLeft = mark->alpha();
        mark->removeFromParent();
        EXPECT_EQ(frame.scheduler.size(), 0u) << "tweens and the next blink are gone";
        EXPECT_TRUE(transformer.expired());
        frame.root->addChild(mark);
        advanceTo(c.leaveAt + 2);
        EXPECT_EQ(mark->alpha(), alphaWhenLeft) << "coming back does not restart it";
        EXPECT_FALSE(watched());
        advanceTo(0);
    }
}

TEST_F(TransformerTest, PulseGrowsFromUnitScaleAndShrinksBack) {
    // The odd scale and the running tween are there to be overridden: the static pulse starts from
    // scale 1 whatever the object had, and drops the tween that would have carried x towards 500.
    mark->setScale(3);
    frame.scheduler.tween(mark, 5, {{"x", 500}});
    Transformer::yoyo(mark, 0.25);
    EXPECT_EQ(mark->scale(), 1);
    advanceTo(0.25);
    EXPECT_DOUBLE_EQ(mark->scaleX(), 1.05);
    EXPECT_DOUBLE_EQ(mark->scaleY(), 1.05);
    advanceTo(0.5);
    EXPECT_DOUBLE_EQ(mark->scaleX(), 1);
    EXPECT_EQ(mark->x(), 0) << "the object's other tweens were removed";
}

TEST_F(TransformerTest, PulsingEverySecondLeavesNoWatchesBehind) {
    // A pulse takes 0.25 s up and 0.25 s down, so each one is over before the next second starts
    // another.
    for (int second = 0; second < 10; ++second) {
        Transformer::yoyo(mark, 0.25);
        advanceTo(second + 1);
    }
    EXPECT_FALSE(watched());
    EXPECT_EQ(frame.scheduler.size(), 0u);

    // The instance form pulses about the scale the object had when the Transformer was made.
    mark->setScale(2);
    auto transformer = Transformer::make(mark);
    transformer->yoyo();
    advanceTo(10.05);
    // The peak is 1.05 times the remembered scale, 2 * 1.05 = 2.1, where the static form would
    // have gone back to 1.
    EXPECT_DOUBLE_EQ(mark->scale(), 2.1);
    advanceTo(10.2);
    EXPECT_DOUBLE_EQ(mark->scale(), 2);

    // Pulsing again mid-pulse starts over instead of stacking a second pulse on the first.
    transformer->yoyo(0.5);
    advanceTo(10.5);
    // The first pulse began at 10.2 s and is still growing. The restart counts from 10.5 s, so the
    // peak is at 11.0 s and the end at 11.5 s, and the peak stays 2.1 because the base is still 2,
    // not the scale reached so far.
    transformer->yoyo(0.5);
    advanceTo(11.0);
    EXPECT_DOUBLE_EQ(mark->scale(), 2.1);
    advanceTo(11.52);
    EXPECT_DOUBLE_EQ(mark->scale(), 2);
    EXPECT_FALSE(transformer->isRunning());
    EXPECT_FALSE(watched());
}

}  // namespace
}  // namespace orvo::test
