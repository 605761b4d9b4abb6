#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "conf/GameConfig.h"
#include "platform/media/BitmapData.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/TestHttp.h"
#include "net/LocalStoreManager.h"
#include "object/GameSetting.h"

namespace {

const std::filesystem::path kFarm = std::filesystem::path(FARM_BINARY_DIR) / "bin" / "farm";

// Each test has its own folder inside the build, so parallel runs and other builds never share one.
std::filesystem::path testFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(FARM_BINARY_DIR) / "test-output" / "farm-binary" / test->name();
}

std::vector<std::string> splitWords(const std::string& arguments) {
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game binary as a child process with fixed arguments (split at spaces), a config folder
// without settings, a known database secret and a data folder of its own, so the tester's own
// settings and saved game can neither change the outcome nor be touched. The output goes to a file
// of the test's folder. The config folder lives in the build: libraries of the sound stack leave
// files there.
class FarmProcess {
public:
    explicit FarmProcess(const std::string& arguments) {
        const std::filesystem::path folder = testFolder();
        std::filesystem::remove_all(folder / "config");
        std::filesystem::create_directories(folder / "config");
        std::filesystem::create_directories(folder / "data");
        output_ = folder / "output.txt";
        std::filesystem::remove(output_);  // no earlier run's output may be read as this one's
        const std::string config = (folder / "config").string();
        std::vector<std::string> words = {kFarm.string(), "--data-dir", (folder / "data").string()};
        for (auto& word : splitWords(arguments)) words.push_back(std::move(word));
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            ::setenv("FARM_DB_SECRET", "binary-test-secret", 1);
            const int out = ::open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            std::vector<char*> argv;
            for (auto& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~FarmProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }

    // Waits (ten seconds at most) until the output holds the text; false when it never came.
    bool waitForOutput(const std::string& text) const {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void signal(int number) const { ::kill(pid_, number); }
    // The exit code; -1 when the process did not exit by itself (or was waited for already).
    int wait() {
        if (pid_ <= 0) return -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output() const { return readText(output_); }

private:
    pid_t pid_ = -1;
    std::filesystem::path output_;
};

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

ProcessResult runFarm(const std::string& arguments) {
    FarmProcess farm(arguments);
    ProcessResult run;
    run.exitCode = farm.wait();
    run.output = farm.output();
    return run;
}

class FarmBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFarm)) GTEST_SKIP() << "the farm binary is not built";
    }
};

