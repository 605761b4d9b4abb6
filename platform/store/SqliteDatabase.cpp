/*
 * Wraps one SQLite connection from open to close: the constructor throws if it cannot open the
 * file, while execute() hands the result code back to its caller.
 */
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace platform {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    const int result = sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        const std::string reason = handle_ != nullptr ? sqlite3_errmsg(handle_) : sqlite3_errstr(result);
        // SQLite usually hands out a handle even when opening fails, so it is closed here, after
        // its message was copied into reason.
        sqlite3_close(handle_);
        throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
    sqlite3_extended_result_codes(handle_, 1);
}

SqliteDatabase::~SqliteDatabase() {
    // close_v2 puts off the real close while prepared statements remain.
    sqlite3_close_v2(handle_);
}

int SqliteDatabase::execute(const char* sql) {
    return sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr);
}

void SqliteDatabase::executeOrThrow(const char* sql, const std::string& what) {
    if (execute(sql) != SQLITE_OK) throw std::runtime_error(what + ": " + lastError());
}

void SqliteDatabase::setBusyWaitMs(int milliseconds) {
    sqlite3_busy_timeout(handle_, milliseconds);
}

std::string SqliteDatabase::lastError() const {
    return sqlite3_errmsg(handle_);
}

}  // namespace platform
