#include "WriteValue.h"

#include "DbError.h"
#include "DbPath.h"

#include <chrono>

namespace farmserver {

namespace {

constexpr const char* serverValueKey = ".sv";
// A little slack over the tree's depth so that the exact limit is reported by normalize().
constexpr int parseDepthLimit = static_cast<int>(DbPath::maxDepth) + 2;

void checkDepth(std::size_t keysLeft) {
    if (keysLeft == 0) {
        throw DbError(400, "Data is nested too deeply (a path holds at most 32 keys).");
    }
}

}  // namespace

std::int64_t WriteValue::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

nlohmann::json WriteValue::parse(const std::string& text) {
    const auto depthGuard = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > parseDepthLimit) {
            throw DbError(400, "Data is nested too deeply (a path holds at most 32 keys).");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, depthGuard);
    } catch (const nlohmann::json::exception&) {
        throw DbError(400, "Invalid data; couldn't parse JSON object, array, or value.");
    }
}

nlohmann::json WriteValue::resolveServerValue(const nlohmann::json& value, std::int64_t nowMs) {
    if (value.size() == 1 && value.at(serverValueKey) == "timestamp") {
        return nowMs;
    }
    throw DbError(400, "Invalid data; unknown server value.");
}

nlohmann::json WriteValue::normalizeObject(const nlohmann::json& value, std::int64_t nowMs, std::size_t keysLeft) {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, child] : value.items()) {
        DbPath::checkKey(key);
        checkDepth(keysLeft);
        nlohmann::json kept = normalize(child, nowMs, keysLeft - 1);
        if (!kept.is_null()) {
            stored[key] = std::move(kept);
        }
    }
    return stored.empty() ? nlohmann::json() : stored;
}

nlohmann::json WriteValue::normalize(const nlohmann::json& value, std::int64_t nowMs, std::size_t keysLeft) {
    if (value.is_object()) {
        if (value.contains(serverValueKey)) {
            return resolveServerValue(value, nowMs);
        }
        return normalizeObject(value, nowMs, keysLeft);
    }
    if (value.is_array()) {
        nlohmann::json asObject = nlohmann::json::object();
        for (std::size_t i = 0; i < value.size(); ++i) {
            asObject[std::to_string(i)] = value[i];
        }
        return normalizeObject(asObject, nowMs, keysLeft);
    }
    if (value.is_binary() || value.is_discarded()) {
        throw DbError(400, "Invalid data.");
    }
    return value;
}

}  // namespace farmserver
