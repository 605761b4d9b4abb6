#pragma once

#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// Marks a past guild order's result as shown (key: guild id + "_" + order key), so it is shown once.
class GuildOrderResultLog : public Log {
public:
    explicit GuildOrderResultLog(std::string key = {}) : Log(std::move(key)) {}

    nlohmann::json toJSON() const override { return 1; }
    static std::shared_ptr<GuildOrderResultLog> create(const std::string& key, const nlohmann::json&) {
        return std::make_shared<GuildOrderResultLog>(key);
    }
};

}  // namespace orvo
