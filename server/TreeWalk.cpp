/*
 * Looks up and lists nodes of a JSON tree without copying them, treating an array as an object
 * keyed by slot number. The pointers handed out lead into the caller's tree and hold only while it
 * lives unchanged.
 */
#include "TreeWalk.h"

#include "KeyOrder.h"

namespace farmserver {

const nlohmann::json* TreeWalk::find(const nlohmann::json& root, const std::vector<std::string>& keys, std::size_t first) {
    const nlohmann::json* node = &root;
    // With no keys left from first on, the loop does not run and the root is the result.
    for (std::size_t i = first; i < keys.size() && node != nullptr; ++i) {
        if (node->is_object()) {
            const auto found = node->find(keys[i]);
            node = found == node->end() ? nullptr : &*found;
        } else if (node->is_array()) {
            const auto index = KeyOrder::asInt32(keys[i]);
            // In an array of 3 slots index 2 is found; 3, a negative index or a key that gives no
            // index counts as absent.
            node = index && *index >= 0 && static_cast<std::size_t>(*index) < node->size() ? &(*node)[*index] : nullptr;
        } else {
            node = nullptr;
        }
    }
    return node != nullptr && node->is_null() ? nullptr : node;
}

std::vector<std::pair<std::string, const nlohmann::json*>> TreeWalk::children(const nlohmann::json& node) {
    std::vector<std::pair<std::string, const nlohmann::json*>> result;
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            result.emplace_back(key, &child);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (!node[i].is_null()) {
                // The key is the original slot number, so ["a", null, "b"] gives "0" and "2".
                result.emplace_back(std::to_string(i), &node[i]);
            }
        }
    }
    return result;
}

}  // namespace farmserver
