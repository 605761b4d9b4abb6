/*
 * Parses the settings group into one static list, emptied first, so a group that is no object
 * leaves it empty.
 */
#include "conf/MapSize.h"

#include "data/RowValue.h"

#include <algorithm>
#include <cmath>

namespace orvo {

std::vector<MapSize> MapSize::mapSizes_;

void MapSize::reset(const nlohmann::json& group) {
    mapSizes_.clear();
    if (!group.is_object()) return;
    for (const auto& [key, value] : group.items()) {
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Without a comma the whole text is parsed as x and y is NaN.
        std::size_t comma = text.find(',');
        double x = RowValue::parseNumber(text.substr(0, comma));
        double y = comma == std::string::npos ? NAN : RowValue::parseNumber(text.substr(comma + 1));
        mapSizes_.emplace_back(RowValue::intOf(key), Edge{x, y});
    }
    // Object keys iterate as text, "10" before "2", hence the numeric sort.
    std::stable_sort(mapSizes_.begin(), mapSizes_.end(),
                     [](const MapSize& a, const MapSize& b) { return a.lv() < b.lv(); });
}

}  // namespace orvo
