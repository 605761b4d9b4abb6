/*
 * Tracks one playing and passes volume and pan changes on to the mixer. The mixer reports its
 * course through started, then finished or abandon, and playing_ tells whether mixerChannel_ may
 * be used.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>

#include "platform/sound/SoundMixer.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<SoundMixer> mixer, std::shared_ptr<Mix_Chunk> chunk, double volume,
                           double pan)
    : mixer_(std::move(mixer)), chunk_(std::move(chunk)), volume_(std::clamp(volume, 0.0, 1.0)),
      pan_(std::clamp(pan, -1.0, 1.0)) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    // Once the playing has ended, SDL_mixer may give the same channel number to another sound,
    // which this call would then change.
    if (playing_) mixer_->applyVolumeAndPan(mixerChannel_, volume_, pan_);
}

void SoundChannel::setPan(double pan) {
    pan_ = std::clamp(pan, -1.0, 1.0);
    if (playing_) mixer_->applyVolumeAndPan(mixerChannel_, volume_, pan_);
}

void SoundChannel::stop() {
    if (!playing_) return;
    // Both flags are set before halt, so a finished call that follows from it finds stopped_ true
    // and dispatches nothing.
    stopped_ = true;
    playing_ = false;
    mixer_->halt(mixerChannel_);
}

void SoundChannel::started(int mixerChannel) {
    mixerChannel_ = mixerChannel;
    playing_ = true;
}

void SoundChannel::abandon() {
    playing_ = false;
    stopped_ = true;
}

void SoundChannel::finished() {
    playing_ = false;
    if (!stopped_) dispatchEventWith(SOUND_COMPLETE);
}

}  // namespace platform
