/*
 * Carries one query from SQL to rows: values are bound first, step() then moves row by row, and
 * columnText() reads the row it reached. A failed prepare, bind or step throws StoreError.
 */
#include "SqliteStatement.h"

namespace farmserver {

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection), sql_(sql) {
    statement_ = connection.takeStatement(sql_);
    kept_ = statement_ != nullptr;
    // Another object with the same SQL, made while the first lives, got null above and prepares
    // its own statement, so neither disturbs the other's rows.
    if (!kept_ && sqlite3_prepare_v2(connection.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        connection.fail("cannot prepare a database statement");
    }
}

SqliteStatement::~SqliteStatement() {
    if (kept_) {
        connection_.giveBackStatement(sql_, statement_);
    } else {
        sqlite3_finalize(statement_);
    }
}

SqliteStatement& SqliteStatement::bind(int index, const std::string& text) {
    // Indexes start at 1; SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may
    // go before step().
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        connection_.fail("cannot bind a database value");
    }
    return *this;
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        connection_.fail("database step failed");
    }
    return false;
}

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked after the text, whose conversion can change the length.
    const int bytes = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

}  // namespace farmserver
