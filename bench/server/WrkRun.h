#pragma once

#include <string>
#include <vector>

// One run of wrk (Debian's HTTP load generator) against farm-server over loopback: every
// connection keeps its socket alive and cycles through the same requests, prepared once per wrk
// thread so the generator spends its time sending rather than formatting.
struct WrkRequestSet {
    std::string method;                // "GET" or "PUT"
    std::vector<std::string> targets;  // path and query of each request, taken in turn
    std::string body;                  // sent with every request when not empty
};

struct WrkResult {
    bool ran = false;
    std::string failure;  // why wrk gave no figures, when it did not
    double seconds = 0;
    long long requests = 0;
    long long errors = 0;  // connect, read, write and time-out errors and non-2xx answers
    double p50Us = 0;
    double p90Us = 0;
    double p99Us = 0;
    double maxUs = 0;

    double requestsPerSecond() const { return seconds > 0 ? static_cast<double>(requests) / seconds : 0; }
};

class WrkRun {
public:
    WrkRun(std::string baseUrl, WrkRequestSet requests);
    ~WrkRun();
    WrkRun(const WrkRun&) = delete;
    WrkRun& operator=(const WrkRun&) = delete;

    WrkResult run(int connections, int seconds) const;

private:
    std::string scriptText() const;

    std::string baseUrl_;
    WrkRequestSet requests_;
    std::string scriptFile_;
};
