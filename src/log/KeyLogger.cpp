/*
 * Keeps records in a hash map by key, fills it from a saved section and writes it back. add and
 * remove change the map first and dispatch afterwards, so a listener already finds the new state.
 * reset writes to the map directly and so stays silent. The map has no fixed order, so callers
 * must not rely on the order of the lists returned.
 */
#include "log/KeyLogger.h"

#include <exception>

#include "log/LogJson.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

// Numbers and the texts of numbers count as one kind, so a property saved as "3" finds 3.
bool sameValue(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
    // One side is a number and the other a text: 3 becomes "3" and matches "3", but not "03" or
    // "3.0".
    if (a.is_number() != b.is_number() && (a.is_string() || b.is_string())) {
        return LogJson::toText(a) == LogJson::toText(b);
    }
    return a == b;
}

}  // namespace

KeyLogger::KeyLogger(std::string name, LogClass keyLogClass)
    : name_(std::move(name)), keyLogClass_(std::move(keyLogClass)) {}

void KeyLogger::reset(const nlohmann::json& section) {
    if (section.is_null()) return;
    if (!section.is_object()) {
        platform::logWarning("saved section \"" + name_ + "\" is no object; it is left out");
        return;
    }
    for (const auto& [key, value] : section.items()) {
        // The try block sits inside the loop so that an unreadable record costs only itself and
        // the following entries are still loaded.
        try {
            LogPtr record = keyLogClass_.create(key, value);
            // The class's reader gives the key: it may mend one an older save wrote.
            if (record) records_[record->key()] = std::move(record);
        } catch (const std::exception& error) {
            platform::logWarning("saved record \"" + key + "\" of \"" + name_ + "\" cannot be read: " + error.what());
        }
    }
}

LogPtr KeyLogger::find(const std::string& key) const {
    const auto it = records_.find(key);
    return it == records_.end() ? nullptr : it->second;
}

std::vector<LogPtr> KeyLogger::findByProp(const std::string& propertyName, const nlohmann::json& value) const {
    std::vector<LogPtr> found;
    for (const auto& [key, record] : records_) {
        const nlohmann::json property = record->property(propertyName);
        // Null means the record has no such property, so searching for null finds nothing.
        if (!property.is_null() && sameValue(property, value)) found.push_back(record);
    }
    return found;
}

std::vector<LogPtr> KeyLogger::all() const {
    std::vector<LogPtr> result;
    result.reserve(records_.size());
    for (const auto& [key, record] : records_) result.push_back(record);
    return result;
}

void KeyLogger::add(const LogPtr& record) {
    if (!record) return;
    records_[record->key()] = record;
    dispatchEventWith(ADD, false, record);
}

void KeyLogger::remove(const LogPtr& record) {
    if (!record) return;
    // Erases by key, not by identity: another record held under the same key goes too.
    records_.erase(record->key());
    dispatchEventWith(REMOVE, false, record);
}

void KeyLogger::clearLog() {
    // Walks the copy from all(), because remove erases from the map and would invalidate an
    // iterator over it.
    for (const auto& record : all()) remove(record);
}

nlohmann::json KeyLogger::toJSON() const {
    // Starts as an object, since a default json value would save an empty logger as null.
    nlohmann::json section = nlohmann::json::object();
    for (const auto& [key, record] : records_) section[key] = record->toJSON();
    return section;
}

}  // namespace orvo
