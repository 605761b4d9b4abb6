#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace orvo::test {

// Collects the warnings and errors logged while it lives; the log goes back where it went before.
class WarningLog {
public:
    WarningLog() {
        previous_ = platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
            if (level >= platform::LogLevel::Warning) lines_.emplace_back(line);
        });
    }
    ~WarningLog() { platform::setLogSink(previous_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    bool contains(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    platform::LogSink previous_;
};

}  // namespace orvo::test
