/*
 * Takes big-endian numbers, raw bytes and checked text off the front of a byte view. Each read
 * goes through readU8 or readBytes, which call require before the position moves. The views and
 * slices handed out point into the caller's bytes, so those must outlive them.
 */
#include "platform/amf/ByteReader.h"

#include <bit>
#include <cstring>

#include "platform/amf/AmfError.h"
#include "platform/media/Utf8.h"

namespace platform {

void ByteReader::require(std::size_t count) const {
    // Compared with what is left rather than added to position_, so a huge count cannot wrap
    // around and pass.
    if (count > remaining()) {
        throw AmfError("AMF input ends early: " + std::to_string(count) + " bytes wanted at offset " +
                       std::to_string(position_) + ", " + std::to_string(remaining()) + " left");
    }
}

std::uint8_t ByteReader::readU8() {
    require(1);
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::uint16_t ByteReader::readU16() {
    const std::uint16_t high = readU8();
    return static_cast<std::uint16_t>((high << 8) | readU8());
}

std::uint32_t ByteReader::readU32() {
    const std::uint32_t high = readU16();
    return (high << 16) | readU16();
}

double ByteReader::readDouble() {
    require(8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | readU8();
    return std::bit_cast<double>(bits);
}

std::string_view ByteReader::readBytes(std::size_t count) {
    require(count);
    const auto bytes = bytes_.substr(position_, count);
    position_ += count;
    return bytes;
}

std::string ByteReader::readUtf8(std::size_t count) {
    // Kept before the read, so the error names where the text starts.
    const auto offset = position_;
    const auto bytes = readBytes(count);
    if (!utf8::isWellFormed(bytes)) throw AmfError("AMF text at offset " + std::to_string(offset) + " is not UTF-8");
    return std::string(bytes);
}

ByteReader ByteReader::slice(std::size_t count) { return ByteReader(readBytes(count)); }

}  // namespace platform
