#pragma once

#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>

namespace orvo::test {

// A stand-in database on 127.0.0.1 that answers every request with one fixed status and body, for
// answers farm-server never gives (an "error" member that is no text). Everything else is tested
// against the real farm-server.
class FixedAnswerDatabase {
public:
    FixedAnswerDatabase(int status, std::string body) : status_(status), body_(std::move(body)) {
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            response.status = status_;
            response.set_content(body_, "application/json");
        };
        const char* anyPath = R"(/.*)";
        server_.Get(anyPath, answer);
        server_.Post(anyPath, answer);
        server_.Put(anyPath, answer);
        server_.Patch(anyPath, answer);
        server_.Delete(anyPath, answer);
        server_.set_keep_alive_timeout(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("fixed-answer database: no port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so a test that ends at once would hang in join().
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FixedAnswerDatabase() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    FixedAnswerDatabase(const FixedAnswerDatabase&) = delete;
    FixedAnswerDatabase& operator=(const FixedAnswerDatabase&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    const int status_;
    const std::string body_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace orvo::test
