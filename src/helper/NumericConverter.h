#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// Number texts of the HUD counters and windows.
class NumericConverter {
public:
    // The decimal text of val with "," before every group of three digits from the right
    // (1000000 gives "1,000,000", -1000 gives "-1,000"). 64 bits wide, as the player's coins and
    // diamonds are. digit is kept for the callers' sake and changes nothing.
    std::string getDigitString(std::int64_t val, int digit = 3) const;
};

}  // namespace orvo
