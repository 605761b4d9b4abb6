#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string contentType;  // sent as Content-Type when not empty
    std::string body;
    bool noCache = false;     // GET with caching turned off (Cache-Control: no-cache, Pragma: no-cache)
    int timeoutMs = 0;        // 0: the client's default time-out
    // An answer whose body grows past this many bytes (after decompression) ends the request with a
    // transport error instead of filling memory; 0: no limit.
    std::size_t maxBodyBytes = 0;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    HttpHeaders headers;
    // The first header of that name, compared without regard to case; empty when absent.
    std::string header(std::string_view name) const;
};

using HttpRequestId = std::uint64_t;

// HTTP over libcurl's multi interface, driven by poll() on the game's one thread: nothing blocks.
// Every request ends in exactly one callback: onResponse for any answer (whatever its status),
// onIoError for a transport failure or a time-out. Callbacks run inside poll().
class HttpClient {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;
    using OnIoError = std::function<void(const std::string& message)>;

    static constexpr int kDefaultTimeoutMs = 20000;

    explicit HttpClient(int defaultTimeoutMs = kDefaultTimeoutMs);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId send(HttpRequest request, OnResponse onResponse, OnIoError onIoError = {});
    // Drops a request in flight; neither of its callbacks runs.
    void cancel(HttpRequestId id);
    // Moves transfers on and delivers the finished ones. Called by the main loop every frame.
    void poll();
    // For tools and tests that have no main loop: polls, waiting on the sockets, until no request is
    // left or maxWaitMs has passed. Returns true when everything finished.
    bool runUntilIdle(int maxWaitMs);

    std::size_t pendingCount() const;
    int defaultTimeoutMs() const;
    void setDefaultTimeoutMs(int timeoutMs);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
