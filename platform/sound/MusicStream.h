#pragma once

#include <SDL_mixer.h>

namespace platform {

// Owns an opened music stream; internal to platform/sound.
struct MusicStream {
    explicit MusicStream(Mix_Music* opened) : music(opened) {}
    ~MusicStream() { Mix_FreeMusic(music); }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    Mix_Music* music;
};

}  // namespace platform
