/*
 * Keeps loaded effects and music in maps by slot and hands out a number for each effect channel
 * that starts. load() fills a slot, play() and startMusic() look it up and report that nothing
 * plays when it is empty, and stop() takes a number play() returned and ignores one it no longer
 * knows.
 */
#include "toolkit/sound/PlatformSoundOutput.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace orvo {

PlatformSoundOutput::PlatformSoundOutput(platform::SoundSystem& system, std::string contentRoot)
    : system_(system), contentRoot_(std::move(contentRoot)) {}

void PlatformSoundOutput::load(int slot, const std::string& path, bool isMusic, LoadDone done) {
    const std::string file = fileFor(path);
    if (isMusic) {
        auto music = system_.loadMusic(file);
        // The slot is filled even after a failed load, which is why startMusic() asks isLoaded()
        // again.
        music_[slot] = music;
        if (done) done(music->isLoaded(), music->error());
        return;
    }
    sounds_[slot] = system_.loadSound(
        file, [done] { if (done) done(true, {}); }, [done](const std::string& error) { if (done) done(false, error); });
}

SoundOutput::ChannelId PlatformSoundOutput::play(int slot, double startTime, int loops, double volume, double pan) {
    auto found = sounds_.find(slot);
    if (found == sounds_.end()) return 0;
    auto channel = found->second->play(startTime, loops, volume, pan);
    if (!channel) return 0;
    // Without this the map would grow by one entry for each effect played.
    forgetFinishedChannels();
    // Numbers count up and are not reused, so an old one cannot stop a later effect.
    const ChannelId id = nextChannel_++;
    channels_[id] = std::move(channel);
    return id;
}

void PlatformSoundOutput::stop(ChannelId channel) {
    auto found = channels_.find(channel);
    if (found == channels_.end()) return;
    found->second->stop();
    channels_.erase(found);
}

bool PlatformSoundOutput::startMusic(int slot, int loops, double volume) {
    auto found = music_.find(slot);
    if (found == music_.end() || !found->second->isLoaded()) return false;
    system_.setMusicVolume(volume);
    return system_.playMusic(found->second, loops);
}

void PlatformSoundOutput::stopMusic() { system_.stopMusic(); }

void PlatformSoundOutput::setMusicVolume(double volume) { system_.setMusicVolume(volume); }

std::string PlatformSoundOutput::fileFor(const std::string& path) {
    const std::string file = contentRoot_.empty() ? path : contentRoot_ + "/" + path;
    std::error_code error;
    // Passing an error code makes a failed lookup count as absent instead of throwing.
    if (std::filesystem::exists(file, error)) return file;
    const std::string wave = std::filesystem::path(file).replace_extension(".wav").string();
    // Neither there: the load fails naming the file the game asked for.
    if (wave == file || !std::filesystem::exists(wave, error)) return file;
    // insert() reports true only for a path not yet in the set, so repeated loads log once.
    if (reportedFallbacks_.insert(path).second) platform::trace("sound " + path + " not found, playing " + wave);
    return wave;
}

// Effects are fire-and-forget; only channels still playing are worth keeping for stop().
void PlatformSoundOutput::forgetFinishedChannels() {
    std::erase_if(channels_, [](const auto& entry) { return !entry.second->isPlaying(); });
}

}  // namespace orvo
