#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace farmserver {

// The text form of a node as answers carry it: object keys in key order, and an object whose keys
// are all non-negative integers filling more than half of the slots up to the greatest key read back
// as an array (missing slots as null). Rows are stored in this form so a record is served by joining
// row texts, without parsing them.
class CanonicalJson {
public:
    using Child = std::pair<std::string, std::string>;  // key, canonical text of the value

    static std::string dump(const nlohmann::json& value);
    // An object (or array, by the rule above) from already canonical children; "null" when empty.
    static std::string compose(std::vector<Child> children);
    // An object from canonical children, never turned into an array (query results).
    static std::string composeObject(std::vector<Child> children);
    static std::string quote(const std::string& text);

private:
    static void appendValue(std::string& out, const nlohmann::json& value);
    static void appendObject(std::string& out, const nlohmann::json::object_t& object);
    static void appendString(std::string& out, const std::string& text);
};

}  // namespace farmserver
