#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace farmserver {

// The HTTP library serves each connection, keep-alive and all, on one thread from accept to close.
// A fixed pool therefore lets as many connections in as it has threads, and the next one waits
// until one of them ends, however idle that one is. This pool starts another thread whenever no
// thread is free, up to `maxThreads`; threads wait for the next connection once theirs closes and
// end at shutdown. Waiting threads cost memory only.
class ConnectionThreadPool : public httplib::TaskQueue {
public:
    explicit ConnectionThreadPool(std::size_t maxThreads);
    ~ConnectionThreadPool() override;
    ConnectionThreadPool(const ConnectionThreadPool&) = delete;
    ConnectionThreadPool& operator=(const ConnectionThreadPool&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs the tasks already queued, then joins every thread.
    void shutdown() override;

private:
    void work();
    void startThreadIfAllBusy();

    const std::size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    std::size_t waiting_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace farmserver
