#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TableFile.h"

namespace farmserver {

// The administrator commands of the remoting gateway on the definition tables of the content
// folder. Each answers {"ok": true, ...} or {"ok": false, "reason": ...}: "error" for an unknown
// table ("" included), arguments of the wrong kind or a row that breaks the table's shape, "check"
// for an id the table does not have. A change is written at once (see TableFile), in the tables'
// own form: every value as text, the columns in the table's order. One command runs at a time, so
// creates made at the same moment get distinct ids.
//
// A row keeps the table's shape when it is an object with exactly the table's columns (those of
// its first row) and every value is a text or a number.
class AdminTables {
public:
    explicit AdminTables(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Appends the row with the next free id (the largest id plus one); answers {ok, id}.
    nlohmann::json createData(const nlohmann::json& table, const nlohmann::json& row);
    // Replaces the row whose id the given row carries.
    nlohmann::json updateData(const nlohmann::json& table, const nlohmann::json& row);
    nlohmann::json deleteData(const nlohmann::json& table, const nlohmann::json& id);
    // Moves every map preset whose coordinate along dir ("x" or "y") is at least idx by val cells.
    nlohmann::json moveMapTiles(const nlohmann::json& idx, const nlohmann::json& dir, const nlohmann::json& val);

    static nlohmann::json refusal(const char* reason);

private:
    std::optional<TableFile> tableNamed(const nlohmann::json& table) const;
    nlohmann::json commit(const TableFile& file, const TableFile::Rows& rows, nlohmann::json answer);

    std::filesystem::path folder_;
    std::mutex mutex_;
};

}  // namespace farmserver
