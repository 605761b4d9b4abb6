#pragma once

#include <cstdint>

#include "ui/gage/GageBody.h"

namespace orvo {

// The station windows' countdown: hours, minutes and seconds in white digits on a dark plate. A
// time that has run out shows 00:00:00.
class StationCountdown : public GageBody {
public:
    static constexpr std::int32_t WIDTH = 160;
    static constexpr std::int32_t HEIGHT = 40;

    StationCountdown();

    void show(std::int64_t secondsLeft);
};

}  // namespace orvo
