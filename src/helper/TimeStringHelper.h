#pragma once

#include <string>

namespace orvo {

// Duration and countdown texts from whole seconds. A negative duration reads as 0 in the clock forms
// and as that many seconds ("-5초", "-5s") in the word forms.
class TimeStringHelper {
public:
    // "mm:ss", capped at "99:59".
    static std::string getMinSecondStr(int duration);
    // "hh:mm:ss", capped at "99:59:59".
    static std::string getHourMinSecondStr(int duration);
    // "59s", "1m30s", "10m", "1h0m", "2h".
    static std::string makeEngDurationStr(int duration);
    // "5초", "1분1초", "1시간30분", "1일", "1일1시".
    static std::string makeKorDurationStr(int duration);
    // As makeKorDurationStr with "시" for the hours below a day: "1시1분", "2일7시".
    static std::string makeKorLeftTimeStr(int duration);

private:
    static std::string twoDigits(int value);
    static std::string korDuration(int duration, const char* hourUnit);
};

}  // namespace orvo
