#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/Log.h"
#include "log/LogClass.h"
#include "platform/core/EventDispatcher.h"

namespace orvo {

// A keyed collection of saved records of one class, saved under its section name. Every addition
// and removal is announced (data: the LogPtr), which is how the local store's journal follows it.
class KeyLogger : public platform::EventDispatcher {
public:
    static constexpr const char* ADD = "KeyLoggerAdd";
    static constexpr const char* REMOVE = "KeyLoggerRemove";

    // name "" makes a logger that is neither saved nor journalled.
    KeyLogger(std::string name, LogClass keyLogClass);

    const std::string& name() const { return name_; }
    const LogClass& keyLogClass() const { return keyLogClass_; }

    // Reads a saved section: each entry becomes a record through the class's create and is stored
    // under the key that create gave it, replacing a record of that key; other records stay. Sends
    // no event. A missing (null) section does nothing.
    void reset(const nlohmann::json& section);

    LogPtr find(const std::string& key) const;
    template <class T>
    std::shared_ptr<T> findAs(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(find(key));
    }
    // Records whose property equals the value, numbers and their texts compared alike ("3" == 3).
    std::vector<LogPtr> findByProp(const std::string& propertyName, const nlohmann::json& value) const;
    std::vector<LogPtr> all() const;
    template <class T>
    std::vector<std::shared_ptr<T>> allAs() const {
        std::vector<std::shared_ptr<T>> result;
        result.reserve(records_.size());
        for (const auto& [key, record] : records_) {
            if (auto typed = std::dynamic_pointer_cast<T>(record)) result.push_back(std::move(typed));
        }
        return result;
    }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    // Stores the record under its key, then announces it: re-adding a held record after changing it
    // is how a change reaches the journal. A different record under a held key takes its place, so
    // what the logger holds is always what the journal wrote.
    void add(const LogPtr& record);
    // Deletes the record's key when held, then announces the removal in every case.
    void remove(const LogPtr& record);
    // Removes every record, one event each.
    void clearLog();
    // Forgets every record without announcing it: a whole restore starts from an empty logger, and
    // the game it replaces is nothing the journal must follow.
    void forgetAll() { records_.clear(); }

    // {key: saved form of the record, ...}; {} when empty.
    virtual nlohmann::json toJSON() const;

private:
    std::string name_;
    LogClass keyLogClass_;
    std::unordered_map<std::string, LogPtr> records_;
};

using KeyLoggerPtr = std::shared_ptr<KeyLogger>;

}  // namespace orvo
