#include "SqliteConnection.h"

#include <mutex>

namespace farmserver {

namespace {

// SQLite counts every allocation in process-wide statistics under one mutex, which all request
// threads then queue on; farm-server reads none of those figures. This must run before SQLite
// initialises, that is before the first connection opens.
void configureSqliteOnce() {
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& file) {
    configureSqliteOnce();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open database " + file + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Readers and the writer share the file; a short wait covers checkpoints.
    sqlite3_busy_timeout(db_, 5000);
    // Pages are read straight from the system's file cache, which all connections share, instead
    // of being copied into each connection's own small page cache with a system call per page.
    exec("PRAGMA mmap_size = 1073741824");
}

SqliteConnection::~SqliteConnection() {
    for (auto& [sql, kept] : statements_) {
        sqlite3_finalize(kept.statement);
    }
    sqlite3_close_v2(db_);
}

void SqliteConnection::fail(const std::string& what) const {
    throw StoreError(what + ": " + sqlite3_errmsg(db_));
}

void SqliteConnection::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(std::string("database statement failed (") + sql + ")");
    }
}

sqlite3_stmt* SqliteConnection::takeStatement(const std::string& sql) {
    KeptStatement& kept = statements_[sql];
    if (kept.taken) {
        return nullptr;
    }
    if (kept.statement == nullptr &&
        sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &kept.statement, nullptr) != SQLITE_OK) {
        statements_.erase(sql);
        fail("cannot prepare a database statement");
    }
    kept.taken = true;
    return kept.statement;
}

void SqliteConnection::giveBackStatement(const std::string& sql, sqlite3_stmt* statement) {
    // Resetting ends the statement's read, so a kept statement holds no snapshot of the file.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    statements_[sql].taken = false;
}

}  // namespace farmserver
