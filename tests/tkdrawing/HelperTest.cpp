/*
 * Checks which objects Helper hands out and how its tween call behaves, with a test frame in the
 * place of the running game. The fixture empties the shared state and installs its own frame
 * before a test body runs; the tests then act through Helper and look for the effect in that
 * frame, as a counted tap, a tween its scheduler holds or a moved property. Tests that measure a
 * tween move time by hand with frame.advance, so a value can be read at an exact moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "helper/ClassHelper.h"
#include "helper/DataQtyHelper.h"
#include "helper/NumericConverter.h"
#include "helper/RandomGenerator.h"
#include "helper/StringCoverter.h"
#include "helper/SystemHelper.h"
#include "platform/core/Transitions.h"
#include "platform/display/Quad.h"
#include "toolkit/display/TouchHelper.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/NewTransformer.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/ui/ContainerHelper.h"

namespace orvo {
namespace {

// Helpers are shared through static accessors while the frame is a new member for each test. A
// helper bound to one test's frame must therefore not be handed to the next test, which is why
// both SetUp and TearDown reset.
class HelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        SuperManager::resetForTests();
        Helper::resetForTests();
        // Installed after both resets, so the frame is in place by the time a test first asks for
        // a helper that needs it.
        SuperManager::installGameFrame(&frame);
    }
    void TearDown() override {
        // The fixture's members are destroyed only after TearDown, so the frame still exists while
        // the helpers are dropped.
        Helper::resetForTests();
        SuperManager::resetForTests();
    }

    test::ToolkitTestFrame frame;
};

TEST_F(HelperTest, EveryAccessorHandsOutOneSharedInstance) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, and the void pointer
        // lets accessors with different return types share one table.
        const void* (*read)();
    };
    const Case cases[] = {
        {"displayObjectHelper", [] { return static_cast<const void*>(&Helper::displayObjectHelper()); }},
        {"randomGenerator", [] { return static_cast<const void*>(&Helper::randomGenerator()); }},
        {"stringConverter", [] { return static_cast<const void*>(&Helper::stringConverter()); }},
        {"shapeHelper", [] { return static_cast<const void*>(&Helper::shapeHelper()); }},
        {"touchHelper", [] { return static_cast<const void*>(&Helper::touchHelper()); }},
        {"systemHelper", [] { return static_cast<const void*>(&Helper::systemHelper()); }},
        {"transformer", [] { return static_cast<const void*>(&Helper::transformer()); }},
        {"numericConverter", [] { return static_cast<const void*>(&Helper::numericConverter()); }},
        {"dataQtyHelper", [] { return static_cast<const void*>(&Helper::dataQtyHelper()); }},
        {"classHelper", [] { return static_cast<const void*>(&Helper::classHelper()); }},
        {"containerHelper", [] { return static_cast<const void*>(&Helper::containerHelper()); }},
    };
    for (const Case& c : cases) {
        // The first read may create the helper, so its address is the reference for the second
        // read. A new object per call would show as a different address.
        const void* first = c.read();
        EXPECT_NE(first, nullptr) << c.name;
        EXPECT_EQ(c.read(), first) << c.name;
    }
}

TEST_F(HelperTest, FrameBoundHelpersNeedTheInstalledFrame) {
    // Undoes the installation from SetUp. No helper has been read yet in this test, so both reads
    // below have to build theirs without a frame.
    SuperManager::installGameFrame(nullptr);
    EXPECT_THROW(Helper::touchHelper(), std::logic_error);
    EXPECT_THROW(Helper::containerHelper(), std::logic_error);
    // A failed read leaves the slot empty: once start-up installs the frame the helper is made.
    SuperManager::installGameFrame(&frame);
    EXPECT_NO_THROW(Helper::touchHelper());
    EXPECT_NO_THROW(Helper::containerHelper());
}

TEST_F(HelperTest, TouchHelperWatchesTheGameRoot) {
    auto pad = std::make_shared<platform::Quad>(100, 100);
    frame.root->addChild(pad);
    int taps = 0;
    Helper::touchHelper().addStageTapEvent([&] { ++taps; });
    // The point (50, 50) lies inside the 100 x 100 quad, which gives the touch a target under the
    // root. Began and Ended share the touch id 1 and the position, so the pair makes one tap, not
    // two.
    frame.touches.injectTouch(1, platform::TouchPhase::Began, 50, 50);
    frame.touches.injectTouch(1, platform::TouchPhase::Ended, 50, 50);
    EXPECT_EQ(taps, 1);
}

TEST_F(HelperTest, ContainerHelperStopsTweensOnTheFrameScheduler) {
    auto box = std::make_shared<platform::Sprite>();
    auto child = std::make_shared<platform::Quad>(10, 10);
    box->addChild(child);
    // The tween is on the child while clear gets only the parent, so the check passes only if
    // clear reaches the children's tweens. The frame is not advanced, so the tween cannot simply
    // have run out.
    frame.scheduler.tween(child, 1.0, {{"x", 100}});
    Helper::containerHelper().clear(*box);
    EXPECT_FALSE(frame.scheduler.containsTweens(child.get()));
}

// Easing rule of tween: the bag's own easing wins; otherwise the argument is written into the bag.
TEST_F(HelperTest, TweenEasingComesFromTheBagBeforeTheArgument) {
    struct Case {
        const char* name;
        std::optional<std::string> bagEasing;
        std::string argument;
        std::string_view expected;
    };
    const Case cases[] = {
        {"bag wins", "easeInBack", "easeOut", platform::Transitions::EASE_IN_BACK},
        {"argument fills the bag", std::nullopt, "easeOut", platform::Transitions::EASE_OUT},
        {"nothing named runs linear", std::nullopt, "", platform::Transitions::LINEAR},
    };
    for (const Case& c : cases) {
        auto target = std::make_shared<platform::Quad>(10, 10);
        // A fresh named bag per case: tween may write the easing into it, and the checks below
        // read it back.
        TweenProperties bag{{"x", 100}};
        if (c.bagEasing) bag.setTransition(*c.bagEasing);
        Helper::tween(target, 1.0, bag, c.argument);

        // When no easing is named, the bag has to stay without a transition; linear is what the
        // tween falls back on, not something written into the bag.
        if (c.expected == platform::Transitions::LINEAR) {
            EXPECT_FALSE(bag.has(TweenProperties::TRANSITION)) << c.name;
        } else {
            // Has to be an ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(bag.transition()) << c.name;
            EXPECT_EQ(*bag.transition(), c.expected) << c.name;
        }
        // A quarter of the one-second tween. The expected x is 100 times the easing curve at 0.25,
        // which is 25 for linear.
        frame.advance(0.25);
        const double eased = platform::Transitions::find(c.expected)(0.25);
        EXPECT_NEAR(target->x(), 100 * eased, 1e-6) << c.name;
        // 0.25 + 0.75 is exactly 1.0 in binary floating point, so the tween is at its end and x
        // can be compared with 100 without the tolerance used above.
        frame.advance(0.75);
        EXPECT_DOUBLE_EQ(target->x(), 100) << c.name;
    }
}

TEST_F(HelperTest, TweenHonoursDelayAndCallbacksAndKeepsOtherTweens) {
    auto target = std::make_shared<platform::Quad>(10, 10);
    int updates = 0;
    bool completed = false;
    Helper::tween(target, 0.5, TweenProperties{{"alpha", 0}});
    // A second tween on the same target, for another property. It must not replace the alpha
    // tween, which is still running during this one's delay.
    Helper::tween(target, 0.5,
                  TweenProperties{{"x", 40}}
                      .setDelay(0.5)
                      .setOnUpdate([&] { ++updates; })
                      .setOnComplete([&] { completed = true; }));
    // At 0.5 s the alpha tween has finished while the x tween has only used up its delay, so x is
    // still 0 and completion has not been reported.
    frame.advance(0.5);
    EXPECT_DOUBLE_EQ(target->alpha(), 0);
    EXPECT_DOUBLE_EQ(target->x(), 0);
    EXPECT_FALSE(completed);
    // At 1.0 s the delay of 0.5 and the duration of 0.5 are both over.
    frame.advance(0.5);
    EXPECT_DOUBLE_EQ(target->x(), 40);
    EXPECT_TRUE(completed);
    EXPECT_GT(updates, 0);
}

}  // namespace
}  // namespace orvo
