#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// One reminder for the device's notification service. One pending notification per id.
struct LocalNotification {
    // Sent only by the developer test harness; nothing listens.
    static constexpr const char* SEND = "LocalNotificationSend";

    std::string message;
    std::int32_t timestamp = 0;  // Unix seconds of the device's clock
    std::string title;
    std::int32_t notificationId = 0;
};

}  // namespace orvo
