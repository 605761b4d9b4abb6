#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class GarageLog;
class LocalNotificationManager;
class Me;
class TruckOrderChoice;

// The rules of a garage's delivery trip that the order and progress windows apply: the start with
// the chosen orders, the diamond skip and the truck-back reminder. Each change of a record is
// journalled in the same step as the payment that goes with it.
class GarageTrip {
public:
    static constexpr const char* NOTHING_CHOSEN_TEXT = "배달할 곳을 선택해 주세요.";

    GarageTrip() = delete;

    // The reminder id of the truck of a garage (21, 22 and 23 for the farm's three garages); 0 for
    // any other garage, which gets no reminder.
    static std::int32_t reminderIdOf(const std::string& garageKey);

    // Sends the truck with the chosen orders: the lifetime delivery count grows by their number,
    // the record starts the trip (each customer gets its next order and is journalled), the goods
    // are sold, the record and the goal counts are journalled and the truck-back reminder is
    // scheduled. The choice ends, its goods freed. With nothing chosen it does nothing and answers
    // false.
    static bool start(Me& me, const std::shared_ptr<GarageLog>& garageLog, TruckOrderChoice& choice, std::int64_t now,
                      LocalNotificationManager& reminders);

    // The diamonds that end a trip with leftTime seconds to go: a started minute counts whole, and
    // the last second costs one as well (59 s: 1, 60 s: 2, 3600 s: 61).
    static std::int64_t skipPrice(std::int64_t leftTime);
    // Ends the trip now for its price, its customers free at once; the record is journalled with
    // the diamonds. A player short of the price, or a trip that is not under way, changes nothing,
    // and false is answered.
    static bool skip(Me& me, const std::shared_ptr<GarageLog>& garageLog, std::int64_t now);
};

}  // namespace orvo
