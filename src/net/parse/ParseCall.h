#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/EventDispatcher.h"

namespace platform {
class HttpClient;
}

namespace orvo {

// One request to the Parse service with its headers: the application id, the REST key and, when
// not "", the session token. A "where" clause travels as JSON text among the parameters; the
// parameters of a GET become query variables, those of any other method the JSON body.
//
// Every request ends in one call of the completion, with the answer read as JSON: an answer, an
// error answer, or, when the request failed on the way (the HTTP client's time-out included) or the
// answer is not JSON, an object whose "error" says so. A failure on the way is also sent as
// "ParseLoaderError" from the call itself. The request holds the call until it ends, so a call
// needs no owner. Verbose, it writes the method and the path of each request to the debug output;
// the keys, the token, the query and the bodies never reach the log.
class ParseCall : public platform::EventDispatcher, public std::enable_shared_from_this<ParseCall> {
public:
    using CompFunc = std::function<void(const nlohmann::json& answer)>;

    static constexpr const char* APP_ID_HEADER = "X-Parse-Application-Id";
    static constexpr const char* API_KEY_HEADER = "X-Parse-REST-API-Key";
    static constexpr const char* SESSION_TOKEN_HEADER = "X-Parse-Session-Token";

    ParseCall(std::shared_ptr<platform::HttpClient> http, std::string appID, std::string apiKey,
              std::string sessionToken = "", bool verbose = false);

    void start(CompFunc compFunc, const std::string& url, const std::string& method, nlohmann::json params = nullptr,
               const nlohmann::json& where = nullptr);
    void setVerbose(bool verbose) { verbose_ = verbose; }
    bool verbose() const { return verbose_; }

private:
    static std::string queryOf(const nlohmann::json& params);
    void answered(const CompFunc& compFunc, int status, const std::string& body) const;
    void failed(const CompFunc& compFunc, const std::string& message);

    std::shared_ptr<platform::HttpClient> http_;
    std::string appID_;
    std::string apiKey_;
    std::string sessionToken_;
    bool verbose_;
};

}  // namespace orvo
