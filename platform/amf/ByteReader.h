#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Big-endian reads from a byte range that never run past its end: a short input throws AmfError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t readU8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    double readDouble();
    // The next count bytes as text; throws unless they are well-formed UTF-8.
    std::string readUtf8(std::size_t count);
    std::string_view readBytes(std::size_t count);
    // The next count bytes as a reader of their own; this reader moves past them.
    ByteReader slice(std::size_t count);

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return position_ == bytes_.size(); }

private:
    void require(std::size_t count) const;

    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace platform
