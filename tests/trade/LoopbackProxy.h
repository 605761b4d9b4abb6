#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvo::test {

// An HTTP forwarder on 127.0.0.1 between the game's client and farm-server, for failure tests. Each
// request is forwarded on a fresh connection and answered with "Connection: close"; a request chosen
// by failNext meets a fault instead:
// - DropAnswer: forwarded (the server acts on it), the answer is never sent, the connection closes;
// - Refuse: the connection closes before anything is forwarded;
// - Delay: forwarded, the answer held back longer than the client's time-out;
// - Hold: not forwarded until release() (or never, when the proxy stops first).
class LoopbackProxy {
public:
    enum class Fault { None, DropAnswer, Refuse, Delay, Hold };

    struct Seen {
        std::string method;  // as the server takes it (a POST's X-HTTP-Method-Override applied)
        std::string wireMethod;
        std::string path;    // without the query (which carries the secret)
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
        Fault fault = Fault::None;
    };

    // targetBaseUrl: "http://127.0.0.1:PORT" of the server; delayMs: how long Delay holds an answer.
    LoopbackProxy(const std::string& targetBaseUrl, int delayMs);
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The next request of that method (as the server takes it) whose path holds pathPart meets the fault.
    void failNext(const std::string& method, const std::string& pathPart, Fault fault);
    // Lets held requests go on to the server.
    void release();
    // Waits (bounded) until that many requests met a fault and were forwarded or held; false on time-out.
    bool waitForFaults(int count, int timeoutMs);
    std::vector<Seen> seen() const;

private:
    struct Rule {
        std::string method;
        std::string pathPart;
        Fault fault;
    };

    void acceptLoop();
    void serve(int client);
    Fault faultFor(const Seen& request);
    std::string forward(const std::string& request);
    void reachedFault();

    int port_ = 0;
    int targetPort_ = 0;
    int delayMs_ = 0;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int faultsReached_ = 0;
    std::vector<Rule> rules_;
    std::vector<Seen> seen_;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

}  // namespace orvo::test
