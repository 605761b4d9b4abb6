/*
 * Drives a text field with SDL events built in memory. Committed text arrives as SDL_TEXTINPUT and
 * the syllable still being composed as SDL_TEXTEDITING, and the tests check that the two stay
 * apart. The result of handleEvent tells whether the field used the event or leaves it to others.
 * The fixture registers both callbacks and focuses the field before each test.
 */
#include "platform/media/TextInput.h"

#include <SDL_events.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

using platform::TextInput;

namespace {

// The event holds text in a fixed-size array. Zeroing it and copying at most size - 1 bytes keeps
// the terminator; longer samples would be cut, perhaps inside a character.
SDL_Event typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event composing(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
    return event;
}

SDL_Event key(SDL_Keycode code, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.onChange([this] { ++changes; });
        input.onDone([this](const std::string& text) { done.push_back(text); });
        input.focus();
    }
    // Some tests blur the field themselves, so a second blur has to be harmless.
    void TearDown() override { input.blur(); }

    TextInput input;
    int changes = 0;
    std::vector<std::string> done;
};

}  // namespace

TEST_F(TextInputTest, TypingAppendsOnlyWhileFocused) {
    EXPECT_TRUE(input.handleEvent(typed("ab")));
    // The line break is dropped, yet the event still counts as used.
    EXPECT_TRUE(input.handleEvent(typed("c\n")));
    EXPECT_EQ(input.text(), "abc");
    EXPECT_TRUE(input.handleEvent(key(SDLK_a))) << "typed letters are no game shortcuts";
    EXPECT_FALSE(input.handleEvent(key(SDLK_ESCAPE)));
    input.blur();
    EXPECT_FALSE(input.handleEvent(typed("d")));
    EXPECT_FALSE(input.handleEvent(key(SDLK_a)));
    EXPECT_EQ(input.text(), "abc");
}

TEST_F(TextInputTest, MaxLengthCountsCharactersNotBytes) {
    input.setMaxLength(4);
    struct Step { const char* typed; std::string expected; };
    // Each of these syllables takes three bytes, so a byte limit would fail at once. After two
    // characters, three more arrive: two fit the limit of 4 and the last is dropped. The full
    // field then ignores "x".
    for (const Step& step : {Step{"가나", "가나"}, Step{"다라마", "가나다라"}, Step{"x", "가나다라"}}) {
        input.handleEvent(typed(step.typed));
        EXPECT_EQ(input.text(), step.expected) << step.typed;
    }
    input.handleEvent(composing("ㅂ"));
    EXPECT_EQ(input.composition(), "") << "no syllable is shown that could not be committed";
    // A lower limit cuts text already in the field, and setText below obeys it too.
    input.setMaxLength(2);
    EXPECT_EQ(input.text(), "가나");
    input.setText("abc한글");
    EXPECT_EQ(input.text(), "ab");
}

TEST_F(TextInputTest, CompositionStaysApartUntilCommitted) {
    input.handleEvent(typed("농"));
    // Each editing event replaces the previous composition instead of adding to it.
    for (const char* partial : {"ㅈ", "자", "장"}) {
        EXPECT_TRUE(input.handleEvent(composing(partial)));
        EXPECT_EQ(input.composition(), partial);
        EXPECT_EQ(input.text(), "농");
    }
    EXPECT_TRUE(input.handleEvent(key(SDLK_BACKSPACE)));
    EXPECT_EQ(input.text(), "농") << "Backspace during composition belongs to the IME";
    input.handleEvent(typed("장"));
    EXPECT_EQ(input.text(), "농장");
    EXPECT_EQ(input.composition(), "");
    input.handleEvent(composing("ㅇ"));
    input.blur();
    EXPECT_EQ(input.composition(), "") << "leaving the field drops an unfinished syllable";
    EXPECT_EQ(input.text(), "농장");
}

TEST_F(TextInputTest, BackspaceErasesWholeCharactersAndEnterReportsTheText) {
    input.handleEvent(typed("a한"));
    input.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(input.text(), "a");
    input.handleEvent(key(SDLK_BACKSPACE));
    // The field is already empty here, so this Backspace must change nothing.
    input.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(input.text(), "");
    input.handleEvent(typed("친구"));
    EXPECT_TRUE(input.handleEvent(key(SDLK_RETURN)));
    EXPECT_TRUE(input.handleEvent(key(SDLK_KP_ENTER)));
    // Enter neither clears the text nor ends the input: the second key reports the same text
    // again.
    EXPECT_EQ(done, (std::vector<std::string>{"친구", "친구"}));
    EXPECT_GT(changes, 0);
}
