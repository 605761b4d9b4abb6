/*
 * Writes JSON as canonical text, so that the order in which keys were given does not affect the
 * output. There are two ways in: dump() walks a JSON tree, while compose() and composeObject()
 * join children whose text is already finished. Both meet in appendChildren(), which sorts the
 * keys, chooses between array and object form and asks its caller for each value's text. For a
 * tree that callback leads back into appendValue(), so nested objects get the same treatment.
 */
#include "CanonicalJson.h"

#include "KeyOrder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace farmserver {

namespace {

// A key with its integer reading, worked out once per key rather than at every comparison.
struct OrderedKey {
    std::optional<std::int32_t> index;
    // Borrowed from the caller's map or list, which must stay unchanged until the text is written.
    const std::string* key;
    std::size_t position;  // where the value sits in the caller's list
};

// Integer keys come first in numeric order, then the others by their bytes: "2", "10", "a".
// Comparing all of them as text would put "10" before "2".
bool orderedLess(const OrderedKey& a, const OrderedKey& b) {
    if (a.index && b.index) {
        return *a.index < *b.index;
    }
    if (a.index || b.index) {
        return a.index.has_value();
    }
    return *a.key < *b.key;
}

// Sorts into key order and tells whether the keys make an array (see the class comment).
bool orderKeys(std::vector<OrderedKey>& keys, std::int64_t& greatest) {
    bool allIndexes = !keys.empty();
    greatest = -1;
    for (const auto& key : keys) {
        if (!key.index || *key.index < 0) {
            allIndexes = false;
        } else {
            greatest = std::max<std::int64_t>(greatest, *key.index);
        }
    }
    std::sort(keys.begin(), keys.end(), orderedLess);
    // More than half of the slots up to the greatest index must be filled. Keys 0, 1 and 3 make an
    // array (6 > 4), while 0 and 3 stay an object (4 > 4 fails). The 64-bit arithmetic keeps
    // greatest + 1 from overflowing at the largest 32-bit index.
    return allIndexes && static_cast<std::int64_t>(keys.size()) * 2 > greatest + 1;
}

template <typename AppendValue>
void appendChildren(std::string& out, std::vector<OrderedKey>& keys, bool allowArray, AppendValue&& appendValueAt) {
    std::int64_t greatest = -1;
    // orderKeys() stands first because it also sorts; with allowArray in front, composeObject()
    // would write its keys unsorted.
    const bool asArray = orderKeys(keys, greatest) && allowArray;
    if (keys.empty()) {
        out += allowArray ? "null" : "{}";
        return;
    }
    out += asArray ? '[' : '{';
    std::int64_t slot = 0;
    bool first = true;
    for (const auto& key : keys) {
        if (asArray) {
            // Fills the gaps so that each value lands at its own index: keys 0, 1 and 3 give
            // [a,b,null,d].
            for (; slot < *key.index; ++slot) {
                out += first ? "null" : ",null";
                first = false;
            }
            ++slot;
        }
        if (!first) {
            out += ',';
        }
        first = false;
        if (!asArray) {
            out += CanonicalJson::quote(*key.key);
            out += ':';
        }
        // Sorting has moved the keys, so the value is looked up by its position in the caller's
        // list.
        appendValueAt(key.position);
    }
    out += asArray ? ']' : '}';
}

// Nulls are not filtered here; a child whose text is "null" is written out, so callers drop those
// they do not want.
std::string composeChildren(std::vector<CanonicalJson::Child>& children, bool allowArray) {
    std::vector<OrderedKey> keys;
    keys.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        keys.push_back({KeyOrder::asInt32(children[i].first), &children[i].first, i});
    }
    std::string out;
    appendChildren(out, keys, allowArray, [&](std::size_t position) { out += children[position].second; });
    return out;
}

}  // namespace

void CanonicalJson::appendString(std::string& out, const std::string& text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string CanonicalJson::quote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    appendString(out, text);
    return out;
}

void CanonicalJson::appendObject(std::string& out, const nlohmann::json::object_t& object) {
    std::vector<OrderedKey> keys;
    std::vector<const nlohmann::json*> values;
    keys.reserve(object.size());
    values.reserve(object.size());
    for (const auto& [key, value] : object) {
        if (!value.is_null()) {
            // The position counts the kept values and not the object's members, so it still fits
            // values after a null was skipped. If all members are null, the object is written as
            // "null".
            keys.push_back({KeyOrder::asInt32(key), &key, values.size()});
            values.push_back(&value);
        }
    }
    appendChildren(out, keys, true, [&](std::size_t position) { appendValue(out, *values[position]); });
}

void CanonicalJson::appendValue(std::string& out, const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            appendObject(out, value.get_ref<const nlohmann::json::object_t&>());
            return;
        // Elements keep their places, nulls included, because dropping one would shift the index
        // of those after it. An empty array is written as "[]".
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) {
                    out += ',';
                }
                first = false;
                appendValue(out, element);
            }
            out += ']';
            return;
        }
        case nlohmann::json::value_t::string:
            appendString(out, value.get_ref<const std::string&>());
            return;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            char digits[24];
            // Unsigned values are read as such, since those above the signed 64-bit maximum would
            // otherwise come out negative.
            const auto end = value.is_number_unsigned() ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>()).ptr
                                                        : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>()).ptr;
            out.append(digits, end);
            return;
        }
        default:
            // null, booleans and fractions: the library's own spelling.
            out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
    }
}

std::string CanonicalJson::dump(const nlohmann::json& value) {
    std::string out;
    appendValue(out, value);
    return out;
}

// Indexed children may come out as an array, and an empty list gives "null".
std::string CanonicalJson::compose(std::vector<Child> children) {
    return composeChildren(children, true);
}

// The result is an object even for keys "0" and "1", and an empty list gives "{}".
std::string CanonicalJson::composeObject(std::vector<Child> children) {
    return composeChildren(children, false);
}

}  // namespace farmserver
