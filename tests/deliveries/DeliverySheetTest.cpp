#include <cstdint>
#include <memory>
#include <string>

#include "DeliveryTest.h"
#include "demo/GarageTripShot.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/PictureSheet.h"
#include "platform/media/BitmapData.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/garage/GarageCarWindow.h"
#include "ui/garage/GarageProgressWindow.h"
#include "ui/garage/GarageWindow.h"
#include "ui/station/StationBoard.h"
#include "ui/station/StationProgressWindow.h"
#include "ui/station/StationWindow.h"
#include "toolkit/widget/SkipIconButton.h"
#include "ui/gage/BarGageBody.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

// The garage's, the station's and the truck shop's windows drawn headless with the generated art over
// a green farm, one picture each under the build's screenshots folder ("deliveries-<screen>.png"), so
// they can be looked at. Each screen has its own small function that opens it over the stored farm
// and writes its picture; the pixels that show a screen is whole are probed.
class DeliverySheetTest : public DeliveryTest {
protected:
    void SetUp() override {
        DeliveryTest::SetUp();
        ASSERT_TRUE(sheet.display.isOpen());
        sheet.show(frame.root);
        GeneratedArt::loadScreenArt();
        // The countdowns' digits, which the screens' shared fonts leave out.
        GeneratedArt::registerFont(kCountdownFont);
    }

    void TearDown() override {
        windows().removeAllWindows();
        platform::TextField::unregisterBitmapFont(kCountdownFont);
        DeliveryTest::TearDown();
    }

    void press(const platform::DisplayObject& target) { sheet.press(target); }

    platform::BitmapData shoot(const std::string& screen) {
        settle(1);
        return sheet.shoot("deliveries-" + screen);
    }

    // Whether something is drawn there: a pixel that is not the farm's green or the backdrop's dimmed green.
    bool drawnAt(const platform::BitmapData& shot, const platform::DisplayObject& object) {
        const std::uint32_t background = shot.getPixel32(2, 718) & 0xFFFFFF;
        return PictureSheet::anyPixel(shot, sheet.onStage(object),
                                      [background](std::uint32_t rgb) { return rgb != background; });
    }

    // ---- One function per screen ----

    // The order window with the first order chosen.
    std::shared_ptr<GarageWindow> shootGarageOrders() {
        windows().openGarageWindow(garage);
        settle();
        auto window = topWindowAs<GarageWindow>();
        if (!window || !window->gridContainer() || window->gridContainer()->symbols().empty()) return nullptr;
        press(*window->gridContainer()->symbols().front());
        lastShot = shoot("garage");
        return window;
    }

    // The trip of two orders, 100 s under way.
    std::shared_ptr<GarageProgressWindow> shootGarageTrip() {
        if (!GarageTripShot::start(me, garage->garageLog(), {customer("22_1"), customer("22_4")}, now())) return nullptr;
        passSeconds(100);
        windows().openGarageProgressWindow(garage);
        settle();
        auto window = topWindowAs<GarageProgressWindow>();
        lastShot = shoot("garage-progress");
        return window;
    }

    // The board with its first order filled.
    std::shared_ptr<StationWindow> shootStationBoard() {
        windows().openStationWindow(station);
        settle();
        auto window = topWindowAs<StationWindow>();
        if (!window || !window->gridContainer()) return nullptr;
        press(*window->gridContainer()->symbols().front());
        lastShot = shoot("station");
        return window;
    }

    // The wait after the stored cycle has run out.
    std::shared_ptr<StationProgressWindow> shootStationWait() {
        passSeconds(14400 - 99);
        windows().openStationProgressWindow(station);
        settle();
        auto window = topWindowAs<StationProgressWindow>();
        lastShot = shoot("station-wait");
        return window;
    }

    std::shared_ptr<GarageCarWindow> shootTruckShop() {
        windows().openGarageCarWindow(garage);
        settle(1);
        auto window = topWindowAs<GarageCarWindow>();
        lastShot = shoot("truck-shop");
        return window;
    }

    static constexpr const char* kCountdownFont = "gnb_num_plain";
    GeneratedArt art;
    PictureSheet sheet{"deliveries"};
    platform::BitmapData lastShot{1, 1};
};

TEST_F(DeliverySheetTest, GarageOrders) {
    const auto window = shootGarageOrders();
    ASSERT_TRUE(window);
    EXPECT_TRUE(drawnAt(lastShot, *window->startBtn()));
    EXPECT_TRUE(drawnAt(lastShot, *window->gridContainer()->symbols().front()));
    EXPECT_TRUE(drawnAt(lastShot, *window->counterTF()));
}

TEST_F(DeliverySheetTest, GarageTrip) {
    const auto window = shootGarageTrip();
    ASSERT_TRUE(window);
    EXPECT_TRUE(drawnAt(lastShot, *window->skipBtn()));
    EXPECT_TRUE(drawnAt(lastShot, *window->gage()));
}

TEST_F(DeliverySheetTest, StationBoard) {
    const auto window = shootStationBoard();
    ASSERT_TRUE(window);
    EXPECT_TRUE(drawnAt(lastShot, *window->gridContainer()->symbols().back()));
    EXPECT_TRUE(drawnAt(lastShot, *window->completeGainGrid()));
}

TEST_F(DeliverySheetTest, StationWait) {
    const auto window = shootStationWait();
    ASSERT_TRUE(window && window->diaSkipBtn());
    EXPECT_TRUE(drawnAt(lastShot, *window->diaSkipBtn()));
    EXPECT_TRUE(drawnAt(lastShot, *window->expectedGrid()));
}

TEST_F(DeliverySheetTest, TruckShop) {
    const auto window = shootTruckShop();
    ASSERT_TRUE(window && window->gridContainer());
    EXPECT_TRUE(drawnAt(lastShot, *window->gridContainer()->symbols().front()));
    EXPECT_TRUE(drawnAt(lastShot, *window->closeBtn()));
}

}  // namespace
}  // namespace orvo::test
