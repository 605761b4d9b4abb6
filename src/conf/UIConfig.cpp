/*
 * Takes the six settings values from the loaded group and turns hexadecimal colour text into
 * numbers. The two colours are kept as text and go through parseColor each time they are read, so
 * a missing one yields 0.
 */
#include "conf/UIConfig.h"

#include "data/RowValue.h"

#include <cctype>

namespace orvo {

void UIConfig::reset(const nlohmann::json& group) {
    smallKorSize_ = RowValue::toInt(group, "smallKorSize");
    midKorSize_ = RowValue::toInt(group, "midKorSize");
    largeKorSize_ = RowValue::toInt(group, "largeKorSize");
    smallNumSize_ = RowValue::toInt(group, "smallNumberSize");
    defaultFontColor_ = RowValue::toText(group, "defaultFontColor").value_or("");
    disableFontColor_ = RowValue::toText(group, "disableFontColor").value_or("");
}

unsigned UIConfig::parseColor(const std::string& text) {
    std::size_t pos = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(text[2]))) {
        pos = 2;
    }
    unsigned color = 0;
    for (; pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
        // "0x1F" gives 1 for the first digit, then 1 * 16 + 15 = 31. With a 32-bit unsigned,
        // digits past the eighth push the highest ones out.
        color = color * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return color;
}

}  // namespace orvo
