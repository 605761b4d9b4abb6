#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/FarmServerProcess.h"

namespace orvo::bench {

// A farm-server for the whole benchmark program, started on first use.
inline FarmServerProcess& sharedGameServer() {
    static FarmServerProcess process;
    return process;
}

// An empty folder of this process's for a game's local store.
inline std::filesystem::path freshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("farm-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace orvo::bench
