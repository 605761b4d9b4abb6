/*
 * Checks what outlives the farm-server process: data after a kill or an orderly stop, the
 * generated secret and its file, and a database file the server cannot read. The tests start a
 * real server, end it, restart it on the same data and compare what comes back. In the load test
 * several threads share a list of acknowledged writes, which is complete only after they have been
 * joined.
 */
#include "ServerTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

using nlohmann::json;

// Reads the bytes unchanged in binary mode. A file that cannot be opened gives an empty string.
std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A value that shows whether it was written whole: every field derives from the number.
json numberedValue(int writer, int n) {
    // For writer 2 and n 30, check is 30 * 7 + 2 = 212 and pad is 512 times 'e', since 30 % 26 is
    // 4.
    return {{"n", n}, {"writer", writer}, {"check", n * 7 + writer}, {"pad", std::string(512, static_cast<char>('a' + n % 26))}};
}

// Rebuilds the expected value and compares all of it, so a missing, extra or changed field counts
// as damage.
bool isWhole(const json& value, int writer, int n) {
    return value == numberedValue(writer, n);
}

class Durability : public ServerTest {};

// Writers PUT numbered values and note each acknowledged one; the server is killed mid-load and
// restarted: every acknowledged value is there, and no value is there in part.
void checkKillDuringWriteLoad(FarmServerProcess& server) {
    constexpr int writers = 4;
    constexpr int ackedBeforeKill = 400;
    std::atomic<int> acked{0};
    std::atomic<bool> stop{false};
    std::mutex ackedMutex;
    std::vector<std::pair<int, int>> acknowledged;  // writer, n
    const std::string url = server.baseUrl();
    const std::string secret = server.secret();

    std::vector<std::thread> threads;
    for (int writer = 0; writer < writers; ++writer) {
        // The writer number is captured by value because the loop variable moves on. The rest is
        // shared by reference, which holds because the threads are joined before this function
        // returns.
        threads.emplace_back([&, writer] {
            for (int n = 0; !stop.load(); ++n) {
                const std::string path = "/load/w" + std::to_string(writer) + "/" + std::to_string(n) + ".json?auth=" + secret;
                const auto answer = testHttp("PUT", url + path, numberedValue(writer, n).dump());
                // A write whose answer was lost is not noted, so it may be present or absent after
                // the restart.
                if (answer.status != 200) {
                    return;  // the server is gone
                }
                // The lock protects the vector. The counter is atomic so that the main thread can
                // poll it without taking the lock.
                std::lock_guard lock(ackedMutex);
                acknowledged.emplace_back(writer, n);
                acked.fetch_add(1);
            }
        });
    }
    while (acked.load() < ackedBeforeKill) {
        std::this_thread::yield();
    }
    // The kill comes before the stop flag so that it hits while writers are still sending. The
    // other way round, they could finish their requests first.
    server.kill9();
    stop = true;
    // Joining before the restart keeps writers from reaching the new server, and lets the list be
    // read below without the lock.
    for (auto& thread : threads) {
        thread.join();
    }

    server.restart();
    const auto answer = testHttp("GET", server.authUrl("/load.json"));
    ASSERT_EQ(answer.status, 200);
    const json load = json::parse(answer.body, nullptr, false);
    ASSERT_TRUE(load.is_object());
    for (const auto& [writer, n] : acknowledged) {
        // A folder with densely numbered keys is returned as an array and a sparse one as an
        // object, so the value is looked up either way.
        const json* value = nullptr;
        std::string folder = "w";
        folder += std::to_string(writer);
        if (load.contains(folder)) {
            const json& written = load.at(folder);
            if (written.is_array() && static_cast<std::size_t>(n) < written.size()) {
                value = &written.at(static_cast<std::size_t>(n));
            } else if (written.is_object() && written.contains(std::to_string(n))) {
                value = &written.at(std::to_string(n));
            }
        }
        ASSERT_NE(value, nullptr) << "acknowledged write " << folder << "/" << n << " is missing";
        EXPECT_TRUE(isWhole(*value, writer, n)) << folder << "/" << n << ": " << value->dump();
    }
    // This pass also covers values that were stored but never acknowledged: they may exist, but
    // only whole. Each is checked against its own writer and n, and nulls are just gaps in an
    // array.
    for (const auto& [folder, written] : load.items()) {
        for (const auto& [key, value] : written.items()) {
            if (!value.is_null()) {
                EXPECT_TRUE(isWhole(value, value.value("writer", -1), value.value("n", -1))) << "torn write " << folder << "/" << key;
            }
        }
    }
}

