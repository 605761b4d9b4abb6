/*
 * Sends one blocking request through a client built for that call alone, so no connection or
 * cookie carries over between calls. The address is split into an origin for the client and a
 * target for the request line, and the reply is copied into a plain struct with lower-cased header
 * names, which the header lookup relies on.
 */
#include "tests/support/TestHttp.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace {

// Applies to connecting, reading and writing separately, so a whole request may take longer than
// this.
constexpr time_t timeoutSeconds = 30;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Splits "http://host:port/path?query" into the origin and the rest (at least "/").
std::pair<std::string, std::string> splitUrl(const std::string& url) {
    const auto hostStart = url.find("://");
    const auto pathStart = url.find('/', hostStart == std::string::npos ? 0 : hostStart + 3);
    if (pathStart == std::string::npos) {
        return {url, "/"};
    }
    return {url.substr(0, pathStart), url.substr(pathStart)};
}

}  // namespace

std::string TestHttpResponse::header(const std::string& name) const {
    const auto found = headers.find(lowerCase(name));
    return found == headers.end() ? std::string() : found->second;
}

TestHttpResponse testHttp(const std::string& method, const std::string& url, const std::string& body,
                          const std::map<std::string, std::string>& headers) {
    const auto [origin, target] = splitUrl(url);
    httplib::Client client(origin);
    client.set_connection_timeout(timeoutSeconds, 0);
    client.set_read_timeout(timeoutSeconds, 0);
    client.set_write_timeout(timeoutSeconds, 0);
    // Tests send exactly the bytes they mean, "%2e%2e" included.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);

    httplib::Request request;
    request.method = method;
    request.path = target;
    for (const auto& [name, value] : headers) {
        request.headers.emplace(name, value);
    }
    if (!body.empty() || method == "PUT" || method == "POST" || method == "PATCH") {
        request.body = body;
        // The library compares header names without regard to case, so a caller's "content-type"
        // also prevents the JSON default.
        if (request.headers.find("Content-Type") == request.headers.end()) {
            request.headers.emplace("Content-Type", "application/json");
        }
    }

    TestHttpResponse answer;
    const httplib::Result result = client.send(request);
    if (!result) {
        answer.body = httplib::to_string(result.error());
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    for (const auto& [name, value] : result->headers) {
        // Repeated headers such as Set-Cookie each keep their own entry.
        answer.headers.emplace(lowerCase(name), value);
    }
    return answer;
}
