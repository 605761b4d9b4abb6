/*
 * Runs an HTTP client against a local test server and checks how each request ends. Callbacks do
 * not run inside send but later, while the client is polled; runUntilIdle keeps polling until
 * nothing is pending or its time is up. An Outcome records which callback ran and how often, so
 * the tests can tell an answer, an I/O error and silence apart. The later tests send, cancel and
 * even destroy the client from within a callback.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LoopbackServer.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// An upper bound, not a delay: runUntilIdle returns as soon as nothing is pending.
constexpr int kWaitMs = 5000;

// What one request ended in: an answer or an I/O error, and how many callbacks ran.
struct Outcome {
    std::optional<HttpResponse> response;
    std::optional<std::string> error;
    int calls = 0;

    // The callback writes through this pointer, so the Outcome has to stay in place until its
    // request has ended or been cancelled.
    HttpClient::OnResponse onResponse() {
        return [this](const HttpResponse& answer) { response = answer; ++calls; };
    }
    HttpClient::OnIoError onIoError() {
        return [this](const std::string& message) { error = message; ++calls; };
    }
    // value() throws when no response came, so a request that failed cannot pass for an empty
    // echo.
    nlohmann::json echoed() const { return nlohmann::json::parse(response.value().body); }
};

// A TCP port that is bound but not listening: connections to it are refused, and nobody else can take
// it while the test runs.
class RefusingPort {
public:
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // The address asked for port 0, which lets the system choose a free one. getsockname reads
        // the choice back, in network byte order.
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // Closing gives the port up, so the object has to live until the request is over.
    ~RefusingPort() { ::close(socket_); }
    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    HttpRequest request(const std::string& method, const std::string& path) const {
        HttpRequest result;
        result.method = method;
        result.url = server.url(path);
        return result;
    }

    // Takes the request by value, so a caller can still compare its own copy with the echo
    // afterwards.
    Outcome run(HttpRequest request) {
        Outcome outcome;
        client->send(std::move(request), outcome.onResponse(), outcome.onIoError());
        EXPECT_TRUE(client->runUntilIdle(kWaitMs));
        return outcome;
    }

    // Declared before the client and therefore destroyed after it: the client's connections end
    // while the server still exists.
    LoopbackServer server;
    // Held by pointer so that a test can destroy the client early, even from a callback.
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

struct MethodCase {
    const char* method;
    const char* body;
};

TEST_F(HttpClientTest, EachMethodReachesTheServerWithItsBodyAndHeaders) {
    // The non-ASCII value shows that body bytes pass unchanged, and the last case that a POST may
    // have an empty body.
    const std::vector<MethodCase> cases = {
        {"GET", ""}, {"POST", R"({"a":1})"}, {"PUT", R"({"b":"값"})"}, {"PATCH", R"({"c/d":2})"},
        {"DELETE", ""}, {"OPTIONS", ""}, {"POST", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.body);
        auto sent = request(c.method, "/echo");
        sent.body = c.body;
        sent.contentType = "application/json; charset=utf-8";
        // The same override goes out with each method and must arrive as an ordinary header,
        // without changing the method itself.
        sent.headers = {{"X-HTTP-Method-Override", "PATCH"}};
        const auto outcome = run(sent);
        ASSERT_TRUE(outcome.response.has_value()) << outcome.error.value_or("");
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.response->status, 200);
        EXPECT_EQ(outcome.response->header("x-echo-method"), c.method);
        const auto echoed = outcome.echoed();
        EXPECT_EQ(echoed["method"], c.method);
        EXPECT_EQ(echoed["body"], c.body);
        EXPECT_EQ(echoed["headers"]["x-http-method-override"], "PATCH");
        EXPECT_EQ(echoed["headers"]["content-type"], "application/json; charset=utf-8");
    }
}

TEST_F(HttpClientTest, NoContentTypeIsSentUnlessOneIsGiven) {
    for (const char* method : {"GET", "POST", "PUT"}) {
        SCOPED_TRACE(method);
        auto sent = request(method, "/echo");
        // The comparison needs std::string, since comparing two char pointers would compare
        // addresses. Bodies matter here because some HTTP libraries add a form content type of
        // their own to a POST.
        sent.body = method == std::string("GET") ? "" : "payload";
        const auto echoed = run(sent).echoed();
        EXPECT_FALSE(echoed["headers"].contains("content-type")) << echoed.dump();
    }
}

TEST_F(HttpClientTest, ALargeBodyGoesOutWithoutWaitingForAContinue) {
    auto sent = request("PUT", "/echo");
    // 3 MiB is large enough that some clients would first send "Expect: 100-continue" and hold the
    // body back until the server agrees. The echo must show the full size and no such header.
    sent.body = std::string(3 * 1024 * 1024, 'x');
    sent.contentType = "application/json";
    const auto echoed = run(sent).echoed();
    EXPECT_EQ(echoed["body"].get<std::string>().size(), sent.body.size());
    EXPECT_FALSE(echoed["headers"].contains("expect")) << echoed["headers"].dump();
}

TEST_F(HttpClientTest, NoCacheAddsTheCacheHeadersOnlyWhenAsked) {
    for (const bool noCache : {true, false}) {
        SCOPED_TRACE(noCache);
        auto sent = request("GET", "/echo");
        sent.noCache = noCache;
        const auto headers = run(sent).echoed()["headers"];
        // A missing header reads as "" here, so one comparison covers both settings.
        EXPECT_EQ(headers.value("cache-control", ""), noCache ? "no-cache" : "");
        EXPECT_EQ(headers.value("pragma", ""), noCache ? "no-cache" : "");
    }
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerNotAnIoError) {
    // A 204 answer carries no content, so both its body and its content type are expected to be
    // empty.
    for (const int status : {204, 400, 404, 412, 500}) {
        SCOPED_TRACE(status);
        const auto outcome = run(request("GET", "/status/" + std::to_string(status)));
        ASSERT_TRUE(outcome.response.has_value()) << outcome.error.value_or("");
        EXPECT_FALSE(outcome.error.has_value());
        EXPECT_EQ(outcome.response->status, status);
        EXPECT_EQ(outcome.response->body, status == 204 ? "" : "status body");
        // Header names are looked up without regard to case: upper case here, lower case in the
        // echo test.
        EXPECT_EQ(outcome.response->header("CONTENT-TYPE"), status == 204 ? "" : "text/plain");
    }
}

TEST_F(HttpClientTest, ARefusedConnectionIsAnIoErrorThatNeverShowsTheQuery) {
    std::vector<std::string> logged;
    // Verbose logging is on so that the detailed log lines are searched for the query as well.
    platform::setVerboseLogging(true);
    const auto previousSink = platform::setLogSink([&](platform::LogLevel, std::string_view line) { logged.emplace_back(line); });
    RefusingPort refusing;
    // No method is set, yet the error text must contain "GET": that is the default.
    HttpRequest sent;
    sent.url = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/players/p1.json?auth=top-secret";
    const auto outcome = run(sent);
    // Put back before the first ASSERT, which could leave the test early while the sink still
    // refers to a local vector.
    platform::setLogSink(previousSink);
    platform::setVerboseLogging(false);

    EXPECT_FALSE(outcome.response.has_value());
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_NE(outcome.error->find("GET /players/p1.json"), std::string::npos) << *outcome.error;
    EXPECT_EQ(outcome.error->find("top-secret"), std::string::npos) << *outcome.error;
    // Without a logged line the loop below would pass without checking anything.
    EXPECT_FALSE(logged.empty());
    for (const auto& line : logged) EXPECT_EQ(line.find("top-secret"), std::string::npos) << line;
}

TEST_F(HttpClientTest, ASlowServerEndsInATimeOutError) {
    // The time-out comes from the request itself or from the client's default.
    for (const bool perRequest : {true, false}) {
        SCOPED_TRACE(perRequest);
        auto sent = request("GET", "/slow");
        if (perRequest) sent.timeoutMs = 300;
        // Only one of the two settings is 300 in each round. When the request carries it, the
        // client keeps its standard value, so the 300 ms in the message shows which setting took
        // effect.
        client->setDefaultTimeoutMs(perRequest ? HttpClient::kDefaultTimeoutMs : 300);
        const auto outcome = run(sent);
        EXPECT_FALSE(outcome.response.has_value());
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_NE(outcome.error->find("timed out after 300 ms"), std::string::npos) << *outcome.error;
    }
}

TEST_F(HttpClientTest, DefaultTimeOutIsASetting) {
    EXPECT_EQ(client->defaultTimeoutMs(), 20000);
    EXPECT_EQ(HttpClient(1500).defaultTimeoutMs(), 1500);
    client->setDefaultTimeoutMs(0);  // not a usable time-out: the standard one stays
    EXPECT_EQ(client->defaultTimeoutMs(), 20000);
}

TEST_F(HttpClientTest, ACancelledRequestRunsNoCallback) {
    Outcome outcome;
    const auto id = client->send(request("GET", "/slow"), outcome.onResponse(), outcome.onIoError());
    // One poll gives the request a chance to start, so that cancel can meet a transfer already
    // under way.
    client->poll();
    EXPECT_EQ(client->pendingCount(), 1u);
    client->cancel(id);
    client->cancel(id);  // twice, or after the end, is harmless
    EXPECT_EQ(client->pendingCount(), 0u);
    // A bound of 0 is enough because nothing is pending any more.
    EXPECT_TRUE(client->runUntilIdle(0));
    // The server is now free to answer, but a late answer must not reach the callbacks.
    server.releaseSlow();
    EXPECT_TRUE(client->runUntilIdle(100));
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    std::vector<std::string> bodies;
    // The second request is sent while the first callback is still running. runUntilIdle has to
    // notice it and go on polling instead of returning after the first answer. Neither call passes
    // an error callback, so that argument is optional.
    client->send(request("POST", "/echo"), [&](const HttpResponse& first) {
        bodies.push_back(nlohmann::json::parse(first.body)["method"]);
        auto second = request("PUT", "/echo");
        second.body = "second";
        client->send(second, [&](const HttpResponse& answer) { bodies.push_back(nlohmann::json::parse(answer.body)["body"]); });
    });
    EXPECT_TRUE(client->runUntilIdle(kWaitMs));
    EXPECT_EQ(bodies, (std::vector<std::string>{"POST", "second"}));
}

TEST_F(HttpClientTest, ACallbackMayCancelAnotherRequest) {
    Outcome slow;
    // The server holds this answer back and the default time-out is 20000 ms. Without the cancel
    // below, runUntilIdle would give up after 5000 ms and return false.
    const auto slowId = client->send(request("GET", "/slow"), slow.onResponse(), slow.onIoError());
    bool firstDone = false;
    client->send(request("GET", "/echo"), [&](const HttpResponse&) {
        firstDone = true;
        client->cancel(slowId);
    });
    EXPECT_TRUE(client->runUntilIdle(kWaitMs));
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(slow.calls, 0);
}

TEST_F(HttpClientTest, NoCallbackRunsOnceTheClientIsDestroyed) {
    // Two answers may arrive in the same poll; the first callback destroys the client, so the second
    // must never run. Requests still in flight at destruction end silently too.
    int calls = 0;
    Outcome slow;
    client->send(request("GET", "/slow"), slow.onResponse(), slow.onIoError());
    for (int i = 0; i < 2; ++i) {
        client->send(request("GET", "/echo"), [&](const HttpResponse&) {
            ++calls;
            // This runs inside the client's own runUntilIdle, so the client must not touch its
            // members once the callback has returned.
            client.reset();
        });
    }
    // The pointer is tested before each round because a callback may have cleared it. 1000 rounds
    // of 10 ms bound the wait at about ten seconds.
    for (int i = 0; i < 1000 && client; ++i) client->runUntilIdle(10);
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls, 1);
    server.releaseSlow();
    EXPECT_EQ(slow.calls, 0);
}

TEST_F(HttpClientTest, UnsafeRequestsAreRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        HttpRequest change;
    };
    std::vector<Case> cases;
    // Each case copies this valid request and spoils one part of it, so the refusal can come only
    // from that part. A line break in a method, header or URL would end its line early and turn
    // the rest into further lines of the request.
    const auto base = request("GET", "/echo");
    auto withMethod = base;
    withMethod.method = "GET /other HTTP/1.1\r\nX:";
    cases.push_back({"method", withMethod});
    auto withHeader = base;
    withHeader.headers = {{"X-Note", "a\r\nX-Injected: 1"}};
    cases.push_back({"header value", withHeader});
    auto withName = base;
    withName.headers = {{"X Bad:", "1"}};
    cases.push_back({"header name", withName});
    auto withType = base;
    withType.contentType = "text/plain\nX-Injected: 1";
    cases.push_back({"content type", withType});
    auto withUrl = base;
    withUrl.url += "\r\nX-Injected: 1";
    cases.push_back({"url", withUrl});
    auto empty = base;
    empty.url.clear();
    cases.push_back({"empty url", empty});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome;
        client->send(c.change, outcome.onResponse(), outcome.onIoError());
        EXPECT_EQ(outcome.calls, 0);  // callbacks run only inside poll()
        EXPECT_TRUE(client->runUntilIdle(kWaitMs));
        // A refused request still reports through the error callback, just as a failed connection
        // does, so callers need only one way to handle errors.
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.error.has_value());
    }
    // Counted once after all cases: not one of them may have reached the server.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpClientTest, RunUntilIdleGivesUpAtItsBound) {
    Outcome outcome;
    client->send(request("GET", "/slow"), outcome.onResponse(), outcome.onIoError());
    // Running out of time does not drop the request. It stays pending, and a later call can finish
    // it once the server lets the answer go.
    EXPECT_FALSE(client->runUntilIdle(50));
    EXPECT_EQ(client->pendingCount(), 1u);
    server.releaseSlow();
    EXPECT_TRUE(client->runUntilIdle(kWaitMs));
    ASSERT_TRUE(outcome.response.has_value());
    EXPECT_EQ(outcome.response->body, "late");
}

}  // namespace
