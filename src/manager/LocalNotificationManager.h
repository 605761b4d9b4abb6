#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvo {

class NativeBridge;

// Builds the Korean reminder texts by notification id and schedules them through the native
// bridge. Reminders are timed on the device's clock, not the game clock: the device shows them
// while the game is not running.
class LocalNotificationManager {
public:
    using UnixClock = std::function<std::int64_t()>;  // the device's Unix time in seconds

    // bridge must outlive this manager; without a clock the system's calendar time is used.
    explicit LocalNotificationManager(NativeBridge& bridge, UnixClock deviceClock = {});

    // Ids 1 to 4: the name joined to the id's text, `duration` seconds from now.
    void addGainNotification(std::int32_t notificationId, std::int32_t duration, const std::string& name);
    // Ids 21, 22, 23, 31, 32, 33 and 41 with their fixed texts.
    void addNotification(std::int32_t notificationId, std::int32_t duration);

    static std::int64_t systemUnixSeconds();

    // The texts; empty for an id that has none.
    static std::string gainText(std::int32_t notificationId, const std::string& name);
    static std::string fixedText(std::int32_t notificationId);

private:
    void schedule(std::int32_t notificationId, std::int32_t duration, const std::string& message);

    NativeBridge& bridge_;
    UnixClock deviceClock_;
};

}  // namespace orvo
