/*
 * Normalizes a JSON value depth first: normalize() sorts out the kind of value and
 * normalizeObject() cleans the members, each calling the other. A null result means that nothing
 * is left to keep.
 */
#include "WriteValue.h"

#include "DbError.h"
#include "DbPath.h"

#include <chrono>

namespace farmserver {

std::int64_t WriteValue::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

nlohmann::json WriteValue::normalizeObject(nlohmann::json::object_t& object) {
    for (auto it = object.begin(); it != object.end();) {
        // The key is checked before the value, so a bad key throws even when its value is null.
        DbPath::checkKey(it->first);
        it->second = normalize(std::move(it->second));
        // Children are cleaned first, so emptiness moves upward: {"a": {"b": null}} ends as null.
        it = it->second.is_null() ? object.erase(it) : std::next(it);
    }
    return object.empty() ? nlohmann::json() : nlohmann::json(std::move(object));
}

nlohmann::json WriteValue::normalize(nlohmann::json value) {
    if (value.is_object()) {
        return normalizeObject(value.get_ref<nlohmann::json::object_t&>());
    }
    if (value.is_array()) {
        auto& array = value.get_ref<nlohmann::json::array_t&>();
        nlohmann::json::object_t object;
        for (std::size_t i = 0; i < array.size(); ++i) {
            // Slots are numbered before nulls are dropped: [5, null, 7] becomes {"0": 5, "2": 7}.
            object.emplace(std::to_string(i), std::move(array[i]));
        }
        return normalizeObject(object);
    }
    return value;
}

}  // namespace farmserver
