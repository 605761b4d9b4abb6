#include "WrkRun.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* resultPrefix = "farm-load ";
// wrk runs one event loop per thread; four cover 128 connections without taking the cores the
// server is measured on.
constexpr int maxWrkThreads = 4;
// wrk's cut-off for one answer, far above any answer here. wrk does not reliably count a
// connection the server never answers (it shows only as fewer requests); the starvation tests
// check that every connection is answered.
constexpr int answerTimeoutSeconds = 10;

// A Lua long string that cannot end inside the text.
std::string luaLongString(const std::string& text) {
    std::string level = "=";
    while (text.find("]" + level + "]") != std::string::npos) {
        level += '=';
    }
    return "[" + level + "[" + text + "]" + level + "]";
}

std::string temporaryScript() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-load-XXXXXX.lua").string();
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) {
        throw std::runtime_error("cannot create the wrk script file");
    }
    close(fd);
    return pattern;
}

std::string runCommand(const std::string& command, int& status) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return "";
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), read);
    }
    status = pclose(pipe);
    return output;
}

WrkResult parseResult(const std::string& output) {
    WrkResult result;
    const auto start = output.find(resultPrefix);
    if (start == std::string::npos) {
        result.failure = "wrk printed no result: " + output.substr(0, 300);
        return result;
    }
    std::istringstream fields(output.substr(start + std::string(resultPrefix).size()));
    double durationUs = 0;
    fields >> durationUs >> result.requests >> result.errors >> result.p50Us >> result.p90Us >> result.p99Us >> result.maxUs;
    if (!fields) {
        result.failure = "wrk's result line could not be read";
        return result;
    }
    result.ran = true;
    result.seconds = durationUs / 1e6;
    return result;
}

}  // namespace

WrkRun::WrkRun(std::string baseUrl, WrkRequestSet requests)
    : baseUrl_(std::move(baseUrl)), requests_(std::move(requests)), scriptFile_(temporaryScript()) {
    std::ofstream(scriptFile_) << scriptText();
}

WrkRun::~WrkRun() {
    std::error_code ignored;
    std::filesystem::remove(scriptFile_, ignored);
}

std::string WrkRun::scriptText() const {
    std::ostringstream script;
    script << "local targets = {\n";
    for (const auto& target : requests_.targets) {
        script << "  " << luaLongString(target) << ",\n";
    }
    script << "}\n";
    script << "local body = " << (requests_.body.empty() ? "nil" : luaLongString(requests_.body)) << "\n";
    script << "local headers = {}\n";
    script << "if body then headers[\"Content-Type\"] = \"application/json\" end\n";
    script << "local prepared = {}\n";
    script << "local next = 0\n";
    script << "init = function(args)\n"
              "  for i, target in ipairs(targets) do\n"
              "    prepared[i] = wrk.format(\"" << requests_.method << "\", target, headers, body)\n"
              "  end\n"
              "end\n";
    script << "request = function()\n"
              "  next = next % #prepared + 1\n"
              "  return prepared[next]\n"
              "end\n";
    // One line the bench reads: duration (us), requests, errors, latency percentiles (us).
    script << "done = function(summary, latency, requests)\n"
              "  local e = summary.errors\n"
              "  io.write(string.format(\"" << resultPrefix << "%d %d %d %d %d %d %d\\n\",\n"
              "    summary.duration, summary.requests, e.connect + e.read + e.write + e.status + e.timeout,\n"
              "    latency:percentile(50), latency:percentile(90), latency:percentile(99), latency.max))\n"
              "end\n";
    return script.str();
}

WrkResult WrkRun::run(int connections, int seconds) const {
    const int threads = std::min(connections, maxWrkThreads);
    std::ostringstream command;
    command << "wrk --threads " << threads << " --connections " << connections << " --duration " << seconds << "s"
            << " --timeout " << answerTimeoutSeconds << "s --script '" << scriptFile_ << "' '" << baseUrl_ << "' 2>&1";
    int status = 0;
    const std::string output = runCommand(command.str(), status);
    if (status != 0) {
        WrkResult result;
        result.failure = WEXITSTATUS(status) == 127 ? "wrk is not installed (scripts/install-deps --bench installs it)"
                                                   : "wrk failed: " + output.substr(0, 300);
        return result;
    }
    return parseResult(output);
}
