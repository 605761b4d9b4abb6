/*
 * Serializes a tree of AmfValue depth first: writeValue() puts out the marker, then the type's
 * header and content, and is called again for nested values. A first appearance goes out without
 * its index, which the reader counts for itself, so the tables here must grow in the order in
 * which Amf3Reader fills its own. Arrays and objects are matched by address, texts and traits by
 * content. An AmfError thrown midway leaves the bytes and table entries made so far in place.
 */
#include "platform/amf/Amf3Writer.h"

#include "platform/amf/Amf3Marker.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/ByteWriter.h"

namespace platform {
namespace {

constexpr std::uint32_t kMaxU29 = 0x1FFFFFFF;

// Traits that describe the same class the same way share one entry of the traits table.
std::string traitsKey(const AmfTraits& traits) {
    // The first letter keeps the dynamic and the sealed form of a class apart. The zero byte
    // before each name keeps the names "ab", "c" from matching "a", "bc".
    std::string key = traits.dynamic ? "d" : "s";
    key += traits.className;
    for (const auto& name : traits.sealedNames) key.append(1, '\0').append(name);
    return key;
}

}  // namespace

Amf3Writer::Amf3Writer(ByteWriter& out, AmfLimits limits) : out_(out), limits_(limits) {}

std::string Amf3Writer::encode(const AmfValue& value, AmfLimits limits) {
    ByteWriter out;
    Amf3Writer(out, limits).write(value);
    return out.take();
}

void Amf3Writer::write(const AmfValue& value) { writeValue(value, limits_.maxDepth); }

void Amf3Writer::writeU29(std::uint32_t value) {
    // Past this check value >> 22 is at most 0x7F, so the first of four bytes needs no mask.
    if (value > kMaxU29) throw AmfError("AMF3 cannot hold " + std::to_string(value) + " in 29 bits");
    if (value < 0x80) {
        out_.writeU8(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        // 128 goes out as 0x81 0x00: high bits first, with 0x80 marking that another byte follows.
        out_.writeU8(static_cast<std::uint8_t>((value >> 7) | 0x80));
        out_.writeU8(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        out_.writeU8(static_cast<std::uint8_t>((value >> 14) | 0x80));
        out_.writeU8(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        out_.writeU8(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte carries eight bits.
        out_.writeU8(static_cast<std::uint8_t>((value >> 22) | 0x80));
        out_.writeU8(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        out_.writeU8(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        out_.writeU8(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void Amf3Writer::writeFlagged(std::size_t value, int flagBits, std::uint32_t flags) {
    // Compared with the limit shifted down, before the cast and the shift below could lose high
    // bits. One flag bit leaves room for lengths up to 0x0FFFFFFF; a length of 5 with flag 1
    // becomes 11.
    if (value > (kMaxU29 >> flagBits)) throw AmfError("AMF3 length or index " + std::to_string(value) + " is too large");
    writeU29((static_cast<std::uint32_t>(value) << flagBits) | flags);
}

void Amf3Writer::writeInteger(std::int32_t value) {
    if (value < AmfValue::MIN_INTEGER || value > AmfValue::MAX_INTEGER) {
        out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Double));
        // Outside the range the type changes: the value reads back as a double, which holds every
        // 32-bit integer exactly.
        out_.writeDouble(value);
        return;
    }
    out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Integer));
    // Masking drops the top three sign bits: -1 becomes 0x1FFFFFFF, which Amf3Reader extends back
    // to -1.
    writeU29(static_cast<std::uint32_t>(value) & kMaxU29);
}

void Amf3Writer::writeText(const std::string& text) {
    // The empty text is never entered in the table: its one byte is as short as a reference.
    if (!text.empty()) {
        if (const auto found = texts_.find(text); found != texts_.end()) {
            writeFlagged(found->second, 1, 0);
            return;
        }
    }
    writeFlagged(text.size(), 1, 1);
    out_.writeBytes(text);
    // The index is the table's size before the entry, so the first text gets 0 and its next use is
    // the single byte 0x00.
    if (!text.empty()) texts_.emplace(text, static_cast<std::uint32_t>(texts_.size()));
}

// The entry is made before the members are written, so an array gets a lower index than those
// inside it. An array that holds itself therefore goes out as a reference to its own index instead
// of recursing, and Amf3Reader refuses that as a cycle. Two arrays with equal content at different
// addresses are both written in full.
bool Amf3Writer::writeReferenceOrEnter(std::shared_ptr<const void> identity) {
    if (const auto found = objects_.find(identity.get()); found != objects_.end()) {
        writeFlagged(found->second, 1, 0);
        return true;
    }
    // Uses objectCount_ and not objects_.size(), because dates and byte arrays take indices
    // without an entry in the map.
    objects_.emplace(identity.get(), objectCount_++);
    written_.push_back(std::move(identity));
    return false;
}

// Dates and byte arrays are values here, never the same one twice, but each takes an index of the
// object table all the same, so the indices of what follows agree with the reader's.
void Amf3Writer::enterUnshared() { ++objectCount_; }

void Amf3Writer::writeValue(const AmfValue& value, int depthLeft) {
    switch (value.type()) {
        case AmfValue::Type::Undefined:
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Undefined));
            return;
        case AmfValue::Type::Null:
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Null));
            return;
        case AmfValue::Type::Boolean:
            out_.writeU8(static_cast<std::uint8_t>(value.asBoolean() ? Amf3Marker::True : Amf3Marker::False));
            return;
        case AmfValue::Type::Integer:
            writeInteger(value.asInteger());
            return;
        case AmfValue::Type::Double:
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Double));
            out_.writeDouble(value.asNumber());
            return;
        case AmfValue::Type::String:
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::String));
            writeText(value.asString());
            return;
        case AmfValue::Type::Date:
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Date));
            enterUnshared();
            writeU29(1);
            out_.writeDouble(value.asDate());
            return;
        case AmfValue::Type::ByteArray: {
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::ByteArray));
            enterUnshared();
            const auto& bytes = value.asBytes();
            writeFlagged(bytes.size(), 1, 1);
            out_.writeBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            return;
        }
        case AmfValue::Type::Array:
            if (depthLeft <= 0) throw AmfError("AMF value nested too deeply to write");
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Array));
            // The marker goes out for a reference too, since the reader picks by it the method
            // that reads the header.
            if (!writeReferenceOrEnter(value.asArray())) writeArray(*value.asArray(), depthLeft - 1);
            return;
        case AmfValue::Type::Object:
            if (depthLeft <= 0) throw AmfError("AMF value nested too deeply to write");
            out_.writeU8(static_cast<std::uint8_t>(Amf3Marker::Object));
            if (!writeReferenceOrEnter(value.asObject())) writeObject(*value.asObject(), depthLeft - 1);
            return;
    }
}

