/*
 * Sends requests to the Parse REST service and turns each raw JSON answer into either a typed
 * holder or an error holder. The class calls funnel through request(), whose template argument
 * picks the holder; cloudCall() has its own path because its caller brings the holder. A call
 * takes the ids and verbosity as they stand when it is made, so start() or the setters come first.
 * The answer lambdas hold the manager weakly: it must be owned by a shared_ptr, and once it is
 * gone an answer is dropped without any callback.
 */
#include "net/parse/ParseManager.h"

#include <utility>

#include "net/parse/ParseCall.h"
#include "net/parse/ParseSelfTest.h"

namespace orvo {

// Paths begin with a slash, so trailing ones are cut here: "host//" becomes "host" and joins to
// "host/1/classes/Player". The empty test comes first because back() on an empty string is
// undefined.
ParseManager::ParseManager(std::shared_ptr<platform::HttpClient> http, std::string baseUrl)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

void ParseManager::start(std::string appID, std::string apiKey, std::string sessionToken, bool verbose) {
    appID_ = std::move(appID);
    apiKey_ = std::move(apiKey);
    sessionToken_ = std::move(sessionToken);
    verbose_ = verbose;
}

// The field counts whatever its value, even null. An answer that is an array or a plain value is
// no error.
bool ParseManager::isError(const nlohmann::json& answer) { return answer.is_object() && answer.contains("error"); }

std::shared_ptr<ParseCall> ParseManager::newCall() const {
    // The stored session token is deliberately not handed on: requests go out without one.
    return std::make_shared<ParseCall>(http_, appID_, apiKey_, "", verbose_);
}

// "Player" with no id gives "/1/classes/Player"; with the id "x1" it gives "/1/classes/Player/x1".
std::string ParseManager::classPath(const std::string& className, const std::string& id) const {
    return CLASSES_PATH + className + (id.empty() ? "" : "/" + id);
}

template <typename Holder>
void ParseManager::request(ResultFunc<Holder> resultFunc, const std::string& path, const std::string& method,
                           nlohmann::json params, const nlohmann::json& where) {
    auto onAnswer = [weak = weak_from_this(), resultFunc = std::move(resultFunc)](const nlohmann::json& answer) {
        // An empty resultFunc is allowed: the request still goes out and its answer is ignored.
        if (weak.expired() || !resultFunc) return;
        if (isError(answer)) {
            auto error = std::make_shared<ParseCallback>();
            error->reset(answer);
            resultFunc(nullptr, std::move(error));
            return;
        }
        auto holder = std::make_shared<Holder>();
        holder->reset(answer);
        resultFunc(std::move(holder), nullptr);
    };
    newCall()->start(std::move(onAnswer), baseUrl_ + path, method, std::move(params), where);
}

void ParseManager::callGet(ResultFunc<GetCallback> resultFunc, const std::string& className, const std::string& id,
                           nlohmann::json params, const nlohmann::json& where) {
    request(std::move(resultFunc), classPath(className, id), "GET", std::move(params), where);
}

void ParseManager::callPut(ResultFunc<PutCallback> resultFunc, const std::string& className, const std::string& id,
                           nlohmann::json params, const nlohmann::json& where) {
    request(std::move(resultFunc), classPath(className, id), "PUT", std::move(params), where);
}

void ParseManager::callDelete(ResultFunc<PutCallback> resultFunc, const std::string& className, const std::string& id,
                              const nlohmann::json& where) {
    request(std::move(resultFunc), classPath(className, id), "DELETE", nullptr, where);
}

void ParseManager::callPost(ResultFunc<PostCallback> resultFunc, const std::string& className, nlohmann::json params) {
    request(std::move(resultFunc), classPath(className, ""), "POST", std::move(params), nullptr);
}

void ParseManager::cloudCall(ErrorFunc resultFunc, std::shared_ptr<ParseCallback> callback,
                             const std::string& functionName, nlohmann::json params) {
    auto onAnswer = [weak = weak_from_this(), resultFunc = std::move(resultFunc),
                     callback = std::move(callback)](const nlohmann::json& answer) {
        if (weak.expired()) return;
        // value() throws on anything but an object, hence the check; a missing "result" becomes
        // null. The holder is filled before resultFunc runs, so the caller can read it there.
        if (callback) callback->reset(answer.is_object() ? answer.value("result", nlohmann::json()) : nlohmann::json());
        if (!resultFunc) return;
        if (!isError(answer)) {
            resultFunc(nullptr);
            return;
        }
        auto error = std::make_shared<ParseCallback>();
        error->reset(answer);
        resultFunc(std::move(error));
    };
    newCall()->start(std::move(onAnswer), baseUrl_ + FUNCTIONS_PATH + functionName, "POST", std::move(params), nullptr);
}

void ParseManager::test(platform::Scheduler& scheduler, std::function<void(int lastStep)> done) {
    // Set before the run because newCall() copies the flag into each call; it stays on after the
    // chain has ended.
    verbose_ = true;
    ParseSelfTest::run(weak_from_this(), scheduler, std::move(done));
}

}  // namespace orvo
