#pragma once

#include <cstdint>

namespace platform {

// The type markers of AMF0 that remoting envelopes use.
enum class Amf0Marker : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    TypedObject = 0x10,
    // What follows is one AMF3 value.
    AvmPlus = 0x11,
};

}  // namespace platform
