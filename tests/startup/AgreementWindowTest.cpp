/*
 * Drives the agreement window through touches and checks its document previews, their scrolling,
 * the two consents and the way it closes. The fixture opens the window and waits until it has
 * started, so each test begins with a window ready for input and no consent given. A callback
 * handed over at opening sets a flag, which separates a window that is closing from one that has
 * closed. The cutting of the previews is also tested alone, from a table that needs no window.
 */
#include <fstream>
#include <optional>
#include <sstream>

#include "StartupFixture.h"
#include "eventType/TransitionType.h"
#include "platform/media/Utf8.h"
#include "toolkit/ui/ScrollingText.h"
#include "ui/window/AgreementWindow.h"

namespace orvo::test {
namespace {

// Read as binary so that line ends stay as they are in the file. A file that cannot be opened
// gives an empty string, not an error.
std::string shippedDocument(const std::string& name) {
    std::ifstream in(std::filesystem::path(FARM_SOURCE_DIR) / "content" / "doc" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AgreementWindowTest : public StartupScreenTest {
protected:
    void SetUp() override {
        // The callback captures the fixture and runs when the window has closed.
        windows.openWindow(agreement, true, "", std::nullopt, TransitionType::ZOOM, [this] { closed = true; });
        // A fatal failure here keeps the test body from running on a window that never started.
        ASSERT_TRUE(runUntil([this] { return agreement->phase() == Window::Phase::Started; }, 5));
    }

    std::shared_ptr<AgreementWindow> agreement = AgreementWindow::make();
    bool closed = false;
};

TEST_F(AgreementWindowTest, PanelsShowTheOpeningOfEachShippedDocument) {
    const std::string terms = shippedDocument("terms.txt");
    const std::string policy = shippedDocument("policy.txt");
    // The terms must be longer than the preview, or the comparison below would hold even if
    // nothing were cut.
    ASSERT_GT(platform::utf8::characterCount(terms), AgreementWindow::PREVIEW_UNITS);
    EXPECT_EQ(agreement->termsField()->text(), AgreementWindow::firstCodeUnits(terms, AgreementWindow::PREVIEW_UNITS));
    EXPECT_EQ(agreement->policyField()->text(), AgreementWindow::firstCodeUnits(policy, AgreementWindow::PREVIEW_UNITS));
    // Characters equal UTF-16 units only while the opening stays in the basic plane; a character
    // outside it would make this count smaller.
    EXPECT_EQ(platform::utf8::characterCount(agreement->termsField()->text()), AgreementWindow::PREVIEW_UNITS);
}

// Each opening keeps its size and runs longer than its panel: the panel scrolls it and its bar
// shows that more follows, until a stroke has brought the end up. No line runs out of the panel.
TEST_F(AgreementWindowTest, EachDocumentScrollsInsideItsPanelAndShowsThatMoreFollows) {
    for (ScrollingText* box : {agreement->termsBox(), agreement->policyBox()}) {
        ASSERT_NE(box, nullptr);
        platform::TextField& text = box->field();
        const platform::Rectangle lines = text.textBounds();
        EXPECT_EQ(text.format().size, 19) << "the document is not set smaller to fit";
        EXPECT_GT(text.boxHeight(), box->ph()) << "the opening runs past the panel";
        EXPECT_LE(lines.x + lines.width, box->pw() - ScrollingText::BAR_LANE);
        EXPECT_TRUE(box->hasMoreBelow());
        EXPECT_TRUE(box->thumb()->visible());

        // A stroke from near the panel's bottom far upwards.
        const platform::Point from = box->localToGlobal({box->pw() / 2.0, box->ph() - 10.0});
        auto& touches = frame.window.touchProcessor();
        // Both moves are measured from the starting point, so the stroke covers 600 in all, not
        // 630. The release is at the last move's position and adds no distance.
        touches.injectTouch(0, platform::TouchPhase::Began, from.x, from.y);
        touches.injectTouch(0, platform::TouchPhase::Moved, from.x, from.y - 30);
        touches.injectTouch(0, platform::TouchPhase::Moved, from.x, from.y - 600);
        touches.injectTouch(0, platform::TouchPhase::Ended, from.x, from.y - 600);
        EXPECT_FALSE(box->hasMoreBelow()) << "a stroke upwards brings the rest of the opening into view";
        EXPECT_GT(box->thumb()->y(), 0);
    }
    EXPECT_FALSE(agreement->isClosing());
}

// The two flags are the state expected after the press, not before it.
struct PressCase {
    const char* press;  // "terms" or "policy"
    bool termsAgreed;
    bool policyAgreed;
};

// Start works exactly while both are agreed to; switching either off again disables it.
TEST_F(AgreementWindowTest, StartIsEnabledOnlyWhileBothAreAgreedTo) {
    // Start is tapped while disabled, and the frames after it give a wrongly begun close time to
    // show.
    EXPECT_FALSE(agreement->startButton()->enabled());
    frame.tap(*agreement->startButton());
    runFor(0.3);
    EXPECT_FALSE(agreement->isClosing()) << "a disabled start does nothing";
    // The rows build on each other, as the window is not reopened between them. Start goes off,
    // on, off, on: terms alone, then both, then policy alone after terms is pressed again, then
    // both.
    const PressCase presses[] = {
        {"terms", true, false}, {"policy", true, true}, {"terms", false, true}, {"terms", true, true}};
    for (const PressCase& c : presses) {
        SCOPED_TRACE(c.press);
        platform::Button* button =
            std::string(c.press) == "terms" ? agreement->termsButton() : agreement->policyButton();
        frame.tap(*button);
        EXPECT_EQ(agreement->termsAgreed(), c.termsAgreed);
        EXPECT_EQ(agreement->policyAgreed(), c.policyAgreed);
        // Only the pressed button's look is checked. One side is made a std::string so that the
        // text is compared and not two pointers.
        EXPECT_DOUBLE_EQ(button->alpha(), (c.press == std::string("terms") ? c.termsAgreed : c.policyAgreed)
                                              ? 1.0
                                              : AgreementWindow::NOT_AGREED_ALPHA);
        EXPECT_EQ(agreement->startButton()->enabled(), c.termsAgreed && c.policyAgreed);
    }
}

TEST_F(AgreementWindowTest, OnlyTheStartButtonClosesIt) {
    frame.tap(10, 10);
    runFor(0.5);
    EXPECT_FALSE(agreement->isClosing()) << "the backdrop does not close it";
    frame.tap(*agreement->termsButton());
    frame.tap(*agreement->policyButton());
    frame.tap(*agreement->startButton());
    // Closing begins with the tap itself, but the callback comes only after the transition, so two
    // more frames are allowed for it.
    EXPECT_TRUE(agreement->isClosing());
    runFor(WindowManager::TRANSITION_DURATION + 2 * kFrame);
    EXPECT_TRUE(closed);
}

struct UnitsCase {
    const char* text;
    std::size_t count;
    const char* expected;
};

// A character outside the basic plane takes two UTF-16 units and is never cut in two.
TEST(AgreementPreview, FirstCodeUnitsCountsUtf16Units) {
    // The emoji is four UTF-8 bytes and two UTF-16 units. After "a" (1 unit) it would end at 3, so
    // a limit of 2 gives "a" and a limit of 3 keeps it. Each Korean character is three bytes but
    // one unit. A limit beyond the end returns the whole text. The literal is split before "b"
    // because b is a hex digit and would be read into the escape.
    const UnitsCase cases[] = {{"abc", 2, "ab"},           {"가나다", 2, "가나"}, {"a\xF0\x9F\x98\x80" "b", 2, "a"},
                               {"a\xF0\x9F\x98\x80" "b", 3, "a\xF0\x9F\x98\x80"}, {"짧다", 200, "짧다"}, {"", 5, ""}};
    for (const UnitsCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AgreementWindow::firstCodeUnits(c.text, c.count), c.expected);
    }
}

}  // namespace
}  // namespace orvo::test
