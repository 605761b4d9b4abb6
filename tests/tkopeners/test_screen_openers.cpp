/*
 * Checks how WindowManager::openScreen turns a row of screen settings into an open window: where
 * it rests, whether it dims, and how the camera moves before, during or after it. Fake screens
 * stand in for the real ones and a recording camera notes each move, holding back its completion
 * until endMove(), so a test can look at the moments between. A window counts as open when its
 * parent is the window layer. Other tests cover what openScreen refuses or holds back: a second
 * inventory, developer tools, a maker that returns null and pending screens.
 */
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "eventType/TransitionType.h"
#include "manager/WindowManager.h"
#include "platform/display/Sprite.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/display/MultiTouchContainer.h"
#include "ui/window/PendingWindow.h"

namespace orvo::test {
namespace {

// A screen that builds at once and counts its starts.
class FakeScreen : public Window {
public:
    using Window::Window;
    // The base runs first, so the count goes up only after the window's own start.
    void start() override {
        Window::start();
        ++starts;
    }
    int starts = 0;

protected:
    // Reports the screen ready as soon as it is on the stage, so no test has to wait for assets.
    void addedToStage() override { ready(); }
};

// Adds nothing but a type of its own for the inventory tests to open.
class FakeInvenWindow : public FakeScreen {
public:
    using FakeScreen::FakeScreen;
};

// A screen that brings its own after-close function, as some windows do.
class ScreenWithOwnAfterClose : public FakeScreen {
public:
    ScreenWithOwnAfterClose(int pw, int ph) : FakeScreen(pw, ph) {
        // Set in the constructor, so whatever openScreen sets later replaces it. The counter tells
        // whether it was still in place at the close.
        setAfterCloseFunc([this] { ++ownAfterCloseRuns; });
    }
    int ownAfterCloseRuns = 0;
};

struct CameraMove {
    double mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration;
    // Children of the window layer when the move was asked for: two per open window.
    int layerChildren;
};

// Records every move; a move ends only when the test says so.
class RecordingCamera : public IMapCamera {
public:
    // Keeps only a reference, so the layer has to outlive the camera.
    explicit RecordingCamera(platform::DisplayObjectContainer& layer) : layer_(layer) {}

    void zoomInTo(double mapX, double mapY, double globalXRatio, double globalYRatio, double toScaleRatio,
                  double maxDuration, std::function<void()> compFunc) override {
        moves.push_back({mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration, layer_.numChildren()});
        // Holds one completion at a time: a further move before endMove() drops the earlier
        // function without running it. Tests about replaced moves therefore use ContainerCamera.
        pending_ = std::move(compFunc);
    }
    void endMove() {
        // The function is moved out and the member cleared before the call, because the function
        // may itself ask for a move. Clearing afterwards would throw away that move's completion.
        // With nothing pending the call does nothing.
        auto complete = std::move(pending_);
        pending_ = nullptr;
        if (complete) complete();
    }

    std::vector<CameraMove> moves;

private:
    platform::DisplayObjectContainer& layer_;
    std::function<void()> pending_;
};

// The toolkit's own camera container behind the camera interface, so that a move replaced by the
// next one behaves as in the game.
class ContainerCamera : public IMapCamera {
public:
    explicit ContainerCamera(platform::Scheduler& juggler)
        : container(std::make_shared<MultiTouchContainer>(juggler, 1280, 720, 1280)) {
        container->addContent(std::make_shared<platform::Sprite>());
    }
    // The two unnamed ratios are ignored; these tests need only the timing of the move and the way
    // its completion is called.
    void zoomInTo(double mapX, double mapY, double, double, double toScaleRatio, double maxDuration,
                  std::function<void()> compFunc) override {
        container->moveCameraTo(mapX, mapY, toScaleRatio, maxDuration, std::move(compFunc));
    }
    std::shared_ptr<MultiTouchContainer> container;
};

// The view belongs to no container. Its position is what the camera moves are expected to take.
std::shared_ptr<platform::Sprite> viewAt(double x, double y) {
    auto view = std::make_shared<platform::Sprite>();
    view->setPosition(x, y);
    return view;
}

// Gives openScreen a factory that passes the size it is called with straight to the window's
// constructor.
template <typename W = FakeScreen>
WindowManager::MakeScreen<W> maker() {
    return [](int pw, int ph) { return std::make_shared<W>(pw, ph); };
}

class ScreenOpenerTest : public ::testing::Test {
protected:
    // The camera needs the frame's layer, and it has to be set on the frame before a test opens
    // anything.
    ScreenOpenerTest() : camera(*frame.layer) {
        SuperManager::installGameFrame(&frame);
        frame.camera = &camera;
        manager.start(frame);
    }
    ~ScreenOpenerTest() override { SuperManager::installGameFrame(nullptr); }

