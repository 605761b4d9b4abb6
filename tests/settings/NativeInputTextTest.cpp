/*
 * Feeds typing events and clicks to the full-screen text entry and checks what it draws, how much
 * it accepts and what it hands back on closing. A test calls open() first, because type() goes
 * through the overlay that open() takes from the top of the stage. The closing callback appends to
 * one list, so a test sees both the final text and how often the entry closed.
 */
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "tests/support/TextEntryEvents.h"
#include "toolkit/display/NativeInputText.h"

namespace orvo::test {
namespace {

// The text entry on the stage of the headless display: what it shows while a Korean syllable is being
// composed, where typing stops, and how it closes.
class NativeInputTextTest : public SettingsTest {
protected:
    NativeInputText& open(const std::string& text) {
        SuperManager::uiManager().openNativeInputText(text,
                                                      [this](const std::string& entered) { closed.push_back(entered); });
        const auto& children = frame.window.stage().children();
        overlay = std::dynamic_pointer_cast<NativeInputText>(children.back());
        EXPECT_TRUE(overlay && overlay->field());
        return *overlay;
    }
    void type(const SDL_Event& event) { overlay->field()->handleEvent(event); }

    // Shared ownership keeps the entry alive after it leaves the stage, so a test can still ask a
    // closed one for its text or parent.
    std::shared_ptr<NativeInputText> overlay;
    std::vector<std::string> closed;
};

TEST_F(NativeInputTextTest, KoreanCompositionShowsAfterTheTextAndEnterHandsBackTheCommittedText) {
    open("농장");
    type(typed(" 이"));
    type(composing("ㄹ"));
    type(composing("르"));
    const std::string shown = overlay->field()->textField().text();
    EXPECT_NE(shown.find("농장 이"), std::string::npos) << shown;
    EXPECT_NE(shown.find("르"), std::string::npos) << "the syllable being composed is drawn: " << shown;
    EXPECT_EQ(overlay->text(), "농장 이") << "composition is no part of the text yet";
    const platform::BitmapData shot = frame.shot("text-entry-composing");
    // The mask drops the alpha byte, so 0xFFFFFFFF compares as 0xFFFFFF.
    EXPECT_EQ(shot.getPixel32(20, 20) & 0xFFFFFF, 0xFFFFFFu) << "white overlay over the screen";

    type(typed("름"));
    type(enterKey());
    EXPECT_EQ(closed, std::vector<std::string>{"농장 이름"});
    EXPECT_EQ(overlay->parent(), nullptr);
}

TEST_F(NativeInputTextTest, TypingStopsAtOneHundredCharactersAndLongTextWrapsInsideTheScreen) {
    open("");
    const std::string tenSyllables = "가나다라마바사아자차";
    for (int i = 0; i < 11; ++i) type(typed(tenSyllables));
    // Eleven rounds offer 110 syllables. The limit counts characters, not bytes, so the eleventh
    // round adds nothing and 300 bytes remain.
    EXPECT_EQ(overlay->text().size(), 100u * 3) << "100 Korean characters of three bytes each";
    type(composing("ㅎ"));
    EXPECT_EQ(overlay->field()->composition(), "") << "no syllable starts beyond the limit";

    // The field grows from the middle of the screen with its lines, and every line stays on it.
    const platform::Rectangle bounds = overlay->field()->getBounds(nullptr);
    // One line is 96 pixels high, so a height above 2 * 64 = 128 proves that the text wrapped.
    EXPECT_GT(bounds.height, 2 * overlay->field()->textField().format().size);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 360, 2);
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.y + bounds.height, 720);
    frame.shot("text-entry-full");
    const double madeHeight = 96;  // one and a half lines of its 64-pixel font
    overlay->field()->setText("짧게");
    EXPECT_EQ(overlay->field()->boxHeight(), madeHeight) << "back to one line";
    const platform::Rectangle shrunk = overlay->field()->getBounds(nullptr);
    EXPECT_NEAR(shrunk.y + shrunk.height / 2, 360, 2) << "about the same middle";
    type(enterKey());
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], overlay->text());
}

TEST_F(NativeInputTextTest, AClickBesideTheFieldClosesItOnceWithWhatItHolds) {
    open("이름");
    type(typed("!"));
    frame.tap(20, 20);
    // The second tap finds the entry already gone; a repeated callback would leave two items in
    // the list.
    frame.tap(20, 20);
    EXPECT_EQ(closed, std::vector<std::string>{"이름!"});
    EXPECT_FALSE(frame.window.stage().contains(overlay.get()));
}

}  // namespace
}  // namespace orvo::test
