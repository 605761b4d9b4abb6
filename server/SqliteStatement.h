#pragma once

#include "SqliteConnection.h"

#include <string>

namespace farmserver {

// A statement run on one connection: the connection's kept statement for this SQL, given back
// reset on destruction, or, while that one is in use, a statement of its own, finalised then.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, const std::string& text);
    // true while a row is available.
    bool step();
    std::string columnText(int column) const;

private:
    SqliteConnection& connection_;
    std::string sql_;
    sqlite3_stmt* statement_ = nullptr;
    bool kept_ = false;
};

}  // namespace farmserver
