#pragma once

namespace orvo {

// The application's identity as the runtime reports it.
struct AppInfo {
    static constexpr const char* VERSION = "0.1.0";
    static constexpr const char* LABEL = "orvo";
};

}  // namespace orvo
