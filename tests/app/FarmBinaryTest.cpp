#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kFarm = std::filesystem::path(FARM_BINARY_DIR) / "bin" / "farm";
const std::string kNoSettings = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/app/no-such-folder";

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary with fixed arguments and a config folder without settings, so the
// tester's own settings file cannot change the outcome.
ProcessResult runFarm(const std::string& arguments) {
    const std::filesystem::path output = std::filesystem::path(::testing::TempDir()) / "farm-output.txt";
    const std::string command = "XDG_CONFIG_HOME='" + kNoSettings + "' FARM_DB_SECRET=binary-test-secret '" +
                                kFarm.string() + "' " + arguments + " >'" + output.string() + "' 2>&1";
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

TEST_F(FarmBinaryTest, HeadlessRunQuitsCleanlyAndNeverShowsTheSecret) {
    for (const char* arguments : {"--headless", "--headless --after 0.05 --screenshot shot.png --developer"}) {
        const ProcessResult run = runFarm(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("quits after"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("binary-test-secret"), std::string::npos) << run.output;
    }
}

}  // namespace
