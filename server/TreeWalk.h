#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace farmserver {

// Walks a node read back from storage, where objects with index keys may have become arrays.
class TreeWalk {
public:
    // The node under `keys` (from `first` on), or nullptr when absent.
    static const nlohmann::json* find(const nlohmann::json& root, const std::vector<std::string>& keys, std::size_t first = 0);
    // The children of an object or array (array slots by index, null slots left out).
    static std::vector<std::pair<std::string, const nlohmann::json*>> children(const nlohmann::json& node);
};

}  // namespace farmserver
