#include "NodeStore.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

namespace farmserver {

namespace {

constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS nodes ("
    " folder TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (folder, name)) WITHOUT ROWID";

}  // namespace

NodeStore::NodeStore(const std::string& file) : writer_(file), readers_(file) {
    // Write-ahead log with a sync of the log at every commit: a commit is on disk before it returns,
    // and readers keep reading while the writer commits.
    writer_.exec("PRAGMA journal_mode = WAL");
    writer_.exec("PRAGMA synchronous = FULL");
    writer_.exec(schema);
}

void NodeStore::rollback() noexcept {
    sqlite3_exec(writer_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<std::string> NodeStore::readRow(const std::string& folder, const std::string& name) {
    auto lease = readers_.acquire();
    SqliteStatement statement(lease.connection(), "SELECT value FROM nodes WHERE folder = ?1 AND name = ?2");
    statement.bind(1, folder).bind(2, name);
    if (!statement.step()) {
        return std::nullopt;
    }
    return statement.columnText(0);
}

std::vector<StoredRow> NodeStore::collect(SqliteConnection& connection, const char* sql, const std::string* folder) {
    SqliteStatement statement(connection, sql);
    if (folder != nullptr) {
        statement.bind(1, *folder);
    }
    std::vector<StoredRow> rows;
    while (statement.step()) {
        rows.push_back({statement.columnText(0), statement.columnText(1), statement.columnText(2)});
    }
    return rows;
}

std::vector<StoredRow> NodeStore::readFolder(const std::string& folder) {
    auto lease = readers_.acquire();
    return collect(lease.connection(), "SELECT folder, name, value FROM nodes WHERE folder = ?1", &folder);
}

std::vector<StoredRow> NodeStore::readAll() {
    auto lease = readers_.acquire();
    return collect(lease.connection(), "SELECT folder, name, value FROM nodes", nullptr);
}

std::optional<std::string> NodeStore::Transaction::row(const std::string& folder, const std::string& name) {
    SqliteStatement statement(connection_, "SELECT value FROM nodes WHERE folder = ?1 AND name = ?2");
    statement.bind(1, folder).bind(2, name);
    if (!statement.step()) {
        return std::nullopt;
    }
    return statement.columnText(0);
}

void NodeStore::Transaction::put(const std::string& folder, const std::string& name, const std::string& text) {
    SqliteStatement statement(connection_, "INSERT OR REPLACE INTO nodes (folder, name, value) VALUES (?1, ?2, ?3)");
    statement.bind(1, folder).bind(2, name).bind(3, text);
    statement.step();
}

void NodeStore::Transaction::erase(const std::string& folder, const std::string& name) {
    SqliteStatement statement(connection_, "DELETE FROM nodes WHERE folder = ?1 AND name = ?2");
    statement.bind(1, folder).bind(2, name);
    statement.step();
}

}  // namespace farmserver
