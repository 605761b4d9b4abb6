#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/DataClassRegistry.h"
#include "data/DataManager.h"

namespace farmtool {

// The rules a loaded content set must meet for the game to run as written: the fixed table ids, the
// rows that code names by key, relation rows that find their owner and target, icons that exist, texts
// in every language, levels without gaps, tutorial triggers the game can fire and the relation
// minimums that code reads without a check. Each problem is one line naming the table and the row.
class CheckContentRules {
public:
    // The string ids that have a text, per language ("ko", "en", "ja").
    using StringIds = std::map<std::string, std::set<int>>;

    CheckContentRules(orvo::DataManager& manager, const orvo::DataClassRegistry& registry, StringIds strings);

    std::vector<std::string> check();

private:
    void checkUnknownClasses();
    void checkFixedTableIds();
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
    void checkVillagerTexts();
    void checkSettings();
    void checkIconIDs();

    // True when the record is of the class registered under that path.
    bool isClass(const orvo::DataPtr& record, const std::string& path) const;
    void report(std::string line) { problems_.push_back(std::move(line)); }

    orvo::DataManager& manager_;
    const orvo::DataClassRegistry& registry_;
    StringIds strings_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
