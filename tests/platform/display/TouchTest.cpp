/*
 * Checks which object a point hits and how touches travel from the processor to listeners. Each
 * test builds its own small scene, injects touches or mouse moves with stage coordinates, and
 * records what listeners on the button, the panel, the cover or the stage receive. A touch is
 * hit-tested when it begins and keeps that target until it ends, while a hovering pointer changes
 * target as it moves. Time advances just when a test says so, which makes tap counting repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"

namespace platform {
namespace {

// A 200 x 100 stage: a panel at (0,0) holding a button quad at (10,10) 50x30, and a cover quad
// over the right half.
struct Scene {
    // The tests compare raw pointers from hits and touches with these members, which keep the
    // objects alive even after one has been removed from the stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> button = std::make_shared<Quad>(50, 30);
    std::shared_ptr<Quad> cover = std::make_shared<Quad>(100, 100);
    // Members are initialised in the order they are declared, so the stage has to stay above this
    // line.
    TouchProcessor touches{stage};
    Scene() {
        button->setPosition(10, 10);
        panel->addChild(button);
        // The cover is added after the panel and therefore lies on top of it wherever both reach.
        cover->setX(100);
        stage->addChild(panel);
        stage->addChild(cover);
    }
    // Takes stage coordinates; the result points into the scene and is null when nothing is hit.
    DisplayObject* hit(double x, double y) { return stage->hitTest({x, y}); }
};

TEST(HitTestTest, TouchableRules) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing: everything they
        // change comes in through the scene.
        void (*prepare)(Scene&);
        double x, y;
        const char* expected;  // "button", "cover", "stage" or "none"
    };
    // Moved to x 90, the button spans 90 to 140 and reaches under the cover, which starts at 100,
    // so (110, 20) lies on both. Where an object is ruled out by visibility, touchability or a
    // mask, the search goes on to what lies below, and at the end the stage itself is the hit.
    const Case cases[] = {
        {"plain hit", [](Scene&) {}, 20, 20, "button"},
        {"empty area hits the stage", [](Scene&) {}, 80, 80, "stage"},
        {"topmost wins", [](Scene& s) { s.button->setX(90); }, 110, 20, "cover"},
        {"transparent still hits", [](Scene& s) { s.button->setAlpha(0); }, 20, 20, "button"},
        {"invisible misses", [](Scene& s) { s.button->setVisible(false); }, 20, 20, "stage"},
        {"untouchable misses", [](Scene& s) { s.button->setTouchable(false); }, 20, 20, "stage"},
        {"untouchable container hides subtree", [](Scene& s) { s.panel->setTouchable(false); }, 20, 20, "stage"},
        {"invisible container hides subtree", [](Scene& s) { s.panel->setVisible(false); }, 20, 20, "stage"},
        {"untouchable top lets the one below hit",
         [](Scene& s) {
             // The point is over both quads; with the cover out of the way, the button gets the
             // touch.
             s.button->setX(90);
             s.cover->setTouchable(false);
         },
         110, 20, "button"},
        {"mask clips hits",
         [](Scene& s) { s.panel->setMask(std::make_shared<Quad>(15, 15)); }, 20, 20, "stage"},
        {"inside mask hits", [](Scene& s) { s.panel->setMask(std::make_shared<Quad>(15, 15)); }, 12, 12, "button"},
        {"the mask of a moved panel lies in the panel's space",
         [](Scene& s) {
             // Seen from the panel, the stage point (42, 32) is (12, 12), inside both the 15 x 15
             // mask and the button. Tested in stage space, the mask would miss it.
             s.panel->setPosition(30, 20);
             s.panel->setMask(std::make_shared<Quad>(15, 15));
         },
         42, 32, "button"},
        {"a mask placed in the panel clips there",
         [](Scene& s) {
             // The mask spans 20 to 50 on both axes, so (12, 12) is on the button but outside the
             // mask.
             auto mask = std::make_shared<Quad>(30, 30);
             mask->setPosition(20, 20);
             s.panel->setMask(mask);
         },
         12, 12, "stage"},
        {"inside a placed mask hits",
         [](Scene& s) {
             auto mask = std::make_shared<Quad>(30, 30);
             mask->setPosition(20, 20);
             s.panel->setMask(mask);
         },
         25, 25, "button"},
        {"rotated object hits in its own space",
         [](Scene& s) {
             // Half a turn about its origin makes the button cover x 10 to 60 and y 30 to 60. The
             // point (30, 40) becomes (30, 20) in its own space, inside 50 x 30, whereas an
             // unrotated button at this place would start at x 60.
             s.button->setPosition(60, 60);
             s.button->setRotation(3.141592653589793);
         },
         30, 40, "button"},
        {"outside the stage hits nothing", [](Scene&) {}, 250, 20, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for every case, since each preparation changes the objects for good.
        Scene s;
        c.prepare(s);
        DisplayObject* hit = s.hit(c.x, c.y);
        // A hit on the panel itself would come out as "other" and match no case: a container is
        // hit through its children.
        const std::string got = hit == s.button.get() ? "button"
                                : hit == s.cover.get() ? "cover"
                                : hit == s.stage.get() ? "stage"
                                : hit ? "other"
                                      : "none";
        EXPECT_EQ(got, c.expected);
    }
}

// A quad that counts only its left half, as a game's pixel test would.
class LeftHalfQuad : public Quad {
public:
    using Quad::Quad;
    DisplayObject* hitTest(const Point& local) override {
        // The base test decides first, so this override can take hits away but never add one.
        DisplayObject* hit = Quad::hitTest(local);
        return hit && local.x < quadWidth() / 2 ? hit : nullptr;
    }
};

TEST(HitTestTest, SubclassRefinesHit) {
    Scene s;
    auto half = std::make_shared<LeftHalfQuad>(40, 40);
    // The new quad lies at the panel's origin, above the button. At (10, 10) x is below half of 40
    // and it takes the hit; at (30, 20) it declines and the button underneath gets it.
    s.panel->addChild(half);
    EXPECT_EQ(s.hit(10, 10), half.get());
    EXPECT_EQ(s.hit(30, 20), s.button.get());
}

TEST(TouchEventTest, BubblesToAncestorsWithTarget) {
    Scene s;
    std::vector<std::string> heard;
    auto listen = [&](DisplayObject& object, const std::string& name) {
        // The name is copied into the listener because the parameter is gone by the time an event
        // arrives; the scene and the list are captured by reference and outlive the injection.
        object.addEventListener(TouchEvent::kType, [&, name](Event& e) {
            auto& touch = static_cast<TouchEvent&>(e);
            EXPECT_EQ(e.target(), s.button.get());
            // In a lambda this assertion leaves just the listener, so a failure also shows as a
            // missing name in the list.
            ASSERT_TRUE(touch.getTouch(s.button.get(), TouchPhase::Began));
            heard.push_back(name);
        });
    };
    listen(*s.button, "button");
    listen(*s.panel, "panel");
    listen(*s.stage, "stage");
    s.touches.injectTouch(1, TouchPhase::Began, 20, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"button", "panel", "stage"}));
}

TEST(TouchEventTest, StopPropagationFinishesCurrentObjectStopImmediateDoesNot) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "propagation");
        Scene s;
        std::vector<std::string> heard;
        // The touch lands on the button, which has no listener here, so the panel is the first to
        // hear it.
        s.panel->addEventListener(TouchEvent::kType, [&](Event& e) {
            heard.push_back("panel1");
            // Plain stopping still lets the panel's second listener run and keeps the event from
            // the stage; immediate stopping cuts off that second listener as well.
            immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        });
        s.panel->addEventListener(TouchEvent::kType, [&](Event&) { heard.push_back("panel2"); });
        s.stage->addEventListener(TouchEvent::kType, [&](Event&) { heard.push_back("stage"); });
        s.touches.injectTouch(1, TouchPhase::Began, 20, 20);
        const std::vector<std::string> expected =
            immediate ? std::vector<std::string>{"panel1"} : std::vector<std::string>{"panel1", "panel2"};
        EXPECT_EQ(heard, expected);
    }
}

TEST(TouchTest, KeepsBeganTargetUntilEnded) {
    Scene s;
    std::vector<std::pair<TouchPhase, DisplayObject*>> seen;
    s.stage->addEventListener(TouchEvent::kType, [&](Event& e) {
        // Asking with the stage finds touches on any of its descendants, so the real target has to
        // be read from the touch.
        auto touch = static_cast<TouchEvent&>(e).getTouch(s.stage.get());
        seen.emplace_back(touch->phase(), touch->target().get());
    });
    s.touches.injectTouch(3, TouchPhase::Began, 20, 20);
    s.touches.injectTouch(3, TouchPhase::Moved, 150, 50);  // over the cover now
    s.touches.injectTouch(3, TouchPhase::Ended, 150, 60);
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [phase, target] : seen) EXPECT_EQ(target, s.button.get());
    EXPECT_EQ(seen[1].first, TouchPhase::Moved);
    EXPECT_EQ(seen[2].first, TouchPhase::Ended);
    // An ended touch is dropped once its event has gone out.
    EXPECT_EQ(s.touches.numCurrentTouches(), 0);
}

TEST(TouchTest, LocationsInAnySpace) {
    Scene s;
    // At scale 2 the button's origin lands at 5 + 2 * 10 = 25 on the stage. A stage point of 45 is
    // then (45 - 25) / 2 = 10 inside the button, and (55, 47) becomes (15, 11).
    s.panel->setPosition(5, 5);
    s.panel->setScale(2);
    std::shared_ptr<Touch> last;
    s.button->addEventListener(TouchEvent::kType, [&](Event& e) { last = static_cast<TouchEvent&>(e).getTouch(s.button.get()); });
    s.touches.injectTouch(1, TouchPhase::Began, 45, 45);
    s.touches.injectTouch(1, TouchPhase::Moved, 55, 47);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getLocation(s.button.get()), Point(15, 11));
    EXPECT_EQ(last->getPreviousLocation(s.button.get()), Point(10, 10));
    // The stage movement of (10, 2) is halved by the panel's scale; its position plays no part in
    // a difference.
    EXPECT_EQ(last->getMovement(s.panel.get()), Point(5, 1));
    // A null space stands for the stage's own coordinates.
    EXPECT_EQ(last->getLocation(nullptr), Point(55, 47));
}

TEST(TouchTest, TwoTouchesUnderOneContainerGiveOneEventPerChange) {
    Scene s;
    s.panel->addChild(std::make_shared<Quad>(5, 5));  // a second child under the panel
    int panelEvents = 0;
    std::size_t touchesSeen = 0;
    s.panel->addEventListener(TouchEvent::kType, [&](Event& e) {
        ++panelEvents;
        touchesSeen = static_cast<TouchEvent&>(e).getTouches(s.panel.get()).size();
    });
    // Both touches begin in one call but on different children. The panel still hears one event,
    // and that event carries both touches.
    s.touches.injectTouches({{1, TouchPhase::Began, 2, 2}, {2, TouchPhase::Began, 20, 20}});
    EXPECT_EQ(panelEvents, 1);
    EXPECT_EQ(touchesSeen, 2u);
    s.touches.injectTouch(2, TouchPhase::Moved, 25, 20);
    EXPECT_EQ(panelEvents, 2);
    // The finger that did not take part in the update is set to Stationary and stays in the list.
    EXPECT_EQ(s.touches.findTouch(1)->phase(), TouchPhase::Stationary);
}

TEST(TouchTest, CtrlDragSimulatesMirroredSecondFinger) {
    Scene s;
    std::vector<std::shared_ptr<Touch>> lastTouches;
    s.stage->addEventListener(TouchEvent::kType, [&](Event& e) { lastTouches = static_cast<TouchEvent&>(e).touches(); });
    // The second finger is mirrored through the centre of the 200 x 100 stage: (200 - 60, 100 -
    // 30) gives (140, 70).
    s.touches.mouseDown(60, 30, true, false);
    ASSERT_EQ(lastTouches.size(), 2u);
    EXPECT_EQ(lastTouches[1]->getLocation(nullptr), Point(140, 70));
    s.touches.mouseMove(50, 40, true, true, false);
    EXPECT_EQ(s.touches.findTouch(TouchProcessor::kSimulatedFingerId)->getLocation(nullptr), Point(150, 60));
    // The pointer moves by (5, 5) and the second finger goes the same way, from (150, 60) to (155,
    // 65). Mirroring would have put it at (145, 55).
    s.touches.mouseMove(55, 45, true, false, true);  // shift: both move together
    EXPECT_EQ(s.touches.findTouch(TouchProcessor::kSimulatedFingerId)->getLocation(nullptr), Point(155, 65));
    // Releasing the mouse ends the simulated finger together with the real one.
    s.touches.mouseUp(55, 45);
    EXPECT_EQ(s.touches.numCurrentTouches(), 0);
    s.touches.setSimulateMultitouch(false);
    s.touches.mouseDown(60, 30, true, false);
    EXPECT_EQ(s.touches.numCurrentTouches(), 1);
}

TEST(TouchTest, TapCountGrowsForQuickNearbyTaps) {
    Scene s;
    auto tap = [&](double x) {
        s.touches.injectTouch(1, TouchPhase::Began, x, 20);
        // The count has to be read while the finger is down, because the touch can no longer be
        // found after it ends.
        const int count = s.touches.findTouch(1)->tapCount();
        s.touches.injectTouch(1, TouchPhase::Ended, x, 20);
        return count;
    };
    EXPECT_EQ(tap(20), 1);
    // A tap 0.1 s later and 2 away still counts as a second one. A pause of 0.5 s starts again at
    // 1, and so does a jump of 58 even after a short pause.
    s.touches.advanceTime(0.1);
    EXPECT_EQ(tap(22), 2);
    s.touches.advanceTime(0.5);
    EXPECT_EQ(tap(22), 1);
    s.touches.advanceTime(0.1);
    EXPECT_EQ(tap(80), 1);
}

TEST(TouchTest, HoverFollowsPointerAndTellsOldTarget) {
    Scene s;
    int buttonEvents = 0;
    bool buttonStillHovered = true;
    s.button->addEventListener(TouchEvent::kType, [&](Event& e) {
        ++buttonEvents;
        buttonStillHovered = static_cast<TouchEvent&>(e).interactsWith(s.button.get());
    });
    // A mouse move with no button held makes a hovering touch, which is hit-tested anew at every
    // move.
    s.touches.mouseMove(20, 20, false);
    EXPECT_EQ(buttonEvents, 1);
    EXPECT_TRUE(buttonStillHovered);
    // The button gets one last event when the pointer leaves it, and that event no longer
    // interacts with it. This is how an object learns that its hover is over.
    s.touches.mouseMove(150, 20, false);
    EXPECT_EQ(buttonEvents, 2);
    EXPECT_FALSE(buttonStillHovered);
    EXPECT_EQ(s.touches.findTouch(TouchProcessor::kMouseId)->target(), s.cover);

    // Leaving the window ends the hover: the cover hears it, and the touch is gone.
    int coverEvents = 0;
    // Added after the pointer has reached the cover, so the event for its arrival is not counted.
    s.cover->addEventListener(TouchEvent::kType, [&](Event& e) {
        ++coverEvents;
        EXPECT_FALSE(static_cast<TouchEvent&>(e).interactsWith(s.cover.get()));
    });
    s.touches.endHover();
    EXPECT_EQ(coverEvents, 1);
    EXPECT_EQ(s.touches.findTouch(TouchProcessor::kMouseId), nullptr);
}

TEST(TouchTest, UnknownTouchEndIsIgnoredAndCancelEndsAll) {
    Scene s;
    int events = 0;
    s.stage->addEventListener(TouchEvent::kType, [&](Event&) { ++events; });
    // No touch with this id has begun, so there is no target to tell.
    s.touches.injectTouch(9, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(events, 0);
    s.touches.injectTouches({{1, TouchPhase::Began, 20, 20}, {2, TouchPhase::Began, 150, 20}});
    s.touches.cancelTouches();
    // One event for the two touches that began together and one for cancelling both.
    EXPECT_EQ(events, 2);
    EXPECT_EQ(s.touches.numCurrentTouches(), 0);
}

TEST(TouchTest, DisposedTargetStopsGettingTouches) {
    Scene s;
    int events = 0;
    s.button->addEventListener(TouchEvent::kType, [&](Event&) { ++events; });
    s.touches.injectTouch(1, TouchPhase::Began, 20, 20);
    // The scene still owns the button, so its listener would be able to count; the total staying
    // at 1 shows that disposing cut it off.
    s.button->removeFromParent(true);
    s.touches.injectTouch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace platform
