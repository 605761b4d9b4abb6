/*
 * Drives a text input field with hand-made SDL events and checks the text it holds, the label it
 * shows and when it has focus. Events go through the window, which passes them on while the field
 * is focused; taps go through the touch processor. The field keeps committed text apart from the
 * composition still being typed, and its label shows both as escaped markup. The last two tests
 * cover lifetime: a field disposed before its window, and one that outlives it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL_events.h>

#include "platform/display/DisplayWindow.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInputField.h"
#include "platform/display/TouchProcessor.h"

namespace platform {
namespace {

// strncpy fills the rest of the range with zeros, so text shorter than the buffer ends in a
// terminator. Longer text would be cut, perhaps in the middle of a multi-byte character, so test
// strings have to stay short.
SDL_Event textInput(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
    return event;
}

// Stands for text an input method is still composing. Unlike committed input, it goes to the
// field's composition and leaves its text alone.
SDL_Event textEditing(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text.c_str(), sizeof event.edit.text - 1);
    return event;
}

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

class TextInputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.isOpen());
        field = std::make_shared<TextInputField>(100, 30, TextFormat{}, &window);
        field->setPosition(10, 10);
        field->addEventListener(TextInputField::kDone, [this](Event& event) {
            // A Done event that carries no string adds nothing to the list, so a wrong payload
            // shows up as a wrong size in the tests.
            if (const auto* text = event.dataAs<std::string>()) doneTexts.push_back(*text);
        });
        window.stage().addChild(field);
    }

    // The stage outlives the test body; the field must let go of the window before the window goes.
    void TearDown() override {
        // A test may already have released the field, as the dispose test does, so the pointer can
        // be null here.
        if (field) field->removeFromParent(true);
    }

    // What the label holds is markup, so it differs from the field's own text when that contains
    // special characters or a composition is running.
    const std::string& shown() { return field->textField().text(); }

    DisplayWindow window{DisplayOptions{DisplayMode::Headless, "test", 120, 60, 0, 0, 0x000000}};
    std::shared_ptr<TextInputField> field;
    std::vector<std::string> doneTexts;
};

TEST_F(TextInputFieldTest, ShowsTextFollowedByMarkedComposition) {
    field->focus();
    EXPECT_TRUE(field->caretVisible());
    window.handleEvent(textInput("가나"));
    window.handleEvent(textEditing("ㄷ"));
    EXPECT_EQ(field->text(), "가나");
    EXPECT_EQ(field->composition(), "ㄷ");
    // This is a reference into the live label, so the positions are looked up before the next
    // event changes the text.
    const std::string& label = shown();
    const auto textAt = label.find("가나");
    const auto compositionAt = label.find("ㄷ");
    ASSERT_NE(textAt, std::string::npos);
    ASSERT_NE(compositionAt, std::string::npos);
    EXPECT_LT(textAt, compositionAt);
    EXPECT_NE(label.find("<font"), std::string::npos) << "the composition is drawn in its own colour";

    // Committing ends the composition without a separate empty editing event. The label then holds
    // the bare text, with no font tag left behind.
    window.handleEvent(textInput("다"));
    EXPECT_EQ(field->text(), "가나다");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(shown(), "가나다");
}

TEST_F(TextInputFieldTest, TypedTagsAreShownLiterally) {
    field->focus();
    window.handleEvent(textInput("<b>&"));
    EXPECT_EQ(field->text(), "<b>&");
    // The label reads its text as markup, so typed characters must be escaped for display while
    // the field's value stays as typed. Unescaped, "<b>" would be taken as a tag and vanish.
    EXPECT_EQ(shown(), "&lt;b&gt;&amp;");
}

TEST_F(TextInputFieldTest, BackspaceErasesOneHangulCharacter) {
    field->focus();
    window.handleEvent(textInput("한글"));
    // Each of these syllables takes three bytes in UTF-8. Erasing a single byte would leave a
    // broken sequence, so the field has to step back over a whole character.
    window.handleEvent(keyDown(SDLK_BACKSPACE));
    EXPECT_EQ(field->text(), "한");
    EXPECT_EQ(shown(), "한");
}

TEST_F(TextInputFieldTest, MaxLengthCountsHangulCharacters) {
    field->setMaxLength(3);
    field->focus();
    // Five syllables are 15 bytes; the limit of 3 keeps the first three of them, which are 9
    // bytes. Input that is too long is shortened, not refused as a whole.
    window.handleEvent(textInput("가나다라마"));
    EXPECT_EQ(field->text(), "가나다");
    // A full field takes no composition either, since there would be no room to commit it.
    window.handleEvent(textEditing("ㅂ"));
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(shown(), "가나다");
}

TEST_F(TextInputFieldTest, EnterDispatchesDoneWithTextAndBlurs) {
    field->focus();
    window.handleEvent(textInput("농장"));
    // Enter reports the text once and drops the focus, but does not clear the field.
    window.handleEvent(keyDown(SDLK_RETURN));
    ASSERT_EQ(doneTexts.size(), 1u);
    EXPECT_EQ(doneTexts[0], "농장");
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(field->caretVisible());
    // Unfocused, typing no longer reaches the field.
    window.handleEvent(textInput("x"));
    EXPECT_EQ(field->text(), "농장");
}

TEST_F(TextInputFieldTest, TapOnFieldTakesFocusTapElsewhereDoesNot) {
    // The field covers x 10 to 110 and y 10 to 40, so (115, 55) is on the stage but outside it.
    window.touchProcessor().injectTouch(1, TouchPhase::Began, 115, 55);
    window.touchProcessor().injectTouch(1, TouchPhase::Ended, 115, 55);
    EXPECT_FALSE(field->focused());
    window.touchProcessor().injectTouch(1, TouchPhase::Began, 20, 20);
    EXPECT_FALSE(field->focused()) << "focus comes when the tap ends";
    window.touchProcessor().injectTouch(1, TouchPhase::Ended, 20, 20);
    EXPECT_TRUE(field->focused());
    window.handleEvent(textInput("A"));
    EXPECT_EQ(field->text(), "A");
}

TEST_F(TextInputFieldTest, DisposeRemovesTheWindowHandler) {
    field->focus();
    // The fixture's pointer still holds the object after it leaves the stage, so its focus can be
    // read before the reset below destroys it.
    field->removeFromParent(true);
    EXPECT_FALSE(field->focused());
    // A handler left behind would call into the freed field here.
    field.reset();
    window.handleEvent(textInput("x"));
    window.handleEvent(keyDown(SDLK_RETURN));
    EXPECT_TRUE(doneTexts.empty());
}

// It does without the fixture because there the window is a member that lasts until after
// TearDown. Here the inner scope destroys the window first while the field declared outside it
// lives on. The field is focused at that moment, so it still has ties to the window that must be
// cut. There is nothing to assert afterwards; the test passes by not crashing.
TEST(TextInputFieldLifetime, AFieldThatOutlivesItsWindowLetsGoSafely) {
    std::shared_ptr<TextInputField> field;
    {
        DisplayWindow window{DisplayOptions{DisplayMode::Headless, "test", 120, 60, 0, 0, 0x000000}};
        ASSERT_TRUE(window.isOpen());
        field = std::make_shared<TextInputField>(100, 30, TextFormat{}, &window);
        field->focus();
        window.handleEvent(textInput("a"));
        EXPECT_EQ(field->textField().text(), "a");
    }
    // The window is gone; disposing and destroying the field must not reach into it.
    field->dispose();
    field.reset();
}

}  // namespace
}  // namespace platform
