/*
 * Checks that a developer run writes a saved game as text behind a two-byte length, high byte
 * first, while other runs write nothing. Each test starts without a dump folder and reads the file
 * back raw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "manager/FileManager.h"

namespace orvo {
namespace {

// Named after the running test, so tests share no files. The folder is removed and not recreated;
// FileManager has to make it.
std::filesystem::path dumpFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "test-output" / "dump" / test->name();
    std::filesystem::remove_all(folder);
    return folder;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SavedGameDump, DeveloperRunWritesTheLengthPrefixedTextAndReplacesAnOlderDump) {
    const auto folder = dumpFolder();
    FileManager dump(folder, true);
    ASSERT_TRUE(dump.save(7, {{"myInfo", {{"lv", 6}}}}));
    ASSERT_TRUE(dump.save(7, {{"myInfo", {{"lv", 7}}}}));

    const std::string bytes = readFile(folder / "lv_7.txt");
    const std::string text = R"({"myInfo":{"lv":7}})";
    // The JSON text has 19 bytes, so the file has 21, starting with 0 and 19. A shorter file must
    // stop the test before it is indexed.
    ASSERT_EQ(bytes.size(), text.size() + 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), text.size());
    EXPECT_EQ(bytes.substr(2), text);
}

TEST(SavedGameDump, OtherRunsWriteNothing) {
    const auto folder = dumpFolder();
    FileManager dump(folder, false);
    EXPECT_FALSE(dump.save(3, {{"a", 1}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "lv_3.txt"));
}

TEST(SavedGameDump, ADumpTooLongForItsLengthFieldIsRefusedAndTheOlderOneKept) {
    const auto folder = dumpFolder();
    FileManager dump(folder, true);
    ASSERT_TRUE(dump.save(30, {{"a", 1}}));
    // Two bytes count up to 65535, and this text is longer.
    EXPECT_FALSE(dump.save(30, {{"a", std::string(70000, 'x')}}));
    EXPECT_EQ(readFile(folder / "lv_30.txt").substr(2), R"({"a":1})");
}

}  // namespace
}  // namespace orvo
