/*
 * Builds the text that names a row in problem messages, falling back to the key or the table
 * number when no definition is found.
 */
#include "RowName.h"

namespace farmtool {

std::string RowName::of(const orvo::DataDef& def, const orvo::Data& record) {
    return def.tableName() + " row " + std::to_string(record.id());
}

std::string RowName::of(const orvo::DataManager& manager, const orvo::Data& record) {
    auto def = manager.getDataDefByData(record);
    return def ? of(*def, record) : ofKey(manager, record.key());
}

// Splits at the first underscore: "12_5" becomes "table 12 row 5" when table 12 is unknown.
std::string RowName::ofKey(const orvo::DataManager& manager, const std::string& key) {
    auto split = key.find('_');
    if (split == std::string::npos) return "key \"" + key + "\"";
    return tableName(manager, std::atoi(key.substr(0, split).c_str())) + " row " + key.substr(split + 1);
}

std::string RowName::tableName(const orvo::DataManager& manager, int tableId) {
    auto def = manager.getDataDefByID(tableId);
    return def ? def->tableName() : "table " + std::to_string(tableId);
}

}  // namespace farmtool
