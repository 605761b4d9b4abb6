/*
 * Drives a MultiTouchContainer with injected touches and a hand-advanced juggler, then checks
 * where its content ends up and which events were sent. The fixture puts the camera on a stage,
 * gives it a large map, starts it and records event names in one ordered list. Pans and pinch
 * steps take effect at the injection, so the tests read positions straight after it, while returns
 * and timed camera moves are tweens that need juggler.advanceTime. The last case lets such tweens
 * run on after their camera is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/display/MultiTouchContainer.h"

namespace orvo {
namespace {

using platform::Point;
using platform::TouchPhase;
using MTC = MultiTouchContainer;

constexpr double kW = 1280, kH = 720;

// A 1280 x 720 screen with a 3000 x 2000 map whose whole area is the viewport; the drag threshold
// is 12 pixels and the margin 40.
class CameraTest : public ::testing::Test {
protected:
    // The position is set last, so a test begins with all four map edges outside the screen: the
    // map spans -500 to 2500 across and -500 to 1500 down. Moving it inwards is what brings the
    // margin and snap-back rules into play.
    void SetUp() override {
        stage = std::make_shared<platform::Stage>(int(kW), int(kH));
        touches = std::make_unique<platform::TouchProcessor>(stage);
        camera = std::make_shared<MTC>(juggler, kW, kH, kW);
        stage->addChild(camera);
        map = std::make_shared<platform::Quad>(3000, 2000);
        camera->addContent(map);
        camera->start(true, true, 1.0);
        camera->setViewport({0, 0, 3000, 2000});
        map->setPosition(-500, -500);
        for (const char* type : {MTC::SINGLE_TOUCH_BEGAN, MTC::SINGLE_TOUCH_MOVE_START, MTC::SINGLE_TOUCH_ENDED,
                                 MTC::TOUCH_ENDED, MTC::MULTI_TOUCH_BEGAN, MTC::MULTI_TOUCH_MOVE_START,
                                 MTC::MULTI_TOUCH_MOVING, MTC::MULTI_TOUCH_ONE_ENDED, MTC::MULTI_TOUCH_ENDED,
                                 MTC::ZOOM_IN_COMPLETE})
            record(*camera, type);
        // These two types are listened for on the content, not on the camera. Recording them on
        // the wrong object could leave a count at zero and let a check for absence pass for
        // nothing.
        for (const char* type : {MTC::SINGLE_TOUCH_MOVING, MTC::EMPTY_TOUCH}) record(*map, type);
        // A second listener keeps the payload. The point stays at -1, -1 if no empty touch arrives
        // or its data is not a Point, so comparing it also checks the payload's type.
        map->addEventListener(MTC::EMPTY_TOUCH, [this](platform::Event& e) {
            if (auto* p = e.dataAs<Point>()) emptyTouchAt = *p;
        });
    }
    void record(platform::EventDispatcher& on, const std::string& type) {
        on.addEventListener(type, [this, type](platform::Event&) { events.push_back(type); });
    }
    int count(const std::string& type) const { return int(std::count(events.begin(), events.end(), type)); }
    // The path must hold at least one point. A single point makes a tap, Began and Ended with no
    // Moved between, which the snap-back tests use to lift a finger without panning.
    void drag(std::vector<Point> path, int id = 0) {
        touches->injectTouch(id, TouchPhase::Began, path[0].x, path[0].y);
        for (std::size_t i = 1; i < path.size(); ++i) touches->injectTouch(id, TouchPhase::Moved, path[i].x, path[i].y);
        touches->injectTouch(id, TouchPhase::Ended, path.back().x, path.back().y);
    }
    // Two fingers land together, move in steps to the end points and lift together.
    void pinch(Point a0, Point b0, Point a1, Point b1, int steps = 4) {
        // Both fingers go in one call so that they arrive as one update; separate calls would
        // first show the camera a single finger.
        touches->injectTouches({{0, TouchPhase::Began, a0.x, a0.y}, {1, TouchPhase::Began, b0.x, b0.y}});
        for (int i = 1; i <= steps; ++i) {
            // The last step has f = 1 and lands on the end points. With four steps a spacing going
            // from 200 to 300 passes through 225, 250 and 275.
            const double f = double(i) / steps;
            const Point a = a0 + (a1 - a0) * f, b = b0 + (b1 - b0) * f;
            touches->injectTouches({{0, TouchPhase::Moved, a.x, a.y}, {1, TouchPhase::Moved, b.x, b.y}});
        }
        touches->injectTouches({{0, TouchPhase::Ended, a1.x, a1.y}, {1, TouchPhase::Ended, b1.x, b1.y}});
    }
    Point mapPointAt(Point screen) const { return map->globalToLocal(screen); }

    // Declared first and so destroyed last: the camera is built on this juggler, which must
    // outlive it.
    platform::Scheduler juggler;
    std::shared_ptr<platform::Stage> stage;
    std::unique_ptr<platform::TouchProcessor> touches;
    std::shared_ptr<MTC> camera;
    std::shared_ptr<platform::Quad> map;
    std::vector<std::string> events;
    Point emptyTouchAt{-1, -1};
};

// Ratio 0.5 halves what the fixture gets with 1.0: scale limits 0.25 to 1 instead of 0.5 to 2, and
// margin 20 instead of 40. The threshold does not follow that ratio; 19 here and 12 in the fixture
// both equal a hundredth of the last constructor argument, 1920 and 1280, cut to a whole number.
TEST_F(CameraTest, StartTakesLimitsMarginAndThresholdFromTheRatio) {
    MTC other(juggler, 640, 360, 1920);
    other.start(true, true, 0.5);
    EXPECT_DOUBLE_EQ(other.minScale(), 0.25);
    EXPECT_DOUBLE_EQ(other.maxScale(), 1.0);
    EXPECT_EQ(other.margin(), 20u);
    EXPECT_EQ(other.minGlobalDistance(), 19);
    EXPECT_TRUE(other.back()->visible());
}

TEST_F(CameraTest, TouchWithinThresholdIsAnEmptyTouchWithItsBeganPoint) {
    // The farthest point is 10 across and 5 down from the start, about 11.2 pixels and so under
    // the threshold of 12. The lift is at 305, 200, which tells the began point apart from the
    // last one.
    drag({{300, 200}, {310, 205}, {305, 200}});
    // Comparing the whole list fixes the order of the ending events and also shows that no move
    // start was sent.
    EXPECT_EQ(events, (std::vector<std::string>{MTC::SINGLE_TOUCH_BEGAN, MTC::TOUCH_ENDED, MTC::SINGLE_TOUCH_ENDED,
                                                MTC::EMPTY_TOUCH}));
    EXPECT_EQ(emptyTouchAt, Point(300, 200));
    EXPECT_EQ(map->x(), -500);
    EXPECT_FALSE(camera->touched());
}

TEST_F(CameraTest, PanCountsFromWhereTheThresholdWasPassed) {
    touches->injectTouch(0, TouchPhase::Began, 300, 300);
    touches->injectTouch(0, TouchPhase::Moved, 330, 300);
    EXPECT_EQ(map->x(), -500) << "the step that passes the threshold does not move";
    EXPECT_EQ(count(MTC::SINGLE_TOUCH_MOVE_START), 1);
    // The anchor is 330, 300, not the began point. Across, 280.7 - 330 = -49.3 gives -549.3, cut
    // to -549; down, 260 - 300 = -40 gives -540.
    touches->injectTouch(0, TouchPhase::Moved, 280.7, 260);
    EXPECT_EQ(map->x(), -549) << "cut toward zero to a whole pixel";
    EXPECT_EQ(map->y(), -540);
    touches->injectTouch(0, TouchPhase::Ended, 280, 260);
    // This equals the number of Moved phases injected, although only the second one changed the
    // position.
    EXPECT_EQ(count(MTC::SINGLE_TOUCH_MOVING), 2);
    EXPECT_EQ(count(MTC::EMPTY_TOUCH), 0);
}

TEST_F(CameraTest, PanStopsOnAnAxisWhoseEdgeWouldPassTheMargin) {
    struct Case {
        Point to;
        // Offsets count from the anchor 420, 500. In the first case x would be -500 + 580 = 80,
        // past the margin of 40, so it keeps its old value and is not clamped to 40; in the second
        // -500 + 530 = 30 is accepted.
        Point expected;
    } cases[] = {
        {{1000, 420}, {-500, -580}},  // left edge would come 80 in: x refused, y follows
        {{950, 420}, {30, -580}},     // 30 in: within the margin
        {{100, 100}, {-820, -900}},   // both axes free
        {{420, 1100}, {-500, -500}},  // top edge would come 100 in: y refused
    };
    for (const Case& c : cases) {
        map->setPosition(-500, -500);
        touches->injectTouch(0, TouchPhase::Began, 400, 500);
        touches->injectTouch(0, TouchPhase::Moved, 420, 500);  // passes the threshold: the anchor
        touches->injectTouch(0, TouchPhase::Moved, c.to.x, c.to.y);
        EXPECT_EQ(Point(map->x(), map->y()), c.expected) << c.to.x << "," << c.to.y;
        touches->injectTouch(0, TouchPhase::Ended, c.to.x, c.to.y);
        // Lifting with the left edge at 30 calls for a snap-back. Purging empties the juggler so
        // that no tween from one case reaches the next.
        juggler.purge();
    }
}

// The return is a fixed step of 40, not a move to the nearest edge: a right edge at 1250 goes to
// 1290, ten pixels beyond the screen. A tap is enough to start it, so it depends on the lift and
// not on a pan.
TEST_F(CameraTest, LiftingWithAnEdgeInsideSnapsBackByOneMargin) {
    struct Case {
        Point start;
        Point settled;
    } cases[] = {
        {{25, -500}, {-15, -500}},          // left edge inside
        {{-1750, -500}, {-1710, -500}},     // right edge at 1250 < 1280
        {{-500, 10}, {-500, -30}},          // top edge inside
        {{-500, -1300}, {-500, -1260}},     // bottom edge at 700 < 720
        {{-500, -500}, {-500, -500}},       // all outside: no move
    };
    for (const Case& c : cases) {
        map->setPosition(c.start.x, c.start.y);
        drag({{600, 300}});
        // The two advances add up to 0.1, by which time the return must have settled.
        juggler.advanceTime(0.05);
        juggler.advanceTime(0.05);
        EXPECT_EQ(Point(map->x(), map->y()), c.settled) << c.start.x << "," << c.start.y;
    }
}

// With the map from 100 to 1000 both side edges ask for a return, in opposite directions, and the
// left one wins. So x goes 100, 60, 20 instead of coming to rest.
TEST_F(CameraTest, NarrowContentShiftsLeftOneMarginAtEachTouchEnd) {
    map->setScale(0.3);  // 900 wide: both horizontal edges inside the screen
    map->setPosition(100, -100);
    // The rectangle is still given in the map's own units, 3000 x 2000, although the map now
    // covers 900 x 600 on the screen.
    camera->setViewport({0, 0, 3000, 2000});
    for (int i = 1; i <= 2; ++i) {
        drag({{600, 300}});
        juggler.advanceTime(0.1);
        EXPECT_EQ(map->x(), 100 - 40 * i);
    }
}

TEST_F(CameraTest, PinchZoomsAboutThePointBetweenTheFingers) {
    const Point middle(640, 360);
    // At the start this is map point 1140, 860, from 640 + 500 and 360 + 500. The same map point
    // must lie under the middle after the zoom.
    const Point under = mapPointAt(middle);
    pinch({540, 360}, {740, 360}, {490, 360}, {790, 360});
    // The four step ratios multiply to 300 / 200 = 1.5, which stays inside the limits of 0.5 and
    // 2.
    EXPECT_NEAR(map->scaleX(), 1.5, 1e-9);
    EXPECT_NEAR(map->scaleY(), 1.5, 1e-9);
    const Point after = mapPointAt(middle);
    EXPECT_NEAR(after.x, under.x, 1e-6);
    EXPECT_NEAR(after.y, under.y, 1e-6);
    EXPECT_EQ(count(MTC::MULTI_TOUCH_BEGAN), 1);
    EXPECT_EQ(count(MTC::MULTI_TOUCH_MOVE_START), 1);
    EXPECT_EQ(count(MTC::MULTI_TOUCH_ENDED), 1);
    EXPECT_TRUE(camera->touched()) << "a pinch lifted at once leaves touched set";
}

TEST_F(CameraTest, PinchStepIsDampedByTheRatio) {
    camera->start(false, false, 2.0);
    // The step's growth is divided by the ratio: 1 + (2 - 1) / 2 = 1.5. The single step matters,
    // because under that rule four smaller ones would compound to about 1.44.
    pinch({540, 360}, {740, 360}, {440, 360}, {840, 360}, 1);  // spacing doubles in one step
    EXPECT_NEAR(map->scaleX(), 1.5, 1e-9);
}

TEST_F(CameraTest, MovingBothFingersTogetherDoesNotPan) {
    // The centre travels 100 pixels both ways while the spacing stays 200, so neither the scale
    // nor the position may change.
    pinch({540, 360}, {740, 360}, {640, 460}, {840, 460});
    EXPECT_EQ(Point(map->x(), map->y()), Point(-500, -500));
    EXPECT_DOUBLE_EQ(map->scaleX(), 1.0);
}

TEST_F(CameraTest, ScaleLimitHoldsOnlyWhenOn) {
    struct Case {
        bool limit;
        double startScale;
        double spread;  // final spacing of fingers that start 200 apart
        // The unlimited result is startScale * spread / 200: 2 * 400 / 200 = 4 and 0.5 * 100 / 200
        // = 0.25. With the limit on, the same pinches must end at 2 and 0.5.
        double expected;
    } cases[] = {
        {true, 2.0, 400, 2.0},
        {true, 0.5, 100, 0.5},
        {false, 2.0, 400, 4.0},
        {false, 0.5, 100, 0.25},
    };
    for (const Case& c : cases) {
        camera->start(c.limit, false, 1.0);
        map->setScale(c.startScale);
        map->setPosition(-500, -500);
        pinch({540, 360}, {740, 360}, {640 - c.spread / 2, 360}, {640 + c.spread / 2, 360}, 1);
        // Gives a scale return time to finish, so the check holds whether the limit acts during
        // the pinch or after it.
        juggler.advanceTime(0.1);
        EXPECT_NEAR(map->scaleX(), c.expected, 1e-9) << c.limit << " " << c.startScale;
    }
}

TEST_F(CameraTest, ZoomingOutWithTheLeftEdgeInsideScalesAboutTheScreensLeftEdge) {
    map->setPosition(20, -500);  // left edge 20 px into the screen, right edge far outside
    pinch({540, 360}, {740, 360}, {590, 360}, {690, 360}, 1);
    // The scale is 100 / 200 = 0.5. About the screen's left side x becomes 20 * 0.5 = 10; about
    // the fingers' centre it would be 640 - 620 * 0.5 = 330. The juggler is not advanced, so this
    // reads the position before any tween runs.
    EXPECT_NEAR(map->scaleX(), 0.5, 1e-9);
    EXPECT_NEAR(map->x(), 10, 1e-9) << "the left edge moves towards the screen's left side";
    EXPECT_NEAR(map->y(), 360 - 860 * 0.5, 1e-9) << "vertically the fingers' centre holds";
}

TEST_F(CameraTest, ThirdFingerFreezesTheGesture) {
    touches->injectTouches({{0, TouchPhase::Began, 540, 360}, {1, TouchPhase::Began, 740, 360}});
    touches->injectTouch(2, TouchPhase::Began, 100, 100);
    touches->injectTouches({{0, TouchPhase::Moved, 440, 360}, {1, TouchPhase::Moved, 840, 360}});
    EXPECT_DOUBLE_EQ(map->scaleX(), 1.0);
    EXPECT_EQ(count(MTC::MULTI_TOUCH_MOVING), 0);
    touches->injectTouch(2, TouchPhase::Ended, 100, 100);
    touches->injectTouches({{0, TouchPhase::Moved, 340, 360}, {1, TouchPhase::Moved, 940, 360}});
    // Only growth is checked. The factor would be 1.5 measured from the frozen spacing of 400, but
    // larger from the landing spacing of 200.
    EXPECT_GT(map->scaleX(), 1.0);
}

TEST_F(CameraTest, FingerLeftAfterAnUnpannedPinchIsAnEmptyTouchWhereItStood) {
    touches->injectTouches({{0, TouchPhase::Began, 540, 360}, {1, TouchPhase::Began, 740, 360}});
    touches->injectTouches({{0, TouchPhase::Moved, 500, 360}, {1, TouchPhase::Moved, 780, 360}});
    touches->injectTouch(1, TouchPhase::Ended, 780, 360);
    EXPECT_EQ(count(MTC::MULTI_TOUCH_ONE_ENDED), 1);
    // Read after the pinch, since zooming has already moved the map.
    const double x = map->x();
    touches->injectTouch(0, TouchPhase::Moved, 300, 360);
    EXPECT_EQ(map->x(), x) << "the remaining finger does not pan";
    touches->injectTouch(0, TouchPhase::Ended, 300, 360);
    // The finger landed at 540, stood at 500 when the other one lifted, and left at 300. The
    // middle value is reported, and the 200 pixels moved since then do not turn the touch into a
    // pan.
    EXPECT_EQ(emptyTouchAt, Point(500, 360));
    EXPECT_FALSE(camera->touched());
}

TEST_F(CameraTest, ScaleOutsideTheLimitsReturnsAfterThePinch) {
    map->setScale(0.3);  // below the minimum, as after a programmed move
    // The spacing does not change, so the pinch itself scales nothing and the return to 0.5 comes
    // from the lift alone.
    pinch({540, 360}, {740, 360}, {540, 360}, {740, 360}, 1);
    juggler.advanceTime(0.1);
    EXPECT_NEAR(map->scaleX(), 0.5, 1e-9);
}

TEST_F(CameraTest, CameraMoveCentresThePointAndCompletes) {
    int done = 0;
    camera->moveCameraTo(1000, 800, 1.5, 0.5, [&] { ++done; });
    juggler.advanceTime(0.25);
    EXPECT_EQ(done, 0);
    juggler.advanceTime(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(count(MTC::ZOOM_IN_COMPLETE), 1);
    EXPECT_DOUBLE_EQ(map->scaleX(), 1.5);
    // The target is a map point that must land on the screen's centre: 640 - 1000 * 1.5 = -860 and
    // 360 - 800 * 1.5 = -840.
    EXPECT_EQ(Point(map->x(), map->y()), Point(640 - 1500, 360 - 1200));
}

TEST_F(CameraTest, CameraMoveCutShortStillRunsItsCompletion) {
    std::vector<std::string> done;
    camera->moveCameraTo(1000, 800, 1.5, 0.5, [&] { done.push_back("first"); });
    juggler.advanceTime(0.1);
    camera->moveCameraTo(200, 200, 1.0, 0.5, [&] { done.push_back("second"); });
    // The first completion runs inside the second moveCameraTo call, before any time passes, so a
    // caller's completion must be ready to run that early.
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    juggler.advanceTime(0.1);
    touches->injectTouch(0, TouchPhase::Began, 600, 300);  // a touch stops the camera
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    juggler.advanceTime(1.0);
    EXPECT_EQ(done.size(), 2u) << "each completion runs once";
    EXPECT_EQ(count(MTC::ZOOM_IN_COMPLETE), 2);
}

TEST_F(CameraTest, MoveToCenterPlacesAtOnce) {
    map->setScale(0.75);
    camera->moveToCenter(1000, 500);
    // 640 - 1000 * 0.75 = -110 and 360 - 500 * 0.75 = -15, with the scale kept and the juggler not
    // advanced.
    EXPECT_EQ(Point(map->x(), map->y()), Point(-110, -15));
}

TEST_F(CameraTest, NothingHappensBeforeStart) {
    auto idle = std::make_shared<MTC>(juggler, kW, kH, kW);
    auto content = std::make_shared<platform::Quad>(100, 100);
    idle->addContent(content);
    idle->addContent(std::make_shared<platform::Quad>(5, 5));
    EXPECT_EQ(idle->content(), content) << "later contents are ignored";
    EXPECT_FALSE(idle->back()->visible());
}

// The map may be held elsewhere and outlive its camera; the camera's running tweens then move a
// content nobody watches, and must not call into the gone camera (under ASan: no freed memory).
TEST_F(CameraTest, TweensOutlivingTheirCameraLeaveItAlone) {
    int done = 0;
    camera->moveCameraTo(1000, 800, 1.5, 0.5, [&] { ++done; });
    juggler.advanceTime(0.1);
    std::weak_ptr<MTC> gone = camera;
    // The stage and the fixture each own the camera, so both must let go. The expiry check then
    // proves that the running tween does not keep it alive, without which the rest would test
    // nothing.
    stage->removeChild(camera);
    camera.reset();
    ASSERT_TRUE(gone.expired());
    juggler.advanceTime(1.0);
    EXPECT_EQ(done, 0) << "the move's completion belongs to the gone camera";

    // The same check for the other kind of tween, the scale return after a pinch. The local
    // content pointer keeps the tween's target alive.
    auto pinched = std::make_shared<MTC>(juggler, kW, kH, kW);
    stage->addChild(pinched);
    auto content = std::make_shared<platform::Quad>(3000, 2000);
    pinched->addContent(content);
    pinched->start(true, true, 1.0);
    pinched->setViewport({0, 0, 3000, 2000});
    content->setScale(0.3);  // below the minimum: lifting both fingers starts the return
    pinch({540, 360}, {740, 360}, {540, 360}, {740, 360}, 1);
    stage->removeChild(pinched);
    gone = pinched;
    pinched.reset();
    ASSERT_TRUE(gone.expired());
    // Longer than the 0.1 a return needs, so the tweens must have finished and left the juggler
    // empty.
    juggler.advanceTime(0.2);
    EXPECT_EQ(juggler.size(), 0u);
}

}  // namespace
}  // namespace orvo
