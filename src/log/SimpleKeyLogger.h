#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/EventDispatcher.h"

namespace orvo {

// A set of completion marks (completed quests, tutorial triggers, achievement groups) saved as
// {key: 1, ...}. Events carry the key as a std::string.
class SimpleKeyLogger : public platform::EventDispatcher {
public:
    static constexpr const char* ADD = "SimpleKeyLoggerAdd";
    // The journal listens to it; the set has no removal, so nothing sends it.
    static constexpr const char* REMOVE = "SimpleKeyLoggerRemove";

    explicit SimpleKeyLogger(std::string name);

    const std::string& name() const { return name_; }

    // Copies every key and value of a saved section in; held keys stay. A missing section adds nothing.
    void reset(const nlohmann::json& section);
    bool hasLog(const std::string& key) const;
    // Sets the key to 1 and announces it, also when it was held already.
    void add(const std::string& key);
    // Forgets every key without announcing it, as a whole restore starts.
    void forgetAll() { keys_ = nlohmann::json::object(); }
    std::size_t size() const { return keys_.size(); }

    // A copy of every key and value.
    nlohmann::json toJSON() const { return keys_; }

private:
    std::string name_;
    nlohmann::json keys_ = nlohmann::json::object();
};

using SimpleKeyLoggerPtr = std::shared_ptr<SimpleKeyLogger>;

}  // namespace orvo
