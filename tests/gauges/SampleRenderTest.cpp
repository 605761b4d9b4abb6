/*
 * Renders gauges, a badge, a burst effect and pointers into a headless 1280 by 720 window and
 * compares single pixels with the colours expected there. The fixture hangs the frame's root on
 * the window's stage and loads the generated art before a test builds its first widget. A test
 * then adds widgets at fixed places, moves time on where something is animated, and calls shoot,
 * which writes a PNG and returns the pixels that rgb reads. The UI manager and the world clock are
 * shared state, so the fixture resets them around the test.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "GaugeTestFrame.h"
#include "tests/support/GeneratedArt.h"
#include "conf/TextManager.h"
#include "manager/UIManager.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/effect/EffectSprite.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/GuildPurchaseGageBody.h"
#include "ui/gage/RegenGagePanel.h"
#include "ui/gage/TimeGage.h"
#include "ui/gage/TopGageBody.h"
#include "ui/gage/TrainGage.h"
#include "ui/gnb/Badge.h"
#include "ui/tutorial/GuideArrow.h"

namespace orvo::test {
namespace {

constexpr std::uint32_t kStageColor = 0x5C8A3A;
constexpr std::uint32_t kBackColor = 0x202020;
constexpr std::uint32_t kBarColor = 0x33CC66;

// Draws a sample of every gauge and pointer on a headless screen with the generated art and writes
// it under the build's screenshots folder, so the pictures can be looked at; the pixels that tell a
// right picture from a wrong one are probed.
class SampleRenderTest : public GaugeTest {
protected:
    // The base class and the window member are built before this body runs, so root and stage both
    // exist. Joining them puts whatever a test adds to root on a real stage, which the time gauge
    // needs before it makes its parts.
    SampleRenderTest() {
        window.stage().addChild(frame.root);
        GeneratedArt::loadMainAtlas();
        GeneratedArt::loadSharedArmatures();
        GeneratedArt::registerFonts();
        UIManager::resetForTests();
    }
    // Runs before the window and the frame are destroyed, so the shared manager and clock let go
    // of this test's objects while these still exist.
    ~SampleRenderTest() override {
        UIManager::resetForTests();
        platform::WorldClock::shared()->clear();
    }

    // A failed write is reported by EXPECT but doesn't stop the test, so the pixel probes still
    // run on the snapshot. An existing folder is no error for create_directories.
    platform::BitmapData shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window.saveScreenshot((folder / name).string()));
        return window.snapshot();
    }

    // A silo-like bar: a dark pill with a green bar inset by 4.
    std::shared_ptr<BarGageBody> bar(double x, double y, std::int64_t value, std::int64_t min, std::int64_t max,
                                     int width = 150) {
        // The bar is 8 smaller than the back both ways, 142 by 36 at the default width, so that
        // moving its holder by 4 leaves an even rim.
        auto body = std::make_shared<BarGageBody>(
            width, 44, ShapeHelper::makeRoundRect(width, 44, 12, kBackColor),
            TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), ShapeHelper::makeRoundRect(width - 8, 36, 10, kBarColor),
            value, min, max);
        body->barHolder()->setPosition(4, 4);
        body->setPosition(x, y);
        frame.root->addChild(body);
        return body;
    }

    // Cuts off the alpha byte so that a pixel can be compared with the plain RGB constants.
    static std::uint32_t rgb(const platform::BitmapData& shot, int x, int y) { return shot.getPixel32(x, y) & 0xFFFFFF; }

    // Declared before the window, so it is built first and destroyed after it.
    GeneratedArt art;
    platform::DisplayWindow window{
        platform::DisplayOptions{platform::DisplayMode::Headless, "gauges", 1280, 720, 0, 0, kStageColor}};
};

TEST_F(SampleRenderTest, Gauges) {
    ASSERT_TRUE(window.isOpen());
    // Five billion doesn't fit 32 bits, so the label's value needs the 64-bit type.
    auto coin = std::make_shared<TopGageBody>(
        200, 44, std::make_shared<platform::Canvas>(), TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), 5'000'000'000,
        std::make_shared<platform::Image>(GeneratedArt::hudPicture("topCoinIcon")),
        std::make_shared<platform::Button>(GeneratedArt::hudPicture("topPlusBtn")));
    coin->setPosition(60, 30);
    frame.root->addChild(coin);

    // The bar starts at x 44 and 30 of 100 fills about 43 of its 142 units, so it ends near x 87:
    // the probe at 70 must be green and the one at 140 dark.
    bar(40, 110, 30, 0, 100);
    bar(220, 110, 0, 0, 0);  // a zero span: full
    bar(400, 110, 150, 0, 100);
    bar(580, 110, -10, 0, 100);
    // At width 400 the bar is 392 long and half of it is 196, so it ends at x 960. The probes at
    // 950 and 970 stand 10 to either side of that end.
    bar(760, 110, 3'000'000'000, 0, 6'000'000'000, 400);

    auto time = std::make_shared<TimeGage>(300, 40);
    time->setPosition(40, 200);
    frame.root->addChild(time);
    // 0.4 of 300 is 120, so the yellow ends at x 160, between the probes at 60 and 320.
    time->reset("1분30초", 0.4);
    auto train = std::make_shared<TrainGage>(
        120, 40, std::make_shared<platform::Image>(GeneratedArt::hudPicture("topXpIcon")));
    train->setPosition(440, 200);
    frame.root->addChild(train);
    train->reset("10분", 0.75);

    auto regen = std::make_shared<RegenGagePanel>(
        160, 40, std::make_shared<platform::Image>(GeneratedArt::hudPicture("topDiaIcon")), 2, 0, 5);
    regen->update(3, 0, 5, "01:30", 0.6);
    regen->setPosition(700, 200);
    frame.root->addChild(regen);

    auto guild = std::make_shared<GuildPurchaseGageBody>(300, 30);
    guild->setPosition(40, 330);
    frame.root->addChild(guild);

    auto button = std::make_shared<platform::Button>(GeneratedArt::hudPicture("settingBtn"));
    button->setPosition(500, 320);
    frame.root->addChild(button);
    auto badge = std::make_shared<Badge>(40, 40, std::make_shared<platform::Image>(GeneratedArt::hudPicture("badgeBack")), 7);
    // The badge becomes the button's child, so this place is in the button's coordinates: 30 left
    // of its right end and 10 above its top.
    badge->setPosition(button->width() - 30, -10);
    button->addChild(badge);

    auto guide = std::make_shared<GuideArrow>(button, 1);
    guide->setPosition(800, 360);
    frame.root->addChild(guide);

    // The map with a burst half way through its play.
    frame.map = std::make_shared<platform::Sprite>();
    // Index 0 puts the map beneath the gauges already added, so the burst can't cover them.
    frame.root->addChildAt(frame.map, 0);
    auto effect = EffectSprite::make(EffectSprite::kDefaultEffect);
    ASSERT_TRUE(effect);
    effect->setPosition(1100, 500);
    frame.map->addChild(effect);
    // Twenty steps of 1/60 s take the burst a third of a second into its play. The effect has to
    // be on the map by now to be in the picture.
    for (int step = 0; step < 20; ++step) platform::WorldClock::shared()->advanceTime(1.0 / 60);

    const platform::BitmapData shot = shoot("gauges.png");
    // Inside each bar below its label, 10 units before the bar's right end (the body's x + 4 + 132).
    constexpr int kBelowLabel = 110 + 38;
    // With min equal to max a plain share would be zero divided by zero, so this case needs its
    // own answer.
    EXPECT_EQ(rgb(shot, 220 + 136, kBelowLabel), kBarColor) << "the zero span is drawn full";
    EXPECT_EQ(rgb(shot, 400 + 136, kBelowLabel), kBarColor) << "a value past max is drawn full";
    // Ten units from the body's left end is 6 units into the bar, where even a slight fill would
    // show green.
    EXPECT_EQ(rgb(shot, 580 + 10, kBelowLabel), kBackColor) << "a value below min is drawn empty";
    EXPECT_EQ(rgb(shot, 40 + 30, kBelowLabel), kBarColor);
    EXPECT_EQ(rgb(shot, 40 + 100, kBelowLabel), kBackColor) << "30 of 100 fills less than half";
    EXPECT_EQ(rgb(shot, 760 + 190, kBelowLabel), kBarColor);
    EXPECT_EQ(rgb(shot, 760 + 210, kBelowLabel), kBackColor) << "half of a span past 2^31";
    EXPECT_EQ(rgb(shot, 40 + 20, 205), TimeGage::kBarColor) << "0.4 of the time gauge is yellow";
    EXPECT_EQ(rgb(shot, 40 + 280, 205), 0x000000u);
    EXPECT_EQ(rgb(shot, 40 + 280, 345), GuildPurchaseGageBody::kBackColor);
    // The burst's colour at this point isn't pinned down; it is enough that the bare stage no
    // longer shows.
    EXPECT_NE(rgb(shot, 1100, 500), kStageColor) << "the burst shows over the map";
}

TEST_F(SampleRenderTest, PointerAndSpotlight) {
    ASSERT_TRUE(window.isOpen());
    auto target = std::make_shared<platform::Quad>(120, 60, 0xFFFFFF);
    // The target covers x 580 to 700 and y 330 to 390, with its middle at 640, 360. The probes
    // below are placed by these edges.
    target->setPosition(580, 330);
    frame.root->addChild(target);
    SuperManager::uiManager().addTapArrow(target);
    run(0.1);

    const platform::BitmapData shot = shoot("pointers.png");
    // Near the lower left corner, away from the pointer on the middle line, the target must keep
    // its pure white.
    EXPECT_EQ(rgb(shot, 590, 380), 0xFFFFFFu) << "the pointed object lies in the spotlight's hole";
    EXPECT_NE(rgb(shot, 1200, 100), kStageColor) << "the rest of the screen is dimmed";
    EXPECT_NE(rgb(shot, 640, 345), 0xFFFFFFu) << "the pointer's tip rises from the pointed point";
    // Both points lie at one height above the target, 100 units apart. Equal colours mean that the
    // pointer doesn't reach up to y 315 at its own x.
    EXPECT_EQ(rgb(shot, 640, 315), rgb(shot, 540, 315)) << "and stops 30 above it";
}

}  // namespace
}  // namespace orvo::test
