#include "ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace farmserver {

namespace {

// How often a silent connection checks whether the server is stopping.
constexpr auto stopCheck = std::chrono::milliseconds(100);

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

ConnectionStream::ConnectionStream(socket_t socket, std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout)
    : socket_(socket), readTimeout_(readTimeout), writeTimeout_(writeTimeout), input_(inputBytes, '\0') {}

bool ConnectionStream::waitFor(short events, std::chrono::microseconds timeout) const {
    pollfd ready{socket_, events, 0};
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeout + std::chrono::microseconds(999));
    int result = 0;
    do {
        result = ::poll(&ready, 1, static_cast<int>(milliseconds.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

bool ConnectionStream::waitForRequest(std::chrono::seconds keepAlive, const std::atomic<socket_t>& listener) {
    if (inputStart_ < inputEnd_) {
        return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + keepAlive;
    while (listener != INVALID_SOCKET) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (waitFor(POLLIN, std::min<std::chrono::microseconds>(left, stopCheck))) {
            return true;
        }
    }
    return false;
}

bool ConnectionStream::fillInput() {
    if (!flush()) {
        return false;
    }
    inputStart_ = 0;
    inputEnd_ = 0;
    for (bool waited = false;; waited = true) {
        const ssize_t received = ::recv(socket_, input_.data(), input_.size(), MSG_DONTWAIT);
        if (received > 0) {
            inputEnd_ = static_cast<std::size_t>(received);
            return true;
        }
        if (received == 0 || !wouldBlock() || waited || !waitFor(POLLIN, readTimeout_)) {
            readFailed_ = true;
            return false;
        }
    }
}

bool ConnectionStream::is_readable() const {
    return inputStart_ < inputEnd_ || waitFor(POLLIN, readTimeout_);
}

bool ConnectionStream::is_writable() const {
    return waitFor(POLLOUT, writeTimeout_);
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (inputStart_ >= inputEnd_ && !fillInput()) {
        return -1;
    }
    const std::size_t count = std::min(size, inputEnd_ - inputStart_);
    std::memcpy(ptr, input_.data() + inputStart_, count);
    inputStart_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    output_.append(ptr, size);
    if (output_.size() >= flushBytes && !flush()) {
        return -1;
    }
    return static_cast<ssize_t>(size);
}

bool ConnectionStream::flush() {
    std::size_t sent = 0;
    while (sent < output_.size()) {
        const ssize_t written = ::send(socket_, output_.data() + sent, output_.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written < 0 && wouldBlock() && waitFor(POLLOUT, writeTimeout_)) {
            continue;
        } else {
            output_.clear();
            return false;
        }
    }
    output_.clear();
    return true;
}

void ConnectionStream::lookUpAddresses() const {
    if (addressesKnown_) {
        return;
    }
    addressesKnown_ = true;
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        describe(address, remoteIp_, remotePort_);
    }
    size = sizeof address;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        describe(address, localIp_, localPort_);
    }
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    lookUpAddresses();
    ip = remoteIp_;
    port = remotePort_;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    lookUpAddresses();
    ip = localIp_;
    port = localPort_;
}

}  // namespace farmserver
