/*
 * Turns a notification id and a delay into a text and a device time, and hands them to the native
 * bridge. The two public add methods differ only in the text table they look in; both end in
 * schedule, where an empty text means that no reminder is sent.
 */
#include "manager/LocalNotificationManager.h"

#include <chrono>
#include <utility>

#include "bridge/LocalNotificationID.h"
#include "bridge/NativeBridge.h"
#include "platform/core/Log.h"

namespace orvo {
// The cast to seconds drops the fraction, so 1700.9 seconds after the epoch gives 1700.
std::int64_t LocalNotificationManager::systemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An empty clock is replaced here, so schedule can call deviceClock_ without testing it.
LocalNotificationManager::LocalNotificationManager(NativeBridge& bridge, UnixClock deviceClock)
    : bridge_(bridge), deviceClock_(deviceClock ? std::move(deviceClock) : UnixClock(systemUnixSeconds)) {}

// The name goes straight in front of the text, so any space between them must be part of the text.
// An unknown id drops the name as well: the result is then empty, which schedule relies on.
std::string LocalNotificationManager::gainText(std::int32_t notificationId, const std::string& name) {
    switch (notificationId) {
        case LocalNotificationID::FIELD_COMPLETE: return name + "다 자랐습니다. 지금 바로!";
        case LocalNotificationID::FACTORY_COMPLETE: return name + " 생산이 끝났습니다. 지금 바로!";
        case LocalNotificationID::ANIMAL_COMPLETE: return name + "를 보러 오세요. 잔뜩 수확할 수 있습니다";
        case LocalNotificationID::FRUIT_TREE_COMPLETE: return name + "! 다 자랐습니다. 돈 벌어야죠!";
        default: return {};
    }
}

std::string LocalNotificationManager::fixedText(std::int32_t notificationId) {
    switch (notificationId) {
        // The trucks share one text, but schedule still passes each truck's own id to the bridge.
        case LocalNotificationID::TRUCK_1_RETURN:
        case LocalNotificationID::TRUCK_2_RETURN:
        case LocalNotificationID::TRUCK_3_RETURN: return "배달을 마치고 돌아왔습니다. 지금 바로!";
        case LocalNotificationID::STATION_ENTER: return "리프트가 들어왔습니다. 돈을 벌어 볼까요?";
        case LocalNotificationID::STATION_LEAVE_ENTER:
            return "리프트가 떠나고 4시간 후 돌아옵니다. 새로운 주문을 확인해볼까요?";
        case LocalNotificationID::STATION_LEAVE_BEFORE: return "리프트가 30분 후 떠납니다. 돈 벌어야죠!";
        case LocalNotificationID::RETURN_NOW: return "한 시간 동안 무슨 일이 일어났을까요? 궁금하면 드루오세요!";
        default: return {};
    }
}

void LocalNotificationManager::addGainNotification(std::int32_t notificationId, std::int32_t duration,
                                                   const std::string& name) {
    schedule(notificationId, duration, gainText(notificationId, name));
}

void LocalNotificationManager::addNotification(std::int32_t notificationId, std::int32_t duration) {
    schedule(notificationId, duration, fixedText(notificationId));
}

void LocalNotificationManager::schedule(std::int32_t notificationId, std::int32_t duration,
                                        const std::string& message) {
    // A garage that is none of the three trucks passes id 0; the device would show an empty
    // reminder, so it is noted and left out.
    if (message.empty()) {
        platform::logWarning("no reminder text for notification id " + std::to_string(notificationId));
        return;
    }
    // The sum is made in 64 bits and then narrowed to the bridge's 32-bit seconds. A clock at
    // 1000000 and a duration of 90 give 1000090, a point in time and not a delay.
    const auto timestamp = static_cast<std::int32_t>(deviceClock_() + duration);
    bridge_.sendNotification(message, timestamp, "", notificationId);
}

}  // namespace orvo
