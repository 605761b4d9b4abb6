/*
 * Turns a remoting envelope into bytes and back: version, counted headers, then counted messages,
 * with each value behind a 32-bit length. encode writes a placeholder length and patches it after
 * the value; decode cuts a slice of that length and wants it used up. Both directions leave the
 * values themselves to the Amf0 reader and writer, which share the envelope's byte stream.
 * Failures leave as AmfError.
 */
#include "platform/amf/RemotingEnvelope.h"

#include <limits>

#include "platform/amf/Amf0Marker.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfBudget.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/ByteReader.h"
#include "platform/amf/ByteWriter.h"

namespace platform {
namespace {

// The length field of a header or body whose length the writer did not know.
constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

// The counts travel in 16 bits, so 65535 entries pass and 65536 throw instead of being cut down to
// 0.
std::uint16_t checkedCount(std::size_t count, const char* what) {
    if (count > std::numeric_limits<std::uint16_t>::max()) throw AmfError(std::string("too many remoting ") + what);
    return static_cast<std::uint16_t>(count);
}

// Named members have no place in a strict array, so an array that has them goes out as one AMF3
// value.
bool isArgumentList(const AmfValue& body) { return body.type() == AmfValue::Type::Array && body.asArray()->named.empty(); }

void writeBody(ByteWriter& out, const AmfValue& body, std::uint16_t version, const AmfLimits& limits) {
    Amf0Writer amf0(out, limits);
    if (version != 3) {
        amf0.write(body);
        return;
    }
    if (!isArgumentList(body)) {
        amf0.writeAmf3(body);
        return;
    }
    const auto& arguments = body.asArray()->dense;
    // Marker and count are written by hand because the elements need the AMF3 form, which writing
    // the whole array through write would not ask for.
    out.writeU8(static_cast<std::uint8_t>(Amf0Marker::StrictArray));
    out.writeU32(static_cast<std::uint32_t>(arguments.size()));
    for (const auto& argument : arguments) amf0.writeAmf3(argument);
}

// Writes the value behind a length field that is filled in once the value's size is known.
template <typename WriteValue>
void writeWithLength(ByteWriter& out, WriteValue writeValue) {
    const std::size_t lengthAt = out.size();
    out.writeU32(0);
    writeValue();
    // The field's own four bytes do not count: a field at 10 and an end at 19 give 19 - 10 - 4 =
    // 5.
    const std::size_t length = out.size() - lengthAt - 4;
    // A length that does not fit below the marker value is sent as unknown.
    out.patchU32(lengthAt, length > kUnknownLength - 1 ? kUnknownLength : static_cast<std::uint32_t>(length));
}

// A value behind a length field: read from exactly that many bytes, or from the rest when unknown.
AmfValue readWithLength(ByteReader& in, AmfBudget& budget, const AmfLimits& limits) {
    const std::uint32_t length = in.readU32();
    // With no length there is nothing to cut or compare, so the value's own encoding decides where
    // it ends in the stream.
    if (length == kUnknownLength) return Amf0Reader(in, budget, limits).read();
    ByteReader slice = in.slice(length);
    AmfValue value = Amf0Reader(slice, budget, limits).read();
    // Bytes left in the slice mean that length and value disagree. A value longer than its length
    // already fails inside the slice.
    if (!slice.atEnd()) throw AmfError("remoting value shorter than its length field says");
    return value;
}

}  // namespace

std::string RemotingEnvelope::encode(AmfLimits limits) const {
    ByteWriter out;
    Amf0Writer amf0(out, limits);
    out.writeU16(version);
    out.writeU16(checkedCount(headers.size(), "headers"));
    for (const auto& header : headers) {
        amf0.writeShortText(header.name);
        out.writeU8(header.mustUnderstand ? 1 : 0);
        writeWithLength(out, [&] { amf0.write(header.value); });
    }
    out.writeU16(checkedCount(messages.size(), "messages"));
    for (const auto& message : messages) {
        amf0.writeShortText(message.targetUri);
        amf0.writeShortText(message.responseUri);
        writeWithLength(out, [&] { writeBody(out, message.body, version, limits); });
    }
    return out.take();
}

RemotingEnvelope RemotingEnvelope::decode(std::string_view bytes, AmfLimits limits) {
    if (bytes.size() > limits.maxInputBytes) {
        throw AmfError("remoting envelope of " + std::to_string(bytes.size()) + " bytes is too large");
    }
    ByteReader in(bytes);
    // One budget serves all headers and bodies, so the limit holds for the envelope as a whole and
    // not for each value anew.
    AmfBudget budget(limits.maxExpandedValues);
    // Reads the names and addresses from the same stream as in, so the calls below must keep the
    // order of the format.
    Amf0Reader texts(in, budget, limits);
    RemotingEnvelope envelope;
    envelope.version = in.readU16();
    if (envelope.version != 0 && envelope.version != 3) {
        throw AmfError("remoting envelope version " + std::to_string(envelope.version) + " is not 0 or 3");
    }
    for (std::uint16_t count = in.readU16(); count > 0; --count) {
        RemotingHeader header;
        header.name = texts.readShortText();
        header.mustUnderstand = in.readU8() != 0;
        header.value = readWithLength(in, budget, limits);
        envelope.headers.push_back(std::move(header));
    }
    for (std::uint16_t count = in.readU16(); count > 0; --count) {
        RemotingMessage message;
        message.targetUri = texts.readShortText();
        message.responseUri = texts.readShortText();
        message.body = readWithLength(in, budget, limits);
        envelope.messages.push_back(std::move(message));
    }
    if (!in.atEnd()) throw AmfError("remoting envelope followed by " + std::to_string(in.remaining()) + " stray bytes");
    return envelope;
}

const RemotingHeader* RemotingEnvelope::header(std::string_view name) const {
    for (const auto& header : headers) {
        if (header.name == name) return &header;
    }
    return nullptr;
}

}  // namespace platform
