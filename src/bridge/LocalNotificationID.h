#pragma once

#include <cstdint>

namespace orvo {

// Fixed ids of the local notifications: a new reminder under an id replaces the pending one, so
// there is one per crop kind, factory, truck and station message.
class LocalNotificationID {
public:
    LocalNotificationID() = delete;

    static constexpr std::int32_t FIELD_COMPLETE = 1;
    static constexpr std::int32_t FACTORY_COMPLETE = 2;
    static constexpr std::int32_t ANIMAL_COMPLETE = 3;
    static constexpr std::int32_t FRUIT_TREE_COMPLETE = 4;
    static constexpr std::int32_t TOMORROW = 11;
    static constexpr std::int32_t TRUCK_1_RETURN = 21;
    static constexpr std::int32_t TRUCK_2_RETURN = 22;
    static constexpr std::int32_t TRUCK_3_RETURN = 23;
    static constexpr std::int32_t STATION_ENTER = 31;
    static constexpr std::int32_t STATION_LEAVE_ENTER = 32;
    static constexpr std::int32_t STATION_LEAVE_BEFORE = 33;
    static constexpr std::int32_t RETURN_NOW = 41;
};

}  // namespace orvo
