// The codec on its own: byte forms worked out from the format, sealed objects and traits, the JSON
// mapping, and the refusal of malformed or hostile input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/RemotingEnvelope.h"

namespace {

using nlohmann::json;
using platform::AmfError;
using platform::AmfValue;

// Checks the AMF3 reader and writer and the remoting envelope against byte strings put together by
// hand. The format tests compare the writer's output with such a string and read the string back,
// so a mistake made alike in both directions still shows. The refusal tests give input that breaks
// one rule each and expect AmfError, and the truncation tests cut a good encoding at every length.
// The tests share nothing but helpers and constant data, so they may run in any order.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) out.push_back(static_cast<char>(value));
    return out;
}

std::string text(const std::string& ascii) { return ascii; }

struct IntegerCase {
    std::int64_t value;
    std::string encoded;
};

TEST(Amf3Integers, EachBoundaryHasItsByteFormAndReadsBack) {
    // After the marker 0x04 come groups of 7 bits, highest first, with the top bit set while more
    // follow; a fourth byte holds 8 bits. So 128 is 0x81 0x00, one times 128 plus 0. Negative
    // numbers are 29-bit two's complement, which makes -1 all ones.
    const std::vector<IntegerCase> cases = {
        {0, bytes({0x04, 0x00})},
        {127, bytes({0x04, 0x7F})},
        {128, bytes({0x04, 0x81, 0x00})},
        {16383, bytes({0x04, 0xFF, 0x7F})},
        {16384, bytes({0x04, 0x81, 0x80, 0x00})},
        {(1 << 28) - 1, bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {-1, bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {-(1 << 28), bytes({0x04, 0xC0, 0x80, 0x80, 0x00})},
        // Past 29 bits the value travels as a double.
        {1 << 28, bytes({0x05, 0x41, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
    };
    for (const auto& [value, encoded] : cases) {
        SCOPED_TRACE(value);
        const AmfValue amf = AmfValue::fromJson(value);
        EXPECT_EQ(platform::Amf3Writer::encode(amf), encoded);
        // JSON numbers compare by value, so 2^28, which comes back as a double, still equals the
        // integer of the case.
        EXPECT_EQ(platform::Amf3Reader::decode(encoded).toJson(), json(value));
    }
}

// Two points of class "com.x" with sealed members x and y: the second names the traits of the first.
const std::string kSealedPoints = bytes({0x09, 0x05, 0x01,                                      // dense array of 2
                                         0x0A, 0x23, 0x0B}) + text("com.x") +                  // traits: 2 sealed
                                  bytes({0x03}) + "x" + bytes({0x03}) + "y" +                  // the names
                                  bytes({0x04, 0x01, 0x04, 0x02,                               // x 1, y 2
                                         0x0A, 0x01, 0x04, 0x03, 0x04, 0x04});                 // traits 0: x 3, y 4

// sealedValues matches the names in the traits by position and must have as many entries; the
// final false makes the object one without dynamic members.
AmfValue point(int x, int y) {
    auto object = std::make_shared<platform::AmfObject>();
    object->traits = {"com.x", {"x", "y"}, false};
    object->sealedValues = {AmfValue::integer(x), AmfValue::integer(y)};
    return AmfValue::object(object);
}

TEST(Amf3Objects, SealedMembersAndTraitReferencesHaveTheFormatsBytes) {
    // The header 0x23 is 2 sealed members (2 << 4) plus the bits for traits given here (2) and
    // object given here (1). The second object's 0x01 keeps just the last bit, so its traits are a
    // reference, to index 0, and no names are repeated.
    EXPECT_EQ(platform::Amf3Writer::encode(AmfValue::newArray({point(1, 2), point(3, 4)})), kSealedPoints);

    const AmfValue read = platform::Amf3Reader::decode(kSealedPoints);
    const auto& points = read.asArray()->dense;
    ASSERT_EQ(points.size(), 2u);
    for (const auto& each : points) {
        // Both objects must show the full traits, although the bytes of the second hold just an
        // index.
        EXPECT_EQ(each.asObject()->traits, (platform::AmfTraits{"com.x", {"x", "y"}, false}));
    }
    EXPECT_EQ(read.toJson(), json::parse(R"([{"x": 1, "y": 2}, {"x": 3, "y": 4}])"));
}

TEST(Amf3Objects, ATypedObjectCarriesSealedThenDynamicMembers) {
    auto object = std::make_shared<platform::AmfObject>();
    object->traits = {"com.x", {"x"}, true};
    object->sealedValues = {AmfValue::integer(1)};
    // The traits name only x, so k becomes a dynamic member, which the true above permits.
    object->set("k", AmfValue::string("v"));
    // 0x1B is 1 sealed member (16), dynamic (8), traits given here (2) and object given here (1).
    // The sealed value follows the traits without its name; the dynamic member comes as name and
    // value, and the empty name 0x01 ends the list.
    const std::string expected = bytes({0x0A, 0x1B, 0x0B}) + "com.x" + bytes({0x03}) + "x" + bytes({0x04, 0x01, 0x03}) +
                                 "k" + bytes({0x06, 0x03}) + "v" + bytes({0x01});
    EXPECT_EQ(platform::Amf3Writer::encode(AmfValue::object(object)), expected);
    const AmfValue read = platform::Amf3Reader::decode(expected);
    EXPECT_EQ(read.asObject()->traits.className, "com.x");
    EXPECT_EQ(read.member("x")->asInteger(), 1);
    EXPECT_EQ(read.member("k")->asString(), "v");
}

TEST(AmfJson, JsonMapsOntoAmfAndWhatJsonLacksMapsBackPlainly) {
    const json row = json::parse(R"({"id": 0, "name": "우리 집", "scaleX": 1.5, "big": 4294967296, "none": null,
                                     "flags": [true, false], "nested": {"a": []}})");
    const AmfValue amf = AmfValue::fromJson(row);
    EXPECT_EQ(amf.member("id")->type(), AmfValue::Type::Integer);
    // 4294967296 is 2^32, past the 29-bit integers, so it has to be a double; the round trip below
    // still equals the row because JSON compares the two by value.
    EXPECT_EQ(amf.member("big")->type(), AmfValue::Type::Double);
    EXPECT_EQ(amf.member("none")->type(), AmfValue::Type::Null);
    EXPECT_EQ(platform::Amf3Reader::decode(platform::Amf3Writer::encode(amf)).toJson(), row);

    auto mixed = std::make_shared<platform::AmfArray>();
    mixed->dense = {AmfValue(), AmfValue::date(1000.0), AmfValue::bytes({1, 2})};
    mixed->named = {{"key", AmfValue::string("v")}};
    // JSON has no array with named members, so a mixed one becomes an object with the positions as
    // keys. The undefined value turns into null, the date into its number and the byte array into
    // a list of numbers.
    EXPECT_EQ(AmfValue::array(mixed).toJson(), json::parse(R"({"0": null, "1": 1000.0, "2": [1, 2], "key": "v"})"));
}

// Nested arrays, n deep, around an integer.
std::string nestedArrays(int depth) {
    std::string out;
    // 0x03 announces one element and 0x01 ends the empty named part, which comes before the
    // elements. A level is therefore complete in three bytes and needs nothing after its content.
    for (int i = 0; i < depth; ++i) out += bytes({0x09, 0x03, 0x01});
    return out + bytes({0x04, 0x01});
}

// Arrays that each hold the one below twice, the second time by reference, levels deep inside an
// outer array: a few bytes that spell out to 2^levels values. The outer array takes index 0 and
// each level the next index as it opens, so the innermost [1, 1] has index `levels`.
std::string doublingReferences(int levels) {
    std::string inner = bytes({0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x01});
    for (int level = 1; level < levels; ++level) {
        // Built from the inside out, so the first array added refers to the highest index. With
        // levels 2, below is 2: the outer array is 0, the added one 1 and the innermost 2. The
        // shift leaves the low bit 0, which marks a reference; it fits one byte while below is at
        // most 63.
        const int below = levels - level + 1;
        inner = bytes({0x09, 0x05, 0x01}) + inner + bytes({0x09, below << 1});
    }
    // The outer array's second element is null (0x01). For 30 levels the whole is 7 + 29 * 5 + 4 =
    // 156 bytes.
    return bytes({0x09, 0x05, 0x01}) + inner + bytes({0x01});
}

struct MalformedCase {
    const char* name;
    std::string input;
    const char* messagePart;
};

TEST(Amf3Refusals, MalformedInputIsRefusedWithAnError) {
    // In a length or reference the low bit tells them apart: 0x02 is a reference to index 1, and
    // 0x21 announces 16 bytes where one follows. The array count comes to 134217727 elements,
    // which is refused as announced. In the cycle, 0x09 0x00 refers to index 0, the array still
    // being read.
    const std::vector<MalformedCase> cases = {
        {"empty input", "", "ends early"},
        {"text reference to nothing", bytes({0x06, 0x02}), "text reference 1"},
        {"object reference to nothing", bytes({0x09, 0x03, 0x01, 0x0A, 0x04}), "object reference 2"},
        {"traits reference to nothing", bytes({0x0A, 0x05}), "traits reference 1"},
        {"array that contains itself", bytes({0x09, 0x03, 0x01, 0x09, 0x00}), "cycle"},
        {"nesting past the depth limit", nestedArrays(65), "too deeply"},
        {"text that is not UTF-8", bytes({0x06, 0x05, 0xFF, 0xFE}), "not UTF-8"},
        {"length past the input", bytes({0x06, 0x21, 'a'}), "ends early"},
        {"array count past the input", bytes({0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}), "announces"},
        {"XML", bytes({0x0B, 0x01}), "XML"},
        {"vector", bytes({0x0D, 0x01}), "not supported"},
        {"externalizable object", bytes({0x0A, 0x07, 0x01}), "externalizable"},
        {"stray bytes", bytes({0x01, 0x01}), "stray"},
        {"references that spell out to 2^30 values", doublingReferences(30), "too many values"},
    };
    for (const auto& [name, input, messagePart] : cases) {
        SCOPED_TRACE(name);
        try {
            platform::Amf3Reader::decode(input);
            ADD_FAILURE() << "accepted";
        } catch (const AmfError& error) {
            // The message is checked too, so that input refused by some other rule does not pass
            // for the case it stands for. An exception of another type leaves the try block and
            // fails the test.
            EXPECT_NE(std::string(error.what()).find(messagePart), std::string::npos) << error.what();
        }
    }
}

TEST(Amf3Refusals, EveryTruncationOfAValueIsRefused) {
    // The keys and the Korean name occur twice, so the encoding holds references as well as plain
    // text, and cuts fall before, inside and after both.
    const json value = json::parse(R"({"rows": [{"id": 1, "name": "창고", "x": 1.5}, {"id": 2, "name": "창고", "x": 1e9}],
                                       "empty": "", "flag": true})");
    const std::string whole = platform::Amf3Writer::encode(AmfValue::fromJson(value));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(platform::Amf3Reader::decode(whole.substr(0, length)), AmfError) << "cut at " << length;
    }
    // Confirms that the uncut bytes are good, so the refusals above come from the cuts.
    EXPECT_EQ(platform::Amf3Reader::decode(whole).toJson(), value);
}

TEST(Amf3Refusals, TheWriterRefusesWhatNoReaderWouldTake) {
    json deep = 1;
    // json::array is spelled out because braces around a single JSON value may copy it instead of
    // wrapping it, and then nothing would nest.
    for (int i = 0; i < 80; ++i) deep = json::array({deep});
    EXPECT_THROW(AmfValue::fromJson(deep), AmfError);
    // The limit of 100 lets the 80 levels through the conversion, so it is the writer's own depth
    // check that has to refuse them.
    EXPECT_THROW(platform::Amf3Writer::encode(AmfValue::fromJson(deep, 100)), AmfError);

    auto halfSealed = std::make_shared<platform::AmfObject>();
    halfSealed->traits = {"com.x", {"x", "y"}, false};
    // A reader takes as many values as the traits have names. With one value for x and y it would
    // read whatever follows as y, so the writer has to stop here.
    halfSealed->sealedValues = {AmfValue::integer(1)};
    EXPECT_THROW(platform::Amf3Writer::encode(AmfValue::object(halfSealed)), AmfError);
}

platform::RemotingEnvelope callEnvelope() {
    platform::RemotingEnvelope envelope;
    auto credentials = AmfValue::newObject();
    credentials.asObject()->set("userid", AmfValue::string("developer"));
    credentials.asObject()->set("password", AmfValue::string("k"));
    envelope.headers.push_back({"Credentials", false, credentials});
    envelope.messages.push_back({"Admin/deleteData", "/1",
                                 AmfValue::newArray({AmfValue::string("mapPresets"), AmfValue::integer(912)})});
    return envelope;
}

TEST(RemotingEnvelopes, ACallReadsBackAndEveryTruncationIsRefused) {
    const std::string whole = callEnvelope().encode();
    const auto read = platform::RemotingEnvelope::decode(whole);
    ASSERT_NE(read.header("Credentials"), nullptr);
    EXPECT_EQ(read.header("Credentials")->value.member("password")->asString(), "k");
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].targetUri, "Admin/deleteData");
    EXPECT_EQ(read.messages[0].responseUri, "/1");
    EXPECT_EQ(read.messages[0].body.toJson(), json::parse(R"(["mapPresets", 912])"));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(platform::RemotingEnvelope::decode(whole.substr(0, length)), AmfError) << "cut at " << length;
    }
}

