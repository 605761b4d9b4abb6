#include "CanonicalJson.h"

#include "KeyOrder.h"

#include <algorithm>

namespace farmserver {

namespace {

void sortByKey(std::vector<CanonicalJson::Child>& children) {
    std::sort(children.begin(), children.end(),
              [](const CanonicalJson::Child& a, const CanonicalJson::Child& b) { return KeyOrder::less(a.first, b.first); });
}

std::string joinAsObject(const std::vector<CanonicalJson::Child>& children) {
    std::string text = "{";
    for (const auto& [key, value] : children) {
        if (text.size() > 1) {
            text += ',';
        }
        text += CanonicalJson::quote(key);
        text += ':';
        text += value;
    }
    text += '}';
    return text;
}

}  // namespace

std::string CanonicalJson::quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool CanonicalJson::readsAsArray(const std::vector<Child>& sortedChildren) {
    std::int64_t greatest = -1;
    for (const auto& child : sortedChildren) {
        const auto index = KeyOrder::asInt32(child.first);
        if (!index || *index < 0) {
            return false;
        }
        greatest = std::max<std::int64_t>(greatest, *index);
    }
    const auto filled = static_cast<std::int64_t>(sortedChildren.size());
    return filled > 0 && filled * 2 > greatest + 1;
}

std::string CanonicalJson::compose(std::vector<Child> children) {
    if (children.empty()) {
        return "null";
    }
    sortByKey(children);
    if (!readsAsArray(children)) {
        return joinAsObject(children);
    }
    std::string text = "[";
    std::int32_t slot = 0;
    for (const auto& [key, value] : children) {
        const std::int32_t index = *KeyOrder::asInt32(key);
        for (; slot < index; ++slot) {
            text += slot == 0 ? "null" : ",null";
        }
        text += slot == 0 ? "" : ",";
        text += value;
        ++slot;
    }
    text += ']';
    return text;
}

std::string CanonicalJson::composeObject(std::vector<Child> children) {
    sortByKey(children);
    return joinAsObject(children);
}

std::string CanonicalJson::dump(const nlohmann::json& value) {
    if (value.is_object()) {
        std::vector<Child> children;
        children.reserve(value.size());
        for (const auto& [key, child] : value.items()) {
            if (!child.is_null()) {
                children.emplace_back(key, dump(child));
            }
        }
        return compose(std::move(children));
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const auto& element : value) {
            if (text.size() > 1) {
                text += ',';
            }
            text += dump(element);
        }
        text += ']';
        return text;
    }
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace farmserver
