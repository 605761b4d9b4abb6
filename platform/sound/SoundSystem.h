#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Music.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

class SoundLoader;
class SoundMixer;

// The game's sound output: effects decoded in the background, one music stream, and mute. Everything it
// reports (loads finished, channels completed) arrives from poll(), which the main loop calls each frame.
// Without an audio device it runs on SDL's silent "dummy" driver and behaves the same, unheard.
class SoundSystem {
public:
    using CompleteCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    SoundSystem();
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Opens the output; false only when not even the silent driver opens (everything then plays nothing).
    bool init();
    bool isOpen() const;
    // True when running on the silent driver.
    bool isSilent() const;

    // Starts loading a WAV, OGG or MP3 file. onComplete or onError (either may be empty) comes from a
    // later poll(), never from inside this call, and not at all once the returned sound is dropped.
    std::shared_ptr<Sound> loadSound(const std::string& file, CompleteCallback onComplete = {},
                                     ErrorCallback onError = {});
    // Delivers finished loads and completed channels on the calling (main) thread.
    void poll();
    bool hasPendingLoads() const { return !pending_.empty(); }

    // Opens a music file for streaming. A file that does not open gives a Music with its error.
    std::shared_ptr<Music> loadMusic(const std::string& file);
    // Plays the music loops times (-1 for ever), rising from silence over fadeInSeconds; replaces the
    // music playing. False when the music is not loaded or the output refuses it.
    bool playMusic(const std::shared_ptr<Music>& music, int loops = -1, double fadeInSeconds = 0.0);
    void fadeOutMusic(double seconds);
    void stopMusic();
    bool isMusicPlaying() const;
    // Music volume 0..1; it applies at once, also while the music plays.
    void setMusicVolume(double volume);
    double musicVolume() const { return musicVolume_; }

    // Silences effects and music without losing their volumes.
    void setMuted(bool muted);
    bool muted() const;

private:
    struct PendingLoad {
        std::weak_ptr<Sound> sound;
        CompleteCallback onComplete;
        ErrorCallback onError;
    };
    void deliver(std::uint64_t id, Mix_Chunk* chunk, std::string error);
    void applyMusicVolume() const;

    std::shared_ptr<SoundMixer> mixer_;
    std::unique_ptr<SoundLoader> loader_;
    std::map<std::uint64_t, PendingLoad> pending_;
    std::vector<std::uint64_t> failedWithoutOutput_;
    std::uint64_t nextLoadId_ = 1;
    std::shared_ptr<Music> currentMusic_;
    double musicVolume_ = 1.0;
};

}  // namespace platform
