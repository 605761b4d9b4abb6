/*
 * Holds marks as the keys of one JSON object; a key's presence is what counts, whatever its value.
 */
#include "log/SimpleKeyLogger.h"

#include "platform/core/Log.h"

namespace orvo {

SimpleKeyLogger::SimpleKeyLogger(std::string name) : name_(std::move(name)) {}

void SimpleKeyLogger::reset(const nlohmann::json& section) {
    if (section.is_null()) return;
    if (!section.is_object()) {
        platform::logWarning("saved section \"" + name_ + "\" is no object; it is left out");
        return;
    }
    for (const auto& [key, value] : section.items()) keys_[key] = value;
}

bool SimpleKeyLogger::hasLog(const std::string& key) const { return keys_.contains(key); }

void SimpleKeyLogger::add(const std::string& key) {
    // The mark is stored before the event goes out, so a listener that calls hasLog already finds
    // it.
    keys_[key] = 1;
    dispatchEventWith(ADD, false, key);
}

}  // namespace orvo
