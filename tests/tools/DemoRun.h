#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/support/FarmServerProcess.h"

namespace orvo::test {

// One run of the real binary's demo, headless against a farm-server on loopback, in a folder of its
// own that goes with the object: its exit code, its log and the base of its pictures.
class DemoRun {
public:
    explicit DemoRun(const std::string& demo) {
        folder_ = std::filesystem::temp_directory_path() / ("farm-" + demo + "-shot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        base_ = folder_ / (demo + ".png");
        FarmServerProcess server;
        std::ostringstream command;
        command << "FARM_DB_SECRET=" << server.secret() << " \"" << FARM_BINARY_DIR << "/bin/farm\" --demo " << demo
                << " --headless --screenshot " << base_ << " --game-server " << server.baseUrl() << " --database "
                << server.baseUrl() << " --data-dir " << (folder_ / "data") << " --assets "
                << (std::filesystem::path(FARM_BINARY_DIR) / "assets") << " > " << (folder_ / "log.txt") << " 2>&1";
        exitCode_ = std::system(command.str().c_str());
        log_ = (std::ostringstream() << std::ifstream(folder_ / "log.txt").rdbuf()).str();
    }
    ~DemoRun() { std::filesystem::remove_all(folder_); }
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    int exitCode() const { return exitCode_; }
    const std::string& log() const { return log_; }
    const std::filesystem::path& base() const { return base_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path base_;
    int exitCode_ = -1;
    std::string log_;
};

}  // namespace orvo::test
