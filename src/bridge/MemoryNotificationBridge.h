#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "bridge/INotificationBridge.h"

namespace orvo {

// The desktop's notification service: it has no system reminders, so the pending notifications
// are kept in memory by id, exactly as a device would hold them.
class MemoryNotificationBridge : public INotificationBridge {
public:
    void send(const LocalNotification& notification) override;
    void cancel(std::int32_t notificationId);

    std::optional<LocalNotification> pending(std::int32_t notificationId) const;
    const std::map<std::int32_t, LocalNotification>& allPending() const { return pending_; }

private:
    std::map<std::int32_t, LocalNotification> pending_;
};

}  // namespace orvo
