#pragma once

#include <deque>
#include <fstream>
#include <random>
#include <string>

#include "FarmWindowTest.h"
#include "log/object/CoopLog.h"
#include "log/object/NpcLog.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/ScriptedDraws.h"

namespace orvo::test {

inline const std::string kVillagerFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/villagers";

// The farm windows' game over the real content, with the stored extra rows (a villager with six
// prizes of its own, one without any, a co-op building without an action) and the stored farm:
// 오르보 ("8_1", favour level 3) asks for two eggs, a good without a definition and three breads;
// 엄마 ("8_2") rests until second 4500; 아기 ("8_4"), 복순이 ("8_21") and 길동이 ("8_22") are owed a
// spin; the co-op farm "85_1" runs until second 2500 with 두레 and 오르보 seated.
class VillagerTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        appendExtraRows();
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), content.folder() / "tables"), "");
        me.reset(storedFarm());
    }

    static nlohmann::json readJson(const std::string& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    }
    static nlohmann::json storedFarm() { return readJson(kVillagerFixtures + "/player.json"); }

    // The player as a restart after a kill finds it: only what was journalled, no full save.
    std::unique_ptr<Me> restarted() {
        auto again = std::make_unique<Me>(me.objectId());
        again->setSaveLocalStore(false);
        again->reset(*store->myLog());
        return again;
    }

    std::shared_ptr<NpcLog> npcLog(const std::string& key) { return me.npcLogger().findAs<NpcLog>(key); }
    std::shared_ptr<CoopLog> coopLog(const std::string& key) { return me.coopLogger().findAs<CoopLog>(key); }

    ContentCopy content;

private:
    void appendExtraRows() {
        const nlohmann::json extra = readJson(kVillagerFixtures + "/extra-rows.json");
        for (auto table = extra.begin(); table != extra.end(); ++table) {
            nlohmann::json all = readJson(content.table(table.key()).string());
            for (const auto& row : table.value()) all.push_back(row);
            std::ofstream(content.table(table.key())) << all.dump();
        }
    }
};

}  // namespace orvo::test
