#pragma once

#include <string>

#include <SDL_events.h>

namespace orvo::test {

// The SDL events a keyboard and its input method send a text field: committed text, the syllable
// still being composed, and Enter.
inline SDL_Event typed(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
    return event;
}

inline SDL_Event composing(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, text.c_str(), sizeof event.edit.text);
    return event;
}

inline SDL_Event enterKey() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RETURN;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    return event;
}

}  // namespace orvo::test