    // False both for a window still waiting for its camera and for one already closed.
    bool onLayer(const std::shared_ptr<Window>& window) const { return window->parent() == frame.layer.get(); }

    // Members are destroyed from the last to the first, so the frame outlives the camera that
    // refers to its layer and the manager started on it.
    ToolkitTestFrame frame;
    RecordingCamera camera;
    WindowManager manager;
};

// Expected resting place of the window's top left corner, and whether its backdrop darkens the
// game.
struct RestCase {
    Screen screen;
    platform::Point rest;
    bool dims;
};

TEST_F(ScreenOpenerTest, ScreensComeToRestWhereTheirRowsSay) {
    const RestCase cases[] = {
        {Screen::Inven, {1280 - 734, 45}, false},   // 20 units from the right edge, centred down
        {Screen::InvenSelect, {546, 45}, true},
        {Screen::GarageCar, {22, 720 - 599}, true},  // on the bottom edge, centred across
        {Screen::Factory, {0, 0}, false},            // from the left
        {Screen::BlockSale, {0, 720 - 686}, true},   // fully on the screen
        {Screen::NpcList, {0, 0}, true},
        {Screen::NpcSelect, {0, 0}, true},
        {Screen::Word, {0, 0}, true},
        {Screen::Npc, {263, 40}, true},
        {Screen::Attendance, {80, 80}, true},
        {Screen::Selling, {130, 40}, true},
        {Screen::Invite, {0, 40}, true},
        {Screen::Adver, {0, 0}, true},
        {Screen::Ginseng, {0, 0}, true},
    };
    for (const auto& c : cases) {
        const char* name = ScreenOpening::nameOf(c.screen);
        auto window = manager.openScreen<FakeScreen>(c.screen, maker());
        ASSERT_TRUE(window) << name;
        // One full transition, so sliding windows have arrived and the backdrops have reached
        // their final alpha.
        frame.advance(WindowManager::TRANSITION_DURATION);
        EXPECT_EQ(window->x(), c.rest.x) << name;
        EXPECT_EQ(window->y(), c.rest.y) << name;
        EXPECT_EQ(window->black()->alpha(), c.dims ? WindowManager::BLACK_ALPHA : 0) << name;
        EXPECT_EQ(window->starts, 1) << name;
        manager.removeAllWindows();
    }
    // No case passed a view, so the camera was never asked to move although one is set.
    EXPECT_TRUE(camera.moves.empty());
}

TEST_F(ScreenOpenerTest, SlidingScreensStartOneScreenAwayOnTheirSide) {
    auto inven = manager.openScreen<FakeScreen>(Screen::Inven, maker());
    // No time passes, so this is the starting place: the resting place plus one screen on the side
    // it comes from. The inventory rests at 546 and starts at 1826, the car screen rests at 121
    // and starts at 841, and the factory comes from the left at 0 - 1280.
    EXPECT_EQ(inven->x(), 1280 + 546);
    auto car = manager.openScreen<FakeScreen>(Screen::GarageCar, maker());
    EXPECT_EQ(car->y(), 720 + 121);
    auto factory = manager.openScreen<FakeScreen>(Screen::Factory, maker());
    EXPECT_EQ(factory->x(), -1280);
}

TEST_F(ScreenOpenerTest, CoopScreenOpensOnlyWhenTheCameraHasReachedItsBuilding) {
    auto view = viewAt(300, 200);
    auto window = manager.openScreen<FakeScreen>(Screen::Coop, maker(), view);
    // The window is made and returned at once, before it is on the layer, so the caller can
    // already hold it.
    ASSERT_TRUE(window);
    ASSERT_EQ(camera.moves.size(), 1u);
    // A reference into the vector, good only until the camera records another move.
    const CameraMove& in = camera.moves[0];
    EXPECT_EQ(in.mapX, 300);
    EXPECT_EQ(in.mapY, 200);
    EXPECT_EQ(in.globalXRatio, 0.5);
    EXPECT_EQ(in.globalYRatio, 0.2);
    EXPECT_EQ(in.toScaleRatio, 1.5);
    EXPECT_EQ(in.maxDuration, 0.25);
    EXPECT_FALSE(onLayer(window));

    camera.endMove();
    // The completion alone opens and starts the screen; no frame has to pass.
    EXPECT_TRUE(onLayer(window));
    EXPECT_EQ(window->pw(), 1280);
    EXPECT_EQ(window->starts, 1);
    EXPECT_EQ(camera.moves.size(), 1u);
}

// The game manager may take the frame back while the camera is still on its way.
TEST_F(ScreenOpenerTest, CoopScreenWhoseCameraArrivesAfterTheManagerLeftTheFrameOpensNowhere) {
    auto window = manager.openScreen<FakeScreen>(Screen::Coop, maker(), viewAt(300, 200));
    // Leaves the frame while the camera still holds the completion. Running it afterwards must do
    // no harm and leave the window without a parent.
    manager.stop();
    camera.endMove();
    EXPECT_FALSE(window->parent());

    // Moved to another frame before the camera arrives, it opens nothing of the earlier frame.
    manager.start(frame);
    auto late = manager.openScreen<FakeScreen>(Screen::Coop, maker(), viewAt(300, 200));
    ASSERT_TRUE(late);
    ToolkitTestFrame next;
    // Goes straight to the other frame without a stop, so the waiting completion finds a running
    // manager, but one on a different layer.
    manager.start(next);
    camera.endMove();
    EXPECT_FALSE(late->parent());
    EXPECT_EQ(next.layer->numChildren(), 0);

    // The new frame has no camera: its screens open at once, on its own layer.
    auto opened = manager.openScreen<FakeScreen>(Screen::Coop, maker(), viewAt(300, 200));
    EXPECT_EQ(opened->parent(), next.layer.get());
    manager.stop();  // next goes first
}

TEST_F(ScreenOpenerTest, CoopCameraGoesBackOnlyOnceTheWindowHasLeftTheStage) {
    // With a slide the close takes a while, which shows when the way back begins.
    ScreenOpening sliding = ScreenOpening::of(Screen::CoopReward);
    sliding.transition = TransitionType::SLIDE;
    auto view = viewAt(300, 200);
    auto window = manager.openScreen<FakeScreen>(sliding, maker(), view);
    camera.endMove();
    frame.advance(0.2);
    view->setPosition(310, 220);  // read when the camera goes back

    window->close();
    // Halfway through the slide the window is still leaving, so no second move may have been asked
    // for yet.
    frame.advance(0.1);
    EXPECT_EQ(camera.moves.size(), 1u);
    frame.advance(0.1);
    EXPECT_FALSE(onLayer(window));
    ASSERT_EQ(camera.moves.size(), 2u);
    const CameraMove& back = camera.moves[1];
    // The view's new position, not the (300, 200) it had at the opening.
    EXPECT_EQ(back.mapX, 310);
    EXPECT_EQ(back.mapY, 220);
    EXPECT_EQ(back.globalXRatio, 0.5);
    // The way back differs from the way in: 0.4 instead of 0.2 down the screen, and scale 1
    // instead of 1.5.
    EXPECT_EQ(back.globalYRatio, 0.4);
    EXPECT_EQ(back.toScaleRatio, 1);
    EXPECT_EQ(back.maxDuration, 0.25);
}

TEST_F(ScreenOpenerTest, CoopScreenStillOpensWhenAnotherCameraMoveReplacesItsOwn) {
    // Replaces the fixture's camera for this test only and lives on the stack, which is why the
    // frame lets go of it at the end.
    ContainerCamera container(frame.scheduler);
    frame.camera = &container;
    auto coop = manager.openScreen<FakeScreen>(Screen::CoopProgress, maker(), viewAt(300, 200));
    frame.advance(0.1);
    EXPECT_FALSE(onLayer(coop));

    auto garage = manager.openScreen<FakeScreen>(Screen::Garage, maker(), viewAt(900, 500));
    // Replacing a move also completes it, so the coop screen opens as soon as the garage asks for
    // the camera. If the completion were dropped, the screen would never appear.
    EXPECT_TRUE(onLayer(coop));
    EXPECT_TRUE(onLayer(garage));
    frame.advance(0.3);
    // The later end of the second move must not open or start the coop screen again.
    EXPECT_EQ(coop->starts, 1);
    frame.camera = nullptr;
}

TEST_F(ScreenOpenerTest, GarageCameraMovesWithTheOpeningAndGoesBackWhenClosingBegins) {
    auto view = viewAt(640, 480);
    auto window = manager.openScreen<FakeScreen>(Screen::GarageCar, maker(), view);
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves[0].layerChildren, 0);  // asked for together with the opening, not waited for
    EXPECT_EQ(camera.moves[0].globalXRatio, 0.25);
    EXPECT_EQ(camera.moves[0].globalYRatio, 0.6);
    EXPECT_EQ(camera.moves[0].toScaleRatio, 1.5);
    EXPECT_TRUE(onLayer(window));
    frame.advance(0.2);

