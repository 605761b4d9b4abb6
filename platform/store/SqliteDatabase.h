#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace platform {

// One open SQLite connection. The store is its only user; it keeps SQLite's types out of the headers
// the game sees.
class SqliteDatabase {
public:
    // Opens or creates the file. Throws std::runtime_error when it cannot.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements that return no rows the caller needs; answers SQLite's result code.
    int execute(const char* sql);
    // Like execute(), but throws std::runtime_error naming what failed.
    void executeOrThrow(const char* sql, const std::string& what);
    // How long a statement waits for another connection's lock before it answers busy.
    void setBusyWaitMs(int milliseconds);
    std::string lastError() const;
    sqlite3* handle() const { return handle_; }

private:
    sqlite3* handle_ = nullptr;
};

}  // namespace platform
