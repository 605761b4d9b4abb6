#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/DataClassRegistry.h"
#include "data/DataManager.h"

namespace farmtool {

class CheckContentAssets;

// The rules a loaded content set must meet for the game to run as written: the rows that code
// names by key, relation rows that find their owner and target, texts in every language, levels
// without gaps, tutorial triggers the game can fire and the relation minimums that code reads
// without a check. Each problem is one line naming the table and the row.
class CheckContentRules {
public:
    // The string ids that have a text, per language ("ko", "en", "ja").
    using StringIds = std::map<std::string, std::set<int>>;

    CheckContentRules(orvo::DataManager& manager, const orvo::DataClassRegistry& registry, StringIds strings);

    // Runs every check; the asset checks run only when `assets` is given.
    std::vector<std::string> check(const CheckContentAssets* assets);

private:
    void checkUnknownClasses();
    void checkWellKnownKeys();
    void checkRowsByClass();
    void checkPresetBlocks();
    void checkRelations();
    void checkOwnedRows();
    void checkStrings();
    void checkStringTables();
    void checkLevels();
    void checkTutorialTriggers();
    void checkRelationMinimums();
    void checkVillagerWheels();
    void checkSettings();
    void checkIcons(const CheckContentAssets& assets);
    void checkSpeakersAndCrops(const CheckContentAssets& assets);

    // "<tableName> row <id>" of a record of that table.
    static std::string at(const orvo::DataDef& def, const orvo::Data& record);
    // "<tableName> row <id>" of the table a key names, or "table <id> row <id>" without one.
    std::string atKey(const std::string& key) const;
    std::string tableNameOf(int tableId) const;
    // True when the record is of the class registered under that path.
    bool isClass(const orvo::DataPtr& record, const std::string& path) const;
    void report(std::string line) { problems_.push_back(std::move(line)); }

    orvo::DataManager& manager_;
    const orvo::DataClassRegistry& registry_;
    StringIds strings_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
