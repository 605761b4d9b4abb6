/*
 * Turns saved JSON into quantity lists and back for the log records, and narrows 64-bit numbers to
 * int on the way. The named readers pass through readQtyArray, so a value that is no object, a
 * missing member and a member that is no array all end as an empty list. The entries themselves
 * are converted by the current DataQtyHelper.
 */
#include "log/object/RecordJson.h"

#include <algorithm>
#include <limits>

#include "helper/DataQtyHelper.h"
#include "log/LogJson.h"

namespace orvo {

int RecordJson::readInt(const nlohmann::json& value, const char* member) {
    return toListQty(LogJson::readInteger(value, member));
}

int RecordJson::toListQty(std::int64_t qty) {
    return static_cast<int>(std::clamp<std::int64_t>(qty, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

DataQtyList RecordJson::readQtys(const nlohmann::json& value, const char* member) {
    if (!value.is_object()) return {};
    const auto it = value.find(member);
    return it == value.end() ? DataQtyList{} : readQtyArray(*it);
}

DataQtyList RecordJson::readQtysByKeyDescending(const nlohmann::json& value, const char* member) {
    DataQtyList list = readQtys(value, member);
    // The sort is stable, so entries with equal keys keep their saved order. Keys compare as text,
    // which puts "9" before "10".
    std::stable_sort(list.begin(), list.end(),
                     [](const IDataQtyPtr& a, const IDataQtyPtr& b) { return a->key() > b->key(); });
    return list;
}

DataQtyList RecordJson::readQtyArray(const nlohmann::json& array) {
    DataQtyList list;
    if (array.is_array()) DataQtyHelper::current().convertObjectsToDataQtys(array, list);
    return list;
}

nlohmann::json RecordJson::writeQtys(const DataQtyList& list) {
    auto out = nlohmann::json::array();
    DataQtyHelper::current().convertDataQtysToObjects(list, out);
    return out;
}

}  // namespace orvo
