#include "ConnectionThreadPool.h"

#include <system_error>

namespace farmserver {

ConnectionThreadPool::ConnectionThreadPool(std::size_t maxThreads) : maxThreads_(maxThreads) {}

ConnectionThreadPool::~ConnectionThreadPool() {
    shutdown();
}

void ConnectionThreadPool::enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        startThreadIfAllBusy();
    }
    wake_.notify_one();
}

// Called with the lock held. When no thread can be started (the limit, or the system refuses one),
// the task waits for a thread to come free, as with a fixed pool.
void ConnectionThreadPool::startThreadIfAllBusy() {
    if (tasks_.size() <= waiting_ || threads_.size() >= maxThreads_) {
        return;
    }
    try {
        threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }
}

void ConnectionThreadPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& thread : threads) {
        thread.join();
    }
}

void ConnectionThreadPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            wake_.wait(lock, [this] { return !tasks_.empty() || shuttingDown_; });
            --waiting_;
            if (tasks_.empty()) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace farmserver
