#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvo {

// A growable vector of bits, most significant bit of each byte first. Holds the one-bit alpha masks
// that pixel hit tests read.
class BitArray {
public:
    // Grows to reach the bit (new bytes are zero), then sets or clears it.
    void write(std::size_t idx, bool value);
    // False for a bit past the last byte.
    bool read(std::size_t idx) const;
    // Length in bytes.
    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace orvo
