#pragma once

#include <memory>
#include <string>

namespace platform {

struct MusicStream;

// A music file streamed while it plays (the background track). Played through SoundSystem.
class Music {
public:
    Music(std::string file, std::shared_ptr<MusicStream> stream, std::string error);
    ~Music();

    const std::string& file() const { return file_; }
    bool isLoaded() const { return stream_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    friend class SoundSystem;
    std::string file_;
    std::shared_ptr<MusicStream> stream_;
    std::string error_;
};

}  // namespace platform
