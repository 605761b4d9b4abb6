#include <cstdint>
#include <memory>
#include <string>

#include "DeliveryTest.h"
#include "demo/GarageTripShot.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/PictureSheet.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/WithAndWithout.h"
#include "tester/ObjectName.h"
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
// and writes its picture; each passes the screen check, and the parts that show it whole change their
// own boxes when drawn with and without them, one control in its colour.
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

    // Settles the screen, writes its picture and checks it as the game checks its pictures.
    void shoot(const std::string& screen) {
        settle(1);
        sheet.shoot("deliveries-" + screen);
        expectScreenPasses("deliveries-" + screen + ".png", sheet.display.stage(),
                           ScreenLayers{frame.layer.get(), hud.body.get(), nullptr});
    }

    WithAndWithout pixels() {
        return WithAndWithout([this] { return sheet.display.snapshot(); }, sheet.display.stage());
    }
    // The object is drawn: drawn with and without it, it changes at least that share of its box.
    void expectDrawn(platform::DisplayObject& object, double share = kDrawnShare) {
        EXPECT_GT(pixels().shareChanged(object), share) << ObjectName::of(object) << " is drawn";
    }
    // The one colour probe of a screen's state: the control that shows it is drawn and shows its
    // colour near its left end, clear of its centred label.
    void expectControl(platform::DisplayObject& control, std::uint32_t colour) {
        expectDrawn(control);
        EXPECT_EQ(pixels().colourIn(control, kProbeShare), colour) << std::hex << ObjectName::of(control);
    }

    static constexpr double kDrawnShare = 0.3;
    static constexpr double kProbeShare = 0.12;

    // ---- One function per screen ----

    // The order window with the first order chosen.
    std::shared_ptr<GarageWindow> shootGarageOrders() {
        windows().openGarageWindow(garage);
        settle();
        auto window = topWindowAs<GarageWindow>();
        if (!window || !window->gridContainer() || window->gridContainer()->symbols().empty()) return nullptr;
        press(*window->gridContainer()->symbols().front());
        shoot("garage");
        return window;
    }

    // The trip of two orders, 100 s under way.
    std::shared_ptr<GarageProgressWindow> shootGarageTrip() {
        if (!GarageTripShot::start(me, garage->garageLog(), {customer("22_1"), customer("22_4")}, now())) return nullptr;
        passSeconds(100);
        windows().openGarageProgressWindow(garage);
        settle();
        auto window = topWindowAs<GarageProgressWindow>();
        shoot("garage-progress");
        return window;
    }

    // The board with its first order filled.
    std::shared_ptr<StationWindow> shootStationBoard() {
        windows().openStationWindow(station);
        settle();
        auto window = topWindowAs<StationWindow>();
        if (!window || !window->gridContainer()) return nullptr;
        press(*window->gridContainer()->symbols().front());
        shoot("station");
        return window;
    }

    // The wait after the stored cycle has run out.
    std::shared_ptr<StationProgressWindow> shootStationWait() {
        passSeconds(14400 - 99);
        windows().openStationProgressWindow(station);
        settle();
        auto window = topWindowAs<StationProgressWindow>();
        shoot("station-wait");
        return window;
    }

    std::shared_ptr<GarageCarWindow> shootTruckShop() {
        windows().openGarageCarWindow(garage);
        settle(1);
        auto window = topWindowAs<GarageCarWindow>();
        shoot("truck-shop");
        return window;
    }

    static constexpr const char* kCountdownFont = "gnb_num_plain";
    GeneratedArt art;
    PictureSheet sheet{"deliveries"};
};

TEST_F(DeliverySheetTest, GarageOrders) {
    const auto window = shootGarageOrders();
    ASSERT_TRUE(window);
    expectControl(*window->startBtn(), 0x77DD77);
    expectDrawn(*window->gridContainer()->symbols().front());
    expectDrawn(*window->counterTF(), 0.02);
}

TEST_F(DeliverySheetTest, GarageTrip) {
    const auto window = shootGarageTrip();
    ASSERT_TRUE(window);
    expectControl(*window->skipBtn(), 0xE8772E);
    expectDrawn(*window->gage());
}

TEST_F(DeliverySheetTest, StationBoard) {
    const auto window = shootStationBoard();
    ASSERT_TRUE(window);
    expectControl(*window->gridContainer()->symbols().back(), 0xF5E9D4);
    expectDrawn(*window->completeGainGrid(), 0.03);
}

TEST_F(DeliverySheetTest, StationWait) {
    const auto window = shootStationWait();
    ASSERT_TRUE(window && window->diaSkipBtn());
    expectControl(*window->diaSkipBtn(), 0x38C8E8);
    expectDrawn(*window->expectedGrid(), 0.1);
}

TEST_F(DeliverySheetTest, TruckShop) {
    const auto window = shootTruckShop();
    ASSERT_TRUE(window && window->gridContainer());
    expectControl(*window->gridContainer()->symbols().front(), 0xE3F2FD);
    expectDrawn(*window->closeBtn());
}

}  // namespace
}  // namespace orvo::test
