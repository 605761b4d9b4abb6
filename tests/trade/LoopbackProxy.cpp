/*
 * Stands between a client and a server on loopback, passes HTTP requests on, records them, and can
 * spoil chosen ones. The acceptor thread gives each connection a worker, which reads one request,
 * looks up its fault, forwards it and returns the answer, then closes. A test sets a fault with
 * failNext before the request is sent, waits for it with waitForFaults, and lets held requests go
 * with release. The rules, the record, the fault count and the released flag are shared between
 * threads under mutex_, and changed_ signals their changes.
 */
#include "tests/trade/LoopbackProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace orvo::test {
namespace {

// Limits each single wait for bytes, not a whole request or answer, so a peer that keeps sending
// slowly is not cut off.
constexpr int kIoTimeoutMs = 10000;

std::string lowerCase(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for the negative values that a plain
    // char can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Also true when the peer has hung up or the socket has an error, so the recv or accept that
// follows finds that out. A timeout and a failed poll both give false.
bool waitReadable(int socket, int timeoutMs) {
    pollfd fd{socket, POLLIN, 0};
    return ::poll(&fd, 1, timeoutMs) > 0;
}

// One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL keeps a client that has
// gone from ending the test process with SIGPIPE; the rest is then dropped silently.
void sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// One whole HTTP request (head and Content-Length body) from the socket; empty when none came.
std::string readRequest(int socket) {
    std::string data;
    char buffer[8192];
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    while (true) {
        if (headEnd == std::string::npos) {
            // Searches all the data again after each read, so a blank line split between two reads
            // is still found.
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::string head = lowerCase(data.substr(0, headEnd));
                const auto length = head.find("content-length:");
                // 15 is the length of "content-length:"; stoul skips the space after it and stops
                // at the line's end. With the head ending at 40 and a length of 5, wanted is 40 +
                // 4 + 5 = 49 bytes.
                const std::size_t bodySize =
                    length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
                wanted = headEnd + 4 + bodySize;
            }
        }
        if (headEnd != std::string::npos && data.size() >= wanted) return data;
        // A request that stops halfway counts as none, and serve then closes without an answer.
        if (!waitReadable(socket, kIoTimeoutMs)) return {};
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return {};
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// Needs a request with its blank line, as readRequest returns it.
LoopbackProxy::Seen parse(const std::string& request) {
    LoopbackProxy::Seen seen;
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::string head = request.substr(0, headEnd);
    seen.body = request.substr(headEnd + 4);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    seen.wireMethod = first.substr(0, space);
    // Takes what lies between the first and the last space. In "GET /a?x=1 HTTP/1.1" these are at
    // 3 and 10, so 6 characters, "/a?x=1", are the target and "/a" is the path. Rules therefore
    // cannot match on the query.
    const std::string target = first.substr(space + 1, first.rfind(' ') - space - 1);
    seen.path = target.substr(0, target.find('?'));
    // lineEnd stands on the line break before the next header. After the last header, find gives
    // npos and the loop ends.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // Names are stored in lower case, so look them up that way. A repeated header keeps
            // its last value.
            seen.headers[lowerCase(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    const auto override = seen.headers.find("x-http-method-override");
    // A POST carrying the override header with PATCH is recorded as method PATCH and wireMethod
    // POST. Rules compare the former, so a test names the method that is meant. On other methods
    // the header changes nothing.
    seen.method = seen.wireMethod == "POST" && override != seen.headers.end() ? override->second : seen.wireMethod;
    return seen;
}

// The request with its Connection header replaced by "close", so the server ends the answer by
// closing and the answer can be read to its end.
std::string closing(const std::string& request) {
    const std::size_t headEnd = request.find("\r\n\r\n");
    std::string head = request.substr(0, headEnd);
    std::string out;
    std::size_t at = 0;
    while (at <= head.size()) {
        std::size_t next = head.find("\r\n", at);
        if (next == std::string::npos) next = head.size();
        const std::string line = head.substr(at, next - at);
        // Drops a line only if it begins with the name, so the word elsewhere in a line does no
        // harm. The body is left as it is, and Content-Length stays right.
        if (lowerCase(line).rfind("connection:", 0) != 0) out += line + "\r\n";
        at = next + 2;
    }
    return out + "Connection: close\r\n\r\n" + request.substr(headEnd + 4);
}

int portOf(const std::string& baseUrl) { return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1)); }

}  // namespace

LoopbackProxy::LoopbackProxy(const std::string& targetBaseUrl, int delayMs)
    : targetPort_(portOf(targetBaseUrl)), delayMs_(delayMs) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname reports below.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0) {
        throw std::runtime_error("the loopback proxy cannot listen");
    }
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener at once. Clients that connect earlier
    // wait in the listen queue.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackProxy::~LoopbackProxy() {
    stopping_ = true;
    changed_.notify_all();
    // The acceptor goes first, as it alone adds workers; after that the list is stable and is read
    // without the lock. Holding mutex_ while joining would block workers that need it. A worker
    // waiting on a silent socket can delay this by up to kIoTimeoutMs.
    acceptor_.join();
    ::close(listener_);
    for (auto& worker : workers_) worker.join();
}

