#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/StatsOverlay.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/media/BitmapData.h"
#include "platform/media/BitmapFontDescription.h"
#include "tester/ArtStandIns.h"
#include "tester/ScreenCheck.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/MissingArt.h"
#include "toolkit/ui/GridSymbol.h"
#include "ui/gage/BarGageBody.h"
#include "ui/window/Window.h"

namespace orvo::test {
namespace {

using platform::TextField;

// A list cell of the given design size, as a grid lays them out.
class Cell : public GridSymbol {
public:
    Cell() : GridSymbol(200, 100) {}
};

// A small screen of its own for each case: a map, a HUD and a window layer on a headless stage, and
// the findings of the check on it as "<rule>: <objects>" lines.
class ScreenCheckTest : public testing::Test {
protected:
    ScreenCheckTest()
        : display(platform::DisplayOptions{platform::DisplayMode::Headless, "check", 1280, 720, 0, 0, 0}) {
        for (const auto& layer : {map, hud, windows}) display.stage().addChild(layer);
    }

    std::vector<std::string> found(const ArtStandIns& standIns = {}, const std::vector<std::string>& armatures = {}) {
        std::vector<std::string> lines;
        for (const ScreenFinding& finding : ScreenCheck(standIns).check(
                 "test.png", display.stage(), {windows.get(), hud.get(), map.get()}, armatures)) {
            EXPECT_EQ(finding.picture, "test.png");
            lines.push_back(finding.rule + ": " + finding.objects);
        }
        return lines;
    }

    static platform::TextFormat format(int size = 20, bool wrap = true) {
        platform::TextFormat format;
        format.font = "Verdana";
        format.size = size;
        format.wordWrap = wrap;
        return format;
    }

    template <typename Parent>
    std::shared_ptr<TextField> text(Parent& parent, double x, double y, double width, double height,
                                    const std::string& words, platform::TextFormat textFormat = format()) {
        auto field = std::make_shared<TextField>(width, height, words, textFormat);
        field->setPosition(x, y);
        parent->addChild(field);
        return field;
    }

    template <typename Parent>
    std::shared_ptr<platform::Image> picture(Parent& parent, double x, double y, double size,
                                             std::shared_ptr<platform::Texture> texture = nullptr) {
        if (!texture) texture = platform::Texture::fromColor(int(size), int(size), 0xFF336699);
        auto image = std::make_shared<platform::Image>(texture);
        image->setPosition(x, y);
        parent->addChild(image);
        return image;
    }

    // A window as the window stack shows one: its backdrop, then the window in the middle of the
    // screen, with a plain back of its size unless it draws its own.
    std::shared_ptr<Window> openWindow(double backdropAlpha, bool withBack = true) {
        auto backdrop = std::make_shared<platform::Quad>(1300, 740, 0x000000);
        backdrop->setPosition(-10, -10);
        backdrop->setAlpha(backdropAlpha);
        windows->addChild(backdrop);
        auto window = std::make_shared<Window>(600, 400);
        window->setPosition(340, 160);
        if (withBack) window->addChild(std::make_shared<platform::Quad>(600, 400, 0xFFFFFF));
        windows->addChild(window);
        return window;
    }

