#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

namespace platform {

// Reads and decodes sound files on one worker thread, so a long file never stalls a frame. The main
// thread hands in files and takes back finished results; internal to platform/sound.
class SoundLoader {
public:
    struct Result {
        std::uint64_t id = 0;
        Mix_Chunk* chunk = nullptr;  // owned by the taker; null on failure
        std::string error;
    };

    SoundLoader();
    // Finishes the file in work, drops the waiting ones and frees undelivered results.
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    void enqueue(std::uint64_t id, std::string file);
    std::vector<Result> takeFinished();

private:
    struct Job {
        std::uint64_t id;
        std::string file;
    };
    void run();
    static Result decode(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Result> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
