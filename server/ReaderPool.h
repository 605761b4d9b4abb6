#pragma once

#include "SqliteConnection.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace farmserver {

// Read-only connections handed to request threads one at a time, so reads run side by side while
// the single writer commits (the database runs in write-ahead-log mode).
class ReaderPool {
public:
    class Lease {
    public:
        Lease(ReaderPool& pool, std::unique_ptr<SqliteConnection> connection);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SqliteConnection& connection() { return *connection_; }

    private:
        ReaderPool& pool_;
        std::unique_ptr<SqliteConnection> connection_;
    };

    explicit ReaderPool(std::string file);
    Lease acquire();

private:
    void giveBack(std::unique_ptr<SqliteConnection> connection);

    std::string file_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
};

}  // namespace farmserver
