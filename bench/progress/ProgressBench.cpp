// The progression work that runs inside a frame: measuring every active quest again after each
// inventory change (with the column's marks following), recounting the achievement badges, and
// rebuilding the quest column after a quest is done. Each must stay a small part of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "log/Me.h"
#include "manager/GameGoalManager.h"
#include "manager/QuestManager.h"
#include "net/LocalStoreManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/StoredTableFetcher.h"
#include "ui/gnb/GNBQuestPanel.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kGoalsPerQuest = 3;
// Far beyond reach, so that every measuring measures.
constexpr int kUnreachable = 1000000000;
const int kAchievementKinds[] = {9, 1, 3, 8, 4, 6};

json row(json fields) {
    fields["ava"] = "1";
    return fields;
}

void writeTable(const fs::path& dir, const std::string& name, const json& rows) {
    std::ofstream(dir / (name + ".json")) << rows.dump();
}

// A table set of the given numbers of quests (three goals each, on the three crops) and
// achievement groups (one step each, every second one met), with the icons the build draws.
fs::path writeTables(int questCount, int groupCount) {
    const fs::path dir = fs::temp_directory_path() / ("farm-progress-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::pair<int, const char*> defs[] = {{3, "icons"},  {18, "params"},   {70, "fruits"},
                                                {8, "npcs"},   {25, "gains"},    {76, "quests"},
                                                {49, "questGoals"}, {48, "gameGoalGroups"}, {47, "gameGoals"}};
    const std::map<std::string, std::string> classes{
        {"icons", "data.meta.Icon"},     {"params", "data.item.Param"},   {"fruits", "data.item.Fruit"},
        {"npcs", "data.block.Npc"},      {"gains", "data.meta.Gain"},     {"quests", "data.meta.Quest"},
        {"questGoals", "data.meta.QuestGoal"}, {"gameGoalGroups", "data.meta.GameGoalGroup"},
        {"gameGoals", "data.meta.GameGoal"}};
    json dataDefs = json::array();
    int seq = 0;
    for (const auto& [id, table] : defs)
        dataDefs.push_back(row({{"id", std::to_string(id)}, {"name", table}, {"className_", classes.at(table)},
                                {"tableName", table}, {"seq", std::to_string(++seq)}}));
    writeTable(dir, "dataDefs", dataDefs);
    json icons = json::array();
    for (const char* name : {"1_xp", "2_coin", "3_dia", "13_favor", "101_rice", "102_wheat", "103_corn", "901_npc_1"})
        icons.push_back(row({{"id", std::string(name).substr(0, std::string(name).find('_'))}, {"name", name}, {"assetName", name}}));
    writeTable(dir, "icons", icons);
    writeTable(dir, "params", json::array({row({{"id", "1"}, {"iconID", "1"}}), row({{"id", "2"}, {"iconID", "2"}}),
                                           row({{"id", "3"}, {"iconID", "3"}}), row({{"id", "13"}, {"iconID", "13"}})}));
    writeTable(dir, "fruits", json::array({row({{"id", "1"}, {"iconID", "101"}, {"lv", "1"}}),
                                           row({{"id", "2"}, {"iconID", "102"}, {"lv", "1"}}),
                                           row({{"id", "3"}, {"iconID", "103"}, {"lv", "1"}})}));
    writeTable(dir, "npcs", json::array({row({{"id", "1"}, {"name", "villager"}, {"assetName", "npc_1"}})}));
    json quests = json::array(), goals = json::array(), gains = json::array();
    for (int q = 1; q <= questCount; ++q) {
        quests.push_back(row({{"id", std::to_string(q)}, {"iconID", "901"}, {"npcID", "1"}, {"lv", "1"},
                              {"seq", std::to_string(q)}, {"favor", "1"}, {"preQuestID", "0"}}));
        gains.push_back(row({{"id", std::to_string(q)}, {"ocID", "76"}, {"omID", std::to_string(q)}, {"cID", "18"},
                             {"mID", "2"}, {"qty", "10"}, {"seq", "1"}}));
        for (int g = 1; g <= kGoalsPerQuest; ++g)
            goals.push_back(row({{"id", std::to_string(q * kGoalsPerQuest + g)}, {"logType", "1"}, {"cID", "70"},
                                 {"mID", std::to_string(g)}, {"qty", std::to_string(kUnreachable)},
                                 {"seq", std::to_string(g)}, {"questID", std::to_string(q)}}));
    }
    writeTable(dir, "quests", quests);
    writeTable(dir, "questGoals", goals);
    writeTable(dir, "gains", gains);
    json groups = json::array(), steps = json::array();
    for (int g = 1; g <= groupCount; ++g) {
        const int kind = kAchievementKinds[g % std::size(kAchievementKinds)];
        groups.push_back(row({{"id", std::to_string(g)}, {"kind", std::to_string(kind)}, {"lv", "1"},
                              {"seq", std::to_string(g)}, {"iconID", "0"}}));
        steps.push_back(row({{"id", std::to_string(g)}, {"logType", "1"}, {"cID", "70"}, {"mID", "1"},
                             {"qty", g % 2 ? "1" : std::to_string(kUnreachable)}, {"seq", "1"},
                             {"gameGoalGroupID", std::to_string(g)}}));
    }
    writeTable(dir, "gameGoalGroups", groups);
    writeTable(dir, "gameGoals", steps);
    return dir;
}

