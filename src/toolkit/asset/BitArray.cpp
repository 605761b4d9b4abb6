/*
 * Packs bits into bytes that grow on writing, while reading never grows them.
 */
#include "toolkit/asset/BitArray.h"

namespace orvo {
namespace {

// Index 10 is bit 2 of byte 1, mask 0x20.
std::uint8_t bitMask(std::size_t idx) { return std::uint8_t(0x80u >> (idx % 8)); }

}  // namespace

// The bit is cleared first, so writing false over a set bit works too.
void BitArray::write(std::size_t idx, bool value) {
    const std::size_t byte = idx / 8;
    if (bytes_.size() < byte + 1) bytes_.resize(byte + 1, 0);
    bytes_[byte] = std::uint8_t(bytes_[byte] & ~bitMask(idx));
    if (value) bytes_[byte] = std::uint8_t(bytes_[byte] | bitMask(idx));
}

bool BitArray::read(std::size_t idx) const {
    const std::size_t byte = idx / 8;
    if (byte >= bytes_.size()) return false;
    return (bytes_[byte] & bitMask(idx)) != 0;
}

}  // namespace orvo
