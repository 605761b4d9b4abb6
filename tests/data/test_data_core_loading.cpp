/*
 * Runs table loads against JSON fixture folders and checks what was requested, what was reported
 * and what ended up in the shared manager. A test points a FixtureFetcher at a folder, may replace
 * an answer through `bodies` or break one through `failures`, and then calls loadFixture, whose
 * result carries the progress ratios, errors and log lines. The second argument of loadFixture
 * chooses game mode (true, the default) or editor mode (false), and the third the language.
 * Records land in DataManager::current(), which outlives a test, so the order is load, inspect,
 * clear.
 */
#include "test_data_core_fixture.h"

#include "data/DataQty.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Cost.h"
#include "data/meta/Gain.h"
#include "data/meta/Icon.h"
#include "data/meta/Lock.h"
#include "data/meta/Lucky.h"
#include "data/meta/LuckyGain.h"
#include "data/meta/Setting.h"
#include "data/meta/SettingKV.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::testing_support;

namespace {

class DefinitionLoading : public testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT ends the body early, so records of one test cannot
    // answer the look-ups of the next.
    void TearDown() override { DataManager::current().clear(); }

    // Flattens a quantity list to its keys in list order, so one comparison covers content, order
    // and length. Entries are dereferenced unchecked and must not be null.
    std::vector<std::string> keysOf(const DataQtyList& list) {
        std::vector<std::string> keys;
        for (const auto& entry : list) keys.push_back(entry->key());
        return keys;
    }
};

TEST_F(DefinitionLoading, LoadsTheLastDescriptorFirstAndReportsProgress) {
    FixtureFetcher fetcher(coreFixtureDir("abc"));
    LoadResult result = loadFixture(fetcher);
    EXPECT_TRUE(result.completed);
    // The descriptor file has to come first because it names the tables; after it the tables are
    // fetched from the end of the list to its start.
    EXPECT_EQ(fetcher.requested, (std::vector<std::string>{"dataDefs.json", "tableC.json", "tableB.json", "tableA.json"}));
    // Three reports for four requests: the ratio counts tables and leaves out the descriptor file,
    // so the steps are 1/3, 2/3 and 1. The ASSERT protects the indexing below.
    ASSERT_EQ(result.ratios.size(), 3u);
    EXPECT_DOUBLE_EQ(result.ratios[0], 1.0 / 3);
    EXPECT_DOUBLE_EQ(result.ratios[1], 2.0 / 3);
    EXPECT_DOUBLE_EQ(result.ratios[2], 1.0);
    EXPECT_NE(DataManager::current().getDataByKey("3_1"), nullptr);
    // Both tables of one class load; the class's look-ups follow the later descriptor.
    EXPECT_NE(DataManager::current().getDataByKey("1_1"), nullptr);
    // Later means later in the descriptor list, not later to arrive: tableB.json was requested
    // before tableA.json, yet B answers for the class.
    EXPECT_EQ(DataManager::current().getDataDefByClass<Lock>()->name(), "B");
    EXPECT_EQ(DataManager::current().getData<Lock>(1)->name(), "b");
}

TEST_F(DefinitionLoading, WithoutUsedTablesFinishesAtOnce) {
    FixtureFetcher fetcher(coreFixtureDir("empty"));
    LoadResult result = loadFixture(fetcher);
    EXPECT_TRUE(result.completed);
    // With no table to fetch there is no table answer that could trigger completion, so the loader
    // has to finish straight from the descriptor answer.
    EXPECT_EQ(fetcher.requested, std::vector<std::string>{"dataDefs.json"});
    EXPECT_TRUE(DataManager::current().dataDefs().empty());
}

TEST_F(DefinitionLoading, GameModeTakesOnlyRowsWithAvaOneAndKeepsDuplicatesInTheList) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher).completed);
    DataManager& manager = DataManager::current();
    std::vector<std::string> names;
    for (const auto& lock : manager.getAllDataAs<Lock>()) names.push_back(lock->name());
    // Two rows share id 2. The list keeps both in table order, while the look-ups by key and by id
    // below return the later one.
    EXPECT_EQ(names, (std::vector<std::string>{"taken", "first two", "second two"}));
    EXPECT_EQ(manager.getDataByKey("15_2")->name(), "second two");
    EXPECT_EQ(manager.getData<Lock>(2)->name(), "second two");
    EXPECT_EQ(manager.getDataByKey(""), nullptr);
    // Row 3 is in the table, as the editor mode test shows, but game mode leaves it out, so its
    // key gives null just like an empty key.
    EXPECT_EQ(manager.getDataByKey("15_3"), nullptr);
    // Compares pointers: the quantity resolves its key "15_1" to the very record the manager
    // holds, not to an equal copy.
    EXPECT_EQ(DataQty::make("15_1", 1)->data(), manager.getDataByKey("15_1"));
}

