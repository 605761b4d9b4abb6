/*
 * Decodes AMF0 by recursive descent: a one-byte marker opens each value, and readValue picks the
 * branch that reads the rest from the shared ByteReader. Objects and ECMA arrays go through one
 * member loop that runs to an end marker, while strict arrays go by a count. Each container takes
 * one level of depth, and values and texts are charged to a budget the caller owns. Containers
 * enter the reference table before their contents are read. The table is not cleared between
 * calls, so later values read by the same reader can refer to earlier ones.
 */
#include "platform/amf/Amf0Reader.h"

#include "platform/amf/Amf0Marker.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfBudget.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/ByteReader.h"

namespace platform {

Amf0Reader::Amf0Reader(ByteReader& in, AmfBudget& budget, AmfLimits limits) : in_(in), budget_(budget), limits_(limits) {}

// The depth counts containers only. With a maxDepth of 2, an array inside an array can be read and
// a third level throws, while plain values are still read at depth 0.
AmfValue Amf0Reader::read() { return readValue(limits_.maxDepth); }

std::string Amf0Reader::readShortText() {
    std::string text = in_.readUtf8(in_.readU16());
    budget_.spend(AmfBudget::costOfText(text.size()));
    return text;
}

AmfValue Amf0Reader::readValue(int depthLeft) {
    // Taken before the marker is consumed, so that error messages point at the marker itself.
    const std::size_t offset = in_.position();
    const auto marker = static_cast<Amf0Marker>(in_.readU8());
    switch (marker) {
        case Amf0Marker::Number:
            budget_.spend(1);
            return AmfValue::number(in_.readDouble());
        case Amf0Marker::Boolean:
            budget_.spend(1);
            return AmfValue::boolean(in_.readU8() != 0);
        case Amf0Marker::String:
            return AmfValue::string(readShortText());
        case Amf0Marker::LongString: {
            std::string text = in_.readUtf8(in_.readU32());
            budget_.spend(AmfBudget::costOfText(text.size()));
            return AmfValue::string(std::move(text));
        }
        case Amf0Marker::Null:
            budget_.spend(1);
            return AmfValue::null();
        case Amf0Marker::Undefined:
        case Amf0Marker::Unsupported:
            budget_.spend(1);
            return AmfValue();
        case Amf0Marker::Date: {
            budget_.spend(1);
            const double milliseconds = in_.readDouble();
            in_.readU16();  // the time zone, which the format says to ignore
            return AmfValue::date(milliseconds);
        }
        case Amf0Marker::Reference:
            // Gives back a container this reader has already met, so two places in the input can
            // share one object.
            return objects_.resolve(in_.readU16(), budget_, "AMF0");
        case Amf0Marker::AvmPlus:
            // The AMF3 value comes from the same input and is charged to the same budget, but its
            // depth starts again from limits_.
            return Amf3Reader(in_, budget_, limits_).read();
        case Amf0Marker::Object:
        case Amf0Marker::TypedObject:
        case Amf0Marker::EcmaArray:
        case Amf0Marker::StrictArray:
            if (depthLeft <= 0) throw AmfError("AMF0 value at offset " + std::to_string(offset) + " nested too deeply");
            if (marker == Amf0Marker::Object) return readObject({}, depthLeft - 1);
            // The class name stands between the marker and the members, so it has to be read
            // before readObject begins.
            if (marker == Amf0Marker::TypedObject) return readObject(readShortText(), depthLeft - 1);
            if (marker == Amf0Marker::EcmaArray) return readEcmaArray(depthLeft - 1);
            return readStrictArray(depthLeft - 1);
        // An end marker is valid only after an empty name, where readMembers consumes it. Here it
        // leads to the error below, as does any byte that matches no case.
        case Amf0Marker::ObjectEnd:
            break;
    }
    throw AmfError("AMF0 marker " + std::to_string(static_cast<int>(marker)) + " at offset " + std::to_string(offset) +
                   " is not supported here");
}

void Amf0Reader::readMembers(std::vector<std::pair<std::string, AmfValue>>& members, int depthLeft) {
    // An empty name ends the list, so it can't belong to a member. An object with a single member
    // "a" arrives as the name "a", its value, a zero length and the end marker. A repeated name is
    // kept twice, in the order of arrival.
    for (std::string name = readShortText(); !name.empty(); name = readShortText()) {
        AmfValue member = readValue(depthLeft);
        members.emplace_back(std::move(name), std::move(member));
    }
    if (static_cast<Amf0Marker>(in_.readU8()) != Amf0Marker::ObjectEnd) {
        // The marker has already been consumed, so one is taken off to give its position.
        throw AmfError("AMF0 members at offset " + std::to_string(in_.position() - 1) + " lack their end marker");
    }
}

AmfValue Amf0Reader::readMembersOf(AmfValue value, std::vector<std::pair<std::string, AmfValue>>& members,
                                   int depthLeft) {
    // The container is entered before its members are read, so it comes ahead of the containers
    // inside it, which is the order that reference numbers follow.
    const std::size_t index = objects_.open(value, budget_);
    readMembers(members, depthLeft);
    objects_.complete(index, budget_);
    return value;
}

// All members become dynamic ones, even those of a typed object, because AMF0 does not tell sealed
// members apart. An empty class name stands for an anonymous object.
AmfValue Amf0Reader::readObject(std::string className, int depthLeft) {
    budget_.spend(1);
    auto object = std::make_shared<AmfObject>();
    object->traits.className = std::move(className);
    return readMembersOf(AmfValue::object(object), object->dynamicMembers, depthLeft);
}

AmfValue Amf0Reader::readEcmaArray(int depthLeft) {
    budget_.spend(1);
    in_.readU32();  // a count that writers do not always fill in; the end marker is what counts
    auto array = std::make_shared<AmfArray>();
    // Index-like names such as "0" stay text in named, and the dense part is left empty.
    return readMembersOf(AmfValue::array(array), array->named, depthLeft);
}

AmfValue Amf0Reader::readStrictArray(int depthLeft) {
    budget_.spend(1);
    const std::uint32_t count = in_.readU32();
    // Every element takes at least its marker byte, so a count above the remaining bytes can't be
    // met. Checking it first keeps reserve from asking for huge memory: a count of 4,000,000,000
    // with 12 bytes left throws here.
    if (count > in_.remaining()) {
        throw AmfError("AMF0 array announces " + std::to_string(count) + " elements in " +
                       std::to_string(in_.remaining()) + " bytes");
    }
    auto array = std::make_shared<AmfArray>();
    AmfValue value = AmfValue::array(array);
    const std::size_t index = objects_.open(value, budget_);
    array->dense.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) array->dense.push_back(readValue(depthLeft));
    objects_.complete(index, budget_);
    return value;
}

}  // namespace platform
