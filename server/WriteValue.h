#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace farmserver {

// Turns a request body into the form the tree keeps: server values resolved, arrays as objects keyed
// "0", "1", ..., nulls and empty objects dropped (a value that ends up empty is null, which deletes).
class WriteValue {
public:
    // Parses request text; nesting deeper than the tree allows is refused before anything is built,
    // so a hostile body cannot exhaust the stack. Throws DbError (400).
    static nlohmann::json parse(const std::string& text);
    // keysLeft: how many more keys the tree allows below the node written (32 minus its depth).
    // Works in place on the value it is given.
    static nlohmann::json normalize(nlohmann::json value, std::int64_t nowMs, std::size_t keysLeft);
    static std::int64_t nowMs();

private:
    static void checkNesting(const std::string& text);
    static nlohmann::json normalizeObject(nlohmann::json::object_t& object, std::int64_t nowMs, std::size_t keysLeft);
    static nlohmann::json resolveServerValue(const nlohmann::json::object_t& object, std::int64_t nowMs);
};

}  // namespace farmserver
