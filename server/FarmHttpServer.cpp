#include "FarmHttpServer.h"

#include "ConnectionThreadPool.h"

#include <sys/socket.h>

namespace farmserver {

FarmHttpServer::FarmHttpServer() {
    new_task_queue = [] { return new ConnectionThreadPool(maxConnectionThreads); };
    set_keep_alive_max_count(10000);
    // Answers go out as several small writes; without this each one can wait for a delayed ACK.
    set_tcp_nodelay(true);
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

}  // namespace farmserver
