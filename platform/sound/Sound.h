#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

class SoundChannel;
class SoundMixer;

// A sound file decoded into memory for effects. It is loaded off the main thread by SoundSystem and
// becomes Ready (or Failed) in a later SoundSystem::poll().
class Sound {
public:
    enum class State { Loading, Ready, Failed };

    Sound(std::string file, std::shared_ptr<SoundMixer> mixer);
    ~Sound();

    const std::string& file() const { return file_; }
    State state() const { return state_; }
    const std::string& error() const { return error_; }
    double lengthSeconds() const;

    // Plays from startTime milliseconds in, loops times in a row (0 and 1 both play it once), at volume
    // 0..1 and pan -1 (left) .. 1 (right). Nothing (nullptr) while loading, after a failed load, when
    // the start lies past the end or the output is gone.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 1, double volume = 1.0, double pan = 0.0);

private:
    friend class SoundSystem;
    void loaded(Mix_Chunk* chunk);
    void failed(std::string error);

    std::string file_;
    std::shared_ptr<SoundMixer> mixer_;
    std::shared_ptr<Mix_Chunk> chunk_;
    State state_ = State::Loading;
    std::string error_;
};

}  // namespace platform
