/*
 * Holds one decoded sound effect and starts playings of it. loaded or failed moves it out of
 * Loading, and play refuses any state but Ready. Each playing gets its own SoundChannel, which
 * shares ownership of the sample memory with the sound.
 */
#include "platform/sound/Sound.h"

#include <cmath>

#include <SDL_mixer.h>

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

}  // namespace

Sound::Sound(std::string file, std::shared_ptr<SoundMixer> mixer) : file_(std::move(file)), mixer_(std::move(mixer)) {}

Sound::~Sound() = default;

void Sound::loaded(Mix_Chunk* chunk) {
    chunk_.reset(chunk, ChunkDeleter{});
    state_ = State::Ready;
}

void Sound::failed(std::string error) {
    error_ = std::move(error);
    state_ = State::Failed;
}

double Sound::lengthSeconds() const {
    // The zero check avoids a division by zero when the mixer reports no byte rate.
    if (!chunk_ || mixer_->bytesPerSecond() == 0) return 0.0;
    return double(chunk_->alen) / mixer_->bytesPerSecond();
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, double volume, double pan) {
    if (state_ != State::Ready || !mixer_->isOpen()) return nullptr;
    std::shared_ptr<Mix_Chunk> samples = chunk_;
    if (startTime > 0) {
        // A later start plays a view of the same samples, cut at a whole frame.
        const double offsetFrames = std::floor(startTime / 1000.0 * mixer_->bytesPerSecond() / mixer_->bytesPerFrame());
        // At 176400 bytes a second and 4 bytes a frame, 1.5 ms is 66.15 frames, floored to 66, so
        // the offset is 264 bytes. An offset inside a frame would mix up the channels' samples.
        const double offset = offsetFrames * mixer_->bytesPerFrame();
        if (offset >= double(chunk_->alen)) return nullptr;
        // Mix_QuickLoad_RAW copies no samples, and freeing such a chunk leaves the buffer alone.
        Mix_Chunk* view = Mix_QuickLoad_RAW(chunk_->abuf + std::size_t(offset), chunk_->alen - Uint32(offset));
        if (view == nullptr) return nullptr;
        // The view borrows the samples: the deleter keeps the whole sound alive until the view goes.
        samples.reset(view, [whole = chunk_](Mix_Chunk* borrowed) { Mix_FreeChunk(borrowed); });
    }
    auto channel = std::make_shared<SoundChannel>(mixer_, samples, volume, pan);
    if (!mixer_->start(channel, samples.get(), loops)) return nullptr;
    return channel;
}

}  // namespace platform
