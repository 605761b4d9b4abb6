/*
 * Runs farm-server as a child process with its standard output on a pipe. A start forks, executes
 * the binary and waits for its first line, which carries the base URL. The pid and the pipe's read
 * end belong together: a start sets both, and both are cleared once the child has been waited for,
 * so stopping a stopped server does nothing. The database path stays the same for the object's
 * life, so a restart opens the earlier data.
 */
#include "tests/support/FarmServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

// Sanitizer builds start slowly on a busy machine; a healthy server answers far sooner.
constexpr auto startBound = std::chrono::seconds(20);
constexpr auto stopBound = std::chrono::seconds(10);
constexpr const char* listeningPrefix = "listening on ";

// Records the test failure and also throws, since a constructor or a restart has no result to
// report it in.
[[noreturn]] void failStart(const std::string& message) {
    ADD_FAILURE() << "farm-server: " << message;
    throw std::runtime_error("farm-server: " + message);
}

std::string serverBinary() {
    if (const char* fromEnv = std::getenv("FARM_SERVER_BIN"); fromEnv != nullptr && *fromEnv != '\0') {
        return fromEnv;
    }
    return FARM_BINARY_DIR "/bin/farm-server";
}

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-server-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        failStart("cannot create a temporary database folder");
    }
    return pattern;
}

std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Trailing line ends are cut because the text goes into URLs as the auth value.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

FarmServerProcess::FarmServerProcess() : FarmServerProcess(FarmServerOptions{}) {}

FarmServerProcess::FarmServerProcess(FarmServerOptions options) : options_(std::move(options)) {
    if (options_.contentDir.empty()) {
        options_.contentDir = FARM_SOURCE_DIR "/content";
    }
    tempDir_ = makeTempDir();
    dbFile_ = tempDir_ / "farm.db";
    start();
}

FarmServerProcess::~FarmServerProcess() {
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
}

std::string FarmServerProcess::authUrl(const std::string& path) const {
    const char separator = path.find('?') == std::string::npos ? '?' : '&';
    return baseUrl_ + path + separator + "auth=" + secret_;
}

void FarmServerProcess::start(const std::string& port) {
    const std::string binary = serverBinary();
    if (access(binary.c_str(), X_OK) != 0) {
        failStart("binary not found or not executable: " + binary);
    }
    std::vector<std::string> args = {binary, "--port", port, "--content", options_.contentDir, "--db",
                                      dbFile_.string()};
    if (!options_.secret.empty()) {
        args.insert(args.end(), {"--secret", options_.secret});
    }
    args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    // These pointers lead into the strings of args, which must stay unchanged until execv has read
    // them.
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const int errFd =
        options_.stderrFile.empty() ? -1 : open(options_.stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    int fds[2];
    // Both pipe ends close themselves on exec; the copies dup2 makes do not, so the server keeps
    // just its standard streams.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        failStart("cannot create a pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        if (errFd >= 0) {
            close(errFd);
        }
        failStart("cannot fork");
    }
    if (errFd >= 0 && child > 0) {
        close(errFd);
    }
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        if (errFd >= 0) {
            dup2(errFd, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output the
        // child inherited from the test process.
        _exit(127);
    }
    // With the write end still open here, a server that exits early would never show as end of
    // file on the pipe.
    close(fds[1]);
    pid_ = child;
    stdoutFd_ = fds[0];

    const std::string line = readFirstLine();
    if (line.rfind(listeningPrefix, 0) != 0) {
        // A throw out of the constructor means no destructor runs, so the child is ended and
        // waited for here.
        stop();
        failStart("did not start within the bound (first line: \"" + line + "\")");
    }
    baseUrl_ = line.substr(std::string(listeningPrefix).size());
    secret_ = options_.secret.empty() ? readWholeFile(dbFile_.string() + ".secret") : options_.secret;
}

std::string FarmServerProcess::readFirstLine() {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + startBound;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd pfd{stdoutFd_, POLLIN, 0};
        // The cast to milliseconds rounds down, so 0.4 ms left would become 0 and the loop would
        // spin; adding 1 makes it wait. A timeout or an interrupted poll goes back to the deadline
        // test.
        if (poll(&pfd, 1, static_cast<int>(left.count()) + 1) <= 0) {
            continue;
        }
        char c = 0;
        // One byte at a time, so nothing after the newline is taken from the pipe.
        const ssize_t got = read(stdoutFd_, &c, 1);
        if (got <= 0) {
            break;  // the server exited before announcing itself
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return line;
}

// Called once waitpid has collected the child. From then on the system may give the pid to another
// process, so it is forgotten here and no later signal can use it.
void FarmServerProcess::reapChild() {
    if (stdoutFd_ >= 0) {
        close(stdoutFd_);
        stdoutFd_ = -1;
    }
    pid_ = -1;
}

void FarmServerProcess::kill9() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    reapChild();
}

int FarmServerProcess::stop() {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + stopBound;
    // waitpid with WNOHANG gives 0 while the child still runs, so this loop looks again every 5 ms
    // until it exits or the bound passes.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "farm-server did not stop on SIGTERM; killing it";
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reapChild();
    return status;
}

void FarmServerProcess::restart() {
    stop();
    start();
}

void FarmServerProcess::restartOnSamePort() {
    const std::string port = baseUrl_.substr(baseUrl_.rfind(':') + 1);
    stop();
    start(port);
}
