#pragma once

#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace platform {

class SqliteDatabase;

// A prepared statement, kept for the life of the store so that each flush only binds and steps.
class SqliteStatement {
public:
    // Throws std::runtime_error when the SQL does not prepare (for example on a file that is no database).
    SqliteStatement(SqliteDatabase& database, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds text parameters 1, 2, ...; the text must stay alive until the statement is reset.
    void bind(int index, std::string_view text);
    // One step: true while rows come, false when done. Failures answer false and set result().
    bool step();
    // Readies the statement for the next use and answers the last step's outcome.
    int reset();
    int result() const { return result_; }
    std::string_view column(int index) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int result_ = 0;
};

}  // namespace platform