TEST_F(DefinitionLoading, EditorModeAlsoTakesRowsBelowOneAndTheEditorStringTable) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher, false).completed);
    std::vector<int> ids;
    for (const auto& lock : DataManager::current().getAllDataAs<Lock>()) ids.push_back(lock->id());
    // Rows 3 and 6 come in on top of the three that game mode takes, and the repeated id 2 still
    // stays in the list twice.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 2, 3, 6}));
    // Comparing with end() tests presence: "not end" means requested, "end" means not requested.
    // Editor mode fetches localStrings.json in place of the table for one language.
    EXPECT_NE(std::find(fetcher.requested.begin(), fetcher.requested.end(), "localStrings.json"), fetcher.requested.end());
    EXPECT_EQ(std::find(fetcher.requested.begin(), fetcher.requested.end(), "aLocalStrings_ko.json"), fetcher.requested.end());
}

TEST_F(DefinitionLoading, StringTableFollowsTheLanguageAndTheEditorTableIsSkipped) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher, true, "ja").completed);
    EXPECT_NE(std::find(fetcher.requested.begin(), fetcher.requested.end(), "aLocalStrings_ja.json"), fetcher.requested.end());
    EXPECT_EQ(std::find(fetcher.requested.begin(), fetcher.requested.end(), "localStrings.json"), fetcher.requested.end());
    EXPECT_EQ(DataManager::current().getData<ALocalString>(3)->name(), "りんご");
    // The language suffix becomes part of the descriptor's own tableName, so code that reads the
    // name after a load sees "aLocalStrings_ja".
    EXPECT_EQ(DataManager::current().getDataDefByID(3)->tableName(), "aLocalStrings_ja");
}

TEST_F(DefinitionLoading, NamesThatCouldLeaveTheTableFolderNeverReachARequest) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    // Table names and the language both become part of a request name. Descriptors 15 and 16 hold
    // characters with a meaning in paths or queries and are dropped one by one, while the valid
    // descriptor 3 still loads.
    fetcher.bodies["dataDefs.json"] = R"([
        {"id": "3", "className_": "data.meta.ALocalString", "tableName": "aLocalStrings", "ava": "1"},
        {"id": "15", "className_": "data.meta.Lock", "tableName": "../../secrets", "ava": "1"},
        {"id": "16", "className_": "data.meta.Lock", "tableName": "locks?x=1", "ava": "1"}])";
    LoadResult result = loadFixture(fetcher, true, "../../ko");
    EXPECT_TRUE(result.completed);
    // The language "../../ko" is not pasted into the name: the load logs it as unknown and asks
    // for the ko table.
    EXPECT_EQ(fetcher.requested, (std::vector<std::string>{"dataDefs.json", "aLocalStrings_ko.json"}));
    EXPECT_TRUE(result.logged("descriptor 15 skipped"));
    EXPECT_TRUE(result.logged("descriptor 16 skipped"));
    EXPECT_TRUE(result.logged("unknown language"));
}

TEST_F(DefinitionLoading, UnknownClassesAndBadRowsAreReportedAndSkipped) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    LoadResult result = loadFixture(fetcher);
    ASSERT_TRUE(result.completed);
    EXPECT_TRUE(result.logged("Class com.kq.orvo.data.meta.Mystery is not defined"));
    EXPECT_TRUE(result.logged("ERROR no class mystery data.meta.Mystery"));
    // An unknown class is noticed from the descriptor alone, so its table is not even requested.
    EXPECT_EQ(std::find(fetcher.requested.begin(), fetcher.requested.end(), "mystery.json"), fetcher.requested.end());
    // A bad row costs that row and not the table. The log names it by a number such as 13, by its
    // JSON text, or as "(none)".
    EXPECT_TRUE(result.logged("table icons: row 13 skipped"));
    EXPECT_TRUE(result.logged("table icons: row {\"broken\":1} skipped"));
    EXPECT_TRUE(result.logged("table icons: row (none) skipped"));
    ASSERT_EQ(DataManager::current().getAllData<Icon>().size(), 1u);
    EXPECT_EQ(Icon::find(12)->assetName(), "12_");
}

