/*
 * Turns whole seconds into text by integer division and remainder. The clock forms clamp their
 * input first, so each field fits two digits. The word forms choose a branch by size and show at
 * most two units, dropping what is left below them. Both Korean forms share korDuration and differ
 * only in the hour word they pass.
 */
#include "helper/TimeStringHelper.h"

#include <algorithm>

namespace orvo {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

}  // namespace

// Pads but does not cut: the value must lie in 0 to 99, which the callers' clamping ensures.
std::string TimeStringHelper::twoDigits(int value) {
    std::string text = std::to_string(value);
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

std::string TimeStringHelper::getMinSecondStr(int duration) {
    duration = std::max(duration, 0);
    // 5999 is 99 * 60 + 59, the last value whose minutes still fit two digits.
    if (duration > 5999) return "99:59";
    return twoDigits(duration / kMinute) + ":" + twoDigits(duration % kMinute);
}

std::string TimeStringHelper::getHourMinSecondStr(int duration) {
    duration = std::max(duration, 0);
    // 359999 is 99 * 3600 + 59 * 60 + 59, the same limit for hours.
    if (duration > 359999) return "99:59:59";
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds: "01:02:05".
    return twoDigits(duration / kHour) + ":" + twoDigits(duration % kHour / kMinute) + ":" +
           twoDigits(duration % kMinute);
}

std::string TimeStringHelper::makeEngDurationStr(int duration) {
    if (duration < kMinute) return std::to_string(duration) + "s";
    if (duration < kHour) {
        std::string text = std::to_string(duration / kMinute) + "m";
        if (duration % kMinute != 0) text += std::to_string(duration % kMinute) + "s";
        return text;
    }
    std::string text = std::to_string(duration / kHour) + "h";
    // The test looks at all leftover seconds, not at whole minutes: 3600 gives "1h", but 3601
    // gives "1h0m".
    if (duration % kHour != 0) text += std::to_string(duration % kHour / kMinute) + "m";
    return text;
}

std::string TimeStringHelper::korDuration(int duration, const char* hourUnit) {
    if (duration < kMinute) return std::to_string(duration) + "초";
    if (duration < kHour) {
        std::string text = std::to_string(duration / kMinute) + "분";
        if (duration % kMinute != 0) text += std::to_string(duration % kMinute) + "초";
        return text;
    }
    if (duration < kDay) {
        std::string text = std::to_string(duration / kHour) + hourUnit;
        if (duration % kHour != 0) text += std::to_string(duration % kHour / kMinute) + "분";
        return text;
    }
    std::string text = std::to_string(duration / kDay) + "일";
    // Hours after a day take "시" whatever hourUnit is: 90000 is 86400 + 3600, so "1일1시".
    if (duration % kDay != 0) text += std::to_string(duration % kDay / kHour) + "시";
    return text;
}

std::string TimeStringHelper::makeKorDurationStr(int duration) { return korDuration(duration, "시간"); }

std::string TimeStringHelper::makeKorLeftTimeStr(int duration) { return korDuration(duration, "시"); }

}  // namespace orvo
