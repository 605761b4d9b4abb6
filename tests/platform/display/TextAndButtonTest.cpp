/*
 * Checks how text is measured, wrapped and drawn, and how a button answers touches, inside a
 * headless 120 x 60 window. The fixture registers a small bitmap font before each test, so
 * expected positions can be worked out by hand from its advances. Text is checked by asking a
 * field for its bounds and by reading pixels back from a window snapshot or a render texture. The
 * button tests reuse that fixture, put one button on the stage, send it touches through the
 * window's touch processor, and look at its state and a counter raised by its listener.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchProcessor.h"

namespace platform {
namespace {

std::string fixture(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/display/" + name;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test draws into a window that
        // did not open.
        ASSERT_TRUE(window.isOpen());
        // Glyph page: 'A' and 'B' as white 8 x 10 blocks.
        auto page = Texture::fromBitmapData(BitmapData(32, 16, true, 0xFFFFFFFF));
        // Registration goes through the class and not through a field, so the font has to be taken
        // out again in TearDown or it would carry over into the next test.
        TextField::registerBitmapFont(
            std::make_shared<BitmapFont>(page, BitmapFontDescription::loadFile(fixture("font.fnt"))));
    }
    void TearDown() override { TextField::unregisterBitmapFont("pixel"); }

    // Left and top alignment put the first glyph near the box's origin, so a test that needs
    // another alignment overrides just that field of the returned copy.
    static TextFormat pixelFormat(int size = 10) {
        TextFormat format;
        format.font = "pixel";
        format.size = size;
        format.color = 0xFFFFFF;
        format.hAlign = TextHAlign::Left;
        format.vAlign = TextVAlign::Top;
        return format;
    }

    DisplayWindow window{DisplayOptions{DisplayMode::Headless, "test", 120, 60, 0, 0, 0x000000}};
};

// The rectangles agree with an advance of 10, a glyph offset of 1, a line height of 12 and a
// kerning of -2 between 'A' and 'B' at size 10. For "AB" the 'B' starts at 10 - 2 + 1 = 9 and ends
// at 17, which gives x 1 and width 16.
TEST_F(TextTest, BitmapFontTextBounds) {
    struct Case {
        const char* name;
        std::string text;
        int size;
        TextHAlign h;
        TextVAlign v;
        double boxWidth;
        Rectangle expected;
    };
    // Alignment works on advances, not on visible pixels. "AB" advances 18, so centring in 100
    // starts the line at 41 and the ink at 42; right alignment starts it at 82 and the ink at 83.
    // Vertically, a line of 12 in a box of 20 starts at 4 when centred and at 8 at the bottom,
    // plus the glyph offset of 1.
    const Case cases[] = {
        {"kerned pair", "AB", 10, TextHAlign::Left, TextVAlign::Top, 100, {1, 1, 16, 10}},
        {"double size", "AB", 20, TextHAlign::Left, TextVAlign::Top, 100, {2, 2, 32, 20}},
        {"centred", "AB", 10, TextHAlign::Center, TextVAlign::Center, 100, {42, 5, 16, 10}},
        {"right and bottom", "AB", 10, TextHAlign::Right, TextVAlign::Bottom, 100, {83, 9, 16, 10}},
        {"wraps at the space", "AA AA", 10, TextHAlign::Left, TextVAlign::Top, 30, {1, 1, 18, 22}},
        {"long word breaks between characters", "AAAA", 10, TextHAlign::Left, TextVAlign::Top, 25, {1, 1, 18, 22}},
        {"missing characters take no room", "AxA", 10, TextHAlign::Left, TextVAlign::Top, 100, {1, 1, 18, 10}},
        {"empty text", "", 10, TextHAlign::Left, TextVAlign::Top, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFormat format = pixelFormat(c.size);
        format.hAlign = c.h;
        format.vAlign = c.v;
        TextField field(c.boxWidth, 20, c.text, format);
        EXPECT_EQ(field.textBounds(), c.expected);
    }
}

// What a check of the screen reads: where the glyphs' own pixels lie, also past the box, and how
// many lines end inside a word.
TEST_F(TextTest, InkBoundsAndLinesEndingInsideAWord) {
    // 'A' drawn only in its glyph picture's top half: the ink is that half, not the picture.
    BitmapData page(32, 16, true, 0);
    page.fillRect({0, 0, 8, 5}, 0xFFFFFFFF);
    page.fillRect({8, 0, 8, 10}, 0xFFFFFFFF);
    const auto description = BitmapFontDescription::loadFile(fixture("font.fnt"));
    // The explicit name lets the same description serve a second font beside "pixel"; this test
    // removes it itself, because TearDown knows just the first one.
    TextField::registerBitmapFont(std::make_shared<BitmapFont>(Texture::fromBitmapData(page), description), "halfA");
    TextFormat half = pixelFormat();
    half.font = "halfA";
    TextField topHalf(100, 20, "A", half);
    EXPECT_EQ(topHalf.inkBounds(), Rectangle(1, 1, 8, 5));
    half.hAlign = TextHAlign::Right;
    // With wrapping on, three advances of 10 would not fit in 15 and the text would break into
    // lines instead of running out on the left.
    half.wordWrap = false;
    TextField pastTheBox(15, 20, "BBB", half);
    EXPECT_EQ(pastTheBox.inkBounds().x, 15 - 30 + 1) << "three advances of 10 end at the box's right edge";
    TextField::unregisterBitmapFont("halfA");

    struct Case {
        const char* text;
        double boxWidth;
        int wordBreaks;
    };
    // Two advances of 10 fit in a width of 25 and three do not, so "AAAA" gives two lines with one
    // break inside the word, and "AAAAAA" three lines with two. A line that ends at a space does
    // not count.
    for (const Case& c : {Case{"AA AA", 30, 0}, Case{"AAAA", 25, 1}, Case{"AAAAAA", 25, 2}}) {
        TextField bitmap(c.boxWidth, 40, c.text, pixelFormat());
        EXPECT_EQ(bitmap.wordBreaks(), c.wordBreaks) << c.text;
    }
    TextFormat korean;
    korean.font = "korHead";
    korean.size = 24;
    for (const Case& c : {Case{"먹이 주기", 70, 0}, Case{"먹이주기", 60, 1}}) {
        TextField drawn(c.boxWidth, 80, c.text, korean);
        EXPECT_EQ(drawn.wordBreaks(), c.wordBreaks) << c.text;
    }
    // Without wrapping the text stays on one line that is wider than the box, so it overflows and
    // no word is broken.
    korean.wordWrap = false;
    TextField cut(40, 80, "먹이주기", korean);
    const Rectangle ink = cut.inkBounds();
    EXPECT_LT(ink.x, 0) << "the centred line reaches past both sides of its box";
    EXPECT_GT(ink.right(), 40);
    EXPECT_EQ(cut.wordBreaks(), 0);
}

TEST_F(TextTest, AutoSizeGrowsTheBox) {
    TextFormat format = pixelFormat();
    format.autoSize = TextAutoSize::Horizontal;
    TextField wide(5, 5, "AAA", format);
    // Three advances of 10 replace the width of 5 that was passed in. The box follows the
    // advances, so it is wider than the visible pixels.
    EXPECT_EQ(wide.boxWidth(), 30);
    EXPECT_EQ(wide.width(), 30);
    format.autoSize = TextAutoSize::Vertical;
    TextField tall(25, 5, "AAAA", format);
    EXPECT_EQ(tall.boxHeight(), 24);
    // Setting the width lays the text out again: at 25 the four letters need two lines of 12, at
    // 100 they fit on one, and the height shrinks back from 24 to 12.
    tall.setWidth(100);
    EXPECT_EQ(tall.boxHeight(), 12);
}

TEST_F(TextTest, BitmapTextDrawsInMarkupColours) {
    TextFormat format = pixelFormat();
    format.markup = true;
    auto field = std::make_shared<TextField>(100, 20, "<font color='#FF0000'>A</font>B", format);
    field->setPosition(10, 10);
    window.stage().addChild(field);
    const BitmapData shot = window.snapshot();
    // The field sits at (10, 10) and glyphs begin one pixel further in, so 'A' covers x 11 to 18
    // and takes the tag's red. The sample at x 22 lies in 'B', which is outside the tag and keeps
    // the format's white. (10, 10) is still the window's black background.
    EXPECT_EQ(shot.getPixel32(14, 15), 0xFFFF0000u);
    EXPECT_EQ(shot.getPixel32(22, 15), 0xFFFFFFFFu);
    EXPECT_EQ(shot.getPixel32(10, 10), 0xFF000000u);
}

TEST_F(TextTest, TextFieldDrawsIntoRenderTexture) {
    RenderTexture target(40, 20, &window.renderer());
    TextField field(40, 20, "A", pixelFormat());
    // The field's colour wins over the white of the format, which the blue sample below shows.
    field.setColor(0x0000FF);
    // The field is on no stage; the matrix alone places it. Shifted by 10, 'A' starts at x 11, so
    // (12, 3) is inked while (5, 3) stays fully transparent.
    target.draw(field, Matrix::translation(10, 0));
    const BitmapData pixels = target.readPixels();
    EXPECT_EQ(pixels.getPixel32(12, 3), 0xFF0000FFu);
    EXPECT_EQ(pixels.getPixel32(5, 3), 0u);
}

TEST_F(TextTest, TrueTypeTextIsRasterisedInsideItsBox) {
    TextFormat format;
    format.font = "Verdana";
    format.size = 20;
    format.color = 0xFFFFFF;
    format.hAlign = TextHAlign::Right;
    auto field = std::make_shared<TextField>(120, 40, "Hello", format);
    const Rectangle bounds = field->textBounds();
    ASSERT_FALSE(bounds.isEmpty());
    // Glyph shapes depend on the font and the rasteriser, so the checks are ranges: right-aligned
    // text must leave the left third of the box free and stay within its right and bottom edges.
    EXPECT_GT(bounds.x, 40);
    EXPECT_LE(bounds.right(), 120);
    EXPECT_LE(bounds.bottom(), 40);
    window.stage().addChild(field);
    const BitmapData shot = window.snapshot();
    int lit = 0;
    for (int y = 0; y < 40; ++y) {
        // The text is white on black, so the blue channel alone tells how bright a pixel is;
        // pixels on smoothed edges count when they are more than half lit.
        for (int x = 0; x < 120; ++x) lit += (shot.getPixel32(x, y) & 0xFF) > 0x80 ? 1 : 0;
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(shot.getPixel32(2, 20), 0xFF000000u);
}

class ButtonTest : public TextTest {
protected:
    void SetUp() override {
        // This override hides the base version, so it has to be called explicitly to check the
        // window and register the font.
        TextTest::SetUp();
        button = std::make_shared<Button>(Texture::fromColor(40, 20, 0xFF00FF00), "AB");
        button->setPosition(10, 10);
        // The lambda captures the fixture, so every trigger of the button shows up in the counter
        // of the running test.
        button->addEventListener(Button::kTriggered, [this](Event&) { ++triggered; });
        window.stage().addChild(button);
    }
    TouchProcessor& touches() { return window.touchProcessor(); }
    std::shared_ptr<Button> button;
    int triggered = 0;
};

// The button covers x 10 to 50 and y 10 to 30. The counter runs through the whole test, so staying
// at 1 after the drag and after the disabled press proves that neither of them triggered.
TEST_F(ButtonTest, TriggersOnReleaseOnlyAfterPressOnIt) {
    touches().injectTouch(1, TouchPhase::Began, 20, 20);
    EXPECT_EQ(button->state(), Button::State::Down);
    touches().injectTouch(1, TouchPhase::Ended, 21, 20);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->state(), Button::State::Up);

    // Dragged far away before the release: no trigger.
    touches().injectTouch(1, TouchPhase::Began, 20, 20);
    touches().injectTouch(1, TouchPhase::Moved, 115, 58);
    EXPECT_EQ(button->state(), Button::State::Up);
    touches().injectTouch(1, TouchPhase::Ended, 115, 58);
    EXPECT_EQ(triggered, 1);

    button->setEnabled(false);
    touches().injectTouch(1, TouchPhase::Began, 20, 20);
    touches().injectTouch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->state(), Button::State::Disabled);
}

TEST_F(ButtonTest, ShrinksWhilePressedUnlessSwitchedOff) {
    touches().injectTouch(1, TouchPhase::Began, 20, 20);
    // The bounds are taken in the button's own space, where its own scale would not show, so the
    // shrinking must happen to its contents. A factor of 0.9 turns 40 into 36 and leaves (40 - 36)
    // / 2 = 2 on the left.
    const Rectangle pressed = button->getBounds(button.get());
    EXPECT_NEAR(pressed.width, 36, 1e-9);
    EXPECT_NEAR(pressed.x, 2, 1e-9);
    touches().injectTouch(1, TouchPhase::Ended, 20, 20);
    button->setUseScaleWhenDown(false);
    touches().injectTouch(1, TouchPhase::Began, 20, 20);
    EXPECT_NEAR(button->getBounds(button.get()).width, 40, 1e-9);
}

TEST_F(ButtonTest, NineSliceSizesAndContentContainer) {
    // With a grid set, a new width resizes the background instead of scaling the button: the scale
    // stays 1 and the label's box follows to 100.
    button->setScale9Grid(Rectangle(5, 5, 30, 10));
    button->setWidth(100);
    button->setHeight(30);
    EXPECT_EQ(button->width(), 100);
    EXPECT_EQ(button->height(), 30);
    EXPECT_EQ(button->scaleX(), 1);
    EXPECT_EQ(button->label().boxWidth(), 100);
    auto badge = std::make_shared<Image>(Texture::fromColor(4, 4, 0xFFFF0000));
    // Extra content counts towards the size: the badge's right edge at 120 + 4 = 124 is beyond the
    // background's 100.
    badge->setPosition(120, 0);
    button->content().addChild(badge);
    EXPECT_EQ(button->width(), 124);
    // Touches on the label still reach the button.
    touches().injectTouch(1, TouchPhase::Began, 60, 25);
    touches().injectTouch(1, TouchPhase::Ended, 60, 25);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, ListenerMayDisposeTheButton) {
    // The button is disposed while it is still dispatching this event. The fixture's own pointer
    // keeps the object alive until the dispatch has returned.
    button->addEventListener(Button::kTriggered, [this](Event&) { button->removeFromParent(true); });
    touches().injectTouch(1, TouchPhase::Began, 20, 20);
    touches().injectTouch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(window.stage().numChildren(), 0);
}

}  // namespace
}  // namespace platform
