#pragma once

#include <string>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/AmfValue.h"

namespace platform {

class ByteWriter;
struct AmfArray;
struct AmfObject;

// Writes AMF0 values: numbers, booleans, texts (long texts past 65535 bytes), dates, null,
// undefined, strict arrays, ECMA arrays for arrays with named members, anonymous and typed
// objects. A byte array, which AMF0 lacks, goes out as one AMF3 value behind the switch marker.
// Nothing is written as a reference.
class Amf0Writer {
public:
    explicit Amf0Writer(ByteWriter& out, AmfLimits limits = {});

    void write(const AmfValue& value);
    // The switch marker, then the value in AMF3 with a fresh context.
    void writeAmf3(const AmfValue& value);
    // A text with a 16-bit length, as names and envelope fields are written.
    void writeShortText(const std::string& text);

private:
    void writeValue(const AmfValue& value, int depthLeft);
    void writeText(const std::string& text);
    void writeMember(const std::string& name, const AmfValue& value, int depthLeft);
    void writeArray(const AmfArray& array, int depthLeft);
    void writeObject(const AmfObject& object, int depthLeft);

    ByteWriter& out_;
    AmfLimits limits_;
};

}  // namespace platform
