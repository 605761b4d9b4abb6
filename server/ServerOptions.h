#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace farmserver {

// The command line of farm-server.
struct ServerOptions {
    int port = 0;
    std::string host = "127.0.0.1";
    std::string contentDir = "content";
    std::string dbFile = "farm-server.db";
    std::optional<std::string> secret;
    // The credential that the remoting gateway's administrator commands must carry.
    std::optional<std::string> developerCredential;
    bool verbose = false;
    // Sync the write-ahead log at every commit (survives power loss); off, a commit survives the
    // server being killed but not the machine losing power.
    bool syncEveryCommit = false;

    // Throws std::invalid_argument with a message for the user on a bad command line.
    static ServerOptions parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace farmserver
