/*
 * Drives injected touches through a small scene and checks the order in which touch trackers, tap
 * wiring and long presses call back. Most touch tests press, move and lift on the fixture's box
 * and compare a log or a counter with the expected outcome. The same fixture serves the stage hook
 * test, which moves objects between parents instead of touching them. Long presses need no
 * touches: they run on the frame's scheduler, which is advanced by hand.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ToolkitTestFrame.h"
#include "platform/display/Quad.h"
#include "toolkit/display/LongPress.h"
#include "toolkit/display/NewPanel.h"
#include "toolkit/display/StageSprite.h"
#include "toolkit/display/TouchHelper.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/manager/EventManager.h"

namespace orvo::test {
namespace {

using platform::TouchPhase;

// A 400 x 400 touchable box at (100, 100) on the root, with a tracker that logs its callbacks.
class TouchTrackingTest : public ::testing::Test {
protected:
    TouchTrackingTest() : box(std::make_shared<platform::Sprite>()) {
        box->addChild(std::make_shared<platform::Quad>(400, 400));
        box->setPosition(100, 100);
        frame.root->addChild(box);
    }

    // With -1 as second argument the drag threshold comes out at 12 on this screen, as the first
    // test checks. The callbacks capture the fixture, so a tracker must not outlive it.
    std::unique_ptr<TouchManager> track(const std::shared_ptr<platform::DisplayObject>& target) {
        auto tracker = std::make_unique<TouchManager>(
            target, -1, [this](platform::TouchEvent&) { log.push_back("began"); },
            [this](platform::TouchEvent&) { log.push_back("moved"); },
            [this](platform::TouchEvent&) { log.push_back("ended"); },
            [this](platform::TouchEvent&) { log.push_back("start"); });
        tracker->setTapFunc([this](platform::TouchEvent&) { log.push_back("tap"); });
        return tracker;
    }

    // Points are in root coordinates, so box space is 100 less on both axes: (200, 200) here is
    // (100, 100) in the box.
    void press(int id, TouchPhase phase, double x, double y) { frame.touches.injectTouch(id, phase, x, y); }

    ToolkitTestFrame frame;
    std::shared_ptr<platform::Sprite> box;
    std::vector<std::string> log;
};

struct ThresholdCase {
    double dx, dy;
    bool tap;
};

TEST_F(TouchTrackingTest, TouchWithinOnePercentOfTheScreenWidthIsATapAndBeyondItADrag) {
    // 1 % of 1280 pixels is 12.
    const ThresholdCase cases[] = {{12, 0, true}, {13, 0, false}, {0, -12, true}, {0, 12.5, false},
                                   {7, 9, true},  {9, 9, false}};
    for (const auto& c : cases) {
        auto tracker = track(box);
        log.clear();
        EXPECT_EQ(tracker->minGlobalDistance(), 12);
        press(0, TouchPhase::Began, 300, 300);
        press(0, TouchPhase::Moved, 300 + c.dx, 300 + c.dy);
        press(0, TouchPhase::Ended, 300 + c.dx, 300 + c.dy);
        const std::vector<std::string> tap{"began", "tap", "ended"};
        // The move that crosses the limit is reported as start in place of moved; a move within it
        // is not reported at all.
        const std::vector<std::string> drag{"began", "start", "ended"};
        EXPECT_EQ(log, c.tap ? tap : drag) << c.dx << "," << c.dy;
        EXPECT_EQ(tracker->moved(), !c.tap);
    }
}

TEST_F(TouchTrackingTest, DragCountsFromWhereItStartedAndKeepsMovedUntilTheNextTouch) {
    auto tracker = track(box);
    bool movedInEnded = false;
    tracker->setEndedFunc([&](platform::TouchEvent&) {
        log.push_back("ended");
        movedInEnded = tracker->moved();
    });
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Moved, 220, 200);
    EXPECT_EQ(tracker->localBeganLocation().x, 120);  // moved to the drag's start, in box space
    press(0, TouchPhase::Moved, 230, 205);
    // Box space now runs from (120, 100) to (130, 105), which gives (10, 5); counted from the
    // first press it would be 30 across.
    EXPECT_EQ(tracker->localDistance().x, 10);
    EXPECT_EQ(tracker->localDistance().y, 5);
    EXPECT_EQ(tracker->localMovement().x, 10);
    press(0, TouchPhase::Moved, 232, 205);
    press(0, TouchPhase::Ended, 232, 205);
    EXPECT_EQ(log, (std::vector<std::string>{"began", "start", "moved", "moved", "ended"}));
    EXPECT_TRUE(movedInEnded);
    EXPECT_TRUE(tracker->moved());
    EXPECT_EQ(tracker->localEndedLocation().x, 132);
    press(0, TouchPhase::Began, 200, 200);
    EXPECT_FALSE(tracker->moved());
}

TEST_F(TouchTrackingTest, SecondFingerIsIgnoredUntilTheFirstLiftsThenCountsFromTheFirstBeganPoint) {
    auto tracker = track(box);
    press(0, TouchPhase::Began, 200, 200);
    press(1, TouchPhase::Began, 300, 300);
    press(1, TouchPhase::Moved, 350, 350);
    EXPECT_EQ(log, (std::vector<std::string>{"began"}));
    press(0, TouchPhase::Ended, 200, 200);
    log.clear();
    // One pixel from the second finger's last place, yet about 213 from (200, 200), so the start
    // entry shows that the last place is not the reference.
    press(1, TouchPhase::Moved, 351, 350);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // far beyond 12 from (200, 200)
}

TEST_F(TouchTrackingTest, TrackerStopsTouchesAtItsObjectUnlessToldNot) {
    int parentTouches = 0;
    frame.root->addEventListener(platform::TouchEvent::kType, [&](platform::Event&) { ++parentTouches; });
    auto tracker = track(box);
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(parentTouches, 0);
    tracker->setUseStopImmediatePropagation(false);
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(parentTouches, 2);
}

TEST_F(TouchTrackingTest, PurgeRemovesEveryTouchListenerOfTheObjectAndATrackerMayBeDestroyedByItsTap) {
    auto first = track(box);
    auto second = track(box);
    // With propagation left on, a listener of this tracker that survived the purge would log the
    // touch below, so the empty log covers both trackers.
    second->setUseStopImmediatePropagation(false);
    first->purge();
    first->purge();
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(first->dispatcher(), nullptr);

    auto owned = track(box);
    // The tracker is destroyed inside its own callback, while the lift is still being handled, so
    // the handling must not depend on the object after this call.
    owned->setTapFunc([&](platform::TouchEvent&) { owned.reset(); });
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(owned, nullptr);
}

TEST_F(TouchTrackingTest, AncestorOfTheTargetSkipsTheTargetAndTheRoot) {
    auto cell = std::make_shared<StageSprite>();
    auto inner = std::make_shared<platform::Sprite>();
    auto picture = std::make_shared<platform::Quad>(50, 50);
    inner->addChild(picture);
    cell->addChild(inner);
    box->addChild(cell);
    auto tracker = track(box);
    // (10, 10) in box space falls on the 50 x 50 picture, which lies above the box's own quad and
    // becomes the target. The search climbs from there through inner to cell; the picture itself
    // is no candidate, hence the null for Quad.
    press(0, TouchPhase::Began, 110, 110);
    EXPECT_EQ(tracker->getAncesstorOfTouchTargetByClass<StageSprite>(), cell.get());
    EXPECT_EQ(tracker->getAncesstorOfTouchTargetByClass<platform::Quad>(), nullptr);
    EXPECT_EQ(tracker->getAncesstorOfTouchTargetByClass<platform::Stage>(), nullptr);
}

TEST_F(TouchTrackingTest, TapWiringIgnoresTheTouchUnderWayWhenItWasMade) {
    int taps = 0;
    press(0, TouchPhase::Began, 200, 200);
    // Wired between Began and Ended: a lift whose Began the wiring did not see must not count.
    EventManager::current().addTapEvent(box, [&](platform::DisplayObject& o) {
        EXPECT_EQ(&o, box.get());
        ++taps;
    });
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(taps, 0);
    press(0, TouchPhase::Began, 200, 200);
    // A move of 200 on both axes is far past a tracker's tap limit, yet this wiring still counts
    // it. The point (400, 400) lies inside the box, which ends at 500.
    press(0, TouchPhase::Moved, 400, 400);
    press(0, TouchPhase::Ended, 400, 400);
    EXPECT_EQ(taps, 1);
    EventManager::current().removeTapEvent(*box);
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTrackingTest, StageTapFiresOnceAndNotForTouchesStoppedOnTheWay) {
    int taps = 0;
    TouchHelper helper(frame.root);
    // The box's tap wiring stops the touch before the stage tap can hear it, so the count stays at
    // zero until that wiring is removed.
    EventManager::current().addTapEvent(box, [](platform::DisplayObject&) {});
    helper.addStageTapEvent([&] { ++taps; });
    press(0, TouchPhase::Began, 200, 200);
    press(0, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(taps, 0);
    EventManager::current().removeTapEvent(*box);
    for (int i = 0; i < 2; ++i) {
        press(0, TouchPhase::Began, 200, 200);
        press(0, TouchPhase::Ended, 200, 200);
    }
    EXPECT_EQ(taps, 1);
}

class HookLog : public StageSprite {
public:
    std::vector<std::string> calls;

protected:
    void addedToStage() override { calls.push_back("added"); }
    void removedFromStage() override { calls.push_back("removed"); }
};

class PanelLog : public NewPanel {
public:
    PanelLog() : NewPanel(150, 80) {}
    int removals = 0;

protected:
    void removedFromStage() override { ++removals; }
};

TEST_F(TouchTrackingTest, StageHooksAlternateOncePerArrivalAndDeparture) {
    auto sprite = std::make_shared<HookLog>();
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(sprite);
    frame.root->addChild(holder);  // an ancestor joins
    // A move counts as leaving and arriving, so it adds removed and then added.
    box->addChild(sprite);         // moved between parents on the stage
    sprite->removeFromParent();
    box->addChild(sprite);
    EXPECT_EQ(sprite->calls, (std::vector<std::string>{"added", "removed", "added", "removed", "added"}));

    auto panel = std::make_shared<PanelLog>();
    box->addChild(panel);
    holder->addChild(panel);
    panel->removeFromParent();
    EXPECT_EQ(panel->removals, 2);
    EXPECT_EQ(panel->pw(), 150);
}

}  // namespace
}  // namespace orvo::test

namespace orvo::test {
namespace {

struct LongPressCase {
    bool developer;
    double heldSeconds;
    bool fired;
};

TEST(LongPressTest, FiresAfterTenTicksOrFiveInADeveloperRun) {
    const LongPressCase cases[] = {{false, 0.9, false}, {false, 1.0, true}, {true, 0.4, false}, {true, 0.5, true}};
    for (const auto& c : cases) {
        ToolkitTestFrame frame;
        int fired = 0;
        LongPress press(frame.scheduler, c.developer, [&] { ++fired; });
        press.begin();
        // Adding 0.5 rounds to the nearest whole number of ticks: 0.9 s gives int(9.5) = 9, one
        // short of ten.
        for (int i = 0; i < int(c.heldSeconds * 10 + 0.5); ++i) frame.advance(0.1);
        EXPECT_EQ(press.fired(), c.fired) << c.developer << " " << c.heldSeconds;
        // The cases that had not fired yet do so within these two seconds, so the count is one for
        // every row.
        frame.advance(2);
        EXPECT_EQ(fired, 1);  // held on, it still fires only once
    }
}

TEST(LongPressTest, CancelledPressNeverFires) {
    ToolkitTestFrame frame;
    int fired = 0;
    LongPress press(frame.scheduler, false, [&] { ++fired; });
    press.begin();
    frame.advance(0.5);
    press.cancel();
    frame.advance(2);
    // The new press counts from zero: five ticks carried over from the cancelled one plus five
    // here would make ten and fire.
    press.begin();
    frame.advance(0.5);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace orvo::test
