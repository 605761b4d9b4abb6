/*
 * Checks the building blocks of table loading on rows written inline, without loading any table.
 * RowValue turns loosely typed members, often numbers held as text, into numbers and text; the
 * create functions of the relation rows take rows of the same kind and add rules for signs and
 * keys. The quantity classes and the registry that maps class names to record classes are tested
 * on their own, so a failure here points to a rule and not to the loader.
 */
#include "data/DataClassRegistry.h"
#include "data/DataQty.h"
#include "data/GainDataQty.h"
#include "data/RowValue.h"
#include "data/meta/Cost.h"
#include "data/meta/Gain.h"
#include "data/meta/LuckyGain.h"

#include <gtest/gtest.h>

#include <cmath>

using nlohmann::json;
using namespace orvo;

namespace {

struct IntCase {
    json value;
    int expected;
};

class RowIntConversion : public testing::TestWithParam<IntCase> {};

TEST_P(RowIntConversion, CutsTowardZeroAndTreatsNonNumbersAsZero) {
    json row = {{"f", GetParam().value}};
    EXPECT_EQ(RowValue::toInt(row, "f"), GetParam().expected) << GetParam().value.dump();
}

// The whole text must be a number, so "12abc" gives 0 and not 12, though blanks around it are
// accepted. Values beyond int wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, and 2147483648
// gives the smallest int, written as a subtraction because its positive literal does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(Cases, RowIntConversion,
                         testing::Values(IntCase{"12", 12}, IntCase{"12.9", 12}, IntCase{"-3.9", -3},
                                         IntCase{" 7 ", 7}, IntCase{"+4", 4}, IntCase{"1e3", 1000},
                                         IntCase{"abc", 0}, IntCase{"12abc", 0}, IntCase{"", 0},
                                         IntCase{json(nullptr), 0}, IntCase{5.7, 5}, IntCase{-5.7, -5},
                                         IntCase{"4294967297", 1}, IntCase{"2147483648", -2147483647 - 1},
                                         IntCase{true, 1}));

TEST(RowValueConversion, MissingValuesGiveTheirTypesZero) {
    json row = json::object();
    EXPECT_EQ(RowValue::toInt(row, "qty"), 0);
    // A missing real is NaN and not 0, so callers can tell it from a real zero. NaN is unequal to
    // itself, hence isnan.
    EXPECT_TRUE(std::isnan(RowValue::toReal(row, "prob")));
    EXPECT_FALSE(RowValue::toText(row, "name").has_value());
    EXPECT_EQ(RowValue::toUnsigned(row, "color"), 0u);
}

TEST(RowValueConversion, RealsAndTexts) {
    json row = {{"r", "0.25"}, {"bad", "x1"}, {"n", 12}, {"t", "글자"}, {"neg", "-1"}};
    EXPECT_DOUBLE_EQ(RowValue::toReal(row, "r"), 0.25);
    EXPECT_TRUE(std::isnan(RowValue::toReal(row, "bad")));
    EXPECT_EQ(RowValue::toText(row, "n"), "12");
    EXPECT_EQ(RowValue::toText(row, "t"), "글자");
    // Negative text wraps: -1 becomes 2^32 - 1.
    EXPECT_EQ(RowValue::toUnsigned(row, "neg"), 4294967295u);
}

TEST(RowValueConversion, ObjectsAndArraysAreRefusedWithTheFieldName) {
    json row = {{"qty", json::array({1})}, {"name", json::object()}};
    // A try block and not EXPECT_THROW, because the test also reads the field name from the caught
    // error. FAIL is reached when nothing was thrown.
    try {
        RowValue::toInt(row, "qty");
        FAIL() << "an array was read as a number";
    } catch (const RowValueError& error) {
        EXPECT_EQ(error.field(), "qty");
    }
    EXPECT_THROW(RowValue::toText(row, "name"), RowValueError);
}

