/*
 * Runs the built farm-tool program through the shell and judges it by exit code, standard output
 * and standard error. runTool() sends both streams to files named after the run and reads them
 * back into a ToolRun, so the name given to a run also decides which files it overwrites. The
 * tests cover creating a save, checking saves with different kinds of damage, and refusing bad
 * input. They are skipped when the program has not been built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace orvo::test {
namespace {

const std::filesystem::path kTool = std::filesystem::path(FARM_BINARY_DIR) / "bin" / "farm-tool";
const std::string kTables = std::string(FARM_SOURCE_DIR) + "/content/tables";

// A path as one shell word.
std::string quoted(const std::string& path) {
    std::string word = "'";
    word.append(path).append("'");
    return word;
}

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, the same as a file with nothing in it.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name must differ between runs whose output is still needed, as a second run with the same
// name replaces both files.
ToolRun runTool(const std::string& name, const std::string& args) {
    const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "test-output" / "farm-tool";
    std::filesystem::create_directories(folder);
    const auto out = folder / (name + ".out");
    const auto err = folder / (name + ".err");
    std::ostringstream command;
    command << '\'' << kTool.string() << "' " << args << " > '" << out.string() << "' 2> '" << err.string() << '\'';
    const int status = std::system(command.str().c_str());
    // std::system returns a wait status, not the exit code, so the code has to be unpacked; -1 is
    // kept for a shell that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
}

class FarmToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "farm-tool is not built";
    }
};

TEST_F(FarmToolTest, NewSaveIsAStartingFarmThatChecksBackUnchanged) {
    const ToolRun created = runTool("new-save", "new-save --tables " + quoted(kTables));
    ASSERT_EQ(created.exitCode, 0) << created.err;
    // With exceptions turned off, output that is not JSON gives a discarded value, which the
    // is_object() check below then catches.
    const auto saved = nlohmann::json::parse(created.out, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["animalLog"].size(), 4u) << "the four starting chickens";
    EXPECT_TRUE(saved.contains("myInfo"));

    // This is the captured output of the run above, so the file name has to follow the name passed
    // to runTool there.
    const auto file = std::filesystem::path(FARM_BINARY_DIR) / "test-output" / "farm-tool" / "new-save.out";
    const ToolRun checked = runTool("check-new", "check-save " + quoted(file.string()) + " --tables " + quoted(kTables));
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    // check-save prints the game as it read it back, so equality here means nothing was lost or
    // added on the way.
    EXPECT_EQ(nlohmann::json::parse(checked.out, nullptr, false), saved);
}

TEST_F(FarmToolTest, CheckSaveNamesTheMembersItCouldNotRead) {
    const std::string damaged = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/net/damaged_save.json";
    const ToolRun checked = runTool("check-damaged", "check-save " + quoted(damaged) + " --tables " + quoted(kTables));
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_NE(checked.err.find("not read back: myInfo"), std::string::npos) << checked.err;
    EXPECT_NE(checked.err.find("not read back: unknownSection"), std::string::npos) << checked.err;
    // The damage is reported per member: a section that was read correctly must not be named
    // beside the broken ones.
    EXPECT_EQ(checked.err.find("not read back: playerInfo"), std::string::npos) << checked.err;
}

// A saved game whose fields stand on a rock the farm still has, and on each other: it reads back
// whole, but the map could draw only one of what shares a cell, so the check refuses it.
TEST_F(FarmToolTest, CheckSaveNamesObjectsThatStandWhereAnotherStands) {
    const std::string file = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/net/field_on_obstacle.json";
    const ToolRun checked = runTool("check-overlap", "check-save " + quoted(file) + " --tables " + quoted(kTables));
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.err.find("not read back"), std::string::npos) << checked.err;
    // The corners are inclusive: (10, 20) to (11, 21) is a block of two by two cells, while (11,
    // 21) to (11, 21) in the next check is a single shared cell.
    EXPECT_NE(checked.err.find("placed m_1 (11_1) and preset 16_910 (36_4) share the cells (10, 20) to (11, 21)"),
              std::string::npos)
        << checked.err;
    EXPECT_NE(checked.err.find("placed m_1 (11_1) and placed m_2 (11_1) share the cells (11, 21) to (11, 21)"),
              std::string::npos)
        << checked.err;
}

// The player tests' small tables, with the starting farm's chicken taken out of the animals.
std::filesystem::path tablesWithoutTheChicken() {
    const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "test-output" / "farm-tool" / "tables-without-chicken";
    // A copy left by an earlier run has to go first, because std::filesystem::copy reports an
    // error when a target file already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    std::filesystem::copy(std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/player/core/tables", folder);
    auto animals = nlohmann::json::parse(readFile(folder / "animals.json"));
    // remove_if moves the rows to keep to the front and erase cuts off the rest. The ids in the
    // table are strings, so the comparison is with "2" and not with the number.
    animals.erase(std::remove_if(animals.begin(), animals.end(), [](const nlohmann::json& row) { return row["id"] == "2"; }),
                  animals.end());
    // The temporary stream closes at the end of this statement, so the table is completely written
    // before the tool reads it.
    std::ofstream(folder / "animals.json") << animals.dump();
    return folder;
}

TEST_F(FarmToolTest, NewSaveRefusesAStartingFarmThatLacksADefinition) {
    const ToolRun run = runTool("new-save-no-chicken", "new-save --tables " + quoted(tablesWithoutTheChicken().string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the starting farm cannot be made"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("animal 2 (the chicken)"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "no partial farm is printed";
}

TEST_F(FarmToolTest, BadCommandLinesAndFilesAreRefused) {
    struct Case {
        const char* name;
        std::string args;
        int exitCode;
    };
    const std::string tables = " --tables " + quoted(kTables);
    const std::string notJson = quoted(std::string(FARM_SOURCE_DIR) + "/content/doc/terms.txt");
    // Exit code 2 stands for a command line that cannot be understood, 1 for a proper command
    // whose file or tables cannot be used.
    const Case cases[] = {
        {"unknown", "no-such-command", 2},
        {"no-file", "check-save", 2},
        {"missing-file", "check-save does-not-exist.json" + tables, 1},
        {"no-json", "check-save " + notJson + tables, 1},
        {"bad-tables", "new-save --tables does-not-exist", 1},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.name, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        // Each refusal must also say something on standard error; an exit code alone would leave
        // the user without a reason.
        EXPECT_FALSE(run.err.empty()) << c.name;
    }
}

}  // namespace
}  // namespace orvo::test
