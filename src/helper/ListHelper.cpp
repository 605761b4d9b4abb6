/*
 * Holds the JSON side of the list helpers: a type check that throws, and removal by value.
 */
#include "helper/ListHelper.h"

namespace orvo {

void ListHelper::requireArray(const nlohmann::json& list) {
    if (!list.is_array()) throw std::invalid_argument(NOT_A_LIST);
}

void ListHelper::removeIn(nlohmann::json& list, const nlohmann::json& obj) {
    requireArray(list);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == obj) {
            // Erasing invalidates the iterator, so the walk must end here.
            list.erase(it);
            return;
        }
    }
}

}  // namespace orvo
