#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class HttpClient;
struct HttpResponse;
}  // namespace platform

namespace orvo {

// One REST request to the realtime JSON database: address, credential, method, body, and the
// sorting of the answer into success or error. Works unchanged against farm-server and the hosted
// service: the same paths, the method-override header for PATCH and the `auth` query parameter.
class FirebaseManager {
public:
    static constexpr const char* PATCH = "PATCH";
    // The answer of a conditional write whose node changed since it was read.
    static constexpr const char* PRECONDITION_FAILED = "Precondition failed";

    struct Config {
        std::string baseUrl;  // http(s) address without trailing slash
        std::string secret;   // sent as `auth`; never written to any output
        bool verbose = false;  // developer runs: each request's method, node and answer status to the debug output
        int timeoutMs = 0;     // 0: the HTTP client's default
    };

    using Success = std::function<void(const nlohmann::json& answer)>;
    // Receives an object with an "error" text. Transport failures and time-outs come here too.
    using Failure = std::function<void(const nlohmann::json& error)>;
    using ConditionalSuccess = std::function<void(const nlohmann::json& answer, const std::string& etag)>;

    // For reads and writes that must not overwrite a change made in between (two buyers of one
    // listing): a read asks for the node's ETag, a write goes out only while the node still has it.
    // A refused write reaches the error callback with "error" = PRECONDITION_FAILED, the node's
    // "current" value and its "etag".
    struct Conditional {
        bool requestETag = false;
        std::optional<std::string> ifMatch;
    };

    FirebaseManager(std::shared_ptr<platform::HttpClient> http, Config config);

    // path is the node's path with ".json" (and maybe a query of its own). success receives the
    // parsed answer or null; error (may be empty) receives an answer carrying "error".
    void callREST(Success success, Failure error, const std::string& path, const std::string& method,
                  std::optional<nlohmann::json> params = std::nullopt);
    void callConditional(ConditionalSuccess success, Failure error, const std::string& path, const std::string& method,
                         std::optional<nlohmann::json> params, Conditional conditional);

    // Whether an error leaves open if the request took effect: a transport failure, a time-out, a
    // server failure (5xx) or an unreadable answer. A write may then have been applied or not; only a
    // later read tells. Every other error answer (400, 401, 412 ...) says the request changed nothing.
    static bool isUnknownOutcome(const nlohmann::json& error);
    static bool isPreconditionFailed(const nlohmann::json& error);
    // An error object of that kind, for answers that arrived but cannot be used.
    static nlohmann::json unknownOutcomeError(const std::string& text);

    // Reports a request that was never sent (a refused key) through the same error path as a failed one.
    static void refuse(const Failure& error, const std::string& what, const std::string& problem);
    // What an error answer says: its "error" text, else the whole answer.
    static std::string errorText(const nlohmann::json& error);

    const Config& config() const { return config_; }

private:
    using Handler = std::function<void(const nlohmann::json& answer, const std::string& etag)>;

    void send(const std::string& path, const std::string& method, const std::optional<nlohmann::json>& params,
              const Conditional& conditional, Handler success, Failure error);
    std::string addressOf(const std::string& path) const;
    static void classify(const std::string& label, bool verbose, const platform::HttpResponse& response,
                         const Handler& success, const Failure& error);

    std::shared_ptr<platform::HttpClient> http_;
    Config config_;
};

}  // namespace orvo
