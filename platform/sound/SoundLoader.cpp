/*
 * Two lists and a stop flag, all guarded by mutex_, link the main thread and the worker. A job
 * goes into jobs_, the worker takes the oldest, decodes it, and puts the result into finished_,
 * which takeFinished() empties in one step. Results therefore come out in the order the files were
 * handed in, failed ones included.
 */
#include "platform/sound/SoundLoader.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace platform {

SoundLoader::SoundLoader() : worker_([this] { run(); }) {}

SoundLoader::~SoundLoader() {
    {
        // Without the lock the flag could change between the worker's check and its sleep; the
        // wake-up would be lost and join() would hang.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
    for (const Result& result : finished_) Mix_FreeChunk(result.chunk);
}

void SoundLoader::enqueue(std::uint64_t id, std::string file) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(file)});
    }
    wake_.notify_one();
}

std::vector<SoundLoader::Result> SoundLoader::takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void SoundLoader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            // SDL keeps its error text per thread; a thread SDL did not start must free it itself.
            SDL_TLSCleanup();
            return;
        }
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Decoding runs unlocked, so enqueue() and takeFinished() never wait for a long file.
        lock.unlock();
        Result result = decode(job);
        lock.lock();
        finished_.push_back(std::move(result));
    }
}

SoundLoader::Result SoundLoader::decode(const Job& job) {
    Result result{job.id, nullptr, {}};
    std::ifstream in(job.file, std::ios::binary);
    if (!in) {
        result.error = "cannot open sound file '" + job.file + "'";
        return result;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) {
        result.error = "cannot read sound file '" + job.file + "'";
        return result;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 lets the mixer library close the stream, on failure too.
    result.chunk = stream == nullptr ? nullptr : Mix_LoadWAV_RW(stream, 1);
    if (result.chunk == nullptr) {
        result.error = "cannot decode sound file '" + job.file + "': " + Mix_GetError();
    }
    return result;
}

}  // namespace platform