TEST(RemotingEnvelopes, EnvelopesOutsideTheLimitsAreRefused) {
    std::string wrongVersion = callEnvelope().encode();
    // The version is a two-byte number, high byte first, so index 1 is its low byte and the
    // envelope now claims version 7.
    wrongVersion[1] = 7;
    EXPECT_THROW(platform::RemotingEnvelope::decode(wrongVersion), AmfError);

    platform::AmfLimits small;
    // The command name "Admin/deleteData" alone has 16 characters, so the whole envelope is
    // certainly longer than this limit.
    small.maxInputBytes = 16;
    EXPECT_THROW(platform::RemotingEnvelope::decode(callEnvelope().encode(), small), AmfError);

    // A header whose length field says more than its value holds.
    platform::RemotingEnvelope oneHeader;
    oneHeader.headers.push_back({"h", false, AmfValue::null()});
    std::string padded = oneHeader.encode();
    const std::size_t lengthAt = 2 + 2 + 2 + 1 + 1;  // version, count, name length, "h", must-understand
    // The four length bytes start at offset 8, high byte first, so offset 11 is the lowest one.
    // The extra byte goes in at 13, behind the value's first byte at 12, so the input is long
    // enough for the stated length and the refusal is not for an early end.
    padded[lengthAt + 3] = 2;
    padded.insert(lengthAt + 4 + 1, 1, '\x05');
    EXPECT_THROW(platform::RemotingEnvelope::decode(padded), AmfError);
}

}  // namespace