TEST_F(DefinitionLoading, CostsReachTheirOwnersAsQuantityCopiesInGameMode) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher).completed);
    auto owner = DataManager::current().getData<TestOwner>(1);
    ASSERT_NE(owner, nullptr);
    ASSERT_EQ(owner->costs().size(), 2u);
    // In game mode key() of an entry is the target of the cost, "18_1" for record 1 of table 18,
    // and not the key of the cost row.
    EXPECT_EQ(keysOf(owner->costs()), (std::vector<std::string>{"18_1", "19_7"}));
    // Costs are held as negative amounts, so an owner that demands 100 has a quantity of -100.
    EXPECT_EQ(owner->costs()[0]->qty(), -100);
    EXPECT_EQ(owner->costs()[0]->seq(), 2);
    EXPECT_EQ(owner->costs()[1]->qty(), -3);
    // The cast checks the runtime type: entries are DataQty objects and not the Cost rows they
    // came from.
    EXPECT_NE(std::dynamic_pointer_cast<DataQty>(owner->costs()[0]), nullptr);
}

TEST_F(DefinitionLoading, EditorModeHandsTheRelationRowsThemselvesToTheOwners) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher, false).completed);
    auto owner = DataManager::current().getData<TestOwner>(1);
    // The same owner has two costs in game mode; editor mode hands over one more.
    ASSERT_EQ(owner->costs().size(), 3u);
    auto row = std::dynamic_pointer_cast<Cost>(owner->costs()[0]);
    ASSERT_NE(row, nullptr);
    // Here the entry is the Cost row itself, so key() is the row's own "5_1" and the target has
    // moved to dataKey(). Code that serves both modes must not treat key() as the target.
    EXPECT_EQ(row->key(), "5_1");
    EXPECT_EQ(row->dataKey(), "18_1");
}

TEST_F(DefinitionLoading, GainsAreOrderedByTargetTableDescending) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher).completed);
    auto owner = DataManager::current().getData<TestOwner>(2);
    EXPECT_EQ(keysOf(owner->gains()), (std::vector<std::string>{"70_1", "19_7", "18_2"}));
    EXPECT_EQ(owner->gains()[0]->qty(), 1);
    // The manager's own list of Gain rows shows the same descending cID order, 70, 19, 18, so the
    // order is not particular to the owner's list.
    std::vector<int> tableOrder;
    for (const auto& gain : DataManager::current().getAllDataAs<Gain>()) tableOrder.push_back(gain->cID());
    EXPECT_EQ(tableOrder, (std::vector<int>{70, 19, 18}));
}

TEST_F(DefinitionLoading, LuckyGainRowsReachTheirLuckyInTargetTableOrder) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher).completed);
    auto lucky = Lucky::getLuckyByOwner("10_2");
    ASSERT_NE(lucky, nullptr);
    ASSERT_EQ(lucky->luckyGains().size(), 2u);
    // Target tables run downwards here as well, 70 before 18.
    EXPECT_EQ(lucky->luckyGains()[0]->dataKey(), "70_1");
    EXPECT_EQ(lucky->luckyGains()[1]->dataKey(), "18_1");
    EXPECT_EQ(Lucky::findByDataDef(*DataManager::current().getDataDefByID(10))->id(), 1);
    auto earner = DataManager::current().getData<TestOwner>(2);
    EXPECT_EQ(Lucky::findByData(*earner)->id(), 2);
    // A record that has no Lucky gives null, so callers must check before they dereference as the
    // lines above do.
    EXPECT_EQ(Lucky::findByData(*DataManager::current().getData<TestOwner>(1)), nullptr);
}

TEST_F(DefinitionLoading, SettingRowsJoinTheirGroupAndOrphansAreSkipped) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher).completed);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. nlohmann reads a list of pairs that start with text as an object, so this is
    // {"a": "2"}.
    EXPECT_EQ(Setting::getObject("Repeated"), (nlohmann::json{{"a", "2"}}));
    // The values are not sorted by level: "30,40" belongs to level 5 and "10,20" to level 1, and
    // MapSize puts them in order itself.
    EXPECT_EQ(Setting::getValues("MapSize"), (std::vector<nlohmann::json>{"30,40", "10,20"}));
    // An unknown group has three forms depending on the call: an empty vector here, a null pointer
    // from getSetting and a null JSON value from getObject.
    EXPECT_TRUE(Setting::getValues("Nowhere").empty());
    EXPECT_EQ(Setting::getSetting("GameConfig")->settingKVs().size(), 5u);
    EXPECT_EQ(Setting::getSetting("null"), nullptr);
    EXPECT_EQ(DataManager::current().getData<Setting>(5)->className(), "");
    EXPECT_TRUE(Setting::getObject("Nowhere").is_null());
    EXPECT_EQ(DataManager::current().getData<SettingKV>(17)->showingName(), "a:1");
}

