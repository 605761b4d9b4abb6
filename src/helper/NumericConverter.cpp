#include "helper/NumericConverter.h"

#include <cstdint>

namespace orvo {

std::string NumericConverter::getDigitString(std::int64_t val, int /*digit*/) const {
    // The magnitude is taken unsigned, so the most negative value has one too.
    const std::uint64_t magnitude = val < 0 ? 0 - static_cast<std::uint64_t>(val) : static_cast<std::uint64_t>(val);
    const std::string digits = std::to_string(magnitude);
    std::string text = val < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace orvo
