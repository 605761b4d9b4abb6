/*
 * Synthesises all the notes into memory first, then writes a 44-byte header followed by the
 * samples. The header's sizes come from the finished sample count, so synthesis has to end before
 * the first byte goes out.
 */
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace orvo::assets {
namespace {

// Low byte first, as WAV requires, whatever the host's byte order.
void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, std::uint16_t(value & 0xFFFF));
    put16(out, std::uint16_t(value >> 16));
}

}  // namespace

void WaveWriter::write(const std::vector<Note>& notes, double volume, const std::filesystem::path& file) {
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        const int count = int(note.seconds * SAMPLE_RATE);
        // 110 samples, about 5 ms, but at most a quarter of the note so the two ramps never
        // overlap: 0.01 s gives 220 samples and a fade of 55.
        const int fade = std::min(count / 4, SAMPLE_RATE / 200);
        for (int i = 0; i < count; ++i) {
            const double envelope = std::min({1.0, double(i) / std::max(1, fade), double(count - i) / std::max(1, fade)});
            const double phase = 2 * std::numbers::pi * note.frequency * i / SAMPLE_RATE;
            // A little of the octave above makes the tone rounder than a bare sine.
            const double wave = note.frequency > 0 ? 0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase) : 0.0;
            // The sine weights sum to 1, so a volume between 0 and 1 cannot overflow 16 bits.
            samples.push_back(std::int16_t(std::lround(wave * envelope * volume * 32767)));
        }
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SAMPLE_RATE);
    put32(out, SAMPLE_RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const std::int16_t sample : samples) put16(out, std::uint16_t(sample));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace orvo::assets
