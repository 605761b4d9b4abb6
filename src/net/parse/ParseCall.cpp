/*
 * Builds one HTTP request from a method, an address and JSON parameters, sends it, and turns
 * whatever comes back into a JSON value for the completion. start() prepares everything and hands
 * two callbacks to the HTTP client; answered() takes any response that arrived, whatever its
 * status, and failed() takes a request that got none. Both callbacks share ownership of the call,
 * which keeps it alive until the client lets go of them.
 */
#include "net/parse/ParseCall.h"

#include <utility>

#include "net/parse/ParseLoaderEvent.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace orvo {
namespace {

constexpr const char* kSeparator = "----------------------------------------";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes; a space (0x20)
// becomes "%20". The bytes are read as unsigned because a negative char would index outside the
// digits.
std::string percentEncoded(const std::string& text) {
    constexpr const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0xF];
        }
    }
    return out;
}

// A parameter as the text of a query variable: a text as it is, anything else as JSON.
std::string parameterText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The address without the service's own part and without the query, which stay out of the log like
// the keys: the query carries the caller's parameters, whatever they hold.
std::string pathOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos) return "/";
    return url.substr(path, url.find('?', path) - path);
}

void traceBetweenSeparators(const std::string& text) {
    platform::trace(kSeparator);
    platform::trace(text);
    platform::trace(kSeparator);
}

}  // namespace

ParseCall::ParseCall(std::shared_ptr<platform::HttpClient> http, std::string appID, std::string apiKey,
                     std::string sessionToken, bool verbose)
    : http_(std::move(http)),
      appID_(std::move(appID)),
      apiKey_(std::move(apiKey)),
      sessionToken_(std::move(sessionToken)),
      verbose_(verbose) {}

// {"limit":5,"order":"a b"} gives "?limit=5&order=a%20b", and an empty object gives "". The first
// separator is '?', so the address passed to start() must not have a query yet.
std::string ParseCall::queryOf(const nlohmann::json& params) {
    std::string query;
    for (const auto& [name, value] : params.items()) {
        query.push_back(query.empty() ? '?' : '&');
        query.append(percentEncoded(name)).append("=").append(percentEncoded(parameterText(value)));
    }
    return query;
}

void ParseCall::start(CompFunc compFunc, const std::string& url, const std::string& method, nlohmann::json params,
                      const nlohmann::json& where) {
    if (!where.is_null()) {
        // Setting a member by name throws on an array or a text, so such parameters are replaced
        // by an empty object. A "where" already among the parameters is overwritten.
        if (!params.is_object()) params = nlohmann::json::object();
        params["where"] = where.dump();
    }
    platform::HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers = {{APP_ID_HEADER, appID_}, {API_KEY_HEADER, apiKey_}};
    if (!sessionToken_.empty()) request.headers.emplace_back(SESSION_TOKEN_HEADER, sessionToken_);
    request.contentType = "application/json";
    // Parameters that are not an object, such as the default null, add neither query nor body.
    if (params.is_object()) {
        if (method == "GET") {
            request.url += queryOf(params);
        } else {
            request.body = params.dump();
        }
    }
    if (verbose_) traceBetweenSeparators("Parse " + method + " " + pathOf(request.url));

    // The call must already be owned by a shared_ptr, otherwise shared_from_this() throws.
    const auto self = shared_from_this();
    http_->send(
        std::move(request),
        [self, compFunc](const platform::HttpResponse& response) { self->answered(compFunc, response.status, response.body); },
        [self, compFunc](const std::string& message) { self->failed(compFunc, message); });
}

void ParseCall::answered(const CompFunc& compFunc, int status, const std::string& body) const {
    // The status only, verbose or not: an answer may carry a session token.
    platform::trace("Parse answer status " + std::to_string(status));
    // With false as the last argument a malformed or empty body yields a discarded value instead
    // of an exception.
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded()) {
        platform::logWarning("Parse answer is not JSON (status " + std::to_string(status) + ")");
        answer = {{"error", "the answer is not JSON (status " + std::to_string(status) + ")"}};
    }
    // An error status with a JSON body arrives here unchanged, so the completion has to look into
    // the answer to notice it.
    if (compFunc) compFunc(answer);
}

void ParseCall::failed(const CompFunc& compFunc, const std::string& message) {
    platform::logWarning("Parse request failed: " + message);
    const nlohmann::json error = {{"error", message}};
    ParseLoaderEvent event(ParseLoaderEvent::ERROR, error);
    // Listeners run before the completion, while the event is still alive on this stack frame.
    dispatchEvent(event);
    if (compFunc) compFunc(error);
}

}  // namespace orvo
