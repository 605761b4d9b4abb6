/*
 * Sends log lines to the installed sink or else to stderr; the sink and the verbose flag are
 * function-local statics, ready on first use.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

bool& verboseFlag() {
    static bool verbose = false;
    return verbose;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
    // With a sink installed, debug lines pass even when verbose output is off; the flag filters
    // only stderr.
    if (level == LogLevel::Debug && !verboseFlag() && !currentSink()) return;
    if (const LogSink& sink = currentSink()) {
        sink(level, message);
        return;
    }
    // The precision bounds the print, as a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setVerboseLogging(bool on) { verboseFlag() = on; }
bool verboseLogging() { return verboseFlag(); }

}  // namespace platform
