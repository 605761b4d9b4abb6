#pragma once

#include <cstdint>
#include <memory>

namespace orvo {

class Me;
class StationLog;

// The rules of the wait for the next train: its diamond price and calling the train early. A call
// starts the next cycle now with the orders made when the last board was completed; reminders
// already scheduled stay as they are.
class StationWait {
public:
    static constexpr const char* DIA_SHORT_TEXT = "다이아가 부족합니다.";
    // The rewarded video that calls the train.
    static constexpr const char* VIDEO_PLACEMENT = "station";

    StationWait() = delete;

    // The diamonds that call the train secondsLeft before it comes: a started minute counts whole,
    // and each minPerDia minutes cost one more diamond (with 6: 299 s cost 1, 300 s cost 2, 660 s
    // cost 3). A setting below 1 minute counts as 1, so a missing setting prices by the minute.
    static std::int64_t skipPrice(std::int64_t secondsLeft, int minPerDia);
    // Calls the train for its present price: the diamonds and the new cycle are journalled
    // together. A player short of them, or a station that is not waiting, changes nothing and false
    // is answered.
    static bool skipForDiamonds(Me& me, const std::shared_ptr<StationLog>& stationLog, std::int64_t now,
                                int minPerDia);
    // Calls the train without charge (after a rewarded video): nothing unless the station waits.
    static bool callTrain(Me& me, const std::shared_ptr<StationLog>& stationLog);
};

}  // namespace orvo
