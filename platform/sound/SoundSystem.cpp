/*
 * Each sound load gets an id that ties its entry in pending_ to the loader's result, so poll() can
 * hand the chunk to the right sound and call its callback. Music takes a shorter path: it is
 * opened directly on the calling thread and streamed. Loads reach the loader only after a
 * successful init(); earlier ones are reported as failed by the next poll(). Mute lives in the
 * mixer and the music volume here, and applyMusicVolume() combines the two.
 */
#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sound/MusicStream.h"
#include "platform/sound/SoundLoader.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

SoundSystem::SoundSystem() : mixer_(std::make_shared<SoundMixer>()) {}

// The loader goes first, so its worker has ended and its undelivered chunks are freed while the
// mixer library is still open. The mixer is closed explicitly because sounds may still share it
// and keep it alive.
SoundSystem::~SoundSystem() {
    loader_.reset();
    stopMusic();
    currentMusic_.reset();
    mixer_->close();
}

bool SoundSystem::init() {
    if (!mixer_->open()) return false;
    if (!loader_) loader_ = std::make_unique<SoundLoader>();
    // A volume set before the output was open was only stored; it takes effect here.
    applyMusicVolume();
    return true;
}

bool SoundSystem::isOpen() const { return mixer_->isOpen(); }
bool SoundSystem::isSilent() const { return mixer_->isSilent(); }

std::shared_ptr<Sound> SoundSystem::loadSound(const std::string& file, CompleteCallback onComplete,
                                              ErrorCallback onError) {
    auto sound = std::make_shared<Sound>(file, mixer_);
    const std::uint64_t id = nextLoadId_++;
    pending_.emplace(id, PendingLoad{sound, std::move(onComplete), std::move(onError)});
    if (loader_ && mixer_->isOpen()) {
        loader_->enqueue(id, file);
    } else {
        // Reported from poll() like any other failure, so callers see one order of events.
        failedWithoutOutput_.push_back(id);
    }
    return sound;
}

void SoundSystem::poll() {
    // The list is emptied before the first callback runs, so an onError that starts another
    // failing load queues it for the next poll() and does not change the list being walked.
    for (const std::uint64_t id : std::exchange(failedWithoutOutput_, {})) {
        deliver(id, nullptr, "cannot load sound file: the sound output is not open");
    }
    if (loader_) {
        for (SoundLoader::Result& result : loader_->takeFinished()) {
            deliver(result.id, result.chunk, std::move(result.error));
        }
    }
    mixer_->poll();
}

void SoundSystem::deliver(std::uint64_t id, Mix_Chunk* chunk, std::string error) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) {
        Mix_FreeChunk(chunk);
        return;
    }
    // Moved out and erased before the callbacks, which may call loadSound() and so change
    // pending_.
    PendingLoad load = std::move(found->second);
    pending_.erase(found);
    const std::shared_ptr<Sound> sound = load.sound.lock();
    if (!sound) {
        // The chunk has no other owner at this point. It is null after a failed load, which
        // Mix_FreeChunk ignores.
        Mix_FreeChunk(chunk);
        return;
    }
    if (chunk != nullptr) {
        sound->loaded(chunk);
        if (load.onComplete) load.onComplete();
    } else {
        logWarning("sound: " + error);
        sound->failed(error);
        if (load.onError) load.onError(error);
    }
}

std::shared_ptr<Music> SoundSystem::loadMusic(const std::string& file) {
    if (!mixer_->isOpen()) return std::make_shared<Music>(file, nullptr, "the sound output is not open");
    Mix_Music* opened = Mix_LoadMUS(file.c_str());
    if (opened == nullptr) {
        const std::string error = "cannot open music file '" + file + "': " + Mix_GetError();
        logWarning("sound: " + error);
        return std::make_shared<Music>(file, nullptr, error);
    }
    return std::make_shared<Music>(file, std::make_shared<MusicStream>(opened), std::string());
}

bool SoundSystem::playMusic(const std::shared_ptr<Music>& music, int loops, double fadeInSeconds) {
    if (!music || !music->isLoaded() || !mixer_->isOpen()) return false;
    // Seconds become whole milliseconds, 1.5 giving 1500; a negative fade counts as none.
    const int fadeMs = int(std::lround(std::max(fadeInSeconds, 0.0) * 1000));
    // The stream stays referenced while it plays, even when the caller lets go of its Music.
    currentMusic_ = music;
    applyMusicVolume();
    // Any negative count means for ever, and 0 is raised to 1, so the music plays at least once.
    if (Mix_FadeInMusic(music->stream_->music, loops < 0 ? -1 : std::max(loops, 1), fadeMs) != 0) {
        logWarning("sound: cannot play music '" + music->file() + "': " + Mix_GetError());
        currentMusic_.reset();
        return false;
    }
    return true;
}

void SoundSystem::fadeOutMusic(double seconds) {
    if (!mixer_->isOpen()) return;
    if (seconds <= 0) {
        stopMusic();
        return;
    }
    Mix_FadeOutMusic(int(std::lround(seconds * 1000)));
}

// currentMusic_ keeps its reference after a stop or a fade; the next playMusic() or the destructor
// releases it.
void SoundSystem::stopMusic() {
    if (mixer_->isOpen()) Mix_HaltMusic();
}

bool SoundSystem::isMusicPlaying() const { return mixer_->isOpen() && Mix_PlayingMusic() != 0; }

void SoundSystem::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    applyMusicVolume();
}

void SoundSystem::applyMusicVolume() const {
    // With MIX_MAX_VOLUME at 128, a volume of 0.5 gives 64. Muting sends 0 but leaves musicVolume_
    // as it was.
    if (mixer_->isOpen()) Mix_VolumeMusic(mixer_->muted() ? 0 : int(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

void SoundSystem::setMuted(bool muted) {
    // The mixer must change first, because applyMusicVolume() reads the mute state back from it.
    mixer_->setMuted(muted);
    applyMusicVolume();
}

bool SoundSystem::muted() const { return mixer_->muted(); }

}  // namespace platform
