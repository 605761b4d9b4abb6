#pragma once

#include <string>

#include "data/DataManager.h"

namespace farmtool {

// How check-content names a row in its findings: "<tableName> row <id>".
class RowName {
public:
    static std::string of(const orvo::DataDef& def, const orvo::Data& record);
    // The row of a record of the registry, found by its class's table.
    static std::string of(const orvo::DataManager& manager, const orvo::Data& record);
    // The row a key names; "table <id> row <id>" when no table has that id, "key "<key>"" for a key
    // without a table part.
    static std::string ofKey(const orvo::DataManager& manager, const std::string& key);
    // The name of the table with that id, or "table <id>".
    static std::string tableName(const orvo::DataManager& manager, int tableId);
};

}  // namespace farmtool
