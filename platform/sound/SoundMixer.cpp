#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

std::mutex SoundMixer::finishedMutex_;
std::vector<int> SoundMixer::finished_;
SoundMixer* SoundMixer::openMixer_ = nullptr;

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kInitialMixerChannels = 16;

}  // namespace

SoundMixer::~SoundMixer() { close(); }

bool SoundMixer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioSubsystem_ = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
    return false;
}

bool SoundMixer::open() {
    if (open_) return true;
    // The mixer library has one output and one finished-channel hook per process.
    if (openMixer_ != nullptr) {
        logError("sound: another sound system already owns the audio output");
        return false;
    }
    if (!openDevice()) {
        logWarning(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        // The override beats the SDL_AUDIODRIVER variable, which may name the very driver that failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            logError(std::string("sound: not even the silent audio driver opens: ") + SDL_GetError());
            return false;
        }
        silent_ = true;
    } else {
        silent_ = std::string(SDL_GetCurrentAudioDriver()) == "dummy";
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    bytesPerFrame_ = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    bytesPerSecond_ = bytesPerFrame_ * frequency;
    Mix_AllocateChannels(kInitialMixerChannels);
    started_.assign(kInitialMixerChannels, {});
    Mix_ChannelFinished(&SoundMixer::onChannelFinished);
    Mix_MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME);
    open_ = true;
    openMixer_ = this;
    return true;
}

void SoundMixer::close() {
    if (!open_) return;
    // Shutting down is no completion: the channels end quietly, their listeners hear nothing.
    for (auto& queue : started_) {
        for (const auto& channel : queue) channel->abandon();
    }
    started_.clear();
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
    open_ = false;
    openMixer_ = nullptr;
    const std::lock_guard lock(finishedMutex_);
    finished_.clear();
}

void SoundMixer::onChannelFinished(int mixerChannel) {
    // Runs on the audio thread (or inside a halt on the main thread): only note it.
    const std::lock_guard lock(finishedMutex_);
    finished_.push_back(mixerChannel);
}

bool SoundMixer::start(const std::shared_ptr<SoundChannel>& channel, Mix_Chunk* chunk, int loops) {
    if (!open_) return false;
    // Only this thread starts channels, so a free one stays free until we start it. Its volume and pan
    // are set first: nothing may sound at the settings of the playing before.
    int mixerChannel = 0;
    while (mixerChannel < int(started_.size()) && Mix_Playing(mixerChannel)) ++mixerChannel;
    if (mixerChannel == int(started_.size())) {
        // Effects overlap without limit: when every mixer channel is busy, there are twice as many.
        started_.resize(started_.size() * 2);
        Mix_AllocateChannels(int(started_.size()));
    }
    applyVolumeAndPan(mixerChannel, channel->volume(), channel->pan());
    if (Mix_PlayChannel(mixerChannel, chunk, std::max(loops, 1) - 1) < 0) {
        logWarning(std::string("sound: cannot play: ") + Mix_GetError());
        return false;
    }
    started_[std::size_t(mixerChannel)].push_back(channel);
    channel->started(mixerChannel);
    return true;
}

void SoundMixer::halt(int mixerChannel) {
    if (open_ && mixerChannel >= 0) Mix_HaltChannel(mixerChannel);
}

void SoundMixer::applyVolumeAndPan(int mixerChannel, double volume, double pan) {
    if (!open_ || mixerChannel < 0) return;
    Mix_Volume(mixerChannel, int(std::lround(volume * MIX_MAX_VOLUME)));
    const Uint8 left = Uint8(std::lround(255 * std::min(1.0, 1.0 - pan)));
    const Uint8 right = Uint8(std::lround(255 * std::min(1.0, 1.0 + pan)));
    Mix_SetPanning(mixerChannel, left, right);
}

void SoundMixer::poll() {
    std::vector<int> finished;
    {
        const std::lock_guard lock(finishedMutex_);
        finished.swap(finished_);
    }
    for (const int mixerChannel : finished) {
        if (mixerChannel < 0 || std::size_t(mixerChannel) >= started_.size()) continue;
        auto& queue = started_[std::size_t(mixerChannel)];
        if (queue.empty()) continue;
        const std::shared_ptr<SoundChannel> channel = queue.front();
        queue.pop_front();
        channel->finished();
    }
}

void SoundMixer::setMuted(bool muted) {
    muted_ = muted;
    if (open_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace platform
