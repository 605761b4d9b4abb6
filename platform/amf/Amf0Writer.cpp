/*
 * Encodes a tree of values as AMF0, appending to a ByteWriter the caller owns. writeValue writes
 * the marker and body for each type and calls itself through writeArray and writeObject, with one
 * level of depth less each time. No references are written, so a container that occurs twice is
 * written out twice, and one that contains itself ends in the depth error. An AmfError can come
 * midway, and the bytes written up to then stay in the output.
 */
#include "platform/amf/Amf0Writer.h"

#include <cstdint>
#include <limits>

#include "platform/amf/Amf0Marker.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/ByteWriter.h"

namespace platform {
namespace {

constexpr std::size_t kMaxShortText = std::numeric_limits<std::uint16_t>::max();

void writeMarker(ByteWriter& out, Amf0Marker marker) { out.writeU8(static_cast<std::uint8_t>(marker)); }

// AMF0 stores lengths and counts in 32 bits, so a larger size has to throw rather than be cut off
// by the cast.
std::uint32_t checkedU32(std::size_t count) {
    if (count > std::numeric_limits<std::uint32_t>::max()) throw AmfError("AMF0 count " + std::to_string(count) + " is too large");
    return static_cast<std::uint32_t>(count);
}

}  // namespace

Amf0Writer::Amf0Writer(ByteWriter& out, AmfLimits limits) : out_(out), limits_(limits) {}

void Amf0Writer::write(const AmfValue& value) { writeValue(value, limits_.maxDepth); }

// Each call uses a new Amf3Writer, so nothing carries over from one AMF3 value to the next. This
// matches Amf0Reader, which also starts a new AMF3 reader behind every such marker.
void Amf0Writer::writeAmf3(const AmfValue& value) {
    writeMarker(out_, Amf0Marker::AvmPlus);
    Amf3Writer(out_, limits_).write(value);
}

void Amf0Writer::writeShortText(const std::string& text) {
    // The limit counts bytes, not characters. A Hangul syllable takes three bytes in UTF-8, so
    // 21,845 of them just fit and one more throws.
    if (text.size() > kMaxShortText) throw AmfError("AMF0 name of " + std::to_string(text.size()) + " bytes is too long");
    out_.writeU16(static_cast<std::uint16_t>(text.size()));
    out_.writeBytes(text);
}

// Picks the form by size: 65,535 bytes still go out as a short string, and 65,536 need the long
// one. Names have no long form, which is why writeShortText throws where this function switches.
void Amf0Writer::writeText(const std::string& text) {
    if (text.size() <= kMaxShortText) {
        writeMarker(out_, Amf0Marker::String);
        writeShortText(text);
        return;
    }
    writeMarker(out_, Amf0Marker::LongString);
    out_.writeU32(checkedU32(text.size()));
    out_.writeBytes(text);
}

void Amf0Writer::writeValue(const AmfValue& value, int depthLeft) {
    switch (value.type()) {
        case AmfValue::Type::Undefined:
            writeMarker(out_, Amf0Marker::Undefined);
            return;
        case AmfValue::Type::Null:
            writeMarker(out_, Amf0Marker::Null);
            return;
        case AmfValue::Type::Boolean:
            writeMarker(out_, Amf0Marker::Boolean);
            out_.writeU8(value.asBoolean() ? 1 : 0);
            return;
        // AMF0 has a single number type, an 8-byte double, so the bytes don't show whether the
        // value was an integer.
        case AmfValue::Type::Integer:
        case AmfValue::Type::Double:
            writeMarker(out_, Amf0Marker::Number);
            out_.writeDouble(value.asNumber());
            return;
        case AmfValue::Type::String:
            writeText(value.asString());
            return;
        case AmfValue::Type::Date:
            writeMarker(out_, Amf0Marker::Date);
            out_.writeDouble(value.asDate());
            out_.writeU16(0);  // the time zone, which readers ignore
            return;
        // AMF0 has no marker for byte arrays, so this one value is written as AMF3.
        case AmfValue::Type::ByteArray:
            writeAmf3(value);
            return;
        case AmfValue::Type::Array:
        case AmfValue::Type::Object:
            // Only containers use up depth. With a maxDepth of 1, a flat array is written, but an
            // array inside it throws.
            if (depthLeft <= 0) throw AmfError("AMF value nested too deeply to write");
            if (value.type() == AmfValue::Type::Array) {
                writeArray(*value.asArray(), depthLeft - 1);
            } else {
                writeObject(*value.asObject(), depthLeft - 1);
            }
            return;
    }
}

void Amf0Writer::writeMember(const std::string& name, const AmfValue& value, int depthLeft) {
    // An empty name marks the end of the members, so writing one here would make a reader stop
    // early.
    if (name.empty()) throw AmfError("AMF0 members need a name");
    writeShortText(name);
    writeValue(value, depthLeft);
}

void Amf0Writer::writeArray(const AmfArray& array, int depthLeft) {
    // Arrays without named members take the compact form with no keys. This includes the empty
    // array, which is written with a count of 0.
    if (array.named.empty()) {
        writeMarker(out_, Amf0Marker::StrictArray);
        out_.writeU32(checkedU32(array.dense.size()));
        for (const auto& element : array.dense) writeValue(element, depthLeft);
        return;
    }
    writeMarker(out_, Amf0Marker::EcmaArray);
    // The count covers both parts. Two dense elements and a member "x" give 3, followed by the
    // names "0", "1" and "x". Amf0Reader puts all three into named, so the dense part does not
    // come back as such.
    out_.writeU32(checkedU32(array.dense.size() + array.named.size()));
    for (std::size_t i = 0; i < array.dense.size(); ++i) writeMember(std::to_string(i), array.dense[i], depthLeft);
    for (const auto& [name, member] : array.named) writeMember(name, member, depthLeft);
    // A zero length stands for the empty name, and together with the end marker it closes the
    // array, just as readMembers expects.
    out_.writeU16(0);
    writeMarker(out_, Amf0Marker::ObjectEnd);
}

void Amf0Writer::writeObject(const AmfObject& object, int depthLeft) {
    if (object.traits.className.empty()) {
        writeMarker(out_, Amf0Marker::Object);
    } else {
        writeMarker(out_, Amf0Marker::TypedObject);
        writeShortText(object.traits.className);
    }
    // Names and values are paired by position, and the loop stops at the shorter list, so neither
    // is read past its end. Sealed members come first and dynamic ones follow in the same form.
    for (std::size_t i = 0; i < object.sealedValues.size() && i < object.traits.sealedNames.size(); ++i) {
        writeMember(object.traits.sealedNames[i], object.sealedValues[i], depthLeft);
    }
    for (const auto& [name, member] : object.dynamicMembers) writeMember(name, member, depthLeft);
    out_.writeU16(0);
    writeMarker(out_, Amf0Marker::ObjectEnd);
}

}  // namespace platform
