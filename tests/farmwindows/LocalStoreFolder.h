/*
 * Names a directory under the system's temporary folder, unique by process id and counter, and
 * deletes it with everything inside at the end.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orvo::test {

// A fresh folder for a local store, removed with the object.
class LocalStoreFolder {
public:
    LocalStoreFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("farm-windows-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so an earlier run's leftovers may bear this name. Nothing is
        // created here.
        std::filesystem::remove_all(path_);
    }
    ~LocalStoreFolder() { std::filesystem::remove_all(path_); }
    // A copy's destructor would delete the folder under the other object.
    LocalStoreFolder(const LocalStoreFolder&) = delete;
    LocalStoreFolder& operator=(const LocalStoreFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace orvo::test
