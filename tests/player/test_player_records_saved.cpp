// Saved forms of the farm, order and progress records: every stored case is read back by its
// class's reader and written again, so full forms survive unchanged and missing members read as
// the saved game's zeros (with the few exceptions each class states).
#include <functional>
#include <map>
#include <string>

#include "log/object/ActionLog.h"
#include "log/object/AnimalLog.h"
#include "log/object/BuildLog.h"
#include "log/object/CoopLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/GameGoalGroupLog.h"
#include "log/object/GarageLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "log/object/PresetLog.h"
#include "log/object/QuestLog.h"
#include "log/object/ShopGuestLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "log/object/UpgradeLog.h"
#include "test_player_records_fixture.h"

namespace orvo::records_test {
namespace {

using Reader = std::function<LogPtr(const std::string&, const nlohmann::json&)>;

// Record classes are put behind one function signature here, so that a stored case can name its
// class as text and a single loop can read and rewrite it. The lambda names LogPtr as its return
// type so that the pointer from T::create converts to the common one; T therefore needs a static
// create taking a key and a JSON value. Further tests call create directly for damaged values, key
// prefixes and large quantities.
template <class T>
Reader readerOf() {
    return [](const std::string& key, const nlohmann::json& value) -> LogPtr { return T::create(key, value); };
}

// The names must match the "class" text of the stored cases exactly. A class without an entry here
// stops the stored-case test at its count check. The map is built on the first call and shared
// afterwards.
const std::map<std::string, Reader>& readers() {
    static const std::map<std::string, Reader> byClass = {
        {"MapLog", readerOf<MapLog>()},           {"BuildLog", readerOf<BuildLog>()},
        {"PresetLog", readerOf<PresetLog>()},     {"UpgradeLog", readerOf<UpgradeLog>()},
        {"FieldLog", readerOf<FieldLog>()},       {"FruitTreeLog", readerOf<FruitTreeLog>()},
        {"AnimalLog", readerOf<AnimalLog>()},     {"GinsengLog", readerOf<GinsengLog>()},
        {"PetLog", readerOf<PetLog>()},           {"FactoryLog", readerOf<FactoryLog>()},
        {"StationLog", readerOf<StationLog>()},   {"GarageLog", readerOf<GarageLog>()},
        {"TruckGuestLog", readerOf<TruckGuestLog>()}, {"ShopGuestLog", readerOf<ShopGuestLog>()},
        {"NpcLog", readerOf<NpcLog>()},           {"CoopLog", readerOf<CoopLog>()},
        {"ActionLog", readerOf<ActionLog>()},     {"QuestLog", readerOf<QuestLog>()},
        {"GameGoalGroupLog", readerOf<GameGoalGroupLog>()},
    };
    return byClass;
}

using SavedRecordsTest = RecordsTest;

TEST_F(SavedRecordsTest, StoredCasesReadBackAndWriteTheExpectedForm) {
    const auto cases = readFixture("saved_records.json").at("cases");
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(cases.empty());
    for (const auto& entry : cases) {
        const std::string cls = entry.at("class");
        const std::string key = entry.at("key");
        SCOPED_TRACE(cls + " " + key + " " + entry.value("note", ""));
        // Checked before at(), which would throw for an unknown class instead of failing with the
        // trace above.
        ASSERT_EQ(readers().count(cls), 1u);
        const auto record = readers().at(cls)(key, entry.at("saved"));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->key(), key);
        // The result is compared with "read", not "saved": a saved form may lack members that the
        // written form fills in.
        EXPECT_EQ(record->toJSON(), entry.at("read"));
        // What was written reads back to the same form.
        EXPECT_EQ(readers().at(cls)(key, record->toJSON())->toJSON(), entry.at("read"));
    }
}

TEST_F(SavedRecordsTest, WrongKindsOfValuesReadAsMissing) {
    const nlohmann::json damaged = {{"s", "soon"}, {"d", nullptr}, {"l", 5}, {"cg", "none"}, {"cq", {1, 2}}};
    const auto station = StationLog::create("16_725", damaged);
    EXPECT_EQ(station->startTime(), 0);
    EXPECT_TRUE(station->orders().empty());
    EXPECT_EQ(station->completeQty(), 0);
    // Unlike the order list, which comes back empty, an unusable "cg" leaves the station with
    // three gains.
    EXPECT_EQ(station->completeGains().size(), 3u);

    // The list itself is of the right kind but none of its elements is usable; they are dropped
    // without an error.
    const auto factory = FactoryLog::create("m_1", {{"n", 2}, {"ro", {1, "x", nullptr}}});
    EXPECT_TRUE(factory->recipeLogs().empty());
    EXPECT_EQ(QuestLog::create("76_1", nlohmann::json::array())->questGoalLogs().size(), 0u);
}

TEST_F(SavedRecordsTest, PresetKeysWithoutTableGetTheObstacleTable) {
    // A key without an underscore gets "9_" in front, so "5" becomes "9_5"; "16_5" already names
    // its table and is kept.
    EXPECT_EQ(PresetLog::create("5", {{"a", 1}})->key(), "9_5");
    EXPECT_EQ(PresetLog::create("16_5", {{"a", 1}})->key(), "16_5");
}

TEST_F(SavedRecordsTest, QuantitiesKeepSixtyFourBits) {
    // This is far above 2,147,483,647, the largest signed 32-bit value, so narrowing on reading or
    // on writing would change the number.
    const std::int64_t big = 5'000'000'000'000LL;
    const auto tree = FruitTreeLog::create("m_1", {{"o", big}, {"q", 1}, {"a", 3}});
    EXPECT_EQ(tree->totalQty(), big);
    EXPECT_EQ(tree->toJSON().at("o"), big);
    const auto station = StationLog::create("16_725", {{"cq", big}});
    EXPECT_EQ(station->completeQty(), big);
}

}  // namespace
}  // namespace orvo::records_test