TEST(DurabilityKill, KillDuringWriteLoadKeepsEveryAcknowledgedWriteWhole) {
    // The kill ends the process and not the machine, so data already handed to the operating
    // system survives in both modes.
    for (const char* sync : {"normal", "full"}) {
        SCOPED_TRACE(sync);
        FarmServerOptions options;
        options.extraArgs = {"--sync", sync};
        FarmServerProcess server(options);
        checkKillDuringWriteLoad(server);
    }
}

TEST_F(Durability, TerminateStopsCleanlyAndKeepsData) {
    ASSERT_EQ(put("/players/p1.json", R"({"startTime":5})").status, 200);
    const int status = server.stop();
    // The status is in the form wait returns. The exit code has meaning only if the process exited
    // by itself and was not ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    server.restart();
    EXPECT_EQ(get("/players/p1.json").body, R"({"startTime":5})");
}

TEST(DurabilitySecret, GeneratedSecretIsKeptPrivateAndReused) {
    orvo::test::ScopedEnvironment environment;
    // With neither an option nor the variable giving a secret, the server has to generate one.
    environment.unset("FARM_DB_SECRET");
    const std::string errFile = (std::filesystem::temp_directory_path() / ("farm-server-err-" + std::to_string(getpid()))).string();
    FarmServerOptions options;
    options.secret.clear();
    options.extraArgs = {"--verbose"};
    options.stderrFile = errFile;
    FarmServerProcess server(options);

    const std::string secret = server.secret();
    EXPECT_EQ(secret.size(), 40u);
    EXPECT_EQ(secret.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat((server.dbFile() + ".secret").c_str(), &info), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(testHttp("PUT", server.authUrl("/a/b.json"), "1").status, 200);
    server.restart();
    EXPECT_EQ(server.secret(), secret);
    EXPECT_EQ(testHttp("GET", server.authUrl("/a/b.json")).body, "1");
    EXPECT_EQ(testHttp("GET", server.baseUrl() + "/a/b.json?auth=wrong").status, 401);
    // Stopped before the log is read, so that no more lines can be added to it.
    server.stop();

    // The request log names method, path and status, and never the query with its secret.
    const std::string log = readFile(errFile);
    std::filesystem::remove(errFile);
    EXPECT_EQ(log.find(secret), std::string::npos);
    // The line break directly after the status shows that nothing follows it, and the path ends
    // without its query.
    EXPECT_NE(log.find("PUT /a/b.json 200\n"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /a/b.json 401\n"), std::string::npos) << log;
}

TEST(DurabilitySecret, EnvironmentSecretIsUsedWithoutAFile) {
    orvo::test::ScopedEnvironment environment;
    environment.set("FARM_DB_SECRET", "from-environment-7d2");
    FarmServerOptions options;
    options.secret.clear();
    FarmServerProcess server(options);
    EXPECT_EQ(testHttp("PUT", server.baseUrl() + "/a/b.json?auth=from-environment-7d2", "1").status, 200);
    // A secret file appears only for a generated secret, so none may exist beside this database.
    EXPECT_FALSE(std::filesystem::exists(server.dbFile() + ".secret"));
}

TEST(DurabilityStore, UnreadableDatabaseIsReportedAndLeftUntouched) {
    const auto folder = std::filesystem::temp_directory_path() / ("farm-server-corrupt-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string dbFile = (folder / "farm.db").string();
    const std::string garbage(4096, 'x');
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the server opens it.
    std::ofstream(dbFile, std::ios::binary) << garbage;
    const char* bin = std::getenv("FARM_SERVER_BIN");
    const std::string command = std::string(bin != nullptr ? bin : FARM_BINARY_DIR "/bin/farm-server") + " --port 0 --secret s --db " +
                                dbFile + " > " + (folder / "out").string() + " 2> " + (folder / "err").string();
    // Waits for the command to end, which works because the server is expected to give up at
    // startup instead of serving.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    // The file must keep its exact bytes: the server may not replace it with a fresh database.
    EXPECT_EQ(readFile(dbFile), garbage);
    EXPECT_NE(readFile((folder / "err").string()).find("not a database"), std::string::npos);
    EXPECT_EQ(readFile((folder / "out").string()), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
