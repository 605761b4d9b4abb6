#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include "platform/sound/SoundSystem.h"
#include "toolkit/sound/SoundOutput.h"

namespace orvo {

// Plays through the platform's sound system. Missing files and a missing device play nothing. A file
// that is missing under its own name is looked for under the same base name with ".wav": the game names
// its shipped sounds, while the generated placeholder set is written as WAV files.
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
    // The file to open for a requested path: the path itself, or its ".wav" namesake when only that exists.
    std::string fileFor(const std::string& path);
    void forgetFinishedChannels();

    platform::SoundSystem& system_;
    std::string contentRoot_;
    std::map<int, std::shared_ptr<platform::Sound>> sounds_;
    std::map<int, std::shared_ptr<platform::Music>> music_;
    std::map<ChannelId, std::shared_ptr<platform::SoundChannel>> channels_;
    ChannelId nextChannel_ = 1;
    std::set<std::string> reportedFallbacks_;  // requested paths whose fallback was already logged
};

}  // namespace orvo
