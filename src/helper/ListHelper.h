#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvo {

// Walking and trimming lists: JSON arrays from tables and saves, and typed vectors.
class ListHelper {
public:
    ListHelper() = delete;

    static constexpr const char* NOT_A_LIST = "obj is Array or Vector ";

    // Calls func with each element in order. Throws std::invalid_argument(NOT_A_LIST) when list
    // is not an array.
    template <typename Func>
    static void applyFunc(const nlohmann::json& list, Func&& func) {
        requireArray(list);
        for (const auto& element : list) func(element);
    }
    template <typename T, typename Func>
    static void applyFunc(const std::vector<T>& list, Func&& func) {
        for (const auto& element : list) func(element);
    }

    // Removes the first element equal to obj, if any. Throws like applyFunc.
    static void removeIn(nlohmann::json& list, const nlohmann::json& obj);
    template <typename T>
    static void removeIn(std::vector<T>& list, const T& obj) {
        auto found = std::find(list.begin(), list.end(), obj);
        if (found != list.end()) list.erase(found);
    }

private:
    static void requireArray(const nlohmann::json& list);
};

}  // namespace orvo
