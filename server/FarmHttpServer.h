#pragma once

#include <httplib.h>

#include <string>

namespace farmserver {

// The HTTP server farm-server listens with: every connection gets a thread of its own (see
// ConnectionThreadPool), keep-alive connections stay open for many requests, each answer goes out
// in one send as soon as it is complete (see ConnectionStream), and a burst of new connections
// waits in the kernel's queue instead of being refused.
class FarmHttpServer : public httplib::Server {
public:
    // Connections served at once; beyond this many, a new connection waits for one to close.
    static constexpr std::size_t maxConnectionThreads = 4096;

    FarmHttpServer();

    // Binds host:port (0 picks a free port) and returns the port, or -1 when it cannot listen.
    int bindTo(const std::string& host, int port);

private:
    // Serves the connection's requests until it closes, stays silent for the keep-alive time or
    // has had its count of requests.
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace farmserver