    window->close();
    // Asked for within close(), before any time has passed, unlike the coop screens, which wait
    // until the window has gone.
    ASSERT_EQ(camera.moves.size(), 2u);
    EXPECT_TRUE(onLayer(window));  // the camera returns while the window slides away
    EXPECT_EQ(camera.moves[1].globalXRatio, 0.5);
    EXPECT_EQ(camera.moves[1].globalYRatio, 0.4);
    EXPECT_EQ(camera.moves[1].toScaleRatio, 1);
    frame.advance(0.2);
    EXPECT_FALSE(onLayer(window));
    // The move back is asked for once, not again when the window finally leaves.
    EXPECT_EQ(camera.moves.size(), 2u);
}

TEST_F(ScreenOpenerTest, InventoryCameraMovesRightAfterTheOpeningAndStays) {
    auto window = manager.openScreen<FakeInvenWindow>(Screen::Inven, maker<FakeInvenWindow>(), viewAt(100, 50));
    ASSERT_EQ(camera.moves.size(), 1u);
    // Two children are the window and its backdrop, so here the move follows the opening; the
    // garage's move was recorded with an empty layer.
    EXPECT_EQ(camera.moves[0].layerChildren, 2);
    EXPECT_EQ(camera.moves[0].mapX, 100);
    EXPECT_EQ(camera.moves[0].globalXRatio, 0.25);
    EXPECT_EQ(camera.moves[0].globalYRatio, 0.4);
    EXPECT_EQ(camera.moves[0].toScaleRatio, 1);
    frame.advance(0.2);
    window->close();
    frame.advance(0.2);
    EXPECT_FALSE(onLayer(window));
    // Still only the move of the opening: closing the inventory sends no camera back.
    EXPECT_EQ(camera.moves.size(), 1u);
}

TEST_F(ScreenOpenerTest, OneInventoryAtATimeUnlessItIsTheSelection) {
    auto first = manager.openScreen<FakeInvenWindow>(Screen::Inven, maker<FakeInvenWindow>(), viewAt(100, 50));
    ASSERT_TRUE(first);
    auto second = manager.openScreen<FakeInvenWindow>(Screen::Inven, maker<FakeInvenWindow>(), viewAt(700, 50));
    // The refusal comes before anything else happens: no second backdrop on the layer, and no
    // camera move to the view at (700, 50).
    EXPECT_FALSE(second);
    EXPECT_EQ(frame.layer->numChildren(), 2);
    EXPECT_EQ(camera.moves.size(), 1u);

    // The selection may open over the inventory. Each window has its own backdrop, so the new one
    // dims while the one below stays clear.
    auto selection = manager.openScreen<FakeInvenWindow>(Screen::InvenSelect, maker<FakeInvenWindow>());
    ASSERT_TRUE(selection);
    EXPECT_TRUE(onLayer(selection));
    frame.advance(0.1);
    EXPECT_EQ(selection->black()->alpha(), WindowManager::BLACK_ALPHA);
    EXPECT_EQ(first->black()->alpha(), 0);
}

TEST_F(ScreenOpenerTest, WithoutACameraOrAViewScreensOpenAtOnce) {
    // Here the camera is present and the view is missing; the garage case below is the reverse.
    auto withoutView = manager.openScreen<FakeScreen>(Screen::Coop, maker());
    EXPECT_TRUE(onLayer(withoutView));
    frame.camera = nullptr;
    auto withoutCamera = manager.openScreen<FakeScreen>(Screen::Garage, maker(), viewAt(1, 1));
    EXPECT_TRUE(onLayer(withoutCamera));
    withoutCamera->close();
    withoutView->close();
    // Both windows leave without a transition, so the layer is empty with no frame advanced, and
    // neither close asks for a camera move.
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_TRUE(camera.moves.empty());
}

TEST_F(ScreenOpenerTest, AttendanceTakesTheGivenAfterCloseFunctionEvenWhenThereIsNone) {
    auto bare = manager.openScreen<ScreenWithOwnAfterClose>(Screen::Attendance, maker<ScreenWithOwnAfterClose>());
    // Passing no function counts as a choice for this row: it clears the one that the window set
    // in its constructor.
    EXPECT_FALSE(bare->afterCloseFunc());
    bare->close();
    EXPECT_EQ(bare->ownAfterCloseRuns, 0);

    int runs = 0;
    auto given = manager.openScreen<ScreenWithOwnAfterClose>(Screen::Attendance, maker<ScreenWithOwnAfterClose>(),
                                                             nullptr, [&runs] { ++runs; });
    frame.advance(0.1);
    given->close();
    EXPECT_EQ(runs, 1);
    // The given function replaces the window's own; the two are not both run.
    EXPECT_EQ(given->ownAfterCloseRuns, 0);

    // Elsewhere a missing function leaves the window's own in place.
    auto other = manager.openScreen<ScreenWithOwnAfterClose>(Screen::Npc, maker<ScreenWithOwnAfterClose>());
    other->close();
    EXPECT_EQ(other->ownAfterCloseRuns, 1);
}

TEST_F(ScreenOpenerTest, StationClosesOnABackdropTapAndDeveloperToolsOpenOnlyInADeveloperRun) {
    EXPECT_TRUE(manager.openScreen<FakeScreen>(Screen::Station, maker())->useBlackClose());
    EXPECT_FALSE(manager.openScreen<FakeScreen>(Screen::StationProgress, maker())->useBlackClose());
    manager.removeAllWindows();

    // Null is returned and nothing reaches the layer until the frame says that this is a developer
    // run.
    EXPECT_FALSE(manager.openScreen<FakeScreen>(Screen::Admin, maker()));
    EXPECT_EQ(frame.layer->numChildren(), 0);
    frame.developer = true;
    auto admin = manager.openScreen<FakeScreen>(Screen::Admin, maker());
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->pw(), 1120);
    EXPECT_EQ(admin->ph(), 640);
}

