/*
 * Turns SDL text, composition and key events into one line of UTF-8 text, with its limit counted
 * in characters. Events reach commit, compose or eraseLastCharacter through handleEvent, and only
 * while the field has focus; changed() then tells the listener. Committed text and unfinished
 * composition are stored apart, so a composition can be replaced or dropped without touching what
 * was entered.
 */
#include "platform/media/TextInput.h"

#include <SDL_events.h>
#include <SDL_keyboard.h>

#include "platform/media/Utf8.h"

namespace platform {

namespace {

// The field holds one line: line breaks and tabs that arrive as text are dropped.
std::string withoutControlCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        // Bytes are compared as unsigned: those of a multi-byte UTF-8 character are 0x80 or more
        // and would be negative in a signed char, so Korean text would be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept.push_back(c);
    }
    return kept;
}

}  // namespace

TextInput::~TextInput() {
    if (focused_) SDL_StopTextInput();
}

void TextInput::focus() {
    if (focused_) return;
    focused_ = true;
    // SDL keeps a single text input rectangle for the program, so this field hands over its own
    // again before text entry starts.
    if (!screenRect_.isEmpty()) setScreenRect(screenRect_);
    SDL_StartTextInput();
}

void TextInput::blur() {
    if (!focused_) return;
    focused_ = false;
    SDL_StopTextInput();
    if (!composition_.empty()) {
        composition_.clear();
        changed();
    }
}

void TextInput::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    // Passing the current text through setText cuts it to the new limit; the callback runs only if
    // that changed it.
    setText(text_);
}

void TextInput::setText(const std::string& text) {
    std::string limited = withoutControlCharacters(text);
    if (maxLength_ > 0) limited = std::string(utf8::firstCharacters(limited, maxLength_));
    // Equal text stops here, so a change callback that sets the same text again does not recurse.
    if (limited == text_) return;
    text_ = std::move(limited);
    changed();
}

void TextInput::setScreenRect(const PixelRect& rect) {
    screenRect_ = rect;
    SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    SDL_SetTextInputRect(&area);
}

bool TextInput::hasRoom() const { return maxLength_ == 0 || utf8::characterCount(text_) < maxLength_; }

void TextInput::commit(const std::string& typed) {
    composition_.clear();
    std::string added = withoutControlCharacters(typed);
    if (maxLength_ > 0) {
        const std::size_t used = utf8::characterCount(text_);
        // With a limit of 5 and 3 characters used, typing "abcd" adds "ab". The test for a full
        // field comes first because the unsigned subtraction would wrap around.
        added = used >= maxLength_ ? std::string() : std::string(utf8::firstCharacters(added, maxLength_ - used));
    }
    text_ += added;
    changed();
}

void TextInput::compose(const std::string& composing) {
    // At the length limit a syllable could never be committed, so it is not shown either.
    composition_ = hasRoom() ? withoutControlCharacters(composing) : std::string();
    changed();
}

void TextInput::eraseLastCharacter() {
    if (text_.empty()) return;
    text_ = std::string(utf8::withoutLastCharacter(text_));
    changed();
}

void TextInput::changed() {
    if (onChange_) onChange_();
}

bool TextInput::handleEvent(const SDL_Event& event) {
    if (!focused_) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            commit(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            compose(event.edit.text);
            return true;
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text != nullptr ? event.editExt.text : "");
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_TAB:
                    return false;
                case SDLK_BACKSPACE:
                    // While a syllable is being composed, Backspace belongs to the IME.
                    if (composition_.empty()) eraseLastCharacter();
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (onDone_) onDone_(text_);
                    return true;
                default:
                    return true;
            }
        case SDL_KEYUP:
            // Releases follow the same rule as presses, so Escape and Tab pass through in both
            // halves.
            return event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_TAB;
        default:
            return false;
    }
}

}  // namespace platform