// A signed-in player of level 1 with five rice gathered, whose journal writes into a local store
// of its own, on a 1280 x 720 game with the build's art loaded.
class ProgressBench {
public:
    ProgressBench(int questCount, int groupCount) : tables_(writeTables(questCount, groupCount)) {
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(clock_));
        orvo::SuperManager::resetForTests();
        orvo::Ticker::setInitialTime(1740830400);
        orvo::SuperManager::ticker().start();
        const std::string error = orvo::StoredTableFetcher::loadInto(orvo::DataManager::current(), tables_);
        if (!error.empty()) throw std::runtime_error(error);
        store_ = std::make_unique<orvo::LocalStoreManager>("progress-bench", tables_ / "store");
        const json saved{{"playerInfo", {{"lv", 1}}}, {"itemLog", {{"70_1", 5}}}, {"gatherLog", {{"70_1", 5}}},
                         {"questLog", json::object()}};
        store_->setMyID("bench");
        store_->addAllLog(saved);
        me_ = std::make_unique<orvo::Me>("bench");
        me_->setLocalStore(store_.get());
        me_->reset(saved);
        frame_.player = me_.get();
        orvo::SuperManager::installGameFrame(&frame_);
        orvo::test::GeneratedArt::loadIconAtlas();
        orvo::test::GeneratedArt::loadHudPictures();
    }
    ~ProgressBench() {
        frame_.root->removeChildren(0, -1, true);
        orvo::SuperManager::installGameFrame(nullptr);
        me_.reset();
        store_.reset();
        orvo::DataManager::current().clear();
        orvo::SuperManager::resetForTests();
        platform::AppRuntime::setCurrent(nullptr);
        fs::remove_all(tables_);
    }

    orvo::Me& me() { return *me_; }
    // The quests the journal holds in the local store's image.
    std::size_t journalledQuests() const { return store_->myLog()->at("questLog").size(); }
    // The column on the HUD, built from the active quests.
    std::shared_ptr<orvo::GNBQuestPanel> showColumn() {
        auto column = std::make_shared<orvo::GNBQuestPanel>(120, 480);
        frame_.root->addChild(column);
        column->showQuestSymbols();
        return column;
    }

private:
    platform::DisplayWindow display_{
        platform::DisplayOptions{platform::DisplayMode::Headless, "progress bench", 64, 64, 0, 0, 0x000000}};
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    fs::path tables_;
    orvo::test::GeneratedArt art_;
    orvo::test::ToolkitTestFrame frame_;
    std::unique_ptr<orvo::LocalStoreManager> store_;
    std::unique_ptr<orvo::Me> me_;
};

// After every inventory change: thirty active quests of three goals, each journalled again, and the
// column's enough marks refreshed. Under 0.3 ms.
void BM_UpdaetAllQuestLogs(benchmark::State& state) {
    ProgressBench bench(30, 0);
    orvo::SuperManager::questManager().addNewQuests();
    const auto column = bench.showColumn();
    for (auto _ : state) orvo::SuperManager::questManager().updaetAllQuestLogs();
    state.counters["quests"] = double(bench.me().questLogger().size());
    state.counters["journalled"] = double(bench.journalledQuests());
}
BENCHMARK(BM_UpdaetAllQuestLogs)->Unit(benchmark::kMicrosecond);

// The same after a harvest that moves a goal of every quest, so that all thirty records change and
// are journalled again: the harvest's own counting and journalling included. Under 0.3 ms.
void BM_UpdaetAllQuestLogsAfterAHarvest(benchmark::State& state) {
    ProgressBench bench(30, 0);
    orvo::SuperManager::questManager().addNewQuests();
    const auto column = bench.showColumn();
    const orvo::DataQtyList harvest{orvo::DataQty::make("70_1", 1)};
    for (auto _ : state) {
        bench.me().gatherItems(harvest);
        orvo::SuperManager::questManager().updaetAllQuestLogs();
    }
    state.counters["quests"] = double(bench.me().questLogger().size());
    state.counters["journalled"] = double(bench.journalledQuests());
}
BENCHMARK(BM_UpdaetAllQuestLogsAfterAHarvest)->Unit(benchmark::kMicrosecond);

// The achievement badges over 200 open groups. Under 0.2 ms.
void BM_UpdateBadgeCount(benchmark::State& state) {
    ProgressBench bench(0, 200);
    auto& achievements = orvo::SuperManager::gameGoalManager();
    achievements.start();
    for (auto _ : state) {
        achievements.updateBadgeCount();
        benchmark::DoNotOptimize(achievements.getBadgeCount(0));
    }
    state.counters["groups"] = double(achievements.gameGoalGroups().size());
}
BENCHMARK(BM_UpdateBadgeCount)->Unit(benchmark::kMicrosecond);

// The column of twenty quests rebuilt after a quest's window has closed: cells, icons drawn into
// the HUD atlas, marks and pop-in tweens. Under 5 ms.
void BM_RebuildQuestColumn(benchmark::State& state) {
    ProgressBench bench(20, 0);
    orvo::SuperManager::questManager().addNewQuests();
    const auto column = bench.showColumn();
    for (auto _ : state) column->showQuestSymbols();
    state.counters["cells"] = double(bench.me().questLogger().size());
}
BENCHMARK(BM_RebuildQuestColumn)->Unit(benchmark::kMillisecond);

}  // namespace
