/*
 * Keeps at most one pending notification per id in a map and hands out copies on lookup.
 */
#include "bridge/MemoryNotificationBridge.h"

namespace orvo {

void MemoryNotificationBridge::send(const LocalNotification& notification) {
    // emplace leaves an existing entry untouched, so without this erase the older notification
    // would stay.
    cancel(notification.notificationId);
    pending_.emplace(notification.notificationId, notification);
}

void MemoryNotificationBridge::cancel(std::int32_t notificationId) { pending_.erase(notificationId); }

std::optional<LocalNotification> MemoryNotificationBridge::pending(std::int32_t notificationId) const {
    const auto found = pending_.find(notificationId);
    if (found == pending_.end()) return std::nullopt;
    return found->second;
}

}  // namespace orvo
