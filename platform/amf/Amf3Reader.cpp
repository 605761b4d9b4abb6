/*
 * Turns AMF3 bytes into a tree of AmfValue by recursive descent: readValue() takes a marker and
 * hands on to the method for that type, which calls back for its members. Texts, objects and
 * traits have separate tables, indexed by order of first appearance in the input, so the point at
 * which a method enters its value is part of the format. The tables live as long as the reader, so
 * a later read() can refer to what an earlier one met. Budget is spent along the way.
 */
#include "platform/amf/Amf3Reader.h"

#include "platform/amf/Amf3Marker.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfBudget.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/ByteReader.h"

namespace platform {
namespace {

// Lengths, counts and indices share a U29 with flags in its low bits. Bit 0 clear means a table
// index, bit 0 set means the content follows inline: 0x06 is reference 3, 0x07 an inline length of
// 3.
bool isReference(std::uint32_t header) { return (header & 1u) == 0; }

std::string markerText(std::uint8_t marker) {
    constexpr const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[marker >> 4] + digits[marker & 0xF];
}

}  // namespace

Amf3Reader::Amf3Reader(ByteReader& in, AmfBudget& budget, AmfLimits limits) : in_(in), budget_(budget), limits_(limits) {}

AmfValue Amf3Reader::decode(std::string_view bytes, AmfLimits limits) {
    if (bytes.size() > limits.maxInputBytes) throw AmfError("AMF input of " + std::to_string(bytes.size()) + " bytes is too large");
    ByteReader in(bytes);
    AmfBudget budget(limits.maxExpandedValues);
    AmfValue value = Amf3Reader(in, budget, limits).read();
    if (!in.atEnd()) throw AmfError("AMF3 value followed by " + std::to_string(in.remaining()) + " stray bytes");
    return value;
}

AmfValue Amf3Reader::read() { return readValue(limits_.maxDepth); }

// The first three bytes give seven bits each, high bits first, and their top bit says that another
// byte follows. A fourth gives all eight, so 7 + 7 + 7 + 8 makes 29. The bytes 0x81 0x00 yield (1
// << 7) | 0 = 128.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = in_.readU8();
        if ((byte & 0x80) == 0) return (value << 7) | byte;
        value = (value << 7) | (byte & 0x7F);
    }
    return (value << 8) | in_.readU8();
}

// Callers check before they reserve(), so a count the input cannot fill allocates nothing: 1000
// elements with 10 bytes left throws.
std::size_t Amf3Reader::checkedCount(std::uint32_t count, const char* what) const {
    // Every element takes at least one byte.
    if (count > in_.remaining()) {
        throw AmfError(std::string("AMF3 ") + what + " announces " + std::to_string(count) + " elements in " +
                       std::to_string(in_.remaining()) + " bytes");
    }
    return count;
}

std::string Amf3Reader::readText() {
    const std::uint32_t header = readU29();
    if (isReference(header)) {
        const std::size_t index = header >> 1;
        if (index >= texts_.size()) {
            throw AmfError("AMF3 text reference " + std::to_string(index) + " names nothing (" +
                           std::to_string(texts_.size()) + " known)");
        }
        // A repeat costs as much as the first reading, because the text is copied again: 64 bytes
        // cost 1 + 64 / 32 = 3 each time.
        budget_.spend(AmfBudget::costOfText(texts_[index].size()));
        return texts_[index];
    }
    std::string text = in_.readUtf8(header >> 1);
    budget_.spend(AmfBudget::costOfText(text.size()));
    // The empty text takes no index. Amf3Writer skips it as well, and entering it here would shift
    // the indices of later texts.
    if (!text.empty()) texts_.push_back(text);
    return text;
}

AmfValue Amf3Reader::readValue(int depthLeft) {
    const std::size_t offset = in_.position();
    const std::uint8_t marker = in_.readU8();
    switch (static_cast<Amf3Marker>(marker)) {
        case Amf3Marker::Undefined:
            budget_.spend(1);
            return AmfValue();
        case Amf3Marker::Null:
            budget_.spend(1);
            return AmfValue::null();
        case Amf3Marker::False:
        case Amf3Marker::True:
            budget_.spend(1);
            return AmfValue::boolean(static_cast<Amf3Marker>(marker) == Amf3Marker::True);
        case Amf3Marker::Integer: {
            budget_.spend(1);
            // With all 29 bits set, 0x1FFFFFFF shifts up to 0xFFFFFFF8, which is -8 as a signed
            // number, and back down to -1.
            const std::uint32_t bits = readU29();
            // Sign-extends the 29 bits.
            const auto value = static_cast<std::int32_t>(bits << 3) >> 3;
            return AmfValue::integer(value);
        }
        case Amf3Marker::Double:
            budget_.spend(1);
            return AmfValue::number(in_.readDouble());
        case Amf3Marker::String:
            return AmfValue::string(readText());
        case Amf3Marker::Date:
            return readDate();
        case Amf3Marker::ByteArray:
            return readByteArray();
        case Amf3Marker::Array:
        case Amf3Marker::Object:
            // The limit counts containers: with maxDepth 64 the 65th nested one throws, while
            // scalars inside the 64th still read. The check comes before the header, so even a
            // reference is refused there.
            if (depthLeft <= 0) throw AmfError("AMF3 value at offset " + std::to_string(offset) + " nested too deeply");
            return static_cast<Amf3Marker>(marker) == Amf3Marker::Array ? readArray(depthLeft - 1)
                                                                          : readObject(depthLeft - 1);
        case Amf3Marker::XmlDocument:
        case Amf3Marker::Xml:
            throw AmfError("AMF3 XML at offset " + std::to_string(offset) + " is not supported");
    }
    throw AmfError("AMF3 marker " + markerText(marker) + " at offset " + std::to_string(offset) + " is not supported");
}

