#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Big-endian writes into a growing byte string.
class ByteWriter {
public:
    void writeU8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeDouble(double value);
    void writeBytes(std::string_view bytes) { bytes_.append(bytes); }
    // Overwrites four bytes written earlier (a length known only after what follows).
    void patchU32(std::size_t offset, std::uint32_t value);

    std::size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace platform