TEST(RelationRows, CostIsNeverPositiveAndGainNeverNegative) {
    struct Case {
        json qty;
        int cost;
        int gain;
    };
    // The sign in the row does not matter: "5" and "-5" both give a cost of -5 and a gain of 5. A
    // null quantity stays 0 on both sides.
    for (const Case& c : {Case{"5", -5, 5}, Case{"-5", -5, 5}, Case{"-3", -3, 3}, Case{json(nullptr), 0, 0}}) {
        json row = {{"id", "1"}, {"name", "n"}, {"ava", "1"}, {"ocID", "11"}, {"omID", "1"},
                    {"cID", "18"}, {"mID", "2"}, {"qty", c.qty}, {"seq", "3"}};
        EXPECT_EQ(Cost::create(row)->qty(), c.cost) << c.qty.dump();
        EXPECT_EQ(Gain::create(row)->qty(), c.gain) << c.qty.dump();
    }
}

TEST(RelationRows, PairsFormKeysAndAZeroTargetNamesNothing) {
    auto gain = Gain::create({{"id", "4"}, {"ocID", "11"}, {"omID", "7"}, {"cID", "0"}, {"mID", "0"}});
    EXPECT_EQ(gain->ownerKey(), "11_7");
    EXPECT_EQ(gain->dataKey(), "0_0");
    // The key "0_0" is still formed, but a target in table 0 resolves to no record, so data() is
    // null.
    EXPECT_EQ(gain->data(), nullptr);
    // The text "0" is written back as a number, and the derived keys are left out of the JSON.
    EXPECT_EQ(gain->toJSON()["cID"], 0);
    EXPECT_FALSE(gain->toJSON().contains("key"));
}

TEST(RelationRows, LuckyGainWithoutProbabilityHoldsNotANumberAndSeqZero) {
    auto lucky = LuckyGain::create({{"id", "1"}, {"qty", "-2"}, {"lv", "5"}, {"seq", "9"}});
    EXPECT_TRUE(std::isnan(lucky->prob()));
    // The row's seq of 9 is ignored.
    EXPECT_EQ(lucky->seq(), 0);
    EXPECT_EQ(lucky->qty(), 2);
    EXPECT_EQ(lucky->lv(), 5);
}

TEST(Quantities, DataQtyWritesTheBareNumberAndGainDataQtyItsObject) {
    auto qty = DataQty::make("18_2", -100, 4);
    EXPECT_EQ(qty->toJSON(), json(-100));
    // reset replaces key and quantity but keeps the sequence number 4 given to make.
    qty->reset("18_1", 3);
    EXPECT_EQ(qty->key(), "18_1");
    EXPECT_EQ(qty->seq(), 4);

    auto certain = GainDataQty::create({{"k", "18_2"}, {"q", 5}});
    EXPECT_DOUBLE_EQ(certain->prob(), 1.0);
    EXPECT_TRUE(certain->passes(0.999));
    auto never = GainDataQty::create({{"k", "18_2"}, {"q", 5}, {"p", 0}});
    // Without "p" the chance is 1. With a chance of 0 even a roll of 0.0 fails, so the roll has to
    // be strictly below the chance.
    EXPECT_FALSE(never->passes(0.0));
    EXPECT_EQ(never->toJSON(), (json{{"k", "18_2"}, {"q", 5}, {"p", 0.0}}));
    EXPECT_EQ(never->seq(), 0);
}

TEST(RecordClassRegistry, KnowsOnlyItsCompiledInClasses) {
    DataClassRegistry registry;
    registerCoreRecordClasses(registry);
    const RecordClass* cost = registry.find("com.kq.orvo.data.meta.Cost");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->type, std::type_index(typeid(Cost)));
    EXPECT_EQ(registry.findByType(typeid(Cost)), cost);
    EXPECT_NE(registry.findByPath("data.meta.Gain"), nullptr);
    // Names are matched exactly: a missing package prefix, a different case or a trailing blank
    // each give null. findByPath above takes the path without that prefix.
    for (const char* refused : {"data.meta.Cost", "com.kq.orvo.data.meta.cost", "com.kq.orvo.data.meta.Nothing",
                                "com.kq.orvo.", "", "com.kq.orvo.data.meta.Cost "}) {
        EXPECT_EQ(registry.find(refused), nullptr) << refused;
    }
}

}  // namespace
