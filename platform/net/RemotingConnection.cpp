/*
 * Sends remoting calls over HTTP and matches each answer to its callbacks by a numbered response
 * address. call() copies the current headers into an envelope, posts it and records the request
 * id; the HTTP callback forgets that id, then answer() decodes the body and picks the result or
 * the fault. Closing cancels the recorded ids. The callbacks hold a raw this, so they test a weak
 * liveness pointer before touching the connection.
 */
#include "platform/net/RemotingConnection.h"

#include <algorithm>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Statuses from 400 up become a fault without reading the body; lower ones are decoded as an
// envelope.
constexpr int kFirstErrorStatus = 400;

}  // namespace

RemotingConnection::RemotingConnection(std::shared_ptr<HttpClient> http) : http_(std::move(http)) {}

RemotingConnection::~RemotingConnection() {
    *alive_ = false;
    close();
}

AmfValue RemotingConnection::failureStatus(const std::string& description) {
    AmfValue status = AmfValue::newObject();
    status.asObject()->set("code", AmfValue::string(CALL_FAILED));
    status.asObject()->set("description", AmfValue::string(description));
    status.asObject()->set("level", AmfValue::string("error"));
    return status;
}

void RemotingConnection::connect(std::string gatewayUrl) { gatewayUrl_ = std::move(gatewayUrl); }

void RemotingConnection::addHeader(std::string name, bool mustUnderstand, AmfValue value) {
    // Removing first keeps names unique, and a replaced header moves to the end of the list. The
    // name is still needed here, so it is moved only afterwards.
    removeHeader(name);
    headers_.push_back({std::move(name), mustUnderstand, std::move(value)});
}

void RemotingConnection::removeHeader(const std::string& name) {
    std::erase_if(headers_, [&](const RemotingHeader& header) { return header.name == name; });
}

void RemotingConnection::call(const std::string& command, OnResult onResult, OnFault onFault,
                              std::vector<AmfValue> arguments) {
    RemotingEnvelope envelope;
    envelope.headers = headers_;
    // The first call gets "/1", the second "/2"; a number is used up even when encoding fails
    // below.
    const std::string responseUri = "/" + std::to_string(nextResponse_++);
    envelope.messages.push_back({command, responseUri, AmfValue::newArray(std::move(arguments))});

    HttpRequest request;
    request.method = "POST";
    request.url = gatewayUrl_;
    request.contentType = RemotingEnvelope::CONTENT_TYPE;
    try {
        request.body = envelope.encode();
    } catch (const AmfError& error) {
        logWarning("remoting call " + command + " cannot be written: " + error.what());
        // No request exists yet, so this fault arrives before call() returns and nothing was added
        // to inFlight_.
        if (onFault) onFault(failureStatus(error.what()));
        return;
    }

    // The id is known only once the request is sent; the callbacks find it through this slot.
    auto id = std::make_shared<HttpRequestId>(0);
    std::weak_ptr<bool> alive = alive_;
    const HttpRequestId sent = http_->send(
        std::move(request),
        [this, alive, id, responseUri, onResult, onFault](const HttpResponse& response) {
            if (alive.expired()) return;
            // Forgotten before the callback runs, so callsInFlight() no longer counts this call
            // there and a close() from inside it does not cancel it.
            forget(*id);
            answer(responseUri, response, onResult, onFault);
        },
        [this, alive, id, command, onFault](const std::string& message) {
            if (alive.expired()) return;
            forget(*id);
            logWarning("remoting call " + command + " failed: " + message);
            if (onFault) onFault(failureStatus(message));
        });
    *id = sent;
    inFlight_.push_back(sent);
}

void RemotingConnection::answer(const std::string& responseUri, const HttpResponse& response, const OnResult& onResult,
                                const OnFault& onFault) {
    if (response.status >= kFirstErrorStatus) {
        if (onFault) onFault(failureStatus("gateway answered status " + std::to_string(response.status)));
        return;
    }
    RemotingEnvelope envelope;
    try {
        envelope = RemotingEnvelope::decode(response.body);
    } catch (const AmfError& error) {
        logWarning(std::string("remoting answer cannot be read: ") + error.what());
        if (onFault) onFault(failureStatus(std::string("unreadable answer: ") + error.what()));
        return;
    }
    for (auto& message : envelope.messages) {
        // The whole address must match, so an answer to "/12" is not taken for one to "/1".
        // Messages for other addresses are passed over, and the first match ends the search.
        if (message.targetUri == responseUri + RemotingEnvelope::ON_RESULT) {
            if (onResult) onResult(message.body);
            return;
        }
        if (message.targetUri == responseUri + RemotingEnvelope::ON_STATUS) {
            if (onFault) onFault(message.body);
            return;
        }
    }
    if (onFault) onFault(failureStatus("the answer holds no result for " + responseUri));
}

void RemotingConnection::forget(HttpRequestId id) { std::erase(inFlight_, id); }

// Headers and the response counter survive, so a later connect() goes on with the same headers and
// fresh numbers.
void RemotingConnection::close() {
    for (const HttpRequestId id : inFlight_) http_->cancel(id);
    inFlight_.clear();
    gatewayUrl_.clear();
}

}  // namespace platform
