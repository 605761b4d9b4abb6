#pragma once

#include <cstdint>

namespace orvo {

// The arithmetic of one-at-a-time regrowth that fruit trees and animals share.
class Regrowth {
public:
    Regrowth() = delete;

    // How far the current step has grown at ct: ((ct - start) mod duration) / duration, in [0, 1).
    // A step without a duration is grown at once (1).
    static double stepRatio(std::int64_t ct, std::int64_t startTime, std::int64_t duration);
    // Seconds until `missing` more units have grown: the current step's time left plus a whole
    // duration for each unit after it.
    static std::int64_t fullLeftTime(std::int64_t missing, std::int64_t duration, std::int64_t stepLeftTime);
};

}  // namespace orvo
