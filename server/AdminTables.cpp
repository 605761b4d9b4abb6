/*
 * Carries out administrator commands on table files by loading a whole table, changing the rows in
 * memory and saving them back. Each command takes the mutex first and holds it until its answer is
 * ready, so no other command on the same object can slip in between load and save. Arguments
 * arrive as raw JSON and are checked before commit(), so a command refused for its arguments
 * writes nothing. New and replaced rows also pass through shapedRow(), which turns them into the
 * table's form.
 */
#include "AdminTables.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>
#include <set>
#include <vector>

namespace farmserver {

namespace {

constexpr const char* kError = "error";
constexpr const char* kCheck = "check";
constexpr const char* kPresetTable = "mapPresets";
// Whole numbers up to this size are exact in a double.
constexpr double kLargestExactWhole = 9007199254740992.0;

// The name becomes part of a file path, so the rule of a letter followed by letters, digits or
// underscores keeps out separators and dots, as in "../x". The casts matter because isalpha() and
// isalnum() are undefined for negative char values.
bool isTableName(const std::string& name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
        return false;
    }
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// The whole text must be the number: "12" and "-3" are read, while "12a", " 12", "+12", the empty
// text and a value too large for long long give nullopt.
std::optional<long long> wholeNumberOf(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A whole number given as a number or as its text.
std::optional<long long> wholeNumberOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return value.get<long long>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // So 3.0 counts as 3 and 3.5 does not. Past the limit a double may stand for a
        // neighbouring whole number, so it is not taken as one.
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= kLargestExactWhole) {
            return static_cast<long long>(number);
        }
        return std::nullopt;
    }
    if (value.is_string()) {
        return wholeNumberOf(value.get<std::string>());
    }
    return std::nullopt;
}

// A row value in the tables' form, or nullopt for what no table cell holds.
std::optional<std::string> cellText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (const auto whole = wholeNumberOf(value); whole && value.is_number()) {
        return std::to_string(*whole);
    }
    // Reached by fractions such as 2.5 and by whole doubles past the exact limit; 3.0 has already
    // become "3". Booleans, nulls, arrays and objects fall through to nullopt.
    if (value.is_number_float() && std::isfinite(value.get<double>())) {
        return value.dump();
    }
    return std::nullopt;
}

// An id that is missing, not text or not a whole number gives nullopt, which matches no id in
// findRow() and counts as 0 in createData().
std::optional<long long> idOf(const TableFile::Rows::value_type& row) {
    const auto id = row.find("id");
    return id == row.end() || !id->is_string() ? std::nullopt : wholeNumberOf(id->get<std::string>());
}

// The row in the table's form with the given id, or nullopt when it breaks the table's shape.
std::optional<nlohmann::ordered_json> shapedRow(const TableFile::Rows& rows, const nlohmann::json& row, long long id) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    std::set<std::string> given;
    for (const auto& [name, value] : row.items()) {
        given.insert(name);
    }
    // The id comes from the argument, so a row to be created may leave it out.
    given.insert("id");
    std::vector<std::string> columns;
    if (rows.empty()) {
        // An empty table has no row to take the order from, so this row sets the columns, sorted
        // by name.
        columns.assign(given.begin(), given.end());
    } else {
        for (const auto& [name, value] : rows.front().items()) {
            columns.push_back(name);
        }
    }
    // A missing column fails here just as an extra one does, so row.at() below finds each column
    // it asks for.
    if (std::set<std::string>(columns.begin(), columns.end()) != given) {
        return std::nullopt;
    }
    nlohmann::ordered_json shaped = nlohmann::ordered_json::object();
    for (const auto& column : columns) {
        if (column == "id") {
            // The argument wins over an id inside the given row, so createData() ignores one that
            // was sent.
            shaped["id"] = std::to_string(id);
            continue;
        }
        const auto text = cellText(row.at(column));
        if (!text) {
            return std::nullopt;
        }
        shaped[column] = *text;
    }
    return shaped;
}

TableFile::Rows::iterator findRow(TableFile::Rows& rows, long long id) {
    return std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return idOf(row) == id; });
}

}  // namespace

nlohmann::json AdminTables::refusal(const char* reason) { return {{"ok", false}, {"reason", reason}}; }

std::optional<TableFile> AdminTables::tableNamed(const nlohmann::json& table) const {
    if (!table.is_string() || !isTableName(table.get<std::string>())) {
        return std::nullopt;
    }
    const auto file = folder_ / (table.get<std::string>() + ".json");
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return TableFile(file);
}

