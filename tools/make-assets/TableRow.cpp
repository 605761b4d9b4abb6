/*
 * Looks up content tables and reads row fields, giving a default instead of an error when data is
 * missing.
 */
#include "TableRow.h"

#include <exception>

namespace orvo::assets {

const TableRow::Table& TableRow::rowsOf(const Tables& tables, const std::string& table) {
    static const Table none;
    const auto found = tables.find(table);
    return found == tables.end() ? none : found->second;
}

std::string TableRow::text(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int TableRow::number(const nlohmann::json& row, const char* key, int fallback) {
    try {
        const std::string value = text(row, key);
        // stoi stops at the first unfitting character, so "12 kg" gives 12; a value beyond int
        // throws and gives the fallback.
        return value.empty() ? fallback : std::stoi(value);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace orvo::assets
