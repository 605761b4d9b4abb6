#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/store/JsonTextWriter.h"

using nlohmann::json;
using platform::JsonTextWriter;

namespace {

std::string libraryDump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The store's fast writer must give exactly the text the JSON library gives, for every kind of value
// and every awkward string, so that what is stored reads back unchanged.
TEST(JsonTextWriter, WritesExactlyWhatTheLibraryWrites) {
    const std::vector<json> values = {
        nullptr, true, false, 0, -1, 9223372036854775807LL, json(-9223372036854775807LL - 1), 18446744073709551615ULL,
        0.5, -1.25e-7, 100.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
        "", "plain", "농부의 밭 🌾", "quote \" backslash \\ slash /", "\b\f\n\r\t", std::string("nul \0 x", 7),
        "\x01\x1f\x7f", "\xEB\x86",               // cut in the middle of a character
        "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x8C", "ok \xFF then \xEC\x95\x88",
        json::object(), json::array(), {{"k", "13_1"}, {"q", -2}}, json::array({1, "two", nullptr, json::object()}),
        {{"b", {{"z", 1}, {"a", json::array({json::array()})}}}, {"a", "\n"}, {"키", "값"}},
        json::binary({1, 2, 3}),
    };
    for (const auto& value : values) {
        SCOPED_TRACE(libraryDump(value));
        EXPECT_EQ(JsonTextWriter::write(value), libraryDump(value));
    }
}

}  // namespace