// The caller prepares the answer in advance, but it goes out only once save() has returned without
// throwing. The details of a failure go to the server's log, and the client gets just the reason.
nlohmann::json AdminTables::commit(const TableFile& file, const TableFile::Rows& rows, nlohmann::json answer) {
    try {
        file.save(rows);
    } catch (const std::exception& failure) {
        std::cerr << "farm-server: " << failure.what() << '\n';
        return refusal(kError);
    }
    return answer;
}

nlohmann::json AdminTables::createData(const nlohmann::json& table, const nlohmann::json& row) {
    const std::lock_guard lock(mutex_);
    const auto file = tableNamed(table);
    auto rows = file ? file->load() : std::nullopt;
    if (!rows) {
        return refusal(kError);
    }
    // Ids 3 and 7 give 8, and an empty table gives 1, as negative or unreadable ids cannot lower
    // the start. Deleting the row with the largest id makes that id available again: without 7,
    // the next one is 4.
    long long largest = 0;
    for (const auto& existing : *rows) {
        largest = std::max(largest, idOf(existing).value_or(0));
    }
    const long long id = largest + 1;
    auto shaped = shapedRow(*rows, row, id);
    if (!shaped) {
        return refusal(kError);
    }
    rows->push_back(std::move(*shaped));
    return commit(*file, *rows, {{"ok", true}, {"id", id}});
}

nlohmann::json AdminTables::updateData(const nlohmann::json& table, const nlohmann::json& row) {
    const std::lock_guard lock(mutex_);
    const auto file = tableNamed(table);
    auto rows = file ? file->load() : std::nullopt;
    // The check with contains() must come first, since operator[] on a const object is undefined
    // for an absent key.
    const auto id = row.is_object() && row.contains("id") ? wholeNumberOf(row["id"]) : std::nullopt;
    if (!rows || !id) {
        return refusal(kError);
    }
    const auto found = findRow(*rows, *id);
    if (found == rows->end()) {
        return refusal(kCheck);
    }
    // The replacement is built in full before the old row is touched. It must carry every column,
    // since values are not merged with the old ones.
    auto shaped = shapedRow(*rows, row, *id);
    if (!shaped) {
        return refusal(kError);
    }
    *found = std::move(*shaped);
    return commit(*file, *rows, {{"ok", true}});
}

nlohmann::json AdminTables::deleteData(const nlohmann::json& table, const nlohmann::json& id) {
    const std::lock_guard lock(mutex_);
    const auto file = tableNamed(table);
    auto rows = file ? file->load() : std::nullopt;
    const auto wanted = wholeNumberOf(id);
    if (!rows || !wanted) {
        return refusal(kError);
    }
    const auto found = findRow(*rows, *wanted);
    if (found == rows->end()) {
        return refusal(kCheck);
    }
    // Erasing the last row also loses the column list, so the next create may choose new columns
    // and starts again at id 1.
    rows->erase(found);
    return commit(*file, *rows, {{"ok", true}});
}

nlohmann::json AdminTables::moveMapTiles(const nlohmann::json& idx, const nlohmann::json& dir, const nlohmann::json& val) {
    const std::lock_guard lock(mutex_);
    const auto file = tableNamed(kPresetTable);
    auto rows = file ? file->load() : std::nullopt;
    const auto from = wholeNumberOf(idx);
    const auto by = wholeNumberOf(val);
    const char* column = dir == "x" ? "gridX" : dir == "y" ? "gridY" : nullptr;
    // wholeNumberOf() would also accept "5" as text, so the is_number() tests are what limit idx
    // and val to JSON numbers. Any dir but "x" or "y" leaves column null and is refused here too.
    if (!rows || !from || !by || !column || !idx.is_number() || !val.is_number()) {
        return refusal(kError);
    }
    int moved = 0;
    for (auto& row : *rows) {
        const auto at = row.contains(column) && row[column].is_string() ? wholeNumberOf(row[column].get<std::string>())
                                                                        : std::nullopt;
        // With idx 5 and val 2, coordinate 4 stays, 5 becomes 7 and 9 becomes 11; a negative val
        // moves them back. Rows whose coordinate is missing or unreadable are left alone and not
        // counted.
        if (at && *at >= *from) {
            row[column] = std::to_string(*at + *by);
            ++moved;
        }
    }
    return commit(*file, *rows, {{"ok", true}, {"moved", moved}});
}

}  // namespace farmserver
