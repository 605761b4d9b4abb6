/*
 * Plays the deed and the celebration screen beneath it through injected taps and 20 ms frames,
 * then checks which windows are left on the layer. The deed is given a link to the celebration, so
 * a single tap takes both down in turn. The step callback hangs on the celebration alone and must
 * run once.
 */
#include <numbers>

#include "CelebrationFixture.h"
#include "eventType/TransitionType.h"
#include "platform/display/MeshBatch.h"
#include "ui/celebration/CongratWindow.h"
#include "ui/celebration/DeedWindow.h"

namespace orvo::test {
namespace {

class DeedWindowTest : public CelebrationTest {
protected:
    // As the tutorial shows them: the celebration screen, then the deed zooming in above it.
    void openBoth(bool withCelebration = true) {
        congrat = std::make_shared<CongratWindow>();
        deed = std::make_shared<DeedWindow>();
        if (withCelebration) {
            manager.openWindow(congrat, false, "", std::nullopt, "", [this] { ++stepsCompleted; });
            // Through this link the deed takes the celebration down after itself, so the player
            // needs no second tap.
            deed->setCongWindow(congrat);
        }
        manager.openWindow(deed, false, "", std::nullopt, TransitionType::ZOOM);
    }

    std::shared_ptr<CongratWindow> congrat;
    std::shared_ptr<DeedWindow> deed;
    // Raised by the celebration's close callback; the deed is opened without one.
    int stepsCompleted = 0;
};

TEST_F(DeedWindowTest, OneTapAfterTheZoomClosesTheDeedThenTheCelebration) {
    openBoth();
    // The deed's atlas arrives within a few frames; its zoom-in runs 0.2 s from then.
    settle(0.1);
    tap(640, 360);
    settle(0.3);
    EXPECT_TRUE(onLayer(*deed)) << "a touch during the zoom-in is ignored";
    ASSERT_TRUE(deed->image());
    tap(640, 360);
    settle(0.1);
    EXPECT_TRUE(onLayer(*congrat)) << "the celebration waits for the deed to go";
    settle(0.3);
    EXPECT_FALSE(onLayer(*deed));
    EXPECT_FALSE(onLayer(*congrat));
    EXPECT_EQ(stepsCompleted, 1);
}

TEST_F(DeedWindowTest, TheCelebrationRaysTurnOncePerTenSeconds) {
    openBoth();
    settle(0.5);
    EXPECT_EQ(congrat->rayCount(), CongratWindow::RAY_COUNT);
    ASSERT_TRUE(congrat->vignette());
    EXPECT_EQ(congrat->vignette()->width(), 1280);
    const double start = congrat->rays()->rotation();
    settle(2.5);
    // A quarter of the ten-second turn is pi / 2. One 20 ms frame turns about 0.013, so 0.02
    // leaves room for one frame of slip.
    EXPECT_NEAR(congrat->rays()->rotation() - start, std::numbers::pi / 2, 0.02);
    settle(10.0);
    EXPECT_NEAR(congrat->rays()->rotation() - start, std::numbers::pi / 2, 0.02) << "still turning, a turn later";
}

TEST_F(DeedWindowTest, ADeedWithoutItsCelebrationScreenStillClosesOnATap) {
    openBoth(false);
    settle(0.5);
    tap(640, 360);
    settle(0.5);
    EXPECT_FALSE(onLayer(*deed));
}

}  // namespace
}  // namespace orvo::test