    platform::DisplayWindow display;
    std::shared_ptr<platform::Sprite> map = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> hud = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> windows = std::make_shared<platform::Sprite>();
};

TEST_F(ScreenCheckTest, AScreenWithNothingWrongHasNoFinding) {
    text(map, 10, 10, 300, 40, "A field of wheat");
    text(map, 10, 60, 300, 40, "Ready in 5 minutes");
    picture(map, 400, 10, 50);
    EXPECT_EQ(found(), std::vector<std::string>{});
}

TEST_F(ScreenCheckTest, ATextWiderOrTallerThanItsBoxIsFound) {
    text(map, 10, 10, 60, 40, "far too wide for this box", format(20, false));
    text(map, 10, 100, 300, 12, "too tall");
    text(map, 10, 200, 300, 40, "fits well");
    EXPECT_EQ(found(), (std::vector<std::string>{
                           "text wider than its box: text \"far too wide for this box\"",
                           "text taller than its box: text \"too tall\"",
                       }));
}

// A bitmap font's glyph pictures hold the whole line's height: only their drawn pixels count, and
// the outline the font draws past each glyph's advance is no overflow.
TEST_F(ScreenCheckTest, ABitmapFontTextCountsItsDrawnPixels) {
    const std::string stem = std::string(FARM_BINARY_DIR) + "/assets/font/gnb_num_stroke";
    auto page = platform::Texture::fromBitmapData(platform::BitmapData::load(stem + ".png"));
    auto font = std::make_shared<platform::BitmapFont>(page, platform::BitmapFontDescription::loadFile(stem + ".fnt"));
    TextField::registerBitmapFont(font, "checkNumbers");
    platform::TextFormat numbers = format(18, false);
    numbers.font = "checkNumbers";
    numbers.hAlign = platform::TextHAlign::Right;
    text(map, 10, 10, 40, 30, "0/4", numbers);
    text(map, 10, 100, 20, 30, "12345", numbers);
    EXPECT_EQ(found(), std::vector<std::string>{"text wider than its box: text \"12345\""});
    TextField::unregisterBitmapFont("checkNumbers");
}

TEST_F(ScreenCheckTest, AWindowsTextThatRunsPastThePanelItIsWrittenOnIsFound) {
    auto window = openWindow(0.6, false);
    auto panel = std::make_shared<platform::Quad>(400, 200, 0xEEDDCC);
    panel->setPosition(100, 100);
    window->addChild(panel);
    text(window, 250, 120, 400, 40, "runs out over the panel's edge", format(20, false));
    text(window, 150, 200, 200, 40, "stays on it");
    // A hint below the panel is written on the window, not on the panel.
    text(window, 100, 320, 300, 40, "tap anywhere");
    // A picture's transparent margin is no panel: its own pixels are its middle.
    platform::BitmapData framed(200, 200, true, 0);
    framed.fillRect({75, 75, 50, 50}, 0xFFAA5500);
    picture(window, 400, 0, 200, platform::Texture::fromBitmapData(framed));
    text(window, 400, 10, 200, 40, "over the margin");
    EXPECT_EQ(found(),
              std::vector<std::string>{"text runs past the edge of the picture it is written on: Window > text "
                                       "\"runs out over the panel's edge\""});
}

TEST_F(ScreenCheckTest, ALineThatEndsInsideAWordIsFound) {
    platform::TextFormat korean = format(24);
    korean.font = "korHead";
    text(map, 10, 10, 60, 80, "먹이주기", korean);
    text(map, 10, 200, 70, 80, "먹이 주기", korean);
    EXPECT_EQ(found(), std::vector<std::string>{"line breaks inside a word: text \"먹이주기\""});
}

TEST_F(ScreenCheckTest, TextsOverEachOtherAreFoundUnlessSomethingSolidLiesBetween) {
    text(map, 10, 10, 200, 40, "first");
    text(map, 30, 10, 200, 40, "second");
    // A text and its shadow, a step apart, are one text.
    text(map, 10, 100, 200, 40, "shadowed");
    text(map, 12, 102, 200, 40, "shadowed");
    // A panel laid over a text hides it from the one on the panel.
    text(map, 10, 200, 200, 40, "under the panel");
    picture(map, 0, 190, 250);
    text(map, 10, 200, 200, 40, "on the panel");
    EXPECT_EQ(found(), std::vector<std::string>{"texts overlap: text \"first\" and text \"second\""});
}

TEST_F(ScreenCheckTest, ATextOverAnIconOrButtonOfAnotherCellIsFoundButNotOverItsOwn) {
    auto first = std::make_shared<Cell>();
    auto second = std::make_shared<Cell>();
    second->setX(200);
    map->addChild(first);
    map->addChild(second);
    text(first, 10, 10, 180, 40, "own icon");
    picture(first, 20, 10, 40);
    picture(second, 10, 60, 40);
    text(first, 100, 60, 180, 40, "spills over");
    // A text of no cell (a badge of the HUD) is no cell's content spilling over.
    text(hud, 200, 150, 60, 40, "10");
    picture(second, 10, 150, 40);
    EXPECT_EQ(found(), std::vector<std::string>{
                           "text overlaps an icon or button of another cell: Cell > text \"spills over\" and "
                           "Cell > picture"});
}

TEST_F(ScreenCheckTest, AWindowCellOrButtonPartlyOutsideTheScreenIsFound) {
    const auto button = [](const std::string& label, double x, double y) {
        auto made = std::make_shared<platform::Button>(platform::Texture::fromColor(100, 50, 0xFF00AA00), label);
        made->setPosition(x, y);
        return made;
    };
    auto cell = std::make_shared<Cell>();
    cell->addChild(std::make_shared<platform::Quad>(200, 100, 0x888888));
    cell->setPosition(-50, 500);
    hud->addChild(cell);
    hud->addChild(button("Go", 1220, 300));
    // A list inside the screen cuts its cells at its mask: what shows stays inside.
    auto list = std::make_shared<platform::Sprite>();
    list->setMask(std::make_shared<platform::Quad>(300, 300));
    list->addChild(button("Hidden", 250, 0));
    list->setPosition(900, 0);
    hud->addChild(list);
    // Something wholly off the screen is not shown at all; the farm's own buttons leave the screen with
    // the farm as it is panned.
    hud->addChild(button("Away", 2000, 0));
    map->addChild(button("On the farm", 1220, 400));
    EXPECT_EQ(found(), (std::vector<std::string>{"partly outside the screen: Cell",
                                                 "partly outside the screen: button \"Go\""}));

    auto window = openWindow(0.6);
    window->setY(500);
    EXPECT_EQ(found().back(), "partly outside the screen: Window");
}

TEST_F(ScreenCheckTest, AnotherLayerOverAnOpenWindowsTextOrButtonIsFound) {
    auto window = openWindow(0.6);
    text(window, 20, 20, 300, 40, "the window's title");
    auto close = std::make_shared<platform::Button>(platform::Texture::fromColor(60, 60, 0xFFCC0000));
    close->setPosition(520, 20);
    window->addChild(close);
    // Drawn after the window layer: a HUD that stands over the window.
    display.stage().addChild(hud);
    picture(hud, 850, 170, 60);
    picture(hud, 10, 10, 60);
    EXPECT_EQ(found(), std::vector<std::string>{"covers a part of an open window: picture over Window > button"});

    // A window opened over it with its own dimmed backdrop puts the first one behind it: its back may
    // cover the first one's controls, but its own controls must keep off them.
    display.stage().addChild(windows);
    auto front = openWindow(0.6);
    front->setX(0);
    EXPECT_EQ(found(), std::vector<std::string>{});
    auto again = std::make_shared<platform::Button>(platform::Texture::fromColor(60, 60, 0xFF00CC00), "again");
    again->setPosition(850, 30);
    front->addChild(again);
    EXPECT_EQ(found(), std::vector<std::string>{
                           "covers a part of an open window: Window > button \"again\" over Window > button"});
}

// Drawn once without it, an open window must change its box: a dimmed backdrop alone is no window.
TEST_F(ScreenCheckTest, AnOpenWindowThatShowsNothingOfItsOwnIsFound) {
    auto window = openWindow(0.6, false);
    auto hidden = picture(window, 100, 100, 200);
    hidden->setAlpha(0.001);
    EXPECT_EQ(found(), std::vector<std::string>{"an open window or panel shows nothing of its own: Window"});
    hidden->setAlpha(1);
    EXPECT_EQ(found(), std::vector<std::string>{});
}

// A layout the game means is no finding: a developer build's frame statistics stand over the bottom
// right corner of every screen.
TEST_F(ScreenCheckTest, TheFrameStatisticsOverAWindowAreNoFinding) {
    auto window = openWindow(0.6);
    text(window, 500, 340, 100, 40, "OK");
    auto statistics = std::make_shared<StatsOverlay>();
    statistics->setPosition(840, 500);
    display.stage().addChild(statistics);
    EXPECT_EQ(found(), std::vector<std::string>{});
}

TEST_F(ScreenCheckTest, PlaceholdersAndMissingArtAreFound) {
    const auto badge = platform::Texture::fromColor(90, 90, 0xFF884422);
    badge->setOrigin("main.png", "badge_9");
    const auto drawn = platform::Texture::fromColor(90, 90, 0xFF884422);
    drawn->setOrigin("main.png", "badge_1");
    ArtStandIns standIns;
    standIns.add("main.png", "badge_9", "badge_9");
    picture(map, 10, 10, 90, badge);
    picture(map, 200, 10, 90, drawn);
    picture(map, 400, 10, 100, MissingArt::standIn(100, 100, 0xFFFF3300, "18_"));
    EXPECT_EQ(found(standIns, {"armature \"npc_1_2\""}),
              (std::vector<std::string>{
                  "placeholder picture: picture \"badge_9\" labelled \"badge_9\"",
                  "missing picture: picture \"18_\"",
                  "missing armature or figure: armature \"npc_1_2\"",
              }));
}

TEST_F(ScreenCheckTest, NegativeCountdownsAndCountsAboveTheirMaximumAreFound) {
    const std::vector<std::string> shown = {"-372753891초", "남은 시간 -00:05", "-1h30m", "3/-1", "-3/10"};
    for (std::size_t row = 0; row < shown.size(); ++row) text(map, 10, 40.0 * double(row), 400, 40, shown[row]);
    // A price change and a count of what is held of what is asked are no countdowns.
    text(map, 500, 0, 200, 40, "-5");
    text(map, 500, 40, 200, 40, "36/2");
    auto silo = std::make_shared<BarGageBody>(200, 40, nullptr, format(), nullptr, 1180, 0, 125);
    silo->updateValue(1180);
    silo->setPosition(800, 0);
    hud->addChild(silo);
    auto full = std::make_shared<BarGageBody>(200, 40, nullptr, format(), nullptr, 125, 0, 125);
    full->updateValue(125);
    full->setPosition(800, 100);
    hud->addChild(full);
    std::vector<std::string> expected;
    for (const std::string& words : shown) expected.push_back("negative countdown or count: text \"" + words + "\"");
    expected.push_back("count above its maximum: BarGageBody > text \"1180/125\"");
    EXPECT_EQ(found(), expected);
}

// An armature asked for by name and not there is noted once for the next picture's check.
TEST(MissingArtTest, AnArmatureThatIsNotThereIsNotedOnceUntilTaken) {
    MissingArt::takeNoted();
    ArmatureAssetHelper helper;
    EXPECT_EQ(helper.buildArmature("npc_9_9"), nullptr);
    EXPECT_EQ(helper.buildArmature("npc_9_9"), nullptr);
    EXPECT_EQ(MissingArt::takeNoted(), std::vector<std::string>{"armature \"npc_9_9\""});
    EXPECT_EQ(MissingArt::takeNoted(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvo::test
