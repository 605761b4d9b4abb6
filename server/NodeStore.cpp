/*
 * Keeps tree values as rows of one SQLite table and offers the same lookups on two kinds of
 * connection. The read methods lease a pooled connection and see committed data; the Transaction
 * methods use the writer's connection and so also see changes made earlier in the same
 * transaction. The select helpers take the connection as an argument to serve both. Changes to
 * rows go through write, which holds the mutex, passes a Transaction to the callback and commits
 * or rolls back.
 */
#include "NodeStore.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

namespace farmserver {

namespace {

// The key order lets a search by folder, or by folder and name, read one contiguous key range, and
// the primary key permits one row per folder, name and child.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS nodes ("
    " folder TEXT NOT NULL, name TEXT NOT NULL, child TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (folder, name, child)) WITHOUT ROWID";

// Relies on the column order folder, name, child, value, which each SELECT passed here must keep.
// None of them has an ORDER BY, so callers should not count on the order of rows.
std::vector<StoredRow> collect(SqliteStatement& statement) {
    std::vector<StoredRow> rows;
    while (statement.step()) {
        rows.push_back({statement.columnText(0), statement.columnText(1), statement.columnText(2), statement.columnText(3)});
    }
    return rows;
}

std::optional<std::string> selectChild(SqliteConnection& connection, const std::string& folder, const std::string& name,
                                       const std::string& child) {
    SqliteStatement statement(connection, "SELECT value FROM nodes WHERE folder = ?1 AND name = ?2 AND child = ?3");
    statement.bind(1, folder).bind(2, name).bind(3, child);
    if (!statement.step()) {
        return std::nullopt;
    }
    return statement.columnText(0);
}

std::vector<StoredRow> selectNode(SqliteConnection& connection, const std::string& folder, const std::string& name) {
    SqliteStatement statement(connection, "SELECT folder, name, child, value FROM nodes WHERE folder = ?1 AND name = ?2");
    statement.bind(1, folder).bind(2, name);
    return collect(statement);
}

std::vector<StoredRow> selectFolder(SqliteConnection& connection, const std::string& folder) {
    SqliteStatement statement(connection, "SELECT folder, name, child, value FROM nodes WHERE folder = ?1");
    statement.bind(1, folder);
    return collect(statement);
}

}  // namespace

NodeStore::NodeStore(const std::string& file, bool syncEveryCommit) : writer_(file), readers_(file) {
    // Write-ahead log: readers keep reading while the writer commits. A commit has been written to
    // the log file before it returns, so it survives the server process being killed at any point;
    // syncing the log as well (FULL) makes it survive a power cut, at the disk's fsync rate.
    writer_.exec("PRAGMA journal_mode = WAL");
    // This setting belongs to the connection, unlike the WAL mode, which is stored in the file; it
    // matters for the writer, which makes the commits.
    writer_.exec(syncEveryCommit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    writer_.exec(schema);
}

void NodeStore::rollback() noexcept {
    // Calls SQLite directly and ignores the result, so a failing ROLLBACK cannot replace the
    // exception that write is about to rethrow.
    sqlite3_exec(writer_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<std::string> NodeStore::readChild(const std::string& folder, const std::string& name, const std::string& child) {
    auto lease = readers_.acquire();
    return selectChild(lease.connection(), folder, name, child);
}

std::vector<StoredRow> NodeStore::readNode(const std::string& folder, const std::string& name) {
    auto lease = readers_.acquire();
    return selectNode(lease.connection(), folder, name);
}

std::vector<StoredRow> NodeStore::readFolder(const std::string& folder) {
    auto lease = readers_.acquire();
    return selectFolder(lease.connection(), folder);
}

std::vector<StoredRow> NodeStore::readAll() {
    auto lease = readers_.acquire();
    SqliteStatement statement(lease.connection(), "SELECT folder, name, child, value FROM nodes");
    return collect(statement);
}

std::vector<StoredRow> NodeStore::Transaction::node(const std::string& folder, const std::string& name) {
    return selectNode(connection_, folder, name);
}

std::vector<StoredRow> NodeStore::Transaction::folder(const std::string& folder) {
    return selectFolder(connection_, folder);
}

std::optional<std::string> NodeStore::Transaction::child(const std::string& folder, const std::string& name, const std::string& child) {
    return selectChild(connection_, folder, name, child);
}

void NodeStore::Transaction::put(const std::string& folder, const std::string& name, const std::string& child, const std::string& text) {
    // Replaces the one row with the same three-part key and leaves the others, so turning a node
    // of child rows into a whole-node value also needs eraseNode, or both forms would stay stored.
    SqliteStatement statement(connection_, "INSERT OR REPLACE INTO nodes (folder, name, child, value) VALUES (?1, ?2, ?3, ?4)");
    statement.bind(1, folder).bind(2, name).bind(3, child).bind(4, text);
    statement.step();
}

void NodeStore::Transaction::erase(const std::string& folder, const std::string& name, const std::string& child) {
    SqliteStatement statement(connection_, "DELETE FROM nodes WHERE folder = ?1 AND name = ?2 AND child = ?3");
    statement.bind(1, folder).bind(2, name).bind(3, child);
    statement.step();
}

void NodeStore::Transaction::eraseNode(const std::string& folder, const std::string& name) {
    SqliteStatement statement(connection_, "DELETE FROM nodes WHERE folder = ?1 AND name = ?2");
    statement.bind(1, folder).bind(2, name);
    statement.step();
}

}  // namespace farmserver
