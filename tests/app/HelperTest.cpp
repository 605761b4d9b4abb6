/*
 * Checks the helpers for numbers, JSON objects and lists by calling them directly and comparing
 * whole results. Where a helper changes its argument in place, the argument itself is compared
 * too. The log sink is the one piece of process-wide state touched here, and the test that swaps
 * it puts it back before its expectation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "helper/ListHelper.h"
#include "helper/NumericConverter.h"
#include "helper/ObjectHelper.h"
#include "platform/core/Log.h"

namespace orvo::test_only {
// The virtual destructor makes the type polymorphic, which a run-time type look-up through a base
// reference needs to see the derived class.
struct Fruit {
    virtual ~Fruit() = default;
};
struct GoldenFruit : Fruit {};
}  // namespace orvo::test_only

namespace {

using nlohmann::json;
using orvo::ListHelper;
using orvo::ObjectHelper;

TEST(NumericConverterTest, GroupsOfThreeDigitsFromTheRight) {
    // The two minimum values matter because their positive counterparts do not fit the same signed
    // type: negating INT64_MIN before grouping the digits would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},           {999, "999"},   {1000, "1,000"}, {12345, "12,345"},
        {1000000, "1,000,000"}, {-1000, "-1,000"}, {-999, "-999"}, {INT_MIN, "-2,147,483,648"},
        {5000000000, "5,000,000,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    const orvo::NumericConverter converter;
    for (const auto& [value, text] : cases) EXPECT_EQ(converter.getDigitString(value), text) << value;
    EXPECT_EQ(converter.getDigitString(1234567, 5), "1,234,567");  // the digit argument changes nothing
}

TEST(ObjectHelperTest, MergeKeepsTheOriginsKeysUnlessToldOtherwise) {
    json kept = {{"a", 1}};
    EXPECT_EQ(ObjectHelper::mergeObjects(kept, {{"a", 2}, {"b", 3}}), json({{"a", 1}, {"b", 3}}));
    json replaced = {{"a", 1}};
    EXPECT_EQ(ObjectHelper::mergeObjects(replaced, {{"a", 2}, {"b", 3}}, false), json({{"a", 2}, {"b", 3}}));
    EXPECT_EQ(replaced, json({{"a", 2}, {"b", 3}}));  // merged in place, the origin is returned

    // An origin that is not an object comes back unchanged instead of raising an error.
    json notAnObject = json::array({1});
    EXPECT_EQ(ObjectHelper::mergeObjects(notAnObject, {{"a", 2}}), json::array({1}));
}

TEST(ObjectHelperTest, ShortClassNameDropsTheNamespaces) {
    const orvo::test_only::GoldenFruit golden;
    const orvo::test_only::Fruit& asBase = golden;
    EXPECT_EQ(ObjectHelper::getShortClassName(asBase), "GoldenFruit");  // the dynamic type
    EXPECT_EQ(ObjectHelper::shortNameOf("com::kq::orvo::Me"), "Me");
    EXPECT_EQ(ObjectHelper::shortNameOf("Plain"), "Plain");
}

TEST(ObjectHelperTest, TraceObjectWritesOneLinePerKey) {
    std::vector<std::string> lines;
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The keys come out in sorted order, as nlohmann's default object keeps them, and a string
    // value keeps its JSON quotes while a number has none.
    ObjectHelper::traceObject({{"k", "13_1"}, {"q", 2}});
    platform::setLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"- obj[k] = \"13_1\"", "- obj[q] = 2"}));
}

TEST(ListHelperTest, WalksAndTrimsArraysAndVectors) {
    std::vector<int> seen;
    ListHelper::applyFunc(json::array({3, 1, 2}), [&](const json& v) { seen.push_back(v.get<int>()); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    json list = json::array({1, 2, 1});
    ListHelper::removeIn(list, 1);
    EXPECT_EQ(list, json::array({2, 1}));  // only the first equal element goes
    // Removing a value that is not in the list leaves the list alone and throws nothing.
    ListHelper::removeIn(list, 9);
    EXPECT_EQ(list, json::array({2, 1}));

    std::vector<std::string> names{"a", "b", "a"};
    ListHelper::removeIn(names, std::string("a"));
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));
    std::string joined;
    ListHelper::applyFunc(names, [&](const std::string& name) { joined += name; });
    EXPECT_EQ(joined, "ba");
}

TEST(ListHelperTest, AnythingButAnArrayIsRefusedWithTheListError) {
    // An object is refused although it could be iterated, and so is null, which is not taken for
    // an empty list.
    for (json notAList : {json::object({{"a", 1}}), json(5), json("text"), json(nullptr)}) {
        try {
            ListHelper::applyFunc(notAList, [](const json&) {});
            ADD_FAILURE() << "applyFunc accepted " << notAList.dump();
        } catch (const std::invalid_argument& e) {
            // The text is compared exactly, with the space at its end.
            EXPECT_STREQ(e.what(), "obj is Array or Vector ");
        }
        EXPECT_THROW(ListHelper::removeIn(notAList, 1), std::invalid_argument) << notAList.dump();
    }
}

}  // namespace
