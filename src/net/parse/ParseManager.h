#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "net/parse/callback/GetCallback.h"
#include "net/parse/callback/ParseCallback.h"
#include "net/parse/callback/PostCallback.h"
#include "net/parse/callback/PutCallback.h"
#include "platform/core/EventDispatcher.h"

namespace platform {
class HttpClient;
class Scheduler;
}  // namespace platform

namespace orvo {

class ParseCall;
class Player;

// The developer harness's client of the Parse REST service: class requests ("/1/classes/<class>"
// and "/<id>"), cloud functions ("/1/functions/<name>") and a self-test chain. An answer is an
// error exactly when it has a field "error"; an I/O error and an answer that is not JSON come as
// such errors too. Each request is a new ParseCall with the stored application id, REST key and
// verbosity, and no session token: the token given to start() is kept, not sent. Answers reach a
// manager that is gone no more.
class ParseManager : public platform::EventDispatcher, public std::enable_shared_from_this<ParseManager> {
public:
    static constexpr const char* CLASSES_PATH = "/1/classes/";
    static constexpr const char* FUNCTIONS_PATH = "/1/functions/";
    static constexpr const char* TEST_CLASS = "Player";

    // (the answer, null) or (null, the error answer).
    template <typename Holder>
    using ResultFunc = std::function<void(std::shared_ptr<Holder> answer, std::shared_ptr<ParseCallback> error)>;
    using ErrorFunc = std::function<void(std::shared_ptr<ParseCallback> error)>;

    // baseUrl: the service's address (a setting), without a trailing slash.
    ParseManager(std::shared_ptr<platform::HttpClient> http, std::string baseUrl);

    void start(std::string appID, std::string apiKey, std::string sessionToken = "", bool verbose = false);

    const std::string& appID() const { return appID_; }
    void setAppID(std::string appID) { appID_ = std::move(appID); }
    const std::string& apiKey() const { return apiKey_; }
    void setApiKey(std::string apiKey) { apiKey_ = std::move(apiKey); }
    const std::string& sessionToken() const { return sessionToken_; }
    void setSessionToken(std::string sessionToken) { sessionToken_ = std::move(sessionToken); }
    bool verbose() const { return verbose_; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

    void callGet(ResultFunc<GetCallback> resultFunc, const std::string& className, const std::string& id = "",
                 nlohmann::json params = nullptr, const nlohmann::json& where = nullptr);
    void callPut(ResultFunc<PutCallback> resultFunc, const std::string& className, const std::string& id,
                 nlohmann::json params, const nlohmann::json& where = nullptr);
    // Sends no parameters but the where clause, which then travels in a JSON body.
    void callDelete(ResultFunc<PutCallback> resultFunc, const std::string& className, const std::string& id,
                    const nlohmann::json& where = nullptr);
    void callPost(ResultFunc<PostCallback> resultFunc, const std::string& className, nlohmann::json params = nullptr);
    // callback is reset with the answer's "result" whatever the answer; resultFunc gets the error
    // holder when the answer is an error, else null.
    void cloudCall(ErrorFunc resultFunc, std::shared_ptr<ParseCallback> callback, const std::string& functionName,
                   nlohmann::json params);

    // Switches verbose on and runs the self-test chain (ParseSelfTest). The scheduler, which makes
    // its one-second pause, must outlive the chain: the run's own scheduler does.
    void test(platform::Scheduler& scheduler, std::function<void(int lastStep)> done = {});

    static bool isError(const nlohmann::json& answer);

private:
    template <typename Holder>
    void request(ResultFunc<Holder> resultFunc, const std::string& path, const std::string& method,
                 nlohmann::json params, const nlohmann::json& where);
    std::shared_ptr<ParseCall> newCall() const;
    std::string classPath(const std::string& className, const std::string& id) const;

    std::shared_ptr<platform::HttpClient> http_;
    std::string baseUrl_;
    std::string appID_;
    std::string apiKey_;
    std::string sessionToken_;
    bool verbose_ = false;
};

}  // namespace orvo
