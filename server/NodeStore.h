#pragma once

#include "ReaderPool.h"
#include "SqliteConnection.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace farmserver {

// One stored row: the value of /<folder>/<name>/<child> in canonical JSON text, or, with an empty
// child, the whole value of /<folder>/<name> when that value is not an object. A player record is
// thus a few rows ("json", "startTime", ...): saving one player rewrites only that player's rows,
// without reading them, and a folder is read by one range query.
struct StoredRow {
    std::string folder;
    std::string name;
    std::string child;
    std::string text;
};

// The SQLite file behind the tree. Reads run in parallel on pooled connections, each in one
// statement and so on one consistent snapshot; writes go one at a time through the writer.
class NodeStore {
public:
    // The child of a row holding a whole node that is not an object (keys are never empty).
    static inline const std::string wholeNode;

    // The writer's view inside one transaction.
    class Transaction {
    public:
        explicit Transaction(SqliteConnection& connection) : connection_(connection) {}
        std::vector<StoredRow> node(const std::string& folder, const std::string& name);
        std::vector<StoredRow> folder(const std::string& folder);
        std::optional<std::string> child(const std::string& folder, const std::string& name, const std::string& child);
        void put(const std::string& folder, const std::string& name, const std::string& child, const std::string& text);
        void erase(const std::string& folder, const std::string& name, const std::string& child);
        void eraseNode(const std::string& folder, const std::string& name);

    private:
        SqliteConnection& connection_;
    };

    // Opens or creates the file; throws StoreError when it is not a usable database.
    NodeStore(const std::string& file, bool syncEveryCommit);

    std::optional<std::string> readChild(const std::string& folder, const std::string& name, const std::string& child);
    std::vector<StoredRow> readNode(const std::string& folder, const std::string& name);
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

    std::mutex writerMutex_;
    SqliteConnection writer_;
    ReaderPool readers_;
};

}  // namespace farmserver
