/*
 * Drives a window manager through opening, showing, closing, removing and changing frames, on a
 * 1280 x 720 test frame whose scheduler moves only when a test advances it. An added window
 * reports ready, its transition runs if it has one, and then it starts and the root takes touches
 * again. A window sits on the layer right above its own backdrop, so an intact stack has two
 * children per window and an odd count betrays a leftover. Transitions last 0.2 s and backdrop
 * fades 0.1 s, which explains most of the time steps. The last tests hand the manager from frame
 * to frame or destroy it first.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <algorithm>
#include "ToolkitTestFrame.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "eventType/TransitionType.h"
#include "app/SuperManager.h"
#include "manager/WindowManager.h"
#include "toolkit/helper/Helper.h"

namespace orvo::test {
namespace {

using platform::TouchPhase;

// A window that builds at once (or on demand) and counts its starts.
class TestWindow : public Window {
public:
    TestWindow(int pw, int ph, bool readyOnArrival = true) : Window(pw, ph), readyOnArrival_(readyOnArrival) {}
    void start() override {
        Window::start();
        ++starts;
    }
    // Lets a test choose the moment at which a window made with readyOnArrival false becomes
    // ready.
    void sendReady() { ready(); }
    int starts = 0;

protected:
    // Ready is sent from inside the adding, which is why a window without a transition has already
    // started when openWindow returns.
    void addedToStage() override {
        if (readyOnArrival_) ready();
    }

private:
    bool readyOnArrival_;
};

class WindowManagerTest : public ::testing::Test {
protected:
    WindowManagerTest() {
        manager.start(frame);
        for (const char* type : {WindowManager::WINDOW_ADDED, WindowManager::WINDOW_START,
                                 WindowManager::WINDOW_REMOVED, WindowManager::EMPTY}) {
            manager.addEventListener(type, [this](platform::Event& e) { events.push_back(e.type()); });
        }
    }

    // Opens with a dimmed backdrop and no after-close function. The last two arguments are swapped
    // against openWindow, which takes the offset before the transition.
    std::shared_ptr<TestWindow> open(int pw, int ph, const std::string& position = "",
                                     const std::string& transition = "", std::optional<platform::Point> offset = {}) {
        auto window = std::make_shared<TestWindow>(pw, ph);
        manager.openWindow(window, true, position, offset, transition);
        return window;
    }

    // Declared before the manager so that it is destroyed after it.
    ToolkitTestFrame frame;
    WindowManager manager;
    std::vector<std::string> events;
};

// start is the place right after opening and rest the place once the transition time has passed;
// they are equal when nothing slides.
struct PlacementCase {
    int pw, ph;
    std::string position, transition;
    platform::Point offset;
    platform::Point start, rest;
};

TEST_F(WindowManagerTest, WindowsStartAndComeToRestWhereTheirLettersAndOffsetSay) {
    // Without a letter a window is centred: (1280 - 640) / 2 = 320 and (720 - 360) / 2 = 180. With
    // a slide, a letter starts the window one screen away and brings it to 0 plus the offset, so
    // "R" with 960 goes from 960 + 1280 = 2240 to 960. Case does not matter, and "B" wins over
    // "T". Without a slide the window stays at its start, as "L" does at -1280. Fractions are cut
    // after adding: 320 + 10.7 gives 330 and 180 - 5.2 gives 174.
    const PlacementCase cases[] = {
        {640, 360, "", "", {}, {320, 180}, {320, 180}},
        {640, 360, "B", TransitionType::SLIDE, {}, {320, 720}, {320, 0}},
        {640, 360, "t", TransitionType::SLIDE, {}, {320, -720}, {320, 0}},
        {640, 360, "TB", TransitionType::SLIDE, {}, {320, 720}, {320, 0}},
        {640, 360, "B", TransitionType::SLIDE, {0, 360}, {320, 1080}, {320, 360}},
        {300, 200, "R", TransitionType::SLIDE, {960, 0}, {2240, 260}, {960, 260}},
        {640, 360, "L", "", {}, {-1280, 180}, {-1280, 180}},
        {640, 360, "", TransitionType::SLIDE, {10.7, -5.2}, {330, 174}, {330, 174}},
        {-1, -1, "", "", {}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto window = open(c.pw, c.ph, c.position, c.transition, c.offset);
        EXPECT_EQ(window->x(), c.start.x) << c.position;
        EXPECT_EQ(window->y(), c.start.y) << c.position;
        frame.advance(WindowManager::TRANSITION_DURATION);
        EXPECT_EQ(window->x(), c.rest.x) << c.position;
        EXPECT_EQ(window->y(), c.rest.y) << c.position;
        EXPECT_EQ(window->starts, 1);
        manager.removeAllWindows();
    }
    // -1 stands for the frame's whole width or height and is replaced by it on opening.
    auto whole = open(-1, -1);
    EXPECT_EQ(whole->pw(), 1280);
    EXPECT_EQ(whole->ph(), 720);
}

TEST_F(WindowManagerTest, BackdropSitsUnderItsWindowAndFadesToTheDimAlpha) {
    auto first = open(640, 360);
    auto second = std::make_shared<TestWindow>(200, 200);
    manager.openWindow(second, false);
    ASSERT_EQ(frame.layer->numChildren(), 4);
    EXPECT_EQ(frame.layer->getChildAt(0), first->black());
    EXPECT_EQ(frame.layer->getChildAt(1), first);
    EXPECT_EQ(frame.layer->getChildAt(2), second->black());
    EXPECT_EQ(frame.layer->getChildAt(3), second);
    // The backdrop begins 2 pixels left of the screen, so with 1280 + 2 * 2 = 1284 it overlaps
    // both side edges.
    EXPECT_EQ(first->black()->x(), -2);
    EXPECT_EQ(first->black()->width(), 1284);
    EXPECT_EQ(first->black()->height(), 724);
    EXPECT_EQ(first->black()->color(), 0x000000u);
    frame.advance(0.05);
    EXPECT_NEAR(first->black()->alpha(), 0.3, 1e-9);
    frame.advance(0.05);
    EXPECT_DOUBLE_EQ(first->black()->alpha(), WindowManager::BLACK_ALPHA);
    EXPECT_EQ(second->black()->alpha(), 0);

    // The undimmed backdrop still keeps touches from the game below.
    int rootTouches = 0;
    // The quad goes under the window layer, so a touch at (5, 5), outside both centred windows,
    // reaches it only if no backdrop catches it.
    auto below = std::make_shared<platform::Quad>(1280, 720);
    frame.root->addChildAt(below, 0);
    below->addEventListener(platform::TouchEvent::kType, [&](platform::Event&) { ++rootTouches; });
    frame.touches.injectTouch(0, TouchPhase::Began, 5, 5);
    frame.touches.injectTouch(0, TouchPhase::Ended, 5, 5);
    EXPECT_EQ(rootTouches, 0);

    manager.closeWindow(second);
    manager.closeWindow(first);
    EXPECT_EQ(frame.layer->numChildren(), 0);
}

TEST_F(WindowManagerTest, ClosingFadesTheBackdropOutBesideTheTransition) {
    auto window = open(640, 360, "", TransitionType::ZOOM);
    frame.advance(0.2);
    manager.closeWindow(window);
    frame.advance(0.05);
    // The backdrop is halfway through its 0.1 s fade, yet the window must stay on the layer until
    // its own transition is over, after 0.05 + 0.1 + 0.05 = 0.2 s.
    EXPECT_NEAR(window->black()->alpha(), 0.3, 1e-9);
    frame.advance(0.1);
    EXPECT_LT(window->scale(), 1);
    EXPECT_EQ(window->parent(), frame.layer.get());  // the zoom lasts 0.2 s
    frame.advance(0.05);
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_TRUE(window->isDisposed());
}

TEST_F(WindowManagerTest, ShowStartsTheWindowAndUnlocksTheRootOnlyWhenTheTransitionEnds) {
    auto window = open(640, 360, "", TransitionType::ZOOM);
    EXPECT_FALSE(frame.root->touchable());
    EXPECT_FALSE(window->touchable());
    EXPECT_DOUBLE_EQ(window->scale(), 0.1);
    EXPECT_EQ(window->alpha(), 0);
    frame.advance(0.15);
    EXPECT_EQ(window->starts, 0);
    EXPECT_FALSE(frame.root->touchable());
    frame.advance(0.05);
    EXPECT_EQ(window->starts, 1);
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_TRUE(window->touchable());
    EXPECT_DOUBLE_EQ(window->scale(), 1);
    // The zoom must leave nothing behind: the pivot is 0 and x is the centred (1280 - 640) / 2 =
    // 320.
    EXPECT_EQ(window->pivotX(), 0);
    EXPECT_EQ(window->x(), 320);
    // With a transition the start comes 0.2 s after the adding, so the two events arrive in the
    // reverse order of those of a window that starts at once.
    EXPECT_EQ(events, (std::vector<std::string>{WindowManager::WINDOW_ADDED, WindowManager::WINDOW_START}));
}

TEST_F(WindowManagerTest, WindowReadyAtOnceWithoutTransitionStartsBeforeItIsAnnouncedAsAdded) {
    open(640, 360);
    EXPECT_EQ(events, (std::vector<std::string>{WindowManager::WINDOW_START, WindowManager::WINDOW_ADDED}));
    auto late = std::make_shared<TestWindow>(100, 100, false);
    manager.openWindow(late);
    // No transition is under way here; the root stays locked because the window has not reported
    // ready, however long that takes.
    frame.advance(1);
    EXPECT_EQ(late->starts, 0);
    EXPECT_FALSE(frame.root->touchable());
    late->sendReady();
    late->sendReady();
    EXPECT_EQ(late->starts, 1);
}

TEST_F(WindowManagerTest, AfterCloseFunctionSetDuringTheCloseIsTheOneThatRunsOnceAfterRemoval) {
    std::vector<std::string> calls;
    auto window = std::make_shared<TestWindow>(640, 360);
    manager.openWindow(window, true, "", {}, TransitionType::SLIDE, [&] { calls.push_back("first"); });
    frame.advance(0.2);
    window->dispatchCloseEvent();
    // Set while the close is running, this function replaces the one given to openWindow. The
    // manager therefore has to look it up at the end of the close and not at its beginning.
    window->setAfterCloseFunc([&] {
        EXPECT_EQ(window->parent(), nullptr);
        calls.push_back("second");
    });
    window->dispatchCloseEvent();  // a second press while closing does nothing
    manager.closeWindow(window);
    EXPECT_TRUE(window->isClosing());
    frame.advance(0.2);
    // The close ended with the step before; this extra one would expose a second run of the
    // function or a second removal event.
    frame.advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(events.back(), WindowManager::EMPTY);
    EXPECT_EQ(std::count(events.begin(), events.end(), WindowManager::WINDOW_REMOVED), 1);
}

TEST_F(WindowManagerTest, WindowClosedBeforeItsShowEndsLeavesTheGameTouchable) {
    int afterClose = 0;
    auto window = std::make_shared<TestWindow>(640, 360);
    manager.openWindow(window, true, "", {}, TransitionType::ZOOM, [&] { ++afterClose; });
    frame.advance(0.1);
    // A close during the show skips the closing transition: without another frame the window is
    // gone, its function has run and the root is unlocked.
    manager.closeWindow(window);
    EXPECT_EQ(afterClose, 1);
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_EQ(frame.layer->numChildren(), 0);
    // Goes past the 0.2 s end of the broken-off show, which must not start the removed window.
    frame.advance(0.5);
    EXPECT_EQ(window->starts, 0);

    // Another window still showing keeps the root locked until its own show ends.
    auto showing = open(100, 100, "", TransitionType::SLIDE);
    auto removed = std::make_shared<TestWindow>(100, 100, false);
    manager.openWindow(removed);
    // A window that is not ready holds the root too. Taking it away may release only its own hold,
    // not that of the window still sliding in.
    manager.removeWindow(removed);
    EXPECT_FALSE(frame.root->touchable());
    frame.advance(0.2);
    EXPECT_TRUE(frame.root->touchable());
}

TEST_F(WindowManagerTest, CloseAllAndThenClosesFromTheTopAndCallsOnceAfterTheLastRemoval) {
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c"}) {
        auto window = std::make_shared<TestWindow>(100, 100);
        manager.openWindow(window, true, "", {}, TransitionType::SLIDE, [&order, name] { order.push_back(name); });
    }
    frame.advance(0.2);
    manager.closeAllAndThen([&] { order.push_back("then"); });
    manager.closeAll();  // reaching windows whose close has begun runs nothing twice
    // Three closes of 0.2 s one after another need 0.6 s, so five steps leave time for anything
    // that would run twice.
    for (int i = 0; i < 5; ++i) frame.advance(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a", "then"}));
    EXPECT_EQ(frame.layer->numChildren(), 0);

    int atOnce = 0;
    // With nothing on the layer the call is made at once, without waiting for a frame.
    manager.closeAllAndThen([&] { ++atOnce; });
    EXPECT_EQ(atOnce, 1);
}

TEST_F(WindowManagerTest, RemoveAllWindowsEmptiesTheLayerSilently) {
    int afterClose = 0;
    for (int i = 0; i < 2; ++i) {
        manager.openWindow(std::make_shared<TestWindow>(100, 100), true, "", {}, "", [&] { ++afterClose; });
    }
    manager.removeWindow(open(100, 100));  // its backdrop stays behind
    // The openings and the single removal have recorded events already; only those of
    // removeAllWindows are to be looked at.
    events.clear();
    manager.removeAllWindows();
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(afterClose, 0);
}

// A tutorial step takes one window away at once (the factory window, under its dialogue): the rest
// of the stack stays, nothing is announced, and a window taken away during its show does not leave
// the root locked.
TEST_F(WindowManagerTest, RemovingOneWindowAtOnceTakesItsBackdropSilentlyAndFreesTheRoot) {
    auto lower = open(100, 100);
    int afterClose = 0;
    auto showing = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(showing, true, "", {}, TransitionType::ZOOM, [&] { ++afterClose; });
    frame.advance(0.1);
    ASSERT_FALSE(frame.root->touchable()) << "its show locks the root";
    events.clear();
    // Differs from the other ways out: closeWindow would run the after-close function and announce
    // the removal, and removeWindow would leave the backdrop.
    manager.removeWindowAtOnce(showing);
    EXPECT_EQ(showing->parent(), nullptr);
    EXPECT_TRUE(showing->isClosing());
    EXPECT_EQ(frame.layer->numChildren(), 2) << "the other window and its backdrop";
    EXPECT_EQ(lower->parent(), frame.layer.get());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(afterClose, 0);
    EXPECT_TRUE(frame.root->touchable());
    frame.advance(0.5);
    EXPECT_EQ(showing->starts, 0);
}

// A quest that starts a tutorial removes every window while a level-up may be closing them all;
// the windows opened afterwards are the tutorial's and must not be swept away by that old chain.
TEST_F(WindowManagerTest, RemovingAllWindowsEndsACloseAllChainUnderWay) {
    for (int i = 0; i < 2; ++i) open(100, 100, "", TransitionType::SLIDE);
    frame.advance(0.2);
    manager.closeAll();
    // Halfway through the top window's 0.2 s close, so the lower window is still to come.
    frame.advance(0.1);
    manager.removeAllWindows();

    auto lower = open(100, 100);
    auto upper = open(100, 100);
    // Were the old chain alive, the removal of upper would make it go on and close lower too.
    upper->close();
    EXPECT_EQ(lower->parent(), frame.layer.get()) << "only the window asked to close has gone";
    EXPECT_EQ(frame.layer->numChildren(), 2);

    // A close-all asked for afterwards runs as usual.
    manager.closeAll();
    EXPECT_EQ(frame.layer->numChildren(), 0);
}

// A window opens once: opening it again must not leave a second backdrop that no close removes.
TEST_F(WindowManagerTest, OpeningAnOpenWindowAgainKeepsItsOneBackdrop) {
    auto window = open(100, 100);
    manager.openWindow(window);
    ASSERT_EQ(frame.layer->numChildren(), 2);
    EXPECT_EQ(frame.layer->getChildAt(0), window->black());
    manager.closeWindow(window);
    EXPECT_EQ(frame.layer->numChildren(), 0);

    int rootTouches = 0;
    auto below = std::make_shared<platform::Quad>(1280, 720);
    frame.root->addChildAt(below, 0);
    below->addEventListener(platform::TouchEvent::kType, [&](platform::Event&) { ++rootTouches; });
    frame.touches.injectTouch(0, TouchPhase::Began, 5, 5);
    frame.touches.injectTouch(0, TouchPhase::Ended, 5, 5);
    EXPECT_GT(rootTouches, 0) << "nothing is left on the layer to block the game";

    manager.openWindow(window);  // closed and disposed: it does not come back
    EXPECT_EQ(frame.layer->numChildren(), 0);
}

// removeWindow leaves the backdrop; a close-all takes such a leftover away and still reaches its end.
TEST_F(WindowManagerTest, CloseAllClearsLeftoverBackdropsAndCallsBack) {
    auto lowest = open(100, 100, "", TransitionType::SLIDE);
    auto middle = open(100, 100);
    auto top = open(100, 100);
    frame.advance(0.2);
    manager.removeWindow(top);
    manager.removeWindow(middle);
    // Four children are left: lowest, its own backdrop and the two backdrops whose windows were
    // removed.
    ASSERT_EQ(frame.layer->numChildren(), 4);

    int calls = 0;
    manager.closeAllAndThen([&] { ++calls; });
    frame.advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_TRUE(lowest->isDisposed());

    // Only a leftover on the layer: it goes at once.
    auto alone = open(100, 100);
    manager.removeWindow(alone);
    manager.closeAllAndThen([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(frame.layer->numChildren(), 0);
}

// A window taken off the layer by other hands leaves its backdrop behind while a close-all runs: it
// goes with the window above it, and the call still waits for the window that this window's
// after-close function opens.
TEST_F(WindowManagerTest, CloseAllAndThenWaitsForAWindowOpenedAfterTheLastLeftoverWent) {
    std::vector<std::string> order;
    auto below = open(100, 100);
    std::shared_ptr<TestWindow> follower;
    auto closing = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(closing, true, "", {}, TransitionType::SLIDE, [&] {
        order.push_back("closed");
        // This window arrives while the final call is still pending. It is not swept along with
        // the others; the call waits until the test closes it.
        follower = open(100, 100);
    });
    frame.advance(0.2);
    manager.closeAllAndThen([&] { order.push_back("then"); });
    below->removeFromParent(true);
    frame.advance(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"closed"}));
    ASSERT_TRUE(follower);
    EXPECT_EQ(frame.layer->numChildren(), 2);
    manager.closeWindow(follower);
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "then"}));
}

TEST_F(WindowManagerTest, BackdropTapClosesOnlyWhileTheWindowAllowsIt) {
    auto window = std::make_shared<TestWindow>(100, 100);
    window->setUseBlackClose(true);
    manager.openWindow(window);
    // The flag was on while the window opened; turning it off now shows that it is read at the tap
    // and not at the opening.
    window->setUseBlackClose(false);
    frame.touches.injectTouch(0, TouchPhase::Began, 5, 5);
    frame.touches.injectTouch(0, TouchPhase::Ended, 5, 5);
    EXPECT_EQ(window->parent(), frame.layer.get());
    window->setUseBlackClose(true);
    frame.touches.injectTouch(0, TouchPhase::Began, 5, 5);
    frame.touches.injectTouch(0, TouchPhase::Moved, 50, 5);
    frame.touches.injectTouch(0, TouchPhase::Ended, 50, 5);
    EXPECT_EQ(window->parent(), frame.layer.get());  // a drag is no tap
    frame.touches.injectTouch(0, TouchPhase::Began, 5, 5);
    frame.touches.injectTouch(0, TouchPhase::Ended, 5, 5);
    EXPECT_EQ(frame.layer->numChildren(), 0);
}

TEST_F(WindowManagerTest, DeveloperToolsOpenOnlyInADeveloperRun) {
    auto make = [](int pw, int ph) { return std::make_shared<TestWindow>(pw, ph); };
    EXPECT_FALSE(manager.openAdminWindow(make));
    EXPECT_EQ(frame.layer->numChildren(), 0);
    frame.developer = true;
    EXPECT_TRUE(manager.openAdminWindow(make));
    // Child 0 is the backdrop. The manager passes the size to the function: 1120 wide leaves 1280
    // - 1120 = 160, so the centred window has its x at 80.
    auto admin = std::dynamic_pointer_cast<Window>(frame.layer->getChildAt(1));
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->pw(), 1120);
    EXPECT_EQ(admin->x(), 80);
}

// The game manager hands the manager a new frame; the old one's owner may go right after.
TEST(WindowManagerHandoverTest, StartingOnANewFrameLeavesNothingOfTheOldOne) {
    // Outlives the manager, being declared first, while the old frame sits in a pointer so that it
    // can be destroyed midway.
    ToolkitTestFrame next;
    WindowManager manager;
    auto old = std::make_unique<ToolkitTestFrame>();
    manager.start(*old);
    std::vector<std::string> calls;
    for (const char* name : {"lower", "upper"}) {
        manager.openWindow(std::make_shared<TestWindow>(100, 100), true, "", {}, TransitionType::SLIDE,
                           [&calls, name] { calls.push_back(name); });
    }
    old->advance(0.2);
    manager.closeAllAndThen([&] { calls.push_back("then"); });
    auto showing = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(showing, true, "", {}, TransitionType::ZOOM);
    // Two things are now under way for the handover to end: a close-all whose call is still
    // pending and a zoom that keeps the root locked.
    old->advance(0.1);

    manager.start(next);
    EXPECT_EQ(old->layer->numChildren(), 0);
    EXPECT_TRUE(old->root->touchable()) << "the show it waited for will never end";
    EXPECT_EQ(old->scheduler.size(), 0u);

    // The old layer is no longer listened to.
    auto stray = std::make_shared<TestWindow>(100, 100, false);
    old->layer->addChild(stray);
    stray->sendReady();
    EXPECT_EQ(stray->starts, 0);
    old->layer->removeChild(stray);
    // From here on, anything the manager had kept of the old frame would dangle.
    old.reset();

    auto window = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(window, true, "", {}, TransitionType::SLIDE, [&] { calls.push_back("next"); });
    EXPECT_EQ(window->parent(), next.layer.get());
    next.advance(0.2);
    EXPECT_EQ(window->starts, 1);
    manager.closeAll();
    next.advance(0.2);
    EXPECT_EQ(next.layer->numChildren(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"next"})) << "the old frame's close-all is not carried over";
}

TEST(WindowManagerHandoverTest, StopHandsTheFrameBackUntilTheNextStart) {
    ToolkitTestFrame frame;
    WindowManager manager;
    manager.start(frame);
    int thenCalls = 0;
    auto closing = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(closing, true, "", {}, TransitionType::SLIDE);
    frame.advance(0.2);
    manager.closeAllAndThen([&] { ++thenCalls; });
    manager.openWindow(std::make_shared<TestWindow>(100, 100), true, "", {}, TransitionType::ZOOM);

    // One window is closing, another is showing and a call is waiting. The stop has to end all
    // three at once, without making the call.
    manager.stop();
    EXPECT_EQ(manager.frame(), nullptr);
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_TRUE(closing->isDisposed());
    // Time goes on after the stop, so that a tween left on the scheduler would get its chance to
    // act.
    frame.advance(0.5);

    auto unseen = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(unseen);
    EXPECT_EQ(frame.layer->numChildren(), 0) << "a stopped manager shows nothing";
    manager.stop();  // stopping twice changes nothing

    manager.start(frame);
    auto shown = std::make_shared<TestWindow>(100, 100);
    manager.openWindow(shown);
    EXPECT_EQ(shown->starts, 1);
    manager.closeAll();
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_EQ(thenCalls, 0) << "the wait of the earlier start was dropped with it";
}

// Tweens and listeners of a manager that goes before its frame must not call into it.
TEST(WindowManagerHandoverTest, AManagerGoneBeforeItsFrameLeavesNothingBehind) {
    ToolkitTestFrame frame;
    // Held outside the block so that its starts can be read once the manager is gone.
    std::shared_ptr<TestWindow> showing;
    {
        WindowManager manager;
        manager.start(frame);
        auto closing = std::make_shared<TestWindow>(100, 100);
        manager.openWindow(closing, true, "", {}, TransitionType::ZOOM);
        frame.advance(0.2);
        manager.closeWindow(closing);
        showing = std::make_shared<TestWindow>(100, 100);
        // The manager is destroyed right after this, with one window in its close and one in its
        // show, so both kinds of transition are cut short.
        manager.openWindow(showing, true, "", {}, TransitionType::SLIDE);
    }
    frame.advance(0.5);
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_EQ(showing->starts, 0);

    // This one reports ready as soon as it is added and then asks to close; neither signal may
    // reach the destroyed manager.
    auto stray = std::make_shared<TestWindow>(100, 100);
    frame.layer->addChild(stray);
    stray->close();
    EXPECT_EQ(stray->starts, 0);
}

// The game's frame is installed for the toolkit and its window manager started on it; uninstalling
// or replacing it hands it back to its owner in one step.
TEST(WindowManagerHandoverTest, UninstallingTheGameFrameStopsTheGamesWindowManagerOnIt) {
    // The shared manager and not a local one, because this is the one that installGameFrame stops.
    WindowManager& manager = WindowManager::current();
    auto first = std::make_unique<ToolkitTestFrame>();
    SuperManager::installGameFrame(first.get());
    manager.start(*first);
    manager.openWindow(std::make_shared<TestWindow>(100, 100));
    ContainerHelper* helperOfFirst = &Helper::containerHelper();

    ToolkitTestFrame second;
    SuperManager::installGameFrame(&second);
    // Installing another frame stops the manager but does not start it there; that takes the
    // separate start further down.
    EXPECT_EQ(manager.frame(), nullptr);
    EXPECT_EQ(first->layer->numChildren(), 0);
    first.reset();
    EXPECT_NE(&Helper::containerHelper(), helperOfFirst) << "the helpers are made anew from the new frame";

    manager.start(second);
    SuperManager::installGameFrame(&second);  // the same frame again: nothing changes
    EXPECT_EQ(manager.frame(), &second);
    // Has to happen before second goes out of scope, as the shared manager outlives this test and
    // would keep a pointer to it.
    SuperManager::installGameFrame(nullptr);
    EXPECT_EQ(manager.frame(), nullptr);
}

}  // namespace
}  // namespace orvo::test
