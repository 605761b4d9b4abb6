#include "manager/SoundManager.h"
#include <utility>
#include "helper/RandomGenerator.h"
#include "platform/core/Log.h"

namespace orvo {

namespace {
const SoundObject& gainSound(int k) {
    if (k == 1) return SoundObject::GAIN_1;
    if (k == 2) return SoundObject::GAIN_2;
    return SoundObject::GAIN_3;
}
}  // namespace

SoundManager& SoundManager::current() {
    static auto* instance = new SoundManager();
    return *instance;
}

SoundManager::SoundManager(std::shared_ptr<SoundOutput> output, platform::Scheduler& juggler)
    : output_(std::move(output)), juggler_(&juggler) {}

void SoundManager::install(std::shared_ptr<SoundOutput> output, platform::Scheduler& juggler) {
    output_ = std::move(output);
    juggler_ = &juggler;
}

void SoundManager::start(double bgmVolume, double effectVolume) {
    bgmVolume_ = bgmVolume;
    effectVolume_ = effectVolume;
    if (!output_) {
        platform::logWarning("no sound output is installed; the game plays without sound");
        return;
    }
    int slot = 0;
    for (const SoundObject* sound : SoundObject::all()) load(*sound, slot++);
}

void SoundManager::load(const SoundObject& sound, int slot) {
    sounds_[&sound] = LoadedSound{slot, LoadState::Loading};
    const bool isMusic = &sound == &SoundObject::BGM;
    output_->load(slot, "sound/" + sound.url(), isMusic,
                  lifetime_.guard([this, &sound](bool ok, const std::string& error) { loaded(sound, ok, error); }));
}

void SoundManager::loaded(const SoundObject& sound, bool ok, const std::string& error) {
    LoadedSound& entry = sounds_[&sound];
    if (!ok) {
        entry.state = LoadState::Failed;
        platform::logWarning("sound \"" + sound.url() + "\" did not load: " + error);
        return;
    }
    entry.state = LoadState::Ready;
    // A silent first playing makes the first audible one start without delay.
    if (&sound != &SoundObject::BGM) output_->play(entry.slot, 0, 1, 0, 0);
}

const SoundManager::LoadedSound* SoundManager::findSound(const SoundObject& soundObj) const {
    auto found = sounds_.find(&soundObj);
    return found == sounds_.end() ? nullptr : &found->second;
}

// One fade-out serves every request that comes while it runs: the track asked for last is the one
// that starts when it ends, so quick requests never start a track each.
void SoundManager::playBGM(const SoundObject& bgm, int loops, int, bool) {
    if (changingTo_) {
        changingTo_ = &bgm;
        changeLoops_ = loops;
        return;
    }
    if (bgmVolume_ == 0) {
        trackWaitingForVolume_ = &bgm;
        waitingLoops_ = loops;
        return;
    }
    if (&bgm == currentTrack_) return;
    changingTo_ = &bgm;
    changeLoops_ = loops;
    fadeBGM(0, TRACK_FADE_SECONDS, lifetime_.guard([this] { finishTrackChange(); }));
}

void SoundManager::finishTrackChange() {
    const SoundObject* next = std::exchange(changingTo_, nullptr);
    if (next == currentTrack_) {
        // The change was taken back while the track faded out: it comes back up and plays on.
        fadeBGM(bgmVolume_, TRACK_FADE_SECONDS);
        return;
    }
    startTrack(*next, changeLoops_);
}

void SoundManager::startTrack(const SoundObject& bgm, int loops) {
    trackWaitingForVolume_ = nullptr;
    if (!output_) return;
    output_->stopMusic();
    auto found = sounds_.find(&bgm);
    if (found != sounds_.end() && found->second.state == LoadState::Ready) {
        output_->startMusic(found->second.slot, loops, musicChannelVolume_);
    }
    currentTrack_ = &bgm;
    fadeBGM(bgmVolume_, TRACK_FADE_SECONDS);
}

void SoundManager::setBgmVolume(double volume) {
    bgmVolume_ = volume;
    if (volume > 0 && !currentTrack_ && trackWaitingForVolume_) {
        // The silent idle channel needs no fade-out: the track starts at once and rises.
        musicChannelVolume_ = 0;
        startTrack(*trackWaitingForVolume_, waitingLoops_);
    }
}

void SoundManager::fadeBGM(double toVol, double duration, std::function<void()> compFunc) {
    if (!juggler_) {
        applyMusicVolume(toVol);
        if (compFunc) compFunc();
        return;
    }
    platform::TweenOptions options;
    options.onComplete = std::move(compFunc);
    juggler_->tween(lifetime_.guard([this](double v) { applyMusicVolume(v); }), musicChannelVolume_, toVol, duration,
                    std::move(options));
}

void SoundManager::applyMusicVolume(double volume) {
    musicChannelVolume_ = volume;
    if (output_ && currentTrack_) output_->setMusicVolume(volume);
}

void SoundManager::playEffect(const SoundObject& soundObj, bool killSameEffectSoundFirst, double startTime, int loops,
                              int panning) {
    if (effectVolume_ == 0 || !output_) return;
    auto recorded = effectChannels_.find(soundObj.url());
    if (killSameEffectSoundFirst && recorded != effectChannels_.end()) output_->stop(recorded->second);
    const LoadedSound* sound = findSound(soundObj);
    if (!sound || sound->state != LoadState::Ready) return;
    const SoundOutput::ChannelId channel = output_->play(sound->slot, startTime, loops, effectVolume_, panning);
    if (channel != 0) effectChannels_[soundObj.url()] = channel;
}

void SoundManager::playButtonTouchEffect() { playEffect(SoundObject::BTN_CLICK); }

void SoundManager::playRandomGainSound() {
    // Draws again while the pick repeats the last one; a stuck random source gives up after a few
    // draws and takes the next sound instead of spinning for ever.
    constexpr int kMaxDraws = 16;
    int k = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        k = int(RandomGenerator::current().random() * 3) + 1;
        if (&gainSound(k) != lastGainSound_) break;
    }
    if (&gainSound(k) == lastGainSound_) k = k % 3 + 1;
    const SoundObject* pick = &gainSound(k);
    playEffect(*pick);
    lastGainSound_ = pick;
}

}  // namespace orvo