void Amf3Writer::writeArray(const AmfArray& array, int depthLeft) {
    writeFlagged(array.dense.size(), 1, 1);
    for (const auto& [name, member] : array.named) {
        // An empty name would be taken for the end of the member list, and the reader would
        // misread what follows.
        if (name.empty()) throw AmfError("AMF3 array members need a name");
        writeText(name);
        writeValue(member, depthLeft);
    }
    writeText("");
    for (const auto& element : array.dense) writeValue(element, depthLeft);
}

void Amf3Writer::writeTraits(const AmfTraits& traits) {
    const std::string key = traitsKey(traits);
    // Known traits shrink to an index above two flag bits: entry 1 gives (1 << 2) | 1 = 5.
    if (const auto found = traits_.find(key); found != traits_.end()) {
        // Object inline (bit 0), traits by reference (bit 1 clear).
        writeFlagged(found->second, 2, 0x01);
        return;
    }
    traits_.emplace(key, static_cast<std::uint32_t>(traits_.size()));
    // Object inline, traits inline, not externalizable, dynamic in bit 3, the sealed count above.
    writeFlagged(traits.sealedNames.size(), 4, 0x03 | (traits.dynamic ? 0x08u : 0u));
    writeText(traits.className);
    for (const auto& name : traits.sealedNames) writeText(name);
}

void Amf3Writer::writeObject(const AmfObject& object, int depthLeft) {
    // Sealed values are written without names and the reader counts them by the traits, so a
    // mismatch would shift what comes after.
    if (object.sealedValues.size() != object.traits.sealedNames.size()) {
        throw AmfError("AMF3 object has " + std::to_string(object.sealedValues.size()) + " sealed values for " +
                       std::to_string(object.traits.sealedNames.size()) + " sealed names");
    }
    // Without the dynamic flag the reader expects neither a member list nor its closing empty
    // name, so these members would have no place.
    if (!object.traits.dynamic && !object.dynamicMembers.empty()) {
        throw AmfError("AMF3 sealed object of class \"" + object.traits.className + "\" has dynamic members");
    }
    writeTraits(object.traits);
    for (const auto& value : object.sealedValues) writeValue(value, depthLeft);
    if (!object.traits.dynamic) return;
    for (const auto& [name, member] : object.dynamicMembers) {
        if (name.empty()) throw AmfError("AMF3 dynamic members need a name");
        writeText(name);
        writeValue(member, depthLeft);
    }
    writeText("");
}

}  // namespace platform
