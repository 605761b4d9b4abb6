#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace orvo {

// What the sound manager plays through: sounds loaded into numbered slots, effect channels and one
// music track. The game plays through the platform's sound system; tests record the calls.
class SoundOutput {
public:
    using ChannelId = std::uint64_t;  // 0: nothing plays
    using LoadDone = std::function<void(bool ok, const std::string& error)>;

    virtual ~SoundOutput() = default;

    // Starts loading a file into a slot; done comes later (or at once) on the game thread.
    virtual void load(int slot, const std::string& path, bool isMusic, LoadDone done) = 0;
    virtual ChannelId play(int slot, double startTime, int loops, double volume, double pan) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual bool startMusic(int slot, int loops, double volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
};

}  // namespace orvo
