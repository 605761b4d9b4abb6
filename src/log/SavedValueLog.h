#pragma once

#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// A record kept exactly in its saved form, for sections whose records this build does not model:
// reading and writing them back loses nothing, so an older or newer save survives a round trip.
class SavedValueLog : public Log {
public:
    explicit SavedValueLog(std::string key = {}, nlohmann::json value = nullptr)
        : Log(std::move(key)), value_(std::move(value)) {}

    const nlohmann::json& value() const { return value_; }
    void setValue(nlohmann::json value) { value_ = std::move(value); }

    nlohmann::json toJSON() const override { return value_; }
    // A member of the saved object.
    nlohmann::json property(const std::string& name) const override;
    static std::shared_ptr<SavedValueLog> create(const std::string& key, const nlohmann::json& value) {
        return std::make_shared<SavedValueLog>(key, value);
    }

private:
    nlohmann::json value_;
};

}  // namespace orvo
