/*
 * Checks the two overlays that ui() lays over the game, a busy overlay on the root and a text
 * entry on the stage, and the camera move that ends a zoom. Each test opens an overlay, looks it
 * up again through ui() or among the children of the root or stage, then drives it with injected
 * touches, key events and a clock moved by advanceTo. The control at the bottom of the root shows
 * whether touches get through. Overlays are held by shared pointers, so their state can still be
 * read after they have removed themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include "EffectsTest.h"
#include "tests/support/TextEntryEvents.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/display/NativeInputText.h"
#include "toolkit/effect/ProgressContainer.h"

namespace orvo::test {
namespace {

class OverlayTest : public EffectsTest {
protected:
    // A plain control under everything, counting the touches that reach it.
    void addControl() {
        // A tap sends two phases, so one tap may count more than once; the tests therefore ask
        // only for zero or for more than zero.
        control->addEventListener(platform::TouchEvent::kType, [this](platform::Event&) { ++controlTouches; });
        // Index 0 keeps the control below whatever the root holds, so an overlay added later lies
        // over it.
        frame.root->addChildAt(control, 0);
    }

    // Both phases carry the touch id 1, so they are one finger going down and up on the same spot,
    // with no time passing between them.
    void tap(double x, double y) {
        frame.touches.injectTouch(1, platform::TouchPhase::Began, x, y);
        frame.touches.injectTouch(1, platform::TouchPhase::Ended, x, y);
    }

    std::shared_ptr<platform::Quad> control = std::make_shared<platform::Quad>(200, 100);
    int controlTouches = 0;
};

TEST_F(OverlayTest, BusyOverlayBlocksTouchesDuringItsFadesAndDiscardsItself) {
    addControl();
    ui().showProgress();
    auto overlay = ui().progressContainer();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), frame.root.get());
    EXPECT_EQ(overlay->quad()->quadWidth(), 1280);
    EXPECT_EQ(overlay->quad()->quadHeight(), 720);
    EXPECT_EQ(overlay->quad()->alpha(), 0);

    // (50, 50) lies inside the 200 x 100 control, so only the overlay can keep this tap from it,
    // even while its alpha is still 0.
    tap(50, 50);
    EXPECT_EQ(controlTouches, 0) << "blocked from the first moment of the fade in";
    advanceTo(0.2);
    EXPECT_DOUBLE_EQ(overlay->quad()->alpha(), 0.5);

    ui().hideProgress();
    advanceTo(0.3);
    tap(50, 50);
    EXPECT_EQ(controlTouches, 0) << "blocked while fading out";
    EXPECT_GT(overlay->quad()->alpha(), 0);
    // The hide began at 0.2 s. At 0.3 s the overlay was still fading and blocking; by 0.41 s it
    // must be off the root and disposed.
    advanceTo(0.41);
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_TRUE(overlay->isDisposed());
    tap(50, 50);
    EXPECT_GT(controlTouches, 0) << "free again once the overlay is gone";

    ui().hideProgress();
    EXPECT_FALSE(ui().progressContainer()) << "hiding nothing does nothing";
}

// The root is in screen pixels, 1280 x ratio wide: an overlay of the logical size alone would leave
// the right and lower parts of a larger screen live while the game is busy.
TEST_F(OverlayTest, BusyOverlayCoversTheWholeScreenAtAnyRatio) {
    // The quad stays 1280 x 720 and the overlay's own scale makes up the rest: at the ratio 1.5
    // its bounds in the root are 1920 x 1080.
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        frame.screenRatio = ratio;
        ui().showProgress();
        const auto overlay = ui().progressContainer();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->quad()->quadWidth(), 1280) << "the quad keeps the logical size";
        const platform::Rectangle covered = overlay->getBounds(frame.root.get());
        EXPECT_EQ(covered.x, 0);
        EXPECT_EQ(covered.y, 0);
        EXPECT_DOUBLE_EQ(covered.width, 1280 * ratio);
        EXPECT_DOUBLE_EQ(covered.height, 720 * ratio);
        ui().hideProgress();
        // The clock stands still in this test, so the fade out cannot finish. Taking the overlay
        // off by hand lets the next ratio start with a new one.
        frame.root->removeChild(overlay.get(), true);
    }
}

TEST_F(OverlayTest, SecondBusyOverlayIsNotStackedOverTheFirst) {
    ui().showProgress();
    const auto first = ui().progressContainer();
    ui().showProgress();
    EXPECT_EQ(ui().progressContainer(), first);
    // The pointer comparison alone would miss a second overlay stacked on the root, so the
    // children are counted too.
    EXPECT_EQ(childrenOf<ProgressContainer>(*frame.root).size(), 1u);
    ui().hideProgress();
    advanceTo(0.5);
    EXPECT_TRUE(childrenOf<ProgressContainer>(*frame.root).empty()) << "one hide frees the screen";
}

TEST_F(OverlayTest, TextEntryCoversTheStageAndHandsBackTheTextOnce) {
    std::vector<std::string> closed;
    ui().openNativeInputText("농장", [&](const std::string& text) { closed.push_back(text); });
    const auto overlays = childrenOf<NativeInputText>(*frame.stage);
    ASSERT_EQ(overlays.size(), 1u);
    const auto overlay = overlays[0];
    EXPECT_EQ(frame.stage->getChildIndex(overlay.get()), frame.stage->numChildren() - 1) << "above the root";
    ASSERT_TRUE(overlay->field());
    EXPECT_TRUE(overlay->field()->focused());
    EXPECT_EQ(overlay->field()->maxLength(), 100u);
    EXPECT_EQ(overlay->field()->textField().format().size, 64) << "a twentieth of the width";
    // The backdrop starts 10 units left of the stage and is 1280 + 2 * 10 = 1300 wide, so it
    // overhangs both sides; its height is likewise 720 + 20 = 740.
    EXPECT_EQ(overlay->backdrop()->x(), -10);
    EXPECT_EQ(overlay->backdrop()->quadWidth(), 1300);
    EXPECT_EQ(overlay->backdrop()->quadHeight(), 740);

    // Typed text is appended to the text the entry was opened with, and the enter key then closes
    // it.
    overlay->field()->handleEvent(typed(" 이름"));
    overlay->field()->handleEvent(enterKey());
    EXPECT_EQ(closed, std::vector<std::string>{"농장 이름"});
    EXPECT_EQ(overlay->parent(), nullptr) << "it removed itself";
    EXPECT_EQ(overlay->text(), "농장 이름");

    overlay->close();
    EXPECT_EQ(closed.size(), 1u) << "closing again changes nothing";
}

TEST_F(OverlayTest, TapBesideTheFieldEndsTheEntry) {
    std::vector<std::string> closed;
    ui().openNativeInputText("", [&](const std::string& text) { closed.push_back(text); });
    // The middle of the 1280 x 720 stage belongs to the field; (20, 20) is well outside it and
    // hits the backdrop.
    tap(640, 360);
    EXPECT_TRUE(closed.empty()) << "a tap on the field keeps it open";
    tap(20, 20);
    EXPECT_EQ(closed, std::vector<std::string>{""});
    EXPECT_TRUE(childrenOf<NativeInputText>(*frame.stage).empty());

    ui().openNativeInputText("no listener", nullptr);
    tap(20, 20);
    EXPECT_TRUE(childrenOf<NativeInputText>(*frame.stage).empty()) << "closes without a close function too";
}

TEST_F(OverlayTest, ZoomOutBringsTheObjectBackAtBaseScale) {
    platform::Quad view(10, 10);
    view.setPosition(420, 610);
    // No camera is set yet, so this call must pass quietly. The single move recorded after the
    // second call proves that the first left nothing behind to be done later.
    ui().zoomOutTo(view);
    FakeCamera camera;
    frame.camera = &camera;
    ui().zoomOutTo(view);
    ASSERT_EQ(camera.moves.size(), 1u) << "without a camera nothing moves";
    EXPECT_EQ(camera.moves[0], (FakeCamera::Move{420, 610, 0.5, 0.4, 1, 0.25}));
}

}  // namespace
}  // namespace orvo::test