TEST_F(DefinitionLoading, LookUpsByClassAndTheLiveTableList) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher).completed);
    DataManager& manager = DataManager::current();
    EXPECT_EQ(manager.getDataDefID<Lock>(), 15);
    EXPECT_EQ(manager.getDataDefByData(*manager.getData<Lock>(1))->name(), "locks");
    EXPECT_EQ(manager.getDataDefByClass<LuckyGain>()->id(), 9);
    EXPECT_EQ(manager.getDataDefID<ALocalString>(), 3);

    DataList& locks = manager.getAllData<Lock>();
    // getAllData returns a reference to the manager's list, so reordering it here changes what the
    // next caller sees.
    std::reverse(locks.begin(), locks.end());
    EXPECT_EQ(manager.getAllData<Lock>().front()->name(), "second two");

    struct Unlisted : Data {};
    // A type without a table still yields a usable reference, but an entry pushed into it is gone
    // on the next call, so nothing can be stored there.
    DataList& detached = manager.getAllData(typeid(Unlisted));
    EXPECT_TRUE(detached.empty());
    detached.push_back(std::make_shared<Lock>());
    EXPECT_TRUE(manager.getAllData(typeid(Unlisted)).empty());
    // Id 0 stands for "no table", which is why real descriptors need other ids.
    EXPECT_EQ(manager.getDataDefID(typeid(Unlisted)), 0);
}

TEST_F(DefinitionLoading, AFailedRequestReachesTheErrorCallbackAndARetryStartsAfresh) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    fetcher.failures["gains.json"] = "timed out";
    LoadResult failed = loadFixture(fetcher);
    EXPECT_FALSE(failed.completed);
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_NE(failed.errors[0].find("timed out"), std::string::npos);
    // Loading stops at the failed table: nothing is requested after it, the completion callback
    // stays silent and exactly one error is reported.
    EXPECT_EQ(fetcher.requested.back(), "gains.json");

    fetcher.failures.clear();
    LoadResult retried = loadFixture(fetcher);
    EXPECT_TRUE(retried.completed);
    EXPECT_TRUE(retried.errors.empty());
    // Three is the count of a single clean load. Lock rows left over from the failed attempt would
    // make it larger.
    EXPECT_EQ(DataManager::current().getAllData<Lock>().size(), 3u);
}

TEST_F(DefinitionLoading, AnswersThatAreNoArrayEndTheLoadWithAnError) {
    for (const char* file : {"dataDefs.json", "locks.json"}) {
        // Valid JSON of the wrong kind, text that is no JSON and an empty body must all end in the
        // same error, both for the descriptor file and for a table.
        for (const char* body : {"{\"id\": 1}", "<html>busy</html>", ""}) {
            // A new fetcher for each body, because replaced bodies and the request record would
            // carry over and spoil the check of the last request.
            FixtureFetcher fetcher(coreFixtureDir("basic"));
            fetcher.bodies[file] = body;
            LoadResult result = loadFixture(fetcher);
            EXPECT_FALSE(result.completed) << file << " " << body;
            ASSERT_EQ(result.errors.size(), 1u) << file << " " << body;
            EXPECT_NE(result.errors[0].find("not a JSON array"), std::string::npos);
            EXPECT_EQ(fetcher.requested.back(), file);
        }
    }
}

TEST_F(DefinitionLoading, AnswersArrivingAfterTheLoaderIsGoneAreDropped) {
    FixtureFetcher fetcher(coreFixtureDir("abc"));
    bool completed = false;
    {
        DataLoader loader(fetcher, "", DataManager::current(), testRegistry());
        // The fetcher holds its answer until deliverAll, so the loader leaves scope with the
        // descriptor request still open. `completed` lives outside the block because the callback
        // refers to it.
        loader.start({}, [&] { completed = true; });
    }
    fetcher.deliverAll();
    EXPECT_FALSE(completed);
    // Still one request: the late answer neither completes the load nor asks for a table.
    EXPECT_EQ(fetcher.requested.size(), 1u);
}

}  // namespace