// Each call spoils one request, so two failures need two calls.
void LoopbackProxy::failNext(const std::string& method, const std::string& pathPart, Fault fault) {
    std::lock_guard lock(mutex_);
    rules_.push_back({method, pathPart, fault});
}

void LoopbackProxy::release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

// The count is the total since the proxy was made, not since this call. Gives false if the time
// runs out first.
bool LoopbackProxy::waitForFaults(int count, int timeoutMs) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return faultsReached_ >= count; });
}

std::vector<LoopbackProxy::Seen> LoopbackProxy::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

void LoopbackProxy::reachedFault() {
    std::lock_guard lock(mutex_);
    ++faultsReached_;
    changed_.notify_all();
}

void LoopbackProxy::acceptLoop() {
    while (!stopping_) {
        // The short wait lets the loop notice stopping_ even when no client comes.
        if (!waitReadable(listener_, 50)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        // A thread of its own lets other requests pass while one is held or delayed. Closing here
        // covers each early return of serve, which the client sees as a connection closed without
        // an answer.
        workers_.emplace_back([this, client] {
            serve(client);
            ::close(client);
        });
    }
}

LoopbackProxy::Fault LoopbackProxy::faultFor(const Seen& request) {
    std::lock_guard lock(mutex_);
    Fault fault = Fault::None;
    // The oldest rule that fits wins and is used up. Finding it and recording the request happen
    // under one lock, so two requests cannot take the same rule.
    const auto rule = std::find_if(rules_.begin(), rules_.end(), [&](const Rule& r) {
        return r.method == request.method && request.path.find(r.pathPart) != std::string::npos;
    });
    if (rule != rules_.end()) {
        fault = rule->fault;
        rules_.erase(rule);
    }
    seen_.push_back(request);
    seen_.back().fault = fault;
    return fault;
}

std::string LoopbackProxy::forward(const std::string& request) {
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(targetPort_));
    std::string answer;
    if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        sendAll(server, closing(request));
        char buffer[8192];
        // Ends when the server closes, which the header set by closing asks for; a connection kept
        // open would cost the full timeout. If the connect fails, the answer stays empty.
        while (waitReadable(server, kIoTimeoutMs)) {
            const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(server);
    return answer;
}

void LoopbackProxy::serve(int client) {
    const std::string request = readRequest(client);
    if (request.empty()) return;
    const Fault fault = faultFor(parse(request));
    // The server never sees a refused request, so nothing is changed there.
    if (fault == Fault::Refuse) {
        reachedFault();
        return;
    }
    if (fault == Fault::Hold) {
        // Counted before the wait, so a test can learn that the request is held and then call
        // release. reachedFault takes mutex_ itself and must run before the lock below.
        reachedFault();
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return released_ || stopping_.load(); });
        // The proxy is going away without a release, so the request is not forwarded.
        if (!released_) return;
    }
    const std::string answer = forward(request);
    // The server has already handled the request here; only its answer is lost. A test can use
    // this to see what a client does when its change was made but not confirmed.
    if (fault == Fault::DropAnswer) {
        reachedFault();
        return;
    }
    // The server has acted already, and only the answer comes late, by delayMs_ or less if the
    // proxy stops.
    if (fault == Fault::Delay) {
        reachedFault();
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(delayMs_), [this] { return stopping_.load(); });
    }
    sendAll(client, answer);
}

}  // namespace orvo::test
