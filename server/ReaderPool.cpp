/*
 * Lends out SQLite connections: acquire reuses the last one returned or opens another, and the
 * lease's destructor gives it back, so the pool must outlive its leases.
 */
#include "ReaderPool.h"

namespace farmserver {

ReaderPool::Lease::Lease(ReaderPool& pool, std::unique_ptr<SqliteConnection> connection)
    : pool_(pool), connection_(std::move(connection)) {}

ReaderPool::Lease::~Lease() {
    pool_.giveBack(std::move(connection_));
}

ReaderPool::ReaderPool(std::string file) : file_(std::move(file)) {}

ReaderPool::Lease ReaderPool::acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    // Opened after the mutex is released, so a slow open does not hold up other threads.
    auto connection = std::make_unique<SqliteConnection>(file_);
    connection->exec("PRAGMA query_only = 1");
    return Lease(*this, std::move(connection));
}

void ReaderPool::giveBack(std::unique_ptr<SqliteConnection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
}

}  // namespace farmserver
