/*
 * Builds a database request, hands it to the HTTP client and sorts the outcome into exactly one of
 * two callbacks. Both public calls wrap the caller's success function in one common handler type
 * and go through send, whose answer callback passes the response to classify. Errors travel as
 * JSON objects, and a flag inside them marks those after which the request may still have taken
 * effect, so callers can tell a refusal from an open outcome.
 */
#include "net/FirebaseManager.h"

#include <utility>

#include "net/DatabaseKey.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace orvo {
namespace {

constexpr int kPreconditionFailed = 412;
constexpr int kFirstErrorStatus = 400;

// These bodies count as "no data" when the status is below 400; "not found" is not JSON and would
// otherwise end as an unreadable answer.
bool isEmptyAnswer(const std::string& body) { return body.empty() || body == "null" || body == "not found"; }

constexpr int kFirstServerFailureStatus = 500;
constexpr const char* UNKNOWN_OUTCOME = "unknownOutcome";

nlohmann::json errorObject(const std::string& text) { return nlohmann::json{{"error", text}}; }

nlohmann::json unknownOutcome(const std::string& text) {
    return nlohmann::json{{"error", text}, {UNKNOWN_OUTCOME, true}};
}

void deliverError(const FirebaseManager::Failure& error, const nlohmann::json& answer) {
    if (error) error(answer);
}

}  // namespace

// addressOf joins base and path without adding a slash, so the path has to bring its own leading
// one.
FirebaseManager::FirebaseManager(std::shared_ptr<platform::HttpClient> http, Config config)
    : http_(std::move(http)), config_(std::move(config)) {
    while (!config_.baseUrl.empty() && config_.baseUrl.back() == '/') config_.baseUrl.pop_back();
}

void FirebaseManager::callREST(Success success, Failure error, const std::string& path, const std::string& method,
                               std::optional<nlohmann::json> params) {
    // The wrapper is never empty, which lets classify call its handler unchecked; the caller's own
    // function may be empty and is tested here.
    Handler handler = [success = std::move(success)](const nlohmann::json& answer, const std::string&) {
        if (success) success(answer);
    };
    send(path, method, params, Conditional{}, std::move(handler), std::move(error));
}

void FirebaseManager::callConditional(ConditionalSuccess success, Failure error, const std::string& path,
                                      const std::string& method, std::optional<nlohmann::json> params,
                                      Conditional conditional) {
    Handler handler = [success = std::move(success)](const nlohmann::json& answer, const std::string& etag) {
        if (success) success(answer, etag);
    };
    send(path, method, params, conditional, std::move(handler), std::move(error));
}

bool FirebaseManager::isUnknownOutcome(const nlohmann::json& error) {
    return error.is_object() && error.value(UNKNOWN_OUTCOME, false);
}

nlohmann::json FirebaseManager::unknownOutcomeError(const std::string& text) { return unknownOutcome(text); }

bool FirebaseManager::isPreconditionFailed(const nlohmann::json& error) {
    return error.is_object() && error.value("error", "") == PRECONDITION_FAILED;
}

std::string FirebaseManager::errorText(const nlohmann::json& error) {
    // The "error" member can be of any JSON type, and reading a non-string as a string would
    // throw, so such answers are dumped whole.
    const bool hasText = error.is_object() && error.contains("error") && error["error"].is_string();
    return hasText ? error["error"].get<std::string>() : error.dump();
}

void FirebaseManager::refuse(const Failure& error, const std::string& what, const std::string& problem) {
    platform::logWarning("database request " + what + " refused: " + problem);
    deliverError(error, errorObject(problem));
}

std::string FirebaseManager::addressOf(const std::string& path) const {
    // A path ending in ".json" gets "?auth=", while one that already has a query, as in
    // ".json?shallow=true", gets "&auth=".
    const char* separator = path.find(".json?") == std::string::npos ? "?" : "&";
    return config_.baseUrl + path + separator + "auth=" + DatabaseKey::encode(config_.secret);
}

