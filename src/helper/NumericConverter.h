#pragma once

#include <string>

namespace orvo {

// Number texts of the HUD counters and windows.
class NumericConverter {
public:
    // The decimal text of val with "," before every group of three digits from the right
    // (1000000 gives "1,000,000", -1000 gives "-1,000"). digit is kept for the callers' sake and
    // changes nothing.
    std::string getDigitString(int val, int digit = 3) const;
};

}  // namespace orvo
