/*
 * Works out growth progress and remaining time in whole seconds, with overflow held at the 64-bit
 * limit.
 */
#include "log/object/Regrowth.h"

#include "log/LogJson.h"

namespace orvo {

double Regrowth::stepRatio(std::int64_t ct, std::int64_t startTime, std::int64_t duration) {
    if (duration <= 0) return 1.0;
    std::int64_t elapsed = (ct - startTime) % duration;
    // The remainder takes the sign of ct - startTime, so a ct before the start is shifted up: 3
    // before the start with duration 10 gives -3, then 7, a ratio of 0.7.
    if (elapsed < 0) elapsed += duration;
    return static_cast<double>(elapsed) / static_cast<double>(duration);
}

std::int64_t Regrowth::fullLeftTime(std::int64_t missing, std::int64_t duration, std::int64_t stepLeftTime) {
    std::int64_t later = 0;
    // With 3 missing, a duration of 60 and 20 left in the current step, this is 2 * 60 and the
    // result 140.
    if (__builtin_mul_overflow(missing - 1, duration, &later)) later = INT64_MAX;
    return LogJson::saturatingAdd(later, stepLeftTime);
}

}  // namespace orvo
