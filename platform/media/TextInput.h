#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/media/PixelRect.h"

// SDL stays behind platform's sources: callers that have an event (the display's input pump) have SDL.
union SDL_Event;

namespace platform {

// The state of a native text entry field: the committed text and, apart from it, the syllable the IME
// is still composing (Korean input builds each syllable over several key presses). The input pump hands
// it every event; the display draws text() followed by composition().
class TextInput {
public:
    using DoneCallback = std::function<void(const std::string& text)>;
    using ChangeCallback = std::function<void()>;

    TextInput() = default;
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // Focus starts the system's text entry (IME, soft keyboard); blur ends it and drops the composition.
    void focus();
    void blur();
    bool focused() const { return focused_; }

    // Maximum length in characters, not bytes; 0 for no limit. Longer text is cut at a character boundary.
    void setMaxLength(std::size_t characters);
    std::size_t maxLength() const { return maxLength_; }

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    const std::string& composition() const { return composition_; }

    // Where the field is on the screen, so the IME shows its candidate window beside it.
    void setScreenRect(const PixelRect& rect);

    void onDone(DoneCallback callback) { onDone_ = std::move(callback); }
    void onChange(ChangeCallback callback) { onChange_ = std::move(callback); }

    // Takes text entry, composition, Backspace and Enter while focused; true when the event was consumed.
    // Other keys pass through while unfocused; while focused only Escape and Tab pass, so typed letters
    // never double as game shortcuts. (The pump frees the text of SDL_TEXTEDITING_EXT events as usual.)
    bool handleEvent(const SDL_Event& event);

private:
    void commit(const std::string& typed);
    void compose(const std::string& composing);
    void eraseLastCharacter();
    bool hasRoom() const;
    void changed();

    std::string text_;
    std::string composition_;
    std::size_t maxLength_ = 0;
    bool focused_ = false;
    PixelRect screenRect_;
    DoneCallback onDone_;
    ChangeCallback onChange_;
};

}  // namespace platform
