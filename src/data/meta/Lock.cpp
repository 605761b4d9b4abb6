/*
 * Builds a lock from the base row fields alone.
 */
#include "data/meta/Lock.h"

namespace orvo {

std::shared_ptr<Lock> Lock::create(const nlohmann::json& row) {
    auto lock = std::make_shared<Lock>();
    lock->readBaseRow(row);
    return lock;
}

}  // namespace orvo
