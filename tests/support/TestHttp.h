#pragma once

#include <map>
#include <string>

// The answer of one blocking test request. status is 0 when no HTTP answer came (refused, time-out);
// body then holds the transport error.
struct TestHttpResponse {
    int status = 0;
    std::string body;
    // Header names in lower case.
    std::multimap<std::string, std::string> headers;

    // The first value of a header (name in any case), or "" when absent.
    std::string header(const std::string& name) const;
};

// One blocking HTTP/1.1 request to "http://host:port/path?query", on a fresh connection, bounded by a
// time-out so a broken server fails the test instead of hanging it. The path and query go out exactly
// as given: percent-encode them yourself where needed.
TestHttpResponse testHttp(const std::string& method, const std::string& url, const std::string& body = "",
                          const std::map<std::string, std::string>& headers = {});
