#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// How a test wants its farm-server started. The defaults give a server on a free loopback port with
// the game's own content folder and a known secret.
struct FarmServerOptions {
    // Folder holding a tables/ subfolder; empty means the repository's content folder.
    std::string contentDir;
    // Passed as --secret; empty lets the server take or generate its own (secret() then reads the
    // file the server keeps beside the database).
    std::string secret = "test-secret-4f1c9a07e2b84d";
    // Further command-line arguments, e.g. "--verbose".
    std::vector<std::string> extraArgs;
    // When set, the server's stderr goes to this file (appended) instead of the test's stderr.
    std::string stderrFile;
};

// A farm-server child process for one test: fresh temporary database folder, port 0, first stdout
// line read to learn the address. The destructor stops the server (SIGTERM, then SIGKILL after a
// bound) and removes the temporary folder. A server that does not come up fails the test.
class FarmServerProcess {
public:
    FarmServerProcess();
    explicit FarmServerProcess(FarmServerOptions options);
    ~FarmServerProcess();

    FarmServerProcess(const FarmServerProcess&) = delete;
    FarmServerProcess& operator=(const FarmServerProcess&) = delete;

    // "http://127.0.0.1:PORT" of the running server (changes with every restart).
    const std::string& baseUrl() const { return baseUrl_; }
    const std::string& secret() const { return secret_; }
    std::string dbFile() const { return dbFile_.string(); }
    std::string contentDir() const { return options_.contentDir; }
    // baseUrl() + path + "?auth=" + secret(), or "&auth=" when path already has a query.
    std::string authUrl(const std::string& path) const;

    // Kills the server without warning, as a crash or power cut would.
    void kill9();
    // Starts the server again on the same database (stopping it first when it still runs).
    void restart();
    // The same on the same port, so that a client made for the first server reaches the second: a
    // server that went away and came back.
    void restartOnSamePort();
    // Stops the server with SIGTERM (SIGKILL after a bound); returns its exit status as waitpid
    // gives it, or -1 when it was not running.
    int stop();
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

private:
    void start(const std::string& port = "0");
    std::string readFirstLine();
    void reapChild();

    FarmServerOptions options_;
    std::filesystem::path tempDir_;
    std::filesystem::path dbFile_;
    std::string baseUrl_;
    std::string secret_;
    pid_t pid_ = -1;
    int stdoutFd_ = -1;
};
