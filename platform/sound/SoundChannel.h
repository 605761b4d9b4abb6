#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

struct Mix_Chunk;

namespace platform {

class SoundMixer;

// One playing of a sound. Volume (0..1) and pan (-1 left .. 1 right) can change while it plays.
// Dispatches "soundComplete" when it has played to its end (not when stopped), from SoundSystem::poll().
class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::shared_ptr<SoundMixer> mixer, std::shared_ptr<Mix_Chunk> chunk, double volume, double pan);
    ~SoundChannel() override;

    double volume() const { return volume_; }
    void setVolume(double volume);
    double pan() const { return pan_; }
    void setPan(double pan);
    // Ends the playing at once, without "soundComplete".
    void stop();
    bool isPlaying() const { return playing_; }

private:
    friend class SoundMixer;
    void started(int mixerChannel);
    // Called by the mixer when the playing ended; dispatches "soundComplete" unless it was stopped.
    void finished();
    // Ends the channel without an event when the mixer closes.
    void abandon();

    std::shared_ptr<SoundMixer> mixer_;
    std::shared_ptr<Mix_Chunk> chunk_;  // keeps the samples alive while the mixer reads them
    double volume_;
    double pan_;
    int mixerChannel_ = -1;
    bool playing_ = false;
    bool stopped_ = false;
};

}  // namespace platform
