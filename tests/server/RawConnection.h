#pragma once

#include <chrono>
#include <optional>
#include <string>

// A plain TCP connection to a loopback port, for clients that misbehave as no HTTP library lets
// one: sending nothing, stopping halfway through a body, or opening by the thousand before any of
// them writes a byte.
class RawConnection {
public:
    // Starts connecting without waiting for the handshake; send() waits for it.
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    using Deadline = std::chrono::steady_clock::time_point;

    // Waits for the handshake to complete; false if it failed or was not done by the deadline.
    bool waitConnected(Deadline deadline);
    bool send(const std::string& bytes, Deadline deadline);
    // Reads what has arrived without waiting; false once the server has closed the connection.
    bool readAvailable();
    // Waits until the server has closed the connection; false if it still is open at the deadline.
    bool waitClosedByServer(Deadline deadline);
    // The first whole answer read so far: its status and body (by Content-Length).
    struct Answer {
        int status = 0;
        std::string body;
    };
    std::optional<Answer> answer() const;
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    std::string received_;
    bool closed_ = false;
};
