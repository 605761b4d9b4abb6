/*
 * Runs remoting calls on reusable connections: make() loads one with its command, arguments and
 * functions, and start() enters it in the in-flight list, arms the watchdog and sends. A call ends
 * by result, fault or watchdog, and each way passes through endCall(), which empties the
 * connection before a hook or a caller's function runs, so those may start new calls at once. The
 * timer and the transport hold only weak pointers, so it is the in-flight list that keeps a
 * running call alive.
 */
#include "net/NetCon.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/AmfValue.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RemotingConnection.h"

namespace orvo {
namespace {

constexpr const char* kCredentialsHeader = "Credentials";
constexpr const char* kCredentialsUser = "developer";
constexpr const char* kRefusedWithError = "error";
constexpr const char* kRefusedForCheck = "check";
// An answer may nest AMF0 and AMF3 values, each as deep as the reader allows.
constexpr int kResultDepth = 2 * 64 + 1;

// What all connections share: the defaults, the pool and the calls in flight, which the pool does
// not hold and which must live until their call ends.
struct Shared {
    std::string gatewayURL;
    std::string credential;
    std::shared_ptr<platform::HttpClient> http;
    std::deque<std::shared_ptr<NetCon>> pool;
    // Lets pick() seed the pool once; after that only answered calls refill it.
    bool poolMade = false;
    std::vector<std::shared_ptr<NetCon>> inFlight;
    NetCon::Hook closedConFunc;
    NetCon::Hook errorFunc;
    NetCon::Hook checkFunc;
};

// Never destroyed: connections may still be answered while the process exits.
Shared& shared() {
    static auto* state = new Shared();
    return *state;
}

void runHook(const NetCon::Hook& hook) {
    if (hook) hook();
}

platform::AmfValue credentialsValue(const std::string& credential) {
    platform::AmfValue value = platform::AmfValue::newObject();
    value.asObject()->set("userid", platform::AmfValue::string(kCredentialsUser));
    value.asObject()->set("password", platform::AmfValue::string(credential));
    return value;
}

}  // namespace

void NetCon::setHttpClient(std::shared_ptr<platform::HttpClient> http) {
    auto& state = shared();
    // Idle connections were made on the old client, which may no longer be polled: they make new
    // ones on their next call.
    if (state.http != http) {
        for (const auto& idle : state.pool) idle->connection_.reset();
    }
    state.http = std::move(http);
}
void NetCon::setCredential(std::string credential) { shared().credential = std::move(credential); }
void NetCon::setGatewayURL(std::string gatewayURL) { shared().gatewayURL = std::move(gatewayURL); }
void NetCon::setClosedConFunc(Hook hook) { shared().closedConFunc = std::move(hook); }
void NetCon::setErrorFunc(Hook hook) { shared().errorFunc = std::move(hook); }
void NetCon::setCheckFunc(Hook hook) { shared().checkFunc = std::move(hook); }

std::shared_ptr<NetCon> NetCon::create() { return std::shared_ptr<NetCon>(new NetCon()); }

NetCon::~NetCon() = default;

// The first call puts one connection in the pool and takes it straight out again, so a second call
// started before the first is answered finds the pool empty and gets a new one. Taking from the
// front while onResult() adds at the back gives the longest-idle one.
std::shared_ptr<NetCon> NetCon::pick() {
    auto& state = shared();
    if (!state.poolMade) {
        state.poolMade = true;
        state.pool.push_back(create());
    }
    if (state.pool.empty()) return create();
    auto connection = std::move(state.pool.front());
    state.pool.pop_front();
    return connection;
}

// Every field of the call is overwritten, so nothing of the connection's earlier call carries
// over. The pool has let go of the connection by now, so the caller must hold the returned pointer
// until start() enters it in the in-flight list.
std::shared_ptr<NetCon> NetCon::make(std::string gatewayURL, std::string command, CompFunc compFunc,
                                     std::vector<Json> args, ErrorFunc onError) {
    auto connection = pick();
    connection->gatewayURL_ = std::move(gatewayURL);
    connection->command_ = std::move(command);
    connection->compFunc_ = std::move(compFunc);
    connection->args_ = std::move(args);
    connection->onError_ = std::move(onError);
    return connection;
}

std::shared_ptr<NetCon> NetCon::call(std::string gatewayURL, std::string command, CompFunc compFunc,
                                     std::vector<Json> args, ErrorFunc onError) {
    auto connection = make(std::move(gatewayURL), std::move(command), std::move(compFunc), std::move(args), std::move(onError));
    connection->start();
    return connection;
}

// The completion comes before the command here, the reverse of call(). The gateway is read now, so
// a later setGatewayURL() does not redirect a call already made.
std::shared_ptr<NetCon> NetCon::callAmf(CompFunc compFunc, std::string command, std::vector<Json> args, ErrorFunc onError) {
    return call(shared().gatewayURL, std::move(command), std::move(compFunc), std::move(args), std::move(onError));
}

void NetCon::startWatchdog() {
    // Made anew for each call, on the clock of the run that starts it.
    watchdog_ = std::make_unique<platform::Timer>(WATCHDOG_INTERVAL_MS, WATCHDOG_TICKS);
    // The connection owns the timer; a strong pointer here would make the two keep each other
    // alive.
    watchdog_->addEventListener(platform::Timer::TIMER_COMPLETE, [weak = weak_from_this()](platform::Event&) {
        if (auto self = weak.lock()) self->onWatchdogOut();
    });
    watchdog_->start();
}

void NetCon::start() {
    auto& state = shared();
    // A second start() while the call is in flight must not enter it twice.
    if (!busy()) state.inFlight.push_back(shared_from_this());
    startWatchdog();
    // Failures found before sending end through onFault() like a server's fault, so the error hook
    // and the caller's error function run before start() returns.
    if (!state.http) {
        platform::logWarning("remoting call " + command_ + " has no HTTP client to go through");
        onFault(platform::RemotingConnection::failureStatus("no HTTP client"));
        return;
    }
    std::vector<platform::AmfValue> arguments;
    try {
        // All arguments are converted before anything is sent, so one that AMF cannot hold ends
        // the call without a request.
        for (const auto& arg : args_) arguments.push_back(platform::AmfValue::fromJson(arg));
    } catch (const platform::AmfError& error) {
        onFault(platform::RemotingConnection::failureStatus(error.what()));
        return;
    }
    if (!connection_) connection_ = std::make_unique<platform::RemotingConnection>(state.http);
    connection_->connect(gatewayURL_);
    // A pooled connection may carry the header of an earlier credential.
    if (state.credential.empty()) {
        connection_->removeHeader(kCredentialsHeader);
    } else {
        connection_->addHeader(kCredentialsHeader, false, credentialsValue(state.credential));
    }
    const std::weak_ptr<NetCon> weak = weak_from_this();
    connection_->call(
        command_,
        [weak](const platform::AmfValue& result) {
            if (auto self = weak.lock()) self->onResult(result);
        },
        [weak](const platform::AmfValue& status) {
            if (auto self = weak.lock()) self->onFault(status);
        },
        std::move(arguments));
}

void NetCon::unset() {
    if (watchdog_) watchdog_->reset();
    command_.clear();
    compFunc_ = nullptr;
    onError_ = nullptr;
    args_.clear();
    if (connection_) connection_->close();
}

// The functions are moved out first because unset() clears them. Leaving the in-flight list may
// release the last owner of this object, so callers take their own shared pointer beforehand.
std::pair<NetCon::CompFunc, NetCon::ErrorFunc> NetCon::endCall() {
    auto functions = std::make_pair(std::move(compFunc_), std::move(onError_));
    unset();
    std::erase_if(shared().inFlight, [this](const std::shared_ptr<NetCon>& each) { return each.get() == this; });
    return functions;
}

void NetCon::onResult(const platform::AmfValue& result) {
    Json answer;
    try {
        // Converted before endCall(), so that an unreadable result can still reach the caller's
        // error function through onFault(); afterwards that function would already be gone.
        answer = result.toJson(kResultDepth);
    } catch (const platform::AmfError& error) {
        onFault(platform::RemotingConnection::failureStatus(std::string("unreadable result: ") + error.what()));
        return;
    }
    const auto self = shared_from_this();
    const auto [compFunc, onError] = endCall();
    // If the pool was empty, a completion that starts another call gets this very connection and
    // fills its fields anew, which is why the functions being run are held in locals.
    shared().pool.push_back(self);

    if (answer.is_object() && answer.contains("ok")) {
        // Only a JSON true counts as success: {"ok": 1} is a refusal.
        if (answer["ok"] == true) {
            if (compFunc) compFunc(answer);
            return;
        }
        // A missing or non-text reason becomes "", which runs no hook but still reaches the error
        // function.
        const std::string reason = answer.value("reason", Json()).is_string() ? answer["reason"].get<std::string>() : "";
        if (reason == kRefusedWithError) runHook(shared().errorFunc);
        if (reason == kRefusedForCheck) runHook(shared().checkFunc);
        if (onError) onError(Failure{reason, answer});
        return;
    }
    if (compFunc) compFunc(answer);
}

void NetCon::onFault(const platform::AmfValue& status) {
    const auto self = shared_from_this();
    Json detail;
    try {
        detail = status.toJson(kResultDepth);
    } catch (const platform::AmfError&) {
        // An unreadable status must not keep the call from ending, so it is reported with a null
        // detail.
        detail = nullptr;
    }
    // Logged before endCall(), which clears the command.
    platform::logWarning("remoting call " + command_ + " faulted: " + detail.dump());
    const auto [compFunc, onError] = endCall();
    runHook(shared().errorFunc);
    if (onError) onError(Failure{FAULT, detail});
}

void NetCon::onWatchdogOut() {
    const auto self = shared_from_this();
    // The 20 s in the text is WATCHDOG_TICKS times WATCHDOG_INTERVAL_MS, 20 x 1000 ms, and has to
    // change along with them.
    platform::logWarning("remoting call " + command_ + " got no answer in 20 s; closed");
    const auto [compFunc, onError] = endCall();
    runHook(shared().closedConFunc);
    if (onError) onError(Failure{TIMEOUT, nullptr});
}

bool NetCon::busy() const {
    const auto& inFlight = shared().inFlight;
    return std::any_of(inFlight.begin(), inFlight.end(), [this](const auto& each) { return each.get() == this; });
}

std::size_t NetCon::poolSize() { return shared().pool.size(); }
std::size_t NetCon::busyCount() { return shared().inFlight.size(); }

void NetCon::resetForTests() {
    auto& state = shared();
    // Moved to locals, the connections are destroyed only after the fresh state is in place.
    auto inFlight = std::move(state.inFlight);
    auto pool = std::move(state.pool);
    state = Shared();
}

}  // namespace orvo