AmfValue Amf3Reader::readDate() {
    const std::uint32_t header = readU29();
    if (isReference(header)) return objects_.resolve(header >> 1, budget_, "date");
    budget_.spend(1);
    AmfValue date = AmfValue::date(in_.readDouble());
    objects_.add(date);
    return date;
}

AmfValue Amf3Reader::readByteArray() {
    const std::uint32_t header = readU29();
    if (isReference(header)) return objects_.resolve(header >> 1, budget_, "byte array");
    const auto bytes = in_.readBytes(header >> 1);
    budget_.spend(1 + bytes.size());
    AmfValue value = AmfValue::bytes(AmfBytes(bytes.begin(), bytes.end()));
    objects_.add(value);
    return value;
}

AmfValue Amf3Reader::readArray(int depthLeft) {
    const std::uint32_t header = readU29();
    if (isReference(header)) return objects_.resolve(header >> 1, budget_, "array");
    budget_.spend(1);
    const std::size_t denseCount = checkedCount(header >> 1, "array");
    auto array = std::make_shared<AmfArray>();
    AmfValue value = AmfValue::array(array);
    // Entered before its members, so the outer array has a lower index than those inside it, as in
    // Amf3Writer. The table entry and value share one AmfArray, which the lines below fill.
    const std::size_t index = objects_.open(value, budget_);
    // Named members come first and end at an empty name. The dense elements follow them, although
    // their count was in the header.
    for (std::string name = readText(); !name.empty(); name = readText()) {
        AmfValue member = readValue(depthLeft);
        array->named.emplace_back(std::move(name), std::move(member));
    }
    array->dense.reserve(denseCount);
    for (std::size_t i = 0; i < denseCount; ++i) array->dense.push_back(readValue(depthLeft));
    objects_.complete(index, budget_);
    return value;
}

// The object's header also carries the traits flags: bit 1 inline traits, bit 2 externalizable,
// bit 3 dynamic, and the sealed count above. So 0x1B is dynamic with one sealed name, and 0x05
// refers to traits 1.
AmfTraits Amf3Reader::readTraits(std::uint32_t header) {
    if ((header & 0x02u) == 0) {
        const std::size_t index = header >> 2;
        if (index >= traits_.size()) {
            throw AmfError("AMF3 traits reference " + std::to_string(index) + " names nothing (" +
                           std::to_string(traits_.size()) + " known)");
        }
        return traits_[index];
    }
    if ((header & 0x04u) != 0) throw AmfError("AMF3 externalizable objects are not supported");
    AmfTraits traits;
    traits.dynamic = (header & 0x08u) != 0;
    const std::size_t sealedCount = checkedCount(header >> 4, "traits");
    traits.className = readText();
    traits.sealedNames.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i) traits.sealedNames.push_back(readText());
    traits_.push_back(traits);
    return traits;
}

AmfValue Amf3Reader::readObject(int depthLeft) {
    const std::uint32_t header = readU29();
    if (isReference(header)) return objects_.resolve(header >> 1, budget_, "object");
    budget_.spend(1);
    auto object = std::make_shared<AmfObject>();
    AmfValue value = AmfValue::object(object);
    const std::size_t index = objects_.open(value, budget_);
    object->traits = readTraits(header);
    object->sealedValues.reserve(object->traits.sealedNames.size());
    for (std::size_t i = 0; i < object->traits.sealedNames.size(); ++i) object->sealedValues.push_back(readValue(depthLeft));
    // Only a dynamic object has a member list with a closing empty name. Looking for one after a
    // sealed object would swallow bytes of the next value.
    if (object->traits.dynamic) {
        for (std::string name = readText(); !name.empty(); name = readText()) {
            AmfValue member = readValue(depthLeft);
            object->dynamicMembers.emplace_back(std::move(name), std::move(member));
        }
    }
    objects_.complete(index, budget_);
    return value;
}

}  // namespace platform
