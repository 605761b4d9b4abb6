#pragma once
#include <array>
#include <string>

namespace orvo {

// Names one sound file of the folder "sound/". The eight shared ones are the game's whole set.
class SoundObject {
public:
    explicit SoundObject(std::string url, int panning = 0) : url_(std::move(url)), panning_(panning) {}

    const std::string& url() const { return url_; }
    int panning() const { return panning_; }

    static const SoundObject BGM;
    static const SoundObject BTN_CLICK;
    static const SoundObject WINDOW_POP;
    static const SoundObject NPC_POP;
    static const SoundObject FANFARE;
    static const SoundObject GAIN_1;
    static const SoundObject GAIN_2;
    static const SoundObject GAIN_3;
    // The whole set, in the order the sound manager loads it.
    static const std::array<const SoundObject*, 8>& all();

private:
    std::string url_;
    int panning_;
};

}  // namespace orvo