void FirebaseManager::send(const std::string& path, const std::string& method,
                           const std::optional<nlohmann::json>& params, const Conditional& conditional,
                           Handler success, Failure error) {
    platform::HttpRequest request;
    request.url = addressOf(path);
    // PATCH travels as a POST with the override header, but the label below keeps the caller's
    // method, so logs show PATCH.
    request.method = method == PATCH ? "POST" : method;
    if (method == PATCH) request.headers.emplace_back("X-HTTP-Method-Override", PATCH);
    if (conditional.requestETag) request.headers.emplace_back("X-Firebase-ETag", "true");
    if (conditional.ifMatch) request.headers.emplace_back("if-match", *conditional.ifMatch);
    request.contentType = "application/json";
    // Parameters given with GET or DELETE are silently left out of the request.
    if (params && method != "GET" && method != "DELETE") request.body = params->dump();
    request.timeoutMs = config_.timeoutMs;

    // The label names the node only: the address carries the secret, so it is never logged.
    const std::string label = method + " " + path.substr(0, path.find('?'));
    if (config_.verbose) platform::trace("database request " + label);

    // The callbacks hold copies and no this, and classify is static, so an answer does not need
    // the manager to be alive still.
    http_->send(
        std::move(request),
        [label, verbose = config_.verbose, success, error](const platform::HttpResponse& response) {
            classify(label, verbose, response, success, error);
        },
        [label, error](const std::string& message) {
            platform::logWarning("database request " + label + " failed: " + message);
            deliverError(error, unknownOutcome(message));
        });
}

void FirebaseManager::classify(const std::string& label, bool verbose, const platform::HttpResponse& response,
                               const Handler& success, const Failure& error) {
    // The status only: an answer may hold a player's record with their login keys.
    if (verbose) platform::trace("database answer " + label + ": status " + std::to_string(response.status));
    const std::string etag = response.header("ETag");
    // Tested before parsing, since an empty body is no valid JSON. With an error status the same
    // body goes on to the checks below.
    if (isEmptyAnswer(response.body) && response.status < kFirstErrorStatus) {
        success(nullptr, etag);
        return;
    }
    // With exceptions turned off, a bad body gives a discarded value instead of a throw; each
    // branch below that uses the answer has to allow for that.
    nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
    // Comes before the general test for 400 and above, which would otherwise report a 5xx as a
    // definite refusal and lose the unknown-outcome flag.
    if (response.status >= kFirstServerFailureStatus) {
        platform::logWarning("database request " + label + ": server failure, status " + std::to_string(response.status));
        deliverError(error, unknownOutcome("status " + std::to_string(response.status)));
        return;
    }
    if (response.status == kPreconditionFailed) {
        // Built here rather than passed on, so isPreconditionFailed can rely on the text whatever
        // the body says; an unreadable body gives a null "current".
        deliverError(error, nlohmann::json{{"error", PRECONDITION_FAILED},
                                           {"current", answer.is_discarded() ? nlohmann::json() : answer},
                                           {"etag", etag}});
        return;
    }
    // The status decides: a stored record may hold a member named "error" (another player can write
    // one into a listing or an advert), and a read of it is still data.
    if (response.status >= kFirstErrorStatus) {
        // A 401 whose body is an object with "error" is handed on unchanged, while a 404 with an
        // empty body becomes the text "status 404".
        const bool saysWhy = answer.is_object() && answer.contains("error");
        platform::logWarning("database request " + label + ": status " + std::to_string(response.status) +
                             (saysWhy ? " " + answer["error"].dump() : std::string()));
        deliverError(error, saysWhy ? answer : errorObject("status " + std::to_string(response.status)));
        return;
    }
    if (answer.is_discarded()) {
        platform::logWarning("database request " + label + ": answer is no JSON (status " +
                             std::to_string(response.status) + ")");
        // The status was below 400, so a write may well have been applied; hence the open outcome
        // and not a plain error.
        deliverError(error, unknownOutcome("unreadable answer, status " + std::to_string(response.status)));
        return;
    }
    success(answer, etag);
}

}  // namespace orvo
