#pragma once

#include "ReaderPool.h"
#include "SqliteConnection.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace farmserver {

// One stored row: the whole value of the node /<folder>/<name> (a player record, one player's
// stall...) in canonical JSON text. Rows sit at that fixed depth, so writing under one player
// rewrites that player's row and nobody else's, and a folder is read by one range query.
struct StoredRow {
    std::string folder;
    std::string name;
    std::string text;
};

// The SQLite file behind the tree. Reads run in parallel on pooled connections, each in one
// statement and so on one consistent snapshot; writes go one at a time through the writer.
class NodeStore {
public:
    // The writer's view inside one transaction.
    class Transaction {
    public:
        explicit Transaction(SqliteConnection& connection) : connection_(connection) {}
        std::optional<std::string> row(const std::string& folder, const std::string& name);
        void put(const std::string& folder, const std::string& name, const std::string& text);
        void erase(const std::string& folder, const std::string& name);

    private:
        SqliteConnection& connection_;
    };

    // Opens or creates the file; throws StoreError when it is not a usable database.
    explicit NodeStore(const std::string& file);

    std::optional<std::string> readRow(const std::string& folder, const std::string& name);
    std::vector<StoredRow> readFolder(const std::string& folder);
    std::vector<StoredRow> readAll();

    // Runs `change` in one transaction under the writer lock and commits it before returning, so
    // an answer sent afterwards is durable. An exception rolls the whole change back.
    template <typename Change>
    auto write(Change&& change) {
        std::lock_guard lock(writerMutex_);
        writer_.exec("BEGIN IMMEDIATE");
        try {
            Transaction transaction(writer_);
            auto result = change(transaction);
            writer_.exec("COMMIT");
            return result;
        } catch (...) {
            rollback();
            throw;
        }
    }

private:
    void rollback() noexcept;
    static std::vector<StoredRow> collect(SqliteConnection& connection, const char* sql, const std::string* folder);

    std::mutex writerMutex_;
    SqliteConnection writer_;
    ReaderPool readers_;
};

}  // namespace farmserver
