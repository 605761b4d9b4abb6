#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class AmfValue;
class HttpClient;
class RemotingConnection;
class Timer;
}  // namespace platform

namespace orvo {

// One remoting call to the game server's gateway on a pooled connection, with a watchdog on the
// run's clock and the result protocol of the administrator commands.
//
// A call's result with a field "ok" is a success when ok is true (the completion gets it) and a
// refusal otherwise, named by "reason": "error" calls the errorFunc hook, "check" the checkFunc
// hook. A result without "ok", and an empty one, reach the completion. A fault calls the errorFunc
// hook. A call with no result 20 s after its start is closed: the closedConFunc hook runs and its
// completion never does. Besides the hooks, which the game leaves unset, every refusal, fault and
// time-out reaches the caller's error function, so the editor and the move mode can say so.
//
// The pool holds the connections whose last call was answered; a call that finds it empty makes a
// new connection, so calls started back to back run side by side. A connection goes back to the end
// of the pool before its completion runs. After a fault or a time-out the connection is closed, its
// watchdog stopped, and it is dropped.
class NetCon : public std::enable_shared_from_this<NetCon> {
public:
    using Json = nlohmann::json;
    using CompFunc = std::function<void(const Json& result)>;
    using Hook = std::function<void()>;
    // Why a call ended without its completion: FAULT, TIMEOUT or the refusal's reason.
    struct Failure {
        std::string reason;
        Json detail;  // the fault's status object or the refusing result; null for a time-out
    };
    using ErrorFunc = std::function<void(const Failure& failure)>;

    static constexpr const char* FAULT = "fault";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr std::int64_t WATCHDOG_INTERVAL_MS = 1000;
    static constexpr int WATCHDOG_TICKS = 20;

    // What every connection sends through: the game's HTTP client, which the main loop polls.
    static void setHttpClient(std::shared_ptr<platform::HttpClient> http);
    // Sent in the "Credentials" header of every later call; "" sends none.
    static void setCredential(std::string credential);
    static void setGatewayURL(std::string gatewayURL);
    static void setClosedConFunc(Hook hook);
    static void setErrorFunc(Hook hook);
    static void setCheckFunc(Hook hook);

    static std::shared_ptr<NetCon> create();
    // The longest-idle connection of the pool, or a new one when the pool is empty.
    static std::shared_ptr<NetCon> pick();
    static std::shared_ptr<NetCon> make(std::string gatewayURL, std::string command, CompFunc compFunc,
                                        std::vector<Json> args, ErrorFunc onError = {});
    static std::shared_ptr<NetCon> call(std::string gatewayURL, std::string command, CompFunc compFunc,
                                        std::vector<Json> args, ErrorFunc onError = {});
    // call() on the default gateway.
    static std::shared_ptr<NetCon> callAmf(CompFunc compFunc, std::string command, std::vector<Json> args,
                                           ErrorFunc onError = {});

    ~NetCon();
    NetCon(const NetCon&) = delete;
    NetCon& operator=(const NetCon&) = delete;

    void start();
    // Stops and rewinds the watchdog, forgets command, completion and arguments, closes the connection.
    void unset();

    bool busy() const;
    static std::size_t poolSize();
    static std::size_t busyCount();
    // Drops the pool, the calls in flight, the hooks and every default. Tests only.
    static void resetForTests();

private:
    NetCon() = default;

    void startWatchdog();
    void onResult(const platform::AmfValue& result);
    void onFault(const platform::AmfValue& status);
    void onWatchdogOut();
    // Takes the call's functions aside, unsets, and leaves the set of calls in flight.
    std::pair<CompFunc, ErrorFunc> endCall();

    std::string gatewayURL_;
    std::string command_;
    std::vector<Json> args_;
    CompFunc compFunc_;
    ErrorFunc onError_;
    std::unique_ptr<platform::RemotingConnection> connection_;
    std::unique_ptr<platform::Timer> watchdog_;
};

}  // namespace orvo
