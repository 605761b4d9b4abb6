#include "FarmHttpServer.h"

#include "ConnectionStream.h"
#include "ConnectionThreadPool.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace farmserver {

FarmHttpServer::FarmHttpServer() {
    new_task_queue = [] { return new ConnectionThreadPool(maxConnectionThreads); };
    set_keep_alive_max_count(10000);
    // Address reuse only: with port sharing a second server on the same port would silently take
    // half of the requests to its own database.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int FarmHttpServer::bindTo(const std::string& host, int port) {
    if (port == 0) {
        port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
        port = -1;
    }
    // The library listens with a queue of 5: many clients connecting at once would see their
    // connections dropped and retried a second or more later. Listening again only deepens it.
    if (port > 0 && ::listen(svr_sock_, SOMAXCONN) != 0) {
        return -1;
    }
    return port;
}

bool FarmHttpServer::process_and_close_socket(socket_t socket) {
    // An interim 100 Continue and its answer, or the pieces of a large answer, are separate sends;
    // without this a send can wait for the client's delayed ACK of the one before.
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    using std::chrono::microseconds;
    using std::chrono::seconds;
    ConnectionStream stream(socket, seconds(read_timeout_sec_) + microseconds(read_timeout_usec_),
                            seconds(write_timeout_sec_) + microseconds(write_timeout_usec_));
    bool served = true;
    for (std::size_t left = keep_alive_max_count_; left > 0 && served; --left) {
        if (!stream.waitForRequest(seconds(keep_alive_timeout_sec_), svr_sock_)) {
            break;
        }
        bool closed = false;
        const bool answered = process_request(stream, left == 1, closed, nullptr);
        const bool sent = stream.flush();
        served = answered && sent && !closed && !stream.readFailed();
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

}  // namespace farmserver
