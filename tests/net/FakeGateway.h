#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

// A remoting gateway on 127.0.0.1 for the NetCon tests, on its own thread, that answers each
// command as told: with a result, with a fault ("/onStatus"), or not at all until released (at
// most 5 s). It records the commands and the "Credentials" header it was sent.
class FakeGateway {
public:
    enum class Kind { Result, Fault, Hang };
    struct Reply {
        Kind kind = Kind::Result;
        nlohmann::json body;
    };

    FakeGateway();
    ~FakeGateway();
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;

    std::string url() const;
    void answer(const std::string& command, Reply reply);
    // Lets every waiting call be answered (with null).
    void release();
    std::vector<std::string> commands() const;
    // The password of the last call's "Credentials" header; "" when it had none.
    std::string lastPassword() const;

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> commands_;
    std::string lastPassword_;
};
