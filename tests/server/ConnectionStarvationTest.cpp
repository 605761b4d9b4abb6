// Clients that hold a connection without finishing a request, and a burst of a thousand
// connections, must not keep farm-server from answering everyone else. Each test keeps the
// misbehaving connections open while other clients read and write; those answers must come, and
// come before the server gives up on the misbehaving ones (they are still open afterwards).
#include "RawConnection.h"
#include "ServerTestSupport.h"

#include <poll.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// More connections than the server ever had threads for them.
constexpr int heldConnections = 64;
constexpr int burstConnections = 1000;
// Generous bounds for each step over all connections, for a loaded machine or a sanitized build;
// a healthy server needs milliseconds, or its keep-alive and read time-outs to close them.
constexpr auto stepBound = 60s;
constexpr const char* steadyRecord = R"({"json":{"myInfo":{"lv":12}},"startTime":1798300000123})";

// The test process opens a thousand sockets of its own.
void allowManyDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Waits up to a tenth of a second for any of the connections to have something to read.
void waitForAnyAnswer(const std::vector<std::unique_ptr<RawConnection>>& connections) {
    std::vector<pollfd> readable;
    for (const auto& connection : connections) {
        readable.push_back({connection->fd(), POLLIN, 0});
    }
    ::poll(readable.data(), readable.size(), 100);
}

RawConnection::Deadline stepDeadline() {
    return std::chrono::steady_clock::now() + stepBound;
}

class ConnectionStarvation : public ServerTest {
protected:
    void SetUp() override {
        allowManyDescriptors();
        ASSERT_EQ(put("/players/steady.json", steadyRecord).status, 200);
    }

    int port() const { return std::stoi(server.baseUrl().substr(server.baseUrl().rfind(':') + 1)); }

    std::string requestHead(const std::string& method, const std::string& path) const {
        return method + ' ' + path + "?auth=" + server.secret() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    }

    // Connections whose handshake has completed, so the server has them before anyone else's.
    std::vector<std::unique_ptr<RawConnection>> connect(int count) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port()));
        }
        const auto deadline = stepDeadline();
        for (auto& connection : connections) {
            EXPECT_TRUE(connection->waitConnected(deadline));
        }
        return connections;
    }

    // Other clients, each on a fresh connection, read the steady record and write their own.
    void expectOthersAnswered() {
        for (int i = 0; i < 4; ++i) {
            const auto leaf = get("/players/steady/startTime.json");
            EXPECT_EQ(leaf.status, 200) << leaf.body;
            EXPECT_EQ(leaf.body, "1798300000123");
            const std::string path = "/players/other" + std::to_string(i) + ".json";
            EXPECT_EQ(put(path, R"({"startTime":7})").status, 200);
            EXPECT_EQ(get(path).body, R"({"startTime":7})");
        }
    }

    static void expectClosedByServer(std::vector<std::unique_ptr<RawConnection>>& connections) {
        const auto deadline = stepDeadline();
        int open = 0;
        for (auto& connection : connections) {
            open += connection->waitClosedByServer(deadline) ? 0 : 1;
        }
        EXPECT_EQ(open, 0) << "held connections were never closed by the server";
    }

    static void expectStillOpen(std::vector<std::unique_ptr<RawConnection>>& connections) {
        int closed = 0;
        for (auto& connection : connections) {
            closed += connection->readAvailable() ? 0 : 1;
        }
        EXPECT_EQ(closed, 0) << "held connections were closed before the others were answered";
    }
};

TEST_F(ConnectionStarvation, ConnectionsSendingNothingDoNotHoldBackOthers) {
    auto idle = connect(heldConnections);
    expectOthersAnswered();
    expectStillOpen(idle);
    // Past their keep-alive time the server lets them go.
    expectClosedByServer(idle);
}

TEST_F(ConnectionStarvation, BodiesThatNeverEndDoNotHoldBackOthers) {
    auto stalled = connect(heldConnections);
    const auto deadline = stepDeadline();
    for (std::size_t i = 0; i < stalled.size(); ++i) {
        const std::string head = requestHead("PUT", "/players/stalled" + std::to_string(i) + ".json");
        ASSERT_TRUE(stalled[i]->send(head + "Content-Type: application/json\r\nContent-Length: 4096\r\n\r\n{\"json\":", deadline));
    }
    expectOthersAnswered();
    expectStillOpen(stalled);
    // Past their read time-out the server lets them go.
    expectClosedByServer(stalled);
    // A body cut short writes nothing.
    for (std::size_t i = 0; i < stalled.size(); ++i) {
        EXPECT_EQ(get("/players/stalled" + std::to_string(i) + ".json").body, "null");
    }
}

TEST_F(ConnectionStarvation, AThousandConnectionsAtOnceAreAllAnswered) {
    std::vector<std::unique_ptr<RawConnection>> burst;
    for (int i = 0; i < burstConnections; ++i) {
        burst.push_back(std::make_unique<RawConnection>(port()));
    }
    const std::string request = requestHead("GET", "/players/steady/startTime.json") + "\r\n";
    const auto sendDeadline = stepDeadline();
    for (auto& connection : burst) {
        ASSERT_TRUE(connection->send(request, sendDeadline));
    }
    // Every connection stays open (keep-alive) once answered, so none gives its thread back.
    const auto deadline = stepDeadline();
    std::size_t answered = 0;
    while (answered < burst.size() && std::chrono::steady_clock::now() < deadline) {
        waitForAnyAnswer(burst);
        answered = 0;
        for (auto& connection : burst) {
            connection->readAvailable();
            answered += connection->answer() ? 1 : 0;
        }
    }
    ASSERT_EQ(answered, burst.size());
    for (auto& connection : burst) {
        EXPECT_EQ(connection->answer()->status, 200);
        EXPECT_EQ(connection->answer()->body, "1798300000123");
    }
    expectOthersAnswered();
    expectStillOpen(burst);
}

}  // namespace
