/*
 * Opens and closes one SQLite handle and turns its failures into StoreError with SQLite's own
 * message.
 */
#include "SqliteConnection.h"

namespace farmserver {

SqliteConnection::SqliteConnection(const std::string& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that holds the message. It is copied before the
        // close frees it, and the close must happen here because a throwing constructor runs no
        // destructor.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open database " + file + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Readers and the writer share the file; a short wait covers checkpoints.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteConnection::~SqliteConnection() {
    // The v2 close waits for statements that are not finalised yet.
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

}  // namespace farmserver
