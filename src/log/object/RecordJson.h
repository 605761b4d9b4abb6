#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/IDataQty.h"

namespace orvo {

// Readers and writers shared by the farm, order and progress records.
class RecordJson {
public:
    RecordJson() = delete;

    // A member read as an int (grid cells, flags, appearance numbers), held at the int limits.
    static int readInt(const nlohmann::json& value, const char* member);
    // A 64-bit quantity narrowed for a quantity list entry, held at the int limits rather than
    // wrapping round to the other sign.
    static int toListQty(std::int64_t qty);
    // A saved array of {"k", "q"} as a new list; anything but an array gives an empty list.
    static DataQtyList readQtys(const nlohmann::json& value, const char* member);
    // readQtys with the entries ordered by key, descending (the order customers' rewards are shown in).
    static DataQtyList readQtysByKeyDescending(const nlohmann::json& value, const char* member);
    // The same for the array itself.
    static DataQtyList readQtyArray(const nlohmann::json& array);
    // The saved form of a list: an array of {"k", "q"}, [] for an empty list.
    static nlohmann::json writeQtys(const DataQtyList& list);
};

}  // namespace orvo
