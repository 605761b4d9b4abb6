/*
 * Appends numbers high byte first, the wider ones split down to writeU8, and overwrites a length
 * in place once it is known.
 */
#include "platform/amf/ByteWriter.h"

#include <bit>

namespace platform {

void ByteWriter::writeU16(std::uint16_t value) {
    writeU8(static_cast<std::uint8_t>(value >> 8));
    writeU8(static_cast<std::uint8_t>(value));
}

void ByteWriter::writeU32(std::uint32_t value) {
    writeU16(static_cast<std::uint16_t>(value >> 16));
    writeU16(static_cast<std::uint16_t>(value));
}

void ByteWriter::writeDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) writeU8(static_cast<std::uint8_t>(bits >> shift));
}

// The four bytes must already be there, since indexing does not grow the string. The shifts run
// 24, 16, 8, 0.
void ByteWriter::patchU32(std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

}  // namespace platform
