// Our AMF codec against an independent implementation from the npm registry (amf3-ts with amf0-ts):
// each value written by one is read by the other, and both read it as the same tagged JSON.
//
// Left out: objects with sealed members. amf3-ts 1.1.0 writes and reads sealed members as name,
// value, name, value, where the format puts all the names in the traits before the values, so it
// cannot be the judge of them; AmfCodecTest checks them against the format's byte forms instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TaggedJson.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfArray.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/RemotingEnvelope.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::AmfValue;

// Has a node script encode and decode the same values as our codec and compares the outcomes. A
// test collects requests, giving the script our bytes as hex to decode or a tagged JSON value to
// encode, and ask() runs it once for the whole batch. Answers come back in the order of the
// requests, so a case finds its two answers by index. Tagged JSON uses keys such as "$date" for
// what plain JSON cannot say. Without node or the npm packages the tests are skipped, not failed.
std::string toHex(const std::string& bytes) {
    std::ostringstream out;
    // setw holds for one output only, so it is set again for each byte: 4 gives "04". Reading the
    // bytes as unsigned char keeps 0xFF at "ff" instead of a sign-extended number.
    for (const unsigned char byte : bytes) out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
    return out.str();
}

std::string fromHex(const std::string& hex) {
    std::string bytes;
    // Takes two digits at a time; a single digit left at the end is ignored, and stoi throws on
    // text that is not hexadecimal.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

struct Case {
    const char* name;
    json value;
};

// A table row as the game sends it: text and numbers, one object per row.
json presetRow(int id) {
    // The fields vary with the id so that rows mix signs and sizes: id 9 gives gridX 9, gridY -2
    // and dirX -1, while id 40 wraps gridX to 0.
    return {{"id", id}, {"name", "배치 " + std::to_string(id)}, {"ava", 1}, {"stringID", 119}, {"blockKey", "13_1"},
            {"gridX", id % 40}, {"gridY", -(id % 7)}, {"scaleX", 1}, {"dirX", id % 2 == 0 ? 1 : -1}, {"lv", 0}};
}

std::vector<Case> valueCases() {
    json rows = json::array();
    // All rows have the same keys but different names, so later rows write their keys as
    // references and their names in full.
    for (int id = 1; id <= 40; ++id) rows.push_back(presetRow(id));
    // Text lengths are doubled plus one on the wire: 300 becomes 601 and needs two bytes, 20000
    // becomes 40001 and needs three. "$share" labels a value and "$use" means that same instance
    // again. Dates and byte arrays take an index as objects do: in the case that mixes them, the
    // array is 0, the date 1, the bytes 2 and the shared object 3.
    return {
        {"zero", 0},
        {"largest one-byte integer", 127},
        {"smallest two-byte integer", 128},
        {"largest two-byte integer", 16383},
        {"smallest three-byte integer", 16384},
        {"largest integer", (1 << 28) - 1},
        {"minus one", -1},
        {"smallest integer", -(1 << 28)},
        {"just past the integers", 1 << 28},
        {"just below the integers", -(1 << 28) - 1},
        {"fraction", 1.5},
        {"large double", 1e300},
        {"empty text", ""},
        {"Korean text", "우리 집 배치"},
        {"text with a two-byte length", std::string(300, 'a')},
        {"text with a three-byte length", std::string(20000, 'b')},
        {"null", nullptr},
        {"true", true},
        {"false", false},
        {"undefined", {{"$undefined", true}}},
        {"date", {{"$date", 1425135600000.0}}},
        {"byte array", {{"$bytes", {0, 1, 127, 128, 255}}}},
        {"nested arrays", json::array({1, json::array({2, json::array({3, json::array()})}), "x"})},
        {"dynamic object", {{"name", "창고"}, {"gridX", 6}, {"tags", {"a", "b"}}, {"inner", {{"deep", true}}}}},
        {"array with named members", {{"$mixed", {{"dense", {1, 2}}, {"named", {{"key", "value"}}}}}}},
        {"object met twice",
         json::array({{{"$share", "row"}, {"value", {{"id", 1}, {"name", "a"}}}}, {{"$use", "row"}}})},
        {"array met twice", {{"first", {{"$share", "list"}, {"value", {1, 2, 3}}}}, {"second", {{"$use", "list"}}}}},
        {"repeated texts and traits", {{"a", "same"}, {"b", "same"}, {"rows", {{{"same", 1}}, {{"same", 2}}}}}},
        {"dates and byte arrays among references",
         json::array({{{"$date", 0.0}}, {{"$bytes", {9}}}, {{"$share", "o"}, {"value", {{"k", 1}}}}, {{"$use", "o"}}})},
        {"table of rows", rows},
    };
}

// Runs the node driver on a batch of requests; empty when the npm implementation is not there.
class AmfOracleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path modules = fs::path(FARM_NPM_AMF_DIR) / "node_modules";
        if (!fs::exists(modules / "amf3-ts") || !fs::exists(modules / "amf0-ts")) {
            // GTEST_SKIP returns from SetUp and keeps the test body from running, so node is
            // looked for only when both packages are there.
            GTEST_SKIP() << "the npm AMF implementation is not in " << FARM_NPM_AMF_DIR
                         << " (npm missing when the npm_amf_install test ran?): the check against it is skipped";
        }
        if (std::system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed: the check is skipped";
    }

    std::vector<json> ask(const std::vector<json>& requests) {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; within one process the folder is removed before the next batch makes it again.
        const fs::path folder = fs::path(testing::TempDir()) / ("amf-oracle-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const fs::path in = folder / "requests.json";
        const fs::path out = folder / "answers.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before node opens it.
        std::ofstream(in) << json(requests).dump();
        // The two macros are string literals joined to their neighbours at compile time; the
        // single quotes allow spaces in the paths.
        const std::string command = "node '" FARM_AMF_ORACLE_SCRIPT "' '" FARM_NPM_AMF_DIR "' '" + in.string() + "' > '" +
                                    out.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream answers(out);
        // With exceptions turned off, output that is not JSON gives a discarded value instead of a
        // throw, so the folder is still removed and the check below reports the problem.
        const json parsed = json::parse(answers, nullptr, false);
        fs::remove_all(folder);
        EXPECT_TRUE(parsed.is_array() && parsed.size() == requests.size()) << parsed.dump();
        // Output that is not an array yields one null for each request, so indexing the answers
        // stays in range after the failure has been recorded.
        return parsed.is_array() ? parsed.get<std::vector<json>>() : std::vector<json>(requests.size());
    }
};

TEST_F(AmfOracleTest, ValuesTravelBothWaysAndBothWriteTheSameBytes) {
    const auto cases = valueCases();
    std::vector<json> requests;
    std::vector<std::string> ours;
    for (const auto& testCase : cases) {
        // Each case adds two requests, decode then encode, so case i has its answers at 2i and 2i
        // + 1. Our bytes are kept as well, for the comparison with theirs at the end.
        ours.push_back(toHex(platform::Amf3Writer::encode(tagged::toAmf(testCase.value))));
        requests.push_back({{"op", "decode"}, {"hex", ours.back()}});
        requests.push_back({{"op", "encode"}, {"value", testCase.value}});
    }
    const auto answers = ask(requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const json expected = tagged::expanded(cases[i].value);
        const json& theirRead = answers[2 * i];
        const json& theirWrite = answers[2 * i + 1];
        // A missing "ok" counts as a failure, and the dump shows what the script said. The
        // assertion ends the whole test, as the checks after it need the answer's value.
        ASSERT_TRUE(theirRead.value("ok", false)) << theirRead.dump();
        EXPECT_EQ(theirRead["value"], expected);
        ASSERT_TRUE(theirWrite.value("ok", false)) << theirWrite.dump();
        EXPECT_EQ(tagged::fromAmf(platform::Amf3Reader::decode(fromHex(theirWrite["hex"]))), expected);
        // Same references, same traits, same integer or double: the same bytes.
        EXPECT_EQ(ours[i], theirWrite["hex"].get<std::string>());
    }
}

TEST_F(AmfOracleTest, ReferencesReadByUsNameTheSameSharedValue) {
    const json shared = json::array({{{"$share", "row"}, {"value", {{"id", 1}}}}, {{"$use", "row"}}});
    const auto answers = ask({{{"op", "encode"}, {"value", shared}}});
    ASSERT_TRUE(answers[0].value("ok", false)) << answers[0].dump();
    const AmfValue read = platform::Amf3Reader::decode(fromHex(answers[0]["hex"]));
    const auto& dense = read.asArray()->dense;
    ASSERT_EQ(dense.size(), 2u);
    // Compares the pointers, not the contents: two equal copies would fail, since the reference
    // has to lead back to the one instance.
    EXPECT_EQ(dense[0].asObject(), dense[1].asObject());
}

json createRequestEnvelope() {
    // "arguments" is a hint for their writer. Our envelope has no field for it, and it is taken
    // out before readings are compared.
    return {{"version", 3},
            {"headers", {{{"name", "Credentials"}, {"mustUnderstand", false}, {"value", {{"userid", "developer"}, {"password", "열쇠-42"}}}}}},
            {"messages", {{{"target", "Admin/createData"}, {"response", "/1"}, {"arguments", true},
                           {"body", json::array({"mapPresets", presetRow(0)})}}}}};
}

json answerEnvelope() {
    // The empty header list is spelled json::array() because bare braces would give null, which
    // differs from the empty list that a reading yields.
    return {{"version", 3},
            {"headers", json::array()},
            {"messages",
             {{{"target", "/1/onResult"}, {"response", "null"}, {"arguments", false}, {"body", {{"ok", true}, {"id", 912}}}},
              {{"target", "/2/onStatus"}, {"response", "null"}, {"arguments", false},
               {"body", {{"code", "Server.Error"}, {"description", "알 수 없는 명령"}, {"level", "error"}}}}}}};
}

platform::RemotingEnvelope toEnvelope(const json& description) {
    platform::RemotingEnvelope envelope;
    // The description is const, where operator[] needs the key to exist, so every description must
    // have all the keys read in this function.
    envelope.version = description["version"];
    for (const auto& header : description["headers"]) {
        envelope.headers.push_back({header["name"], header["mustUnderstand"], tagged::toAmf(header["value"])});
    }
    for (const auto& message : description["messages"]) {
        envelope.messages.push_back({message["target"], message["response"], tagged::toAmf(message["body"])});
    }
    return envelope;
}

json describe(const platform::RemotingEnvelope& envelope) {
    // The reverse of toEnvelope(), starting from empty arrays so that an envelope without headers
    // or messages still gives lists and not null.
    json out = {{"version", envelope.version}, {"headers", json::array()}, {"messages", json::array()}};
    for (const auto& header : envelope.headers) {
        out["headers"].push_back({{"name", header.name}, {"mustUnderstand", header.mustUnderstand}, {"value", tagged::fromAmf(header.value)}});
    }
    for (const auto& message : envelope.messages) {
        out["messages"].push_back({{"target", message.targetUri}, {"response", message.responseUri}, {"body", tagged::fromAmf(message.body)}});
    }
    return out;
}

// What both sides read of an envelope description: the same, less the writing hint.
json readable(json description) {
    // Works on its own copy of the description, so the original keeps the hint for the
    // encodeEnvelope request.
    for (auto& message : description["messages"]) message.erase("arguments");
    return description;
}

TEST_F(AmfOracleTest, WholeRemotingRequestsAndAnswersTravelBothWays) {
    const std::vector<std::pair<const char*, json>> envelopes = {{"call with credentials", createRequestEnvelope()},
                                                                 {"result and fault", answerEnvelope()}};
    std::vector<json> requests;
    for (const auto& [name, description] : envelopes) {
        // The same pairing as for single values: our bytes for them to read at 2i, their bytes for
        // us to read at 2i + 1.
        requests.push_back({{"op", "decodeEnvelope"}, {"hex", toHex(toEnvelope(description).encode())}});
        requests.push_back({{"op", "encodeEnvelope"}, {"envelope", description}});
    }
    const auto answers = ask(requests);
    for (std::size_t i = 0; i < envelopes.size(); ++i) {
        SCOPED_TRACE(envelopes[i].first);
        const json expected = readable(envelopes[i].second);
        ASSERT_TRUE(answers[2 * i].value("ok", false)) << answers[2 * i].dump();
        // For envelopes the readings are compared and not the bytes, so the two writers may differ
        // in form as long as both are read alike.
        EXPECT_EQ(answers[2 * i]["envelope"], expected);
        ASSERT_TRUE(answers[2 * i + 1].value("ok", false)) << answers[2 * i + 1].dump();
        EXPECT_EQ(describe(platform::RemotingEnvelope::decode(fromHex(answers[2 * i + 1]["hex"]))), expected);
    }
}

}  // namespace
