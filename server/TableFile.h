#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace farmserver {

// One definition table of the content folder as the developer's edits read and write it: a JSON
// array of rows, one row a line, members in the table's own order. A write goes to a new file beside
// the table that then replaces it, so a reader sees the old table or the new one and a crash leaves
// one of the two whole.
class TableFile {
public:
    using Rows = nlohmann::ordered_json;

    explicit TableFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The rows, or nullopt (logged) when the file is missing or not an array of objects.
    std::optional<Rows> load() const;
    // Throws std::runtime_error when the new table cannot be written; the old one then stays.
    void save(const Rows& rows) const;
    // The text save() writes for these rows.
    static std::string format(const Rows& rows);

private:
    std::filesystem::path file_;
};

}  // namespace farmserver
