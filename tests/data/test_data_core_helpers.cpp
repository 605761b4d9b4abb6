/*
 * Checks the small helpers around the data records: duration texts, skip costs, unique random
 * indices, default strings, quantity lists, lucky gains and logger keys. Most tests pass literal
 * values straight to a helper and need no loaded tables. Where the result depends on chance, a
 * ScriptedDraws object replaces the global random source until the end of its scope, so the exact
 * result and the number of draws can be checked.
 */
#include "test_data_core_fixture.h"

#include "data/DataQty.h"
#include "data/meta/LuckyGain.h"
#include "helper/ClassHelper.h"
#include "helper/CostCalculator.h"
#include "helper/DataQtyHelper.h"
#include "helper/GainHelper.h"
#include "helper/StringCoverter.h"
#include "helper/TimeStringHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace orvo;
using namespace orvo::testing_support;

namespace {

// One row of the duration table. formatName only labels a failure, since the function itself
// cannot be printed usefully.
struct TimeCase {
    std::function<std::string(int)> format;
    const char* formatName;
    int seconds;
    const char* text;
};

class DurationTexts : public testing::TestWithParam<TimeCase> {};

TEST_P(DurationTexts, MatchTheirForms) {
    EXPECT_EQ(GetParam().format(GetParam().seconds), GetParam().text)
        << GetParam().formatName << "(" << GetParam().seconds << ")";
}

// Short names for the formatters, which keep the table below readable; each converts to the
// std::function in TimeCase.
const auto minSec = TimeStringHelper::getMinSecondStr;
const auto hourMinSec = TimeStringHelper::getHourMinSecondStr;
const auto eng = TimeStringHelper::makeEngDurationStr;
const auto kor = TimeStringHelper::makeKorDurationStr;
const auto korLeft = TimeStringHelper::makeKorLeftTimeStr;

// The clock forms are clamped: 5999 s is 99:59 and 6000 s stays there, 360000 s (100 hours) shows
// 99:59:59, and -5 s shows 00:00. The worded forms keep a minus sign and show at most two units,
// so smaller ones are dropped: 199980 s is 2 days, 7 hours and 33 minutes, and korLeft leaves out
// the minutes. A zero second unit appears only when something smaller was cut off: 3601 s gives
// 1h0m, but 7200 s gives 2h.
INSTANTIATE_TEST_SUITE_P(
    Cases, DurationTexts,
    testing::Values(TimeCase{minSec, "min:sec", 0, "00:00"}, TimeCase{minSec, "min:sec", 90, "01:30"},
                    TimeCase{minSec, "min:sec", 3600, "60:00"}, TimeCase{minSec, "min:sec", 5999, "99:59"},
                    TimeCase{minSec, "min:sec", 6000, "99:59"}, TimeCase{hourMinSec, "h:m:s", 61, "00:01:01"},
                    TimeCase{hourMinSec, "h:m:s", 90000, "25:00:00"},
                    TimeCase{hourMinSec, "h:m:s", 360000, "99:59:59"}, TimeCase{eng, "eng", 59, "59s"},
                    TimeCase{eng, "eng", 60, "1m"}, TimeCase{eng, "eng", 90, "1m30s"}, TimeCase{eng, "eng", 600, "10m"},
                    TimeCase{eng, "eng", 3601, "1h0m"}, TimeCase{eng, "eng", 5400, "1h30m"},
                    TimeCase{eng, "eng", 7200, "2h"}, TimeCase{kor, "kor", 5, "5초"}, TimeCase{kor, "kor", 61, "1분1초"},
                    TimeCase{kor, "kor", 3600, "1시간"}, TimeCase{kor, "kor", 5400, "1시간30분"},
                    TimeCase{kor, "kor", 86400, "1일"}, TimeCase{kor, "kor", 86401, "1일0시"},
                    TimeCase{kor, "kor", 90000, "1일1시"}, TimeCase{korLeft, "korLeft", 3600, "1시"},
                    TimeCase{korLeft, "korLeft", 3660, "1시1분"}, TimeCase{korLeft, "korLeft", 86400, "1일"},
                    TimeCase{korLeft, "korLeft", 90000, "1일1시"}, TimeCase{korLeft, "korLeft", 93600, "1일2시"},
                    TimeCase{korLeft, "korLeft", 86399, "23시59분"}, TimeCase{korLeft, "korLeft", 199980, "2일7시"},
                    TimeCase{minSec, "min:sec", -5, "00:00"}, TimeCase{kor, "kor", -5, "-5초"},
                    TimeCase{eng, "eng", -5, "-5s"}));

TEST(SkipCost, OneUnitPerWholeMinuteLeftPlusOne) {
    // The quantity is -(seconds / 60 + 1) in whole minutes: 3599 s has 59 full minutes and costs
    // 60, while 3600 s costs 61. Even 0 s costs one unit. The sign is negative because the result
    // is a cost.
    for (auto [seconds, units] : std::vector<std::pair<int, int>>{{0, -1}, {59, -1}, {60, -2}, {3599, -60}, {3600, -61}}) {
        auto cost = CostCalculator::calcSkipCost(seconds, "18_2");
        EXPECT_EQ(cost->qty(), units) << seconds;
        EXPECT_EQ(cost->key(), "18_2");
    }
}

TEST(UniqueIndices, DrawDistinctValuesOrFailWithTheirMessages) {
    // Both ends of the range are included, so five draws from 0 to 4 must take every value.
    // Sorting removes the random order before comparing.
    auto all = RandomGenerator::current().makeUniqueIndices(0, 4, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(RandomGenerator::current().makeUniqueIndices(3, 3, 1), std::vector<int>{3});
    // A negative count gives an empty list and does not throw.
    EXPECT_TRUE(RandomGenerator::current().makeUniqueIndices(0, 4, -2).empty());
    struct Refusal {
        int from, to, num;
        const char* message;
    };
    // The first case asks for six of five values; the second has an end below its start. The
    // messages are compared character by character, including the tab and the outer spaces.
    for (const Refusal& r : {Refusal{0, 4, 6, " toIdx - fromIdx >\t num"}, Refusal{0, -1, 0, " num > 0 "}}) {
        try {
            RandomGenerator::current().makeUniqueIndices(r.from, r.to, r.num);
            ADD_FAILURE() << "no refusal for " << r.num;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), r.message);
        }
    }
}

