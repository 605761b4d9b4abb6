/*
 * Implements SoundOutput without making a sound, keeping the requests in call order for tests to
 * read. Loads stay pending until finishLoads() answers them, so a test can act, or destroy the
 * manager, in between.
 */
#pragma once
#include <string>
#include <vector>
#include "toolkit/sound/SoundOutput.h"

namespace orvo::test {

// Records what the manager asks of the sound output; loads finish when the test says so.
class RecordingSoundOutput : public SoundOutput {
public:
    struct Play {
        int slot;
        double volume;
        int loops;
    };

    void load(int, const std::string& path, bool, LoadDone done) override {
        requested.push_back(path);
        pending.push_back(std::move(done));
    }
    ChannelId play(int slot, double, int loops, double volume, double) override {
        plays.push_back({slot, volume, loops});
        return nextChannel++;
    }
    void stop(ChannelId channel) override { stopped.push_back(channel); }
    bool startMusic(int slot, int loops, double volume) override {
        musicStarts.push_back({slot, volume, loops});
        return true;
    }
    void stopMusic() override {}
    void setMusicVolume(double volume) override { musicVolume = volume; }

    // Gives all waiting loads the same result. A callback must not request another load here, as
    // that would grow the vector being walked.
    void finishLoads(bool ok = true) {
        for (auto& done : pending) done(ok, ok ? "" : "no such file");
        pending.clear();
    }

    std::vector<std::string> requested;
    std::vector<LoadDone> pending;
    std::vector<Play> plays;
    std::vector<Play> musicStarts;
    std::vector<ChannelId> stopped;
    // Starts below zero to tell "never set" from a volume of 0.
    double musicVolume = -1;
    // Channels are numbered from 1, so the last one handed out is nextChannel - 1.
    ChannelId nextChannel = 1;
};

}  // namespace orvo::test
