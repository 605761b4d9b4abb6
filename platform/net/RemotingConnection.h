#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/AmfValue.h"
#include "platform/amf/RemotingEnvelope.h"
#include "platform/net/HttpClient.h"

namespace platform {

// A remoting connection to a gateway: each call goes out as one HTTP POST of a remoting envelope
// (the connection's headers, one message, the arguments in AMF3) and ends in exactly one of its two
// callbacks, on the game's thread inside the HTTP client's poll(): the result, or a fault. A fault
// is the gateway's "/onStatus" answer, or a status object made here when the call failed on the way
// ({"code": "NetConnection.Call.Failed", "description", "level": "error"}). Closing drops the calls
// in flight without calling back.
class RemotingConnection {
public:
    using OnResult = std::function<void(const AmfValue& result)>;
    using OnFault = std::function<void(const AmfValue& status)>;

    static constexpr const char* CALL_FAILED = "NetConnection.Call.Failed";

    explicit RemotingConnection(std::shared_ptr<HttpClient> http);
    ~RemotingConnection();
    RemotingConnection(const RemotingConnection&) = delete;
    RemotingConnection& operator=(const RemotingConnection&) = delete;

    void connect(std::string gatewayUrl);
    // Sent with every later call. A header of the same name is replaced.
    void addHeader(std::string name, bool mustUnderstand, AmfValue value);
    void removeHeader(const std::string& name);
    void call(const std::string& command, OnResult onResult, OnFault onFault, std::vector<AmfValue> arguments);
    void close();

    bool connected() const { return !gatewayUrl_.empty(); }
    std::size_t callsInFlight() const { return inFlight_.size(); }
    // A status object of a call that failed on the way.
    static AmfValue failureStatus(const std::string& description);

private:
    void answer(const std::string& responseUri, const HttpResponse& response, const OnResult& onResult,
                const OnFault& onFault);
    void forget(HttpRequestId id);

    std::shared_ptr<HttpClient> http_;
    std::string gatewayUrl_;
    std::vector<RemotingHeader> headers_;
    std::vector<HttpRequestId> inFlight_;
    std::uint32_t nextResponse_ = 1;
    // Answers check it, so none reaches a connection that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
