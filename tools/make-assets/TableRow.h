#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvo::assets {

// Reads the fields of a content table row, whose values are all texts.
class TableRow {
public:
    using Table = std::vector<nlohmann::json>;
    using Tables = std::map<std::string, Table>;  // by file name, "animals.json"

    // The rows of a table; none when the table is missing.
    static const Table& rowsOf(const Tables& tables, const std::string& table);
    // The field's text; "" when it is missing or not a text.
    static std::string text(const nlohmann::json& row, const char* key);
    // The field read as a whole number; fallback when it is missing, empty or not a number.
    static int number(const nlohmann::json& row, const char* key, int fallback);
};

}  // namespace orvo::assets
