#pragma once

#include <sqlite3.h>

#include "StoreError.h"

#include <string>
#include <unordered_map>

namespace farmserver {

// One SQLite connection, used by one thread at a time. It keeps each statement it has prepared, so
// a request runs its query without parsing SQL again.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const char* sql);
    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(const std::string& what) const;

    // The kept statement for `sql`, prepared on first use; nullptr while it is taken, so a caller
    // then prepares its own. Taking returns it to the caller reset and unbound.
    sqlite3_stmt* takeStatement(const std::string& sql);
    void giveBackStatement(const std::string& sql, sqlite3_stmt* statement);

private:
    struct KeptStatement {
        sqlite3_stmt* statement = nullptr;
        bool taken = false;
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, KeptStatement> statements_;
};

}  // namespace farmserver
