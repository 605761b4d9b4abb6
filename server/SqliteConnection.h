#pragma once

#include <sqlite3.h>

#include "StoreError.h"

#include <string>

namespace farmserver {

// One SQLite connection, used by one thread at a time.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const char* sql);
    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(const std::string& what) const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace farmserver
