#pragma once

#include <filesystem>
#include <vector>

namespace orvo::assets {

// One note of a synthesised sound: a pitch held for a time, with a short fade at both ends so it never clicks.
struct Note {
    double frequency = 440;  // Hz; 0 is a rest
    double seconds = 0.1;
};

// Writes notes one after another as a 16-bit mono PCM WAV file.
class WaveWriter {
public:
    static constexpr int SAMPLE_RATE = 22050;
    // Throws std::runtime_error when the file cannot be written.
    static void write(const std::vector<Note>& notes, double volume, const std::filesystem::path& file);
};

}  // namespace orvo::assets