// With five values from 10, a draw of 0.9 gives 10 + 4 = 14. The second 0.9 repeats 14 and is
// drawn again, then 0.1 gives 10 and 0.5 gives 12, so three values use four draws.
TEST(UniqueIndices, KeepTheOrderOfTheDrawsAndRedrawRepeats) {
    ScriptedDraws draws({0.9, 0.9, 0.1, 0.5});
    EXPECT_EQ(RandomGenerator::current().makeUniqueIndices(10, 14, 3), (std::vector<int>{14, 10, 12}));
    EXPECT_EQ(draws.count, 4);
}

TEST(NullTo, OnlyNoneAndEmptyTakeTheDefault) {
    const StringCoverter& converter = StringCoverter::current();
    EXPECT_EQ(converter.nullTo(std::nullopt, "d"), "d");
    EXPECT_EQ(converter.nullTo(std::string(), "d"), "d");
    EXPECT_EQ(converter.nullTo(std::string(" "), "d"), " ");
}

TEST(QuantityLists, SumPerKeyKeepsZeroSums) {
    DataQtyList list{DataQty::make("a", -2), DataQty::make("a", 5), DataQty::make("b", 1, 7)};
    // Entries with the same key are added up, here -2 + 5 = 3. The sums do not take over seq: the
    // 7 given for b comes out as 0.
    auto sums = DataQtyHelper::current().convertDataQtysToUniqueDataQtyObject(list);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums["a"]->qty(), 3);
    EXPECT_EQ(sums["b"]->qty(), 1);
    EXPECT_EQ(sums["b"]->seq(), 0);
    auto zero = DataQtyHelper::current().makeUniqueDataQtys({DataQty::make("a", -2), DataQty::make("a", 2)});
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0]->qty(), 0);
    // The sums go into new objects, so the entries passed in keep their quantities.
    EXPECT_EQ(list[0]->qty(), -2);
}

