#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace orvo {

// Base of every saved record. A record is named by its key inside its logger; a logger holds at
// most one record per key. Every concrete record class overrides toJSON and offers a static
// `create(key, savedValue)` for its logger's LogClass (see LogClass.h).
class Log {
public:
    explicit Log(std::string key = {});
    virtual ~Log() = default;

    const std::string& key() const { return key_; }
    void setKey(std::string key) { key_ = std::move(key); }

    // The game clock's present time in whole game seconds.
    std::int64_t currentTime() const;

    // The record's saved form; the base has none (null).
    virtual nlohmann::json toJSON() const;

    // The value of a named property, for KeyLogger::findByProp; null when the record has none of
    // that name. Records override it for the properties callers look records up by (blockKey).
    virtual nlohmann::json property(const std::string& name) const;

private:
    std::string key_;
};

using LogPtr = std::shared_ptr<Log>;

}  // namespace orvo
