#pragma once

namespace orvo {

// The application's identity as the runtime reports it.
struct AppInfo {
    static constexpr const char* VERSION = "0.1.0";
    static constexpr const char* LABEL = "orvo";
    // Name of the local store that holds the player id, the settings and the saved game.
    static constexpr const char* STORE_NAME = "orvo";
};

}  // namespace orvo