TEST_F(ScreenOpenerTest, AScreenThatCannotBeMadeOpensNothing) {
    // The maker may return null. The opener must then stop without a backdrop and without leaving
    // the root closed to touches.
    auto none = manager.openScreen<FakeScreen>(Screen::Gacha, [](int, int) { return std::shared_ptr<FakeScreen>(); });
    EXPECT_FALSE(none);
    EXPECT_EQ(frame.layer->numChildren(), 0);
    EXPECT_TRUE(frame.root->touchable());
}

// A screen of a feature still to come, with the map object it is about.
class ComingScreen : public PendingWindow {
public:
    // Hands the view to the base class, from which viewAs gives it back to whoever takes the
    // pending window.
    ComingScreen(int pw, int ph, const std::shared_ptr<platform::DisplayObject>& view)
        : PendingWindow(pw, ph, "a coming screen", view) {}
};

TEST_F(ScreenOpenerTest, AScreenStillToComeIsHeldBackMovingNoCameraAndLettingItsWaiterGoOn) {
    auto view = viewAt(300, 200);
    int afterCloseRuns = 0;
    auto opened = manager.openScreen<ComingScreen>(
        Screen::Coop, [&view](int pw, int ph) { return std::make_shared<ComingScreen>(pw, ph, view); }, view,
        [&afterCloseRuns] { ++afterCloseRuns; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(frame.layer->numChildren(), 0) << "no window and no backdrop";
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_TRUE(camera.moves.empty());
    // There will be no close to wait for, so the function runs within openScreen; otherwise a
    // caller waiting for it would be stuck.
    EXPECT_EQ(afterCloseRuns, 1);

    // Taking the window also empties the place where it was kept, so the next call returns null.
    const auto asked = std::dynamic_pointer_cast<ComingScreen>(manager.takePendingWindow());
    ASSERT_TRUE(asked);
    // The same row gave an opened FakeScreen a width of 1280; a window that was held back still
    // has the -1 it was made with.
    EXPECT_EQ(asked->pw(), -1) << "made with its row's design size";
    EXPECT_EQ(asked->viewAs<platform::Sprite>(), view);
    EXPECT_FALSE(manager.takePendingWindow()) << "taken once";

    // Opened straight on the stack it is held back the same way; the stack keeps the last one.
    manager.openWindow(std::make_shared<ComingScreen>(1, 1, nullptr));
    manager.openWindow(std::make_shared<ComingScreen>(2, 2, nullptr), false);
    EXPECT_EQ(frame.layer->numChildren(), 0);
    // Opening directly with openWindow must not leave the root blocked either, since no window
    // will come to free it.
    EXPECT_TRUE(frame.root->touchable());
    EXPECT_EQ(manager.takePendingWindow()->pw(), 2);
}

}  // namespace
}  // namespace orvo::test