TEST(QuantityLists, SavedFormsRoundTrip) {
    DataQtyHelper& helper = DataQtyHelper::current();
    nlohmann::json saved = helper.convertDataQtysToObjects({DataQty::make("18_2", -100)});
    EXPECT_EQ(saved, nlohmann::json::parse(R"([{"k": "18_2", "q": -100}])"));
    DataQtyList back;
    // A quantity written as text is read as a number, the bare 3 is skipped, and the object
    // without "k" is kept with an empty key. That leaves two entries of three.
    helper.convertObjectsToDataQtys(nlohmann::json::parse(R"([{"k": "18_2", "q": "7"}, 3, {"q": 1}])"), back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->qty(), 7);
    EXPECT_EQ(back[1]->key(), "");

    std::vector<GainDataQtyPtr> gains;
    helper.convertObjectsToGainDataQtys(nlohmann::json::parse(R"([{"k": "a", "q": 1}, {"k": "b", "q": 2, "p": 0}])"), gains);
    ASSERT_EQ(gains.size(), 2u);
    // A missing "p" means certain, whereas an explicit 0 is kept and written out again below.
    EXPECT_DOUBLE_EQ(gains[0]->prob(), 1.0);
    nlohmann::json out = nlohmann::json::array();
    helper.convertGainDataQtysToObjects(gains, out);
    EXPECT_EQ(out[1], (nlohmann::json{{"k", "b"}, {"q", 2}, {"p", 0.0}}));
}

TEST(QuantityLists, PickGainsDrawsOneEntry) {
    DataQtyHelper& helper = DataQtyHelper::current();
    EXPECT_FALSE(helper.pickGains({}).has_value());
    auto only = DataQty::make("a", 1);
    // With a single entry the very same object comes back, not a copy.
    EXPECT_EQ(helper.pickGains({only})->front(), only);
    // 0.99 of three entries is 2.97, which selects index 2, the last one.
    ScriptedDraws draws({0.99});
    DataQtyList three{DataQty::make("a", 1), DataQty::make("b", 1), DataQty::make("c", 1)};
    EXPECT_EQ(helper.pickGains(three)->front()->key(), "c");
}

TEST(LuckyRoll, LevelGateDrawsNothingAndProbabilityMustExceedTheDraw) {
    auto row = [](const char* key, int lv, nlohmann::json prob) {
        nlohmann::json r = {{"id", "1"}, {"cID", std::string(key).substr(0, 2)}, {"mID", std::string(key).substr(3)},
                            {"qty", "4"}, {"lv", lv}};
        if (!prob.is_null()) r["prob"] = prob;
        return LuckyGain::create(r);
    };
    // At level 4 the first row is held back by its level 5 before any draw, so three draws remain.
    // With 0.5 drawn, the 0.5 row fails because its probability must be greater than the draw, and
    // the row without one counts as 0. Only 18_2 is granted.
    LuckyGainList entries{row("18_1", 5, "1"), row("19_7", 1, "0.5"), row("70_1", 1, nullptr), row("18_2", 0, "1")};
    {
        ScriptedDraws draws({0.5});
        DataQtyList granted = GainHelper::getLuckyGains(4, entries);
        EXPECT_EQ(draws.count, 3);
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_EQ(granted[0]->key(), "18_2");
        EXPECT_EQ(granted[0]->qty(), 4);
    }
    {
        // A draw of 0.0 lets every positive probability through, so only the row without one is
        // left out at level 5.
        ScriptedDraws draws({0.0});
        EXPECT_EQ(GainHelper::getLuckyGains(5, entries).size(), 3u);
        // The manager returns the matching rows themselves, while GainHelper returns quantities
        // made from them.
        LuckyGainList rows = DataManager::current().getLuckyGains(5, entries);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], entries[0]);
    }
}

// Empty on purpose: only its type name matters to the test below.
struct FieldLog {};

TEST(LoggerKey, IsTheClassNameWithALowerFirstLetter) {
    EXPECT_EQ(ClassHelper::current().getLoggerKey(FieldLog{}), "fieldLog");
    EXPECT_EQ(ClassHelper::current().getLoggerKey(DataQty("a")), "dataQty");
}

}  // namespace
