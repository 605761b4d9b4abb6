/*
 * Serves one route on its own thread and answers remoting calls from a table of replies keyed by
 * command. The test thread fills that table and reads back what was received, while serve() runs
 * on the server's threads, so one mutex guards all of it. A hanging reply waits on a condition
 * variable until release() or the time limit.
 */
#include "FakeGateway.h"

#include <chrono>

#include "platform/amf/AmfValue.h"
#include "platform/amf/RemotingEnvelope.h"

FakeGateway::FakeGateway() {
    server_.Post("/gateway", [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); });
    // Binding happens before the thread starts, so the port is known and url() is valid once the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

FakeGateway::~FakeGateway() {
    // Must come before stop(): a handler still hanging would otherwise hold up the join until its
    // wait ran out.
    release();
    server_.stop();
    thread_.join();
}

std::string FakeGateway::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gateway"; }

void FakeGateway::answer(const std::string& command, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[command] = std::move(reply);
}

void FakeGateway::release() {
    {
        const std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

std::vector<std::string> FakeGateway::commands() const {
    const std::lock_guard lock(mutex_);
    return commands_;
}

std::string FakeGateway::lastPassword() const {
    const std::lock_guard lock(mutex_);
    return lastPassword_;
}

void FakeGateway::serve(const httplib::Request& request, httplib::Response& response) {
    const auto call = platform::RemotingEnvelope::decode(request.body);
    const auto& message = call.messages.at(0);
    Reply reply;
    {
        std::unique_lock lock(mutex_);
        commands_.push_back(message.targetUri);
        const auto* credentials = call.header("Credentials");
        lastPassword_ = credentials ? credentials->value.member("password")->asString() : "";
        // A command without a set reply gets a default one here, a result with a null body.
        reply = replies_[message.targetUri];
        // The wait gives up the mutex, so release() and other calls can get in meanwhile.
        if (reply.kind == Kind::Hang) released_.wait_for(lock, std::chrono::seconds(5), [this] { return isReleased_; });
    }
    platform::RemotingEnvelope answer;
    const char* suffix = reply.kind == Kind::Fault ? platform::RemotingEnvelope::ON_STATUS : platform::RemotingEnvelope::ON_RESULT;
    answer.messages.push_back({message.responseUri + suffix, "null", platform::AmfValue::fromJson(reply.body)});
    response.set_content(answer.encode(), platform::RemotingEnvelope::CONTENT_TYPE);
}
