/*
 * Drives a non-blocking socket with poll, so that each wait ends at a deadline given by the
 * caller. The constructor only starts the connection; waitConnected or send then waits for it.
 * readAvailable collects bytes in received_, which answer parses without consuming, so a caller
 * reads and asks again until an answer is whole. Once closed_ is set it stays set, and sending and
 * reading stop.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// Never goes below 0, because poll takes a negative timeout as waiting without end.
int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

RawConnection::RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // EINPROGRESS is the normal result of connecting without blocking; other errors mark the
    // connection closed at once.
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        closed_ = true;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool RawConnection::waitConnected(Deadline deadline) {
    pollfd writable{fd_, POLLOUT, 0};
    if (closed_ || fd_ < 0 || ::poll(&writable, 1, millisecondsLeft(deadline)) <= 0) {
        return false;
    }
    // poll also reports a failed connection as ready, so only SO_ERROR tells whether the handshake
    // succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool RawConnection::send(const std::string& bytes, Deadline deadline) {
    std::size_t sent = 0;
    while (sent < bytes.size() && !closed_ && fd_ >= 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // could end the test process.
        const ssize_t written = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
            continue;
        }
        // These errors mean a full send buffer or an unfinished handshake, and both pass once the
        // socket becomes writable.
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) {
            return false;
        }
        pollfd writable{fd_, POLLOUT, 0};
        if (::poll(&writable, 1, millisecondsLeft(deadline)) <= 0) {
            return false;
        }
    }
    return sent == bytes.size();
}

bool RawConnection::readAvailable() {
    std::array<char, 16 * 1024> buffer{};
    while (!closed_ && fd_ >= 0) {
        const ssize_t read = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (read > 0) {
            received_.append(buffer.data(), static_cast<std::size_t>(read));
        } else if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            // A read of 0 is an orderly close by the server; an error such as a reset counts as
            // closed too.
            closed_ = true;
        } else {
            break;
        }
    }
    return !closed_;
}

bool RawConnection::waitClosedByServer(Deadline deadline) {
    while (readAvailable()) {
        pollfd readable{fd_, POLLIN, 0};
        if (::poll(&readable, 1, millisecondsLeft(deadline)) <= 0) {
            return false;
        }
    }
    return true;
}

std::optional<RawConnection::Answer> RawConnection::answer() const {
    const auto headerEnd = received_.find("\r\n\r\n");
    // Searching backwards from position 0 tests only whether the text starts with this prefix.
    if (headerEnd == std::string::npos || received_.rfind("HTTP/1.1 ", 0) != 0) {
        return std::nullopt;
    }
    // Header names may come in any case, so a lowered copy is searched and the body is cut from
    // the original bytes.
    const std::string headers = lowerCase(received_.substr(0, headerEnd));
    const auto lengthAt = headers.find("\r\ncontent-length:");
    // 17 is the length of the searched text including its line break, and strtoul skips the space
    // after the colon. Without the header the body counts as empty.
    const std::size_t length = lengthAt == std::string::npos ? 0 : std::strtoul(headers.c_str() + lengthAt + 17, nullptr, 10);
    const std::size_t bodyStart = headerEnd + 4;
    if (received_.size() < bodyStart + length) {
        return std::nullopt;
    }
    // The status starts after the 9 characters of "HTTP/1.1 ": for "HTTP/1.1 200 OK", atoi reads
    // 200 and stops at the space.
    return Answer{std::atoi(received_.c_str() + 9), received_.substr(bodyStart, length)};
}
