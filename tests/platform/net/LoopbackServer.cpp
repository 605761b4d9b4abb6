/*
 * Answers HTTP requests on a free loopback port, so client code can be tested without an outside
 * network. The constructor registers the routes, binds, and returns only once the accept loop runs
 * on thread_. The destructor lets waiting handlers go, stops the loop and joins the thread.
 * Handlers run on httplib's threads, so mutex_ guards the request count and the release flag they
 * share with the test.
 */
#include "LoopbackServer.h"

#include <cctype>
#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

std::string lowerCase(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    const auto echo = [this](const httplib::Request& request, httplib::Response& response) { this->echo(request, response); };
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Patch("/echo", echo);
    server_.Delete("/echo", echo);
    server_.Options("/echo", echo);
    server_.Get(R"(/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        { std::lock_guard lock(mutex_); ++requestCount_; }
        response.status = std::stoi(request.matches[1]);
        if (response.status != 204) response.set_content("status body", "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) { slow(response); });
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server: no port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so a test that ends at once would hang in join().
    while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes first because a handler still waiting in slow() could otherwise hold up the shutdown
    // for up to 2 s.
    releaseSlow();
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void LoopbackServer::releaseSlow() {
    std::lock_guard lock(mutex_);
    // Stays true from here on, so a /slow request that arrives after the release answers at once
    // too.
    isReleased_ = true;
    released_.notify_all();
}

int LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requestCount_;
}

void LoopbackServer::echo(const httplib::Request& request, httplib::Response& response) {
    { std::lock_guard lock(mutex_); ++requestCount_; }
    nlohmann::json headers = nlohmann::json::object();
    // Header names that repeat, in whatever case, share one key, and the value read last wins.
    for (const auto& [name, value] : request.headers) headers[lowerCase(name)] = value;
    const nlohmann::json answer = {{"method", request.method}, {"body", request.body}, {"headers", headers}};
    response.set_header("X-Echo-Method", request.method);
    response.set_content(answer.dump(), "application/json");
}

void LoopbackServer::slow(httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Counted before the wait, so a test can see the request while it hangs. The wait gives up
    // mutex_, which lets requestCount() and releaseSlow() in.
    ++requestCount_;
    // Gives up on its own soon after the client's time-out, so a test never hangs on it.
    released_.wait_for(lock, std::chrono::seconds(2), [this] { return isReleased_; });
    response.set_content("late", "text/plain");
}
