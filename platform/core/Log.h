#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The one debug output of the program. Lines go to stderr unless a sink is installed (tests capture).
void log(LogLevel level, std::string_view message);
inline void trace(std::string_view message) { log(LogLevel::Debug, message); }
inline void logInfo(std::string_view message) { log(LogLevel::Info, message); }
inline void logWarning(std::string_view message) { log(LogLevel::Warning, message); }
inline void logError(std::string_view message) { log(LogLevel::Error, message); }

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Replaces the output; an empty sink restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);
// Debug lines are dropped unless verbose output is on (developer runs switch it on).
void setVerboseLogging(bool on);
bool verboseLogging();

}  // namespace platform
