#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

// A small HTTP server on 127.0.0.1 for the client tests, running on its own thread:
//   any method on /echo answers 200 with JSON {method, body, headers (lower-case names)} and the header
//   "X-Echo-Method"; /status/N answers status N with a short text (204: no body); /slow answers only when released (or after 2 s).
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& pathAndQuery) const;
    // Lets every waiting /slow handler answer at once.
    void releaseSlow();
    int requestCount() const;

private:
    void echo(const httplib::Request& request, httplib::Response& response);
    void slow(httplib::Response& response);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    int requestCount_ = 0;
};
