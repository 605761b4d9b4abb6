// farm-server: the local game server (definition tables, the developers' remoting gateway) and
// realtime JSON database for play and tests. Prints "listening on http://HOST:PORT" first, stops
// cleanly on SIGINT or SIGTERM.
#include "AdminTables.h"
#include "Credential.h"
#include "FarmHttpServer.h"
#include "HttpFrontend.h"
#include "NodeStore.h"
#include "RealtimeDatabase.h"
#include "RemotingGateway.h"
#include "SecretSource.h"
#include "ServerOptions.h"
#include "TableFolder.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

namespace {

// Every open connection holds a descriptor; a soft limit of 1024 would refuse a burst of clients
// long before the server's own limit on connections.
void allowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// SIGINT and SIGTERM are taken by one thread with sigwait, so stopping runs as ordinary code
// rather than inside a signal handler.
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

int run(const farmserver::ServerOptions& options) {
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    allowManyConnections();

    using farmserver::SecretSource;
    const std::string secret =
        SecretSource::resolve(options.secret, SecretSource::DATABASE_ENVIRONMENT, options.dbFile + SecretSource::DATABASE_SUFFIX);
    const std::string developerCredential = SecretSource::resolve(
        options.developerCredential, SecretSource::DEVELOPER_ENVIRONMENT, options.dbFile + SecretSource::DEVELOPER_SUFFIX);
    farmserver::NodeStore store(options.dbFile, options.syncEveryCommit);
    farmserver::RealtimeDatabase database(store);
    const auto tablesFolder = std::filesystem::path(options.contentDir) / "tables";
    farmserver::HttpFrontend frontend(database, farmserver::TableFolder(tablesFolder), farmserver::Credential(secret),
                                      options.verbose);
    farmserver::AdminTables adminTables(tablesFolder);
    farmserver::RemotingGateway gateway(adminTables, farmserver::Credential(developerCredential));

    farmserver::FarmHttpServer server;
    // The gateway's route comes first: the database's routes take every path.
    gateway.install(server);
    frontend.install(server);

    const int port = server.bindTo(options.host, options.port);
    if (port < 0) {
        std::cerr << "farm-server: cannot listen on " << options.host << ":" << options.port << '\n';
        return 1;
    }
    std::cout << "listening on http://" << options.host << ':' << port << std::endl;

    std::atomic<bool> listenEnded{false};
    std::thread stopper([&server, &listenEnded, signals] {
        int received = 0;
        sigwait(&signals, &received);
        // A signal right after start may come before the server runs; stopping it then would be
        // lost, so wait until it runs (or has already ended).
        while (!server.is_running() && !listenEnded.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.stop();
    });
    const bool served = server.listen_after_bind();
    listenEnded = true;
    // Wakes the stopper when the server ended on its own; a signal already taken is harmless.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    farmserver::ServerOptions options;
    try {
        options = farmserver::ServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "farm-server: " << error.what() << '\n' << farmserver::ServerOptions::usage();
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "farm-server: " << error.what() << '\n';
        return 1;
    }
}
