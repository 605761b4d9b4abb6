/*
 * Runs one prepared statement over and over: bind the texts, step until it answers false, then
 * reset before binding anew.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/store/SqliteDatabase.h"

namespace platform {

SqliteStatement::SqliteStatement(SqliteDatabase& database, const char* sql) {
    result_ = sqlite3_prepare_v3(database.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (result_ != SQLITE_OK) throw std::runtime_error(database.lastError());
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool SqliteStatement::step() {
    result_ = sqlite3_step(statement_);
    return result_ == SQLITE_ROW;
}

int SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the bindings, so this drops the pointers to the caller's text.
    sqlite3_clear_bindings(statement_);
    return result_;
}

std::string_view SqliteStatement::column(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    // The view points into SQLite's memory and ends with the next step or reset; SQL NULL reads as
    // empty.
    return text == nullptr ? std::string_view() : std::string_view(text, sqlite3_column_bytes(statement_, index));
}

}  // namespace platform
