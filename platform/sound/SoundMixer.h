#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL_mixer.h>

namespace platform {

class SoundChannel;

// The one audio output of the process and the bookkeeping of its mixer channels. Shared by the system,
// its sounds and channels, so a channel kept after the system is gone finds a closed mixer, not freed
// memory. Internal to platform/sound; everything but the finished-channel hook runs on the main thread.
class SoundMixer {
public:
    SoundMixer() = default;
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Opens the audio device, or SDL's "dummy" driver when no device opens. False when not even that works.
    bool open();
    void close();
    bool isOpen() const { return open_; }
    bool isSilent() const { return silent_; }

    // Starts a chunk on a free mixer channel; the channel is completed by a later poll(). False when the
    // mixer is closed or refuses the chunk.
    bool start(const std::shared_ptr<SoundChannel>& channel, Mix_Chunk* chunk, int loops);
    void halt(int mixerChannel);
    void applyVolumeAndPan(int mixerChannel, double volume, double pan);

    // Completes the channels whose playing ended since the last call: they dispatch "soundComplete".
    void poll();

    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // Bytes of one second of output, for start offsets.
    int bytesPerSecond() const { return bytesPerSecond_; }
    int bytesPerFrame() const { return bytesPerFrame_; }

private:
    static void onChannelFinished(int mixerChannel);
    bool openDevice();

    bool open_ = false;
    bool silent_ = false;
    bool muted_ = false;
    bool audioSubsystem_ = false;
    int bytesPerSecond_ = 0;
    int bytesPerFrame_ = 0;
    // Per mixer channel the channels started on it, oldest first. A mixer channel is only reused after it
    // finished, and every finish (halted or played out) is reported, so the reports match in order.
    std::vector<std::deque<std::shared_ptr<SoundChannel>>> started_;

    static std::mutex finishedMutex_;
    static std::vector<int> finished_;
    static SoundMixer* openMixer_;
};

}  // namespace platform
