#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

// A small Parse service on 127.0.0.1 for the Parse client's tests, on its own thread: objects of
// "/1/classes/<class>[/<id>]" kept in memory (a where clause may ask for a field with "$exists"),
// and "/1/functions/<name>" answering {"result": {"name", "body"}}, or an error for the name
// "fails". It records every request, and can answer one request, by its number, with an error or
// with text that is not JSON.
class FakeParse {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    FakeParse();
    ~FakeParse();
    FakeParse(const FakeParse&) = delete;
    FakeParse& operator=(const FakeParse&) = delete;

    std::string url() const;
    // The request with that number (from 1) gets {"code": 141, "error": "forced"}.
    void failRequest(int number);
    // The request with that number gets a page that is not JSON.
    void garbleRequest(int number);
    std::vector<Request> requests() const;

private:
    void serve(const std::string& method, const httplib::Request& request, httplib::Response& response);
    nlohmann::json classes(const std::string& method, const httplib::Request& request, int& status);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::map<std::string, nlohmann::json> objects_;  // by class + "/" + id
    int nextId_ = 1;
    int failing_ = 0;
    int garbled_ = 0;
};
