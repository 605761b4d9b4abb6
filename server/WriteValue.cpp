#include "WriteValue.h"

#include "DbError.h"
#include "DbPath.h"

#include <chrono>

namespace farmserver {

namespace {

constexpr const char* serverValueKey = ".sv";
// A little slack over the tree's depth so that the exact limit is reported by normalize().
constexpr int nestingLimit = static_cast<int>(DbPath::maxDepth) + 2;

[[noreturn]] void tooDeep() {
    throw DbError(400, "Data is nested too deeply (a path holds at most 32 keys).");
}

}  // namespace

std::int64_t WriteValue::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WriteValue::checkNesting(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > nestingLimit) {
                tooDeep();
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

nlohmann::json WriteValue::parse(const std::string& text) {
    checkNesting(text);
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        throw DbError(400, "Invalid data; couldn't parse JSON object, array, or value.");
    }
    return value;
}

nlohmann::json WriteValue::resolveServerValue(const nlohmann::json::object_t& object, std::int64_t nowMs) {
    if (object.size() == 1 && object.begin()->second == "timestamp") {
        return nowMs;
    }
    throw DbError(400, "Invalid data; unknown server value.");
}

nlohmann::json WriteValue::normalizeObject(nlohmann::json::object_t& object, std::int64_t nowMs, std::size_t keysLeft) {
    for (auto it = object.begin(); it != object.end();) {
        DbPath::checkKey(it->first);
        if (keysLeft == 0) {
            tooDeep();
        }
        it->second = normalize(std::move(it->second), nowMs, keysLeft - 1);
        it = it->second.is_null() ? object.erase(it) : std::next(it);
    }
    return object.empty() ? nlohmann::json() : nlohmann::json(std::move(object));
}

nlohmann::json WriteValue::normalize(nlohmann::json value, std::int64_t nowMs, std::size_t keysLeft) {
    if (value.is_object()) {
        auto& object = value.get_ref<nlohmann::json::object_t&>();
        if (object.count(serverValueKey) != 0) {
            return resolveServerValue(object, nowMs);
        }
        return normalizeObject(object, nowMs, keysLeft);
    }
    if (value.is_array()) {
        auto& array = value.get_ref<nlohmann::json::array_t&>();
        nlohmann::json::object_t object;
        for (std::size_t i = 0; i < array.size(); ++i) {
            object.emplace(std::to_string(i), std::move(array[i]));
        }
        return normalizeObject(object, nowMs, keysLeft);
    }
    if (value.is_binary() || value.is_discarded()) {
        throw DbError(400, "Invalid data.");
    }
    return value;
}

}  // namespace farmserver
