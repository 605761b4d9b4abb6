#pragma once

#include "bridge/LocalNotification.h"

namespace orvo {

class INotificationBridge {
public:
    virtual ~INotificationBridge() = default;
    // Replaces any pending notification of the same id.
    virtual void send(const LocalNotification& notification) = 0;
};

}  // namespace orvo
