#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include "helper/LifetimeToken.h"
#include "platform/core/Scheduler.h"
#include "toolkit/sound/SoundObject.h"
#include "toolkit/sound/SoundOutput.h"

namespace orvo {

// Plays the one background music track and the short effects, with one volume for each. With no
// output installed, or when files fail to load, everything plays nothing and the game goes on.
class SoundManager {
public:
    static constexpr int DEFAULT_BGM_LOOPS = 100000;
    static constexpr double TRACK_FADE_SECONDS = 0.5;

    enum class LoadState { Loading, Ready, Failed };
    struct LoadedSound {
        int slot;
        LoadState state;
    };

    static SoundManager& current();

    SoundManager() = default;
    SoundManager(std::shared_ptr<SoundOutput> output, platform::Scheduler& juggler);

    // The game installs its output and scheduler once at start-up, before start().
    void install(std::shared_ptr<SoundOutput> output, platform::Scheduler& juggler);

    // Sets both volumes and begins loading the eight sounds.
    void start(double bgmVolume = 0, double effectVolume = 1);
    void playBGM(const SoundObject& bgm, int loops = DEFAULT_BGM_LOOPS, int panning = 0, bool isRestart = false);
    // Fades the music channel; the music volume setting stays as it is.
    void fadeBGM(double toVol, double duration = 0.5, std::function<void()> compFunc = {});
    void playEffect(const SoundObject& soundObj, bool killSameEffectSoundFirst = false, double startTime = 0,
                    int loops = 1, int panning = 0);
    void playButtonTouchEffect();
    // Never the same gain sound twice in a row.
    void playRandomGainSound();
    // Screens hand it over as the sound of a touch beginning; it is silent by design.
    void playButtonTouchBeganSound() {}
    const LoadedSound* findSound(const SoundObject& soundObj) const;

    double bgmVolume() const { return bgmVolume_; }
    // Switching music on when its track was asked for while the volume was 0 starts that track.
    void setBgmVolume(double volume);
    double effectVolume() const { return effectVolume_; }
    void setEffectVolume(double volume) { effectVolume_ = volume; }

    const SoundObject* currentTrack() const { return currentTrack_; }
    double musicChannelVolume() const { return musicChannelVolume_; }

private:
    void load(const SoundObject& sound, int slot);
    void loaded(const SoundObject& sound, bool ok, const std::string& error);
    void finishTrackChange();
    void startTrack(const SoundObject& bgm, int loops);
    void applyMusicVolume(double volume);

    std::shared_ptr<SoundOutput> output_;
    platform::Scheduler* juggler_ = nullptr;
    std::map<const SoundObject*, LoadedSound> sounds_;
    std::map<std::string, SoundOutput::ChannelId> effectChannels_;
    // The idle channel of a fresh manager is at full volume; fading it is what delays the first track.
    double musicChannelVolume_ = 1;
    const SoundObject* currentTrack_ = nullptr;
    // The track a running fade-out changes to; null when no change is under way.
    const SoundObject* changingTo_ = nullptr;
    int changeLoops_ = DEFAULT_BGM_LOOPS;
    const SoundObject* trackWaitingForVolume_ = nullptr;
    int waitingLoops_ = DEFAULT_BGM_LOOPS;
    double bgmVolume_ = 0;
    double effectVolume_ = 1;
    const SoundObject* lastGainSound_ = nullptr;
    // The output and the scheduler may outlive the manager; their loads and fades then no longer
    // call back.
    LifetimeToken lifetime_;
};

}  // namespace orvo
