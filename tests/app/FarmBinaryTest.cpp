#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kFarm = std::filesystem::path(FARM_BINARY_DIR) / "bin" / "farm";

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Each test has its own folder inside the build, so parallel runs and other builds never share one.
std::filesystem::path testFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(FARM_BINARY_DIR) / "test-output" / "farm-binary" / test->name();
}

// Runs the game binary with fixed arguments, a config folder without settings and a data folder
// of its own, so the tester's own settings and saved game can neither change the outcome nor be
// touched. The config folder lives in the build: libraries of the sound stack leave files there.
ProcessResult runFarm(const std::string& arguments) {
    const std::filesystem::path folder = testFolder();
    const std::filesystem::path output = folder / "output.txt";
    std::filesystem::remove_all(folder / "config");
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "config");
    const std::string command = "XDG_CONFIG_HOME='" + (folder / "config").string() + "' FARM_DB_SECRET=binary-test-secret '" +
                                kFarm.string() + "' --data-dir '" + (folder / "data").string() + "' " + arguments +
                                " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ProcessResult run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

class FarmBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFarm)) GTEST_SKIP() << "the farm binary is not built";
    }
};

TEST_F(FarmBinaryTest, BadFlagPrintsUsageAndExitsWithTwo) {
    for (const char* arguments : {"--fly", "--lang de", "--after"}) {
        const ProcessResult run = runFarm(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: farm"), std::string::npos) << run.output;
    }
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

}  // namespace
