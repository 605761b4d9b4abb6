#include "helper/NumericConverter.h"

#include <cstdint>

namespace orvo {

std::string NumericConverter::getDigitString(int val, int /*digit*/) const {
    // Widened first, so the most negative int has a positive magnitude too.
    const std::int64_t wide = val;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace orvo