TEST_F(FarmBinaryTest, BadFlagPrintsUsageAndExitsWithTwo) {
    for (const char* arguments : {"--fly", "--lang de", "--after", "--demo nosuch"}) {
        const ProcessResult run = runFarm(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: farm"), std::string::npos) << run.output;
    }
    EXPECT_NE(runFarm("--demo nosuch").output.find("--demo must be display, windows, map, panels, hud, production, guild or trade"), std::string::npos);
}

TEST_F(FarmBinaryTest, HeadlessRunOpensTheStoreQuitsCleanlyAndNeverShowsTheSecret) {
    std::filesystem::remove_all(testFolder());
    for (const char* arguments : {"--headless", "--headless --after 0.05 --screenshot shot.png --developer"}) {
        const ProcessResult run = runFarm(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("quits after"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("binary-test-secret"), std::string::npos) << run.output;
    }
    EXPECT_TRUE(std::filesystem::exists(testFolder() / "data" / "orvo.sqlite"));
}

// The store a run leaves behind, opened as the next run would open it.
std::unique_ptr<orvo::LocalStoreManager> storeOfTheRun() {
    return std::make_unique<orvo::LocalStoreManager>(orvo::GameConfig::SO_KEY, testFolder() / "data");
}

TEST_F(FarmBinaryTest, EveryWayOutFlushesTheOneStoreOfTheRun) {
    const nlohmann::json savedGame{{"itemLog", {{"18_2", 5}}}};
    const struct {
        const char* name;
        const char* arguments;
        bool stoppedBySignal;
    } waysOut[] = {
        {"nothing to wait for", "--headless --lang ko", false},
        {"time limit", "--headless --lang ko --after 0.2", false},
        {"SIGTERM", "--headless --lang ko --after 60", true},
    };
    for (const auto& way : waysOut) {
        SCOPED_TRACE(way.name);
        std::filesystem::remove_all(testFolder() / "data");
        {
            auto store = storeOfTheRun();
            store->data(orvo::LocalStoreManager::ID_KEY, "p1");
            store->data("p1", savedGame);
            store->save();
        }
        FarmProcess farm(way.arguments);
        if (way.stoppedBySignal) {
            // The start-up writes the player's first setting without a flush: only the exit keeps it.
            ASSERT_TRUE(farm.waitForOutput("[info] setting ")) << farm.output();
            farm.signal(SIGTERM);
        }
        EXPECT_EQ(farm.wait(), 0) << farm.output();

        auto store = storeOfTheRun();
        EXPECT_EQ(store->data(orvo::LocalStoreManager::SETTING_KEY), orvo::GameSetting::makeDefault("ko").toJSON());
        EXPECT_EQ(store->data(orvo::LocalStoreManager::ID_KEY), "p1");
        EXPECT_EQ(store->data("p1"), savedGame);
    }
}

TEST_F(FarmBinaryTest, AStoreThatCannotBeReadIsToldAndLeftAsItWas) {
    std::filesystem::remove_all(testFolder());
    const auto file = testFolder() / "data" / (std::string(orvo::GameConfig::SO_KEY) + ".sqlite");
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/platform/store/damaged.sqlite", file);
    const std::string before = readText(file);

    const ProcessResult run = runFarm("--headless");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(orvo::LocalStoreManager::OPEN_FAILED_NOTICE), std::string::npos) << run.output;
    EXPECT_TRUE(readText(file) == before) << "the unreadable store was written over";
}

// The binary plays a new player's start by itself against a farm-server: the start-up screens, the
// agreement, the first dialogues, then free play on the starting farm, with a picture of each, each
// screen checked as it is pictured.
TEST_F(FarmBinaryTest, AutoplayTapsANewPlayerThroughToFreePlayAgainstFarmServer) {
    std::filesystem::remove_all(testFolder());
    FarmServerOptions serverOptions;
    serverOptions.secret = "binary-test-secret";
    FarmServerProcess server(serverOptions);
    const std::filesystem::path shots = testFolder() / "shots";
    std::filesystem::create_directories(shots);
    const ProcessResult run = runFarm("--headless --autoplay --check-screens --lang ko --after 600 --game-server " +
                                      server.baseUrl() + " --database " + server.baseUrl() + " --screenshot " +
                                      (shots / "game.png").string());
    orvo::test::expectScreensPass(run.output, run.exitCode);
    // One colour of each screen where it shows a part of its own; the agree buttons turn from pale to
    // full green once agreed to.
    const auto green = [](std::uint32_t rgb) {
        return (rgb >> 8 & 0xFF) > 150 && (rgb >> 8 & 0xFF) > (rgb >> 16 & 0xFF);
    };
    const struct {
        const char* screen;
        int x, y;
        std::function<bool(std::uint32_t)> shows;
        const char* what;
    } probes[] = {
        {"logo", 20, 20, [](std::uint32_t rgb) { return rgb == 0xEEEEEE; }, "the light grey screen"},
        {"title", 300, 200, [](std::uint32_t rgb) { return rgb == 0xAE7742; }, "the wooden sign"},
        {"loading", 400, 572, green, "the loading bar"},
        {"agreement", 300, 540, [](std::uint32_t rgb) { return rgb == 0x9BC088; }, "the pale agree button"},
        {"agreed", 300, 540, [](std::uint32_t rgb) { return rgb == 0x439A47; }, "the agreed button"},
        {"agreed", 840, 540, [](std::uint32_t rgb) { return rgb == 0x439A47; }, "the second agreed button"},
        {"dialogue", 800, 600, [](std::uint32_t rgb) { return rgb == 0xFFFFFF; }, "the speech balloon"},
        {"farm", 40, 40, [](std::uint32_t rgb) { return (rgb >> 16) > 0xC0 && (rgb & 0xFF) < 0xA0; }, "the gold coin"},
    };
    for (const auto& probe : probes) {
        const auto file = shots / ("game-" + std::string(probe.screen) + ".png");
        const auto picture = platform::BitmapData::load(file.string());
        ASSERT_EQ(picture.width(), 1280) << probe.screen;
        EXPECT_TRUE(probe.shows(picture.getPixel(probe.x, probe.y)))
            << probe.screen << ": " << probe.what << ", not " << std::hex << picture.getPixel(probe.x, probe.y);
    }
    auto store = storeOfTheRun();
    const nlohmann::json id = store->data(orvo::LocalStoreManager::ID_KEY);
    ASSERT_TRUE(id.is_string() && !id.get<std::string>().empty()) << run.output;
    const nlohmann::json saved = store->data(id.get<std::string>());
    EXPECT_EQ(saved["myInfo"]["tutorialKey"], "74_169")
        << "the first-start chain and those it opens (the shop's, the first garage's, the second level's) were played";
    const TestHttpResponse record = testHttp("GET", server.authUrl("/players/" + id.get<std::string>() + ".json"));
    EXPECT_EQ(record.status, 200);
    EXPECT_NE(record.body.find("startTime"), std::string::npos) << record.body;
}

}  // namespace
