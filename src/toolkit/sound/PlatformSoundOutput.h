#pragma once
#include <map>
#include <memory>
#include <string>
#include "platform/sound/SoundSystem.h"
#include "toolkit/sound/SoundOutput.h"

namespace orvo {

// Plays through the platform's sound system. Missing files and a missing device play nothing.
class PlatformSoundOutput : public SoundOutput {
public:
    // Paths are taken relative to contentRoot.
    PlatformSoundOutput(platform::SoundSystem& system, std::string contentRoot);

    void load(int slot, const std::string& path, bool isMusic, LoadDone done) override;
    ChannelId play(int slot, double startTime, int loops, double volume, double pan) override;
    void stop(ChannelId channel) override;
    bool startMusic(int slot, int loops, double volume) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;

private:
    void forgetFinishedChannels();

    platform::SoundSystem& system_;
    std::string contentRoot_;
    std::map<int, std::shared_ptr<platform::Sound>> sounds_;
    std::map<int, std::shared_ptr<platform::Music>> music_;
    std::map<ChannelId, std::shared_ptr<platform::SoundChannel>> channels_;
    ChannelId nextChannel_ = 1;
};

}  // namespace orvo
