/*
 * Names the byte that stands before an AMF3 value: Amf3Reader switches on it, and Amf3Writer puts
 * it out first.
 */
#pragma once

#include <cstdint>

namespace platform {

// The type markers of AMF3.
enum class Amf3Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
};

}  // namespace platform
