/*
 * Runs the content checker, through checkContent and runCheckContent, on the game's real tables
 * and on copies that each carry one planted fault. PlantedContent makes such a copy in the temp
 * folder and applies the fixture's patch; the checker then gets that folder and, where art
 * matters, a folder of art. A test reads the exit code and looks for a piece of text in the
 * report's problem lines. The real tables must give no problems, so that a fault found in a copy
 * comes from its patch. The last test drives the command line form and looks only at its exit
 * codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "CheckContent.h"

namespace {

namespace fs = std::filesystem;

// The tests only read this folder. Whatever has to be changed is changed in a PlantedContent copy.
const fs::path kRealContent = fs::path(FARM_SOURCE_DIR) / "content";
// Holds one JSON patch for each planted fault, named after it, and the small art folders that the
// asset tests pass to the checker.
const fs::path kFixtures = fs::path(FARM_SOURCE_DIR) / "tests" / "fixtures" / "check-content";
// The art that the build draws from the game's own tables.
const fs::path kBuiltAssets = fs::path(FARM_BINARY_DIR) / "assets";

// Puts each line on a row of its own for a failure message: "a" and "b" become "a", newline, "b",
// newline. An empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Looks for the text anywhere within a line, so an expected line may be only a part of the real
// one. It searches the problems alone, not undrawnArt, and a report without problems mentions
// nothing.
bool mentions(const farmtool::ContentReport& report, const std::string& text) {
    return std::any_of(report.problems.begin(), report.problems.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A copy of the game's tables with one planted fault: a fixture names one table file and
// appends rows to it, removes rows by id, or replaces its whole text.
class PlantedContent {
public:
    // The fault's name picks both the fixture file and the folder. Two objects with the same fault
    // must therefore not live at once in one process: the second would clear the first one's
    // folder.
    explicit PlantedContent(const std::string& fault)
        // The process id keeps two test runs on one machine (two builds, two clones) out of each other's copy.
        : dir_(fs::path(testing::TempDir()) / ("check-content-" + fault + "-" + std::to_string(::getpid()))) {
        // Clears what an earlier run with the same process id may have left, since the recursive
        // copy below does not overwrite files that already exist and would fail on them.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Copies what is inside "tables", not the folder itself, so the table files lie directly
        // in dir_. TheTablesFolderItselfIsAcceptedToo checks that the tool takes such a folder.
        fs::copy(kRealContent / "tables", dir_, fs::copy_options::recursive);
        std::ifstream in(kFixtures / (fault + ".json"));
        nlohmann::json patch = nlohmann::json::parse(in);
        plant(patch);
    }
    // The object owns its folder, so it has to outlive the check that reads it. Do not copy the
    // object either: the first copy to go would delete the folder under the other.
    ~PlantedContent() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }

private:
    // A "text" patch takes the place of the whole file and ends the work. Otherwise "remove" runs
    // before "append", so one patch can replace a row: remove id 5, then append a new row with id
    // 5. The new row lands at the end of the table, not in the old place.
    void plant(const nlohmann::json& patch) {
        const fs::path file = dir_ / patch.at("file").get<std::string>();
        // The text is written as it is, without being parsed, so a fixture can plant a file that
        // is no array or no valid JSON at all.
        if (patch.contains("text")) {
            std::ofstream(file) << patch["text"].get<std::string>();
            return;
        }
        // The temporary stream is closed again at the end of this statement, before the same file
        // is opened for writing below. The table must be an array for the row changes that follow.
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(file));
        // A patch without this key gets an empty array, and the loop does nothing. An id that no
        // row has removes nothing and raises no error.
        for (const auto& id : patch.value("remove", nlohmann::json::array())) {
            // The row is const here, and reading a missing key of a const JSON object is not
            // allowed, so a table patched with "remove" needs an "id" in each row.
            rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const nlohmann::json& row) { return row["id"] == id; }),
                       rows.end());
        }
        for (const auto& row : patch.value("append", nlohmann::json::array())) rows.push_back(row);
        std::ofstream(file) << rows.dump();
    }

    fs::path dir_;
};

// With no art folder given, this looks at the tables alone; TheGameContentMatchesTheBuiltArt
// covers the art. The problems are printed on failure, so the log names the row to mend.
TEST(CheckContentReal, TheGameContentIsClean) {
    farmtool::ContentReport report = farmtool::checkContent(kRealContent, std::nullopt);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(report.exitCode(), 0) << joined(report.problems);
}

TEST(CheckContentReal, TheTablesFolderItselfIsAcceptedToo) {
    farmtool::ContentReport report = farmtool::checkContent(kRealContent / "tables", std::nullopt);
    EXPECT_EQ(report.exitCode(), 0) << joined(report.problems);
}

// The fixture is the patch's file name without ".json" and also the last part of the test's name,
// so it may hold only letters, digits and underscores. The expected line may stop early, as "table
// aLocalStrings_en: row" does before the row's number.
struct PlantedFault {
    const char* fixture;
    const char* expectedLine;
    bool againstBuiltArt = false;  // checks the art too, against the art the build draws
};

// Has no body because each test builds its own PlantedContent. Both lists of faults below run
// through this one class.
class CheckContentFaults : public testing::TestWithParam<PlantedFault> {};

// Asks for exit code 1 exactly, since 2 stands for wrong arguments. The report may hold other
// lines too: one planted row can break several rules, and only the expected one is looked for.
TEST_P(CheckContentFaults, TheToolNamesTheFaultAndFails) {
    PlantedContent content(GetParam().fixture);
    auto assets = GetParam().againstBuiltArt ? std::optional<fs::path>(kBuiltAssets) : std::nullopt;
    farmtool::ContentReport report = farmtool::checkContent(content.dir(), assets);
    EXPECT_EQ(report.exitCode(), 1);
    EXPECT_TRUE(mentions(report, GetParam().expectedLine)) << joined(report.problems);
}

// These faults show in the tables alone, so againstBuiltArt keeps its default. To add one, put a
// patch file into the fixtures and a row here; within one list a fixture may appear only once,
// because test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    OnePlantedFaultEach, CheckContentFaults,
    testing::Values(
        PlantedFault{"unknown_class", "dataDefs.json row 99: unknown class \"data.block.Spaceship\""},
        PlantedFault{"orphan_relation", "gains row 9001: owner 68_77 does not exist"},
        PlantedFault{"missing_well_known_key", "products row 78: missing well-known key 19_78 (data.item.Product)"},
        PlantedFault{"missing_string", "string 202 has no text in ja"},
        PlantedFault{"level_gap", "levels row 6: lv 6 follows lv 4"},
        PlantedFault{"unreachable_tutorial", "tutorials row 9001: trigger \"76_999\" can never fire"},
        PlantedFault{"duplicate_trigger", "tutorials row 9002: trigger \"21_1\" can never fire it: row 10"},
        PlantedFault{"silo_without_upgrade", "houses row 13: needs an Upgrade"},
        PlantedFault{"table_not_array", "load failed: table fences is not a JSON array"},
        PlantedFault{"ginseng_seed_without_source", "fruits row 32: no table gives it"},
        PlantedFault{"preset_on_locked_area", "mapPresets rows 1086 and 906 share the cells (20, 36) to (21, 37)"},
        PlantedFault{"obstacle_under_starting_field",
                     "the starting farm: placed m_1 (11_1) and preset 16_901 (36_2) share the cells (4, 12) to (4, 12)"},
        PlantedFault{"preset_in_villager_row",
                     "the starting farm: the villagers' row and preset 16_1100 (37_1) share the cells (14, 6) to (15, 6)"},
        PlantedFault{"quest_before_recipe",
                     "quests row 21: questGoals row 28 asks for products row 44 at level 11, which cannot be had "
                     "before level 12"},
        PlantedFault{"chicken_caps_differ",
                     "blockSales rows 1 and 14 both sell animals row 2 but cap it at 10 and 6 from level 5"},
        PlantedFault{"locked_area_not_8x8", "lockedAreas row 1: a locked area must be 8 x 8 cells, is 6 x 8"},
        PlantedFault{"fixed_table_id_moved", "dataDefs.json row 92: data.block.Chest must have the table id 91"},
        PlantedFault{"english_row_broken", "en load: table aLocalStrings_en: row"},
        PlantedFault{"villager_texts_missing", "npcs row 21: its nickname has no string in the string tables"},
        PlantedFault{"tutorial_step_off", "tutorials: step 287 has no available row, so it never runs"},
        PlantedFault{"tutorial_step_without_lines", "tutorials row 120: no dialogue line"},
        PlantedFault{"tutorial_retry_not_after_its_row",
                     "tutorials row 50: goes back to row 8 while its task is unfinished, so its trigger must be "
                     "\"74_8\", is \"21_11\""},
        PlantedFault{"tutorial_line_untranslated", "tutorials row 10: its line words row 1001 has no text in ja"},
        PlantedFault{"tutorial_empty_trigger", "tutorials row 9003: no trigger"},
        PlantedFault{"tutorial_speaker_unknown", "words row 9004: speaker 8_99 does not exist"},
        PlantedFault{"tutorial_without_first_start",
                     "tutorials: no row with the trigger \"21_1\" that starts a new player's chain"}),
    [](const testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.fixture); });

TEST(CheckContentReal, TheGameContentMatchesTheBuiltArt) {
    farmtool::ContentReport report = farmtool::checkContent(kRealContent, kBuiltAssets);
    EXPECT_EQ(report.exitCode(), 0) << joined(report.problems);
    // The truck customers' pictures are drawn too, so nothing waits as a note.
    EXPECT_TRUE(report.undrawnArt.empty()) << joined(report.undrawnArt);
    // Asks the same report again with the flag set, so one run of the checker covers both forms of
    // the exit code.
    EXPECT_EQ(report.exitCode(true), 0);
}

// These faults need the build's art to exist before the tests run. villager_texts_missing stands
// in the first list as well; that works because the names of the two lists differ, and here
// another line of its report is expected.
INSTANTIATE_TEST_SUITE_P(
    OnePlantedArtFaultEach, CheckContentFaults,
    testing::Values(
        PlantedFault{"picture_not_drawn", "decos row 99: the art has no picture \"deco_99\" in image_1", true},
        PlantedFault{"asset_key_unknown", "decos row 98: assetHelperKey 9 names no picture set", true},
        PlantedFault{"image_from_skeletal_set",
                     "decos row 97: helperType 1 draws from a texture atlas, but assetHelperKey 2 names the "
                     "skeletal set armature_0",
                     true},
        PlantedFault{"upgrade_armature_not_drawn",
                     "upgrades row 99: the art has no armature \"factory_4_up9_1\" in armature_0", true},
        PlantedFault{"speaker_pose_not_drawn", "words row 99: the art has no armature \"npc_1_9\" in npc_1_word",
                     true},
        PlantedFault{"tutorial_pose_not_drawn",
                     "words row 9005: the art has no armature \"npc_1_7\" in npc_1_word", true},
        PlantedFault{"villager_texts_missing", "npcs row 21: the art has no face \"npc_21_face\" in gnb", true},
        PlantedFault{"shop_guest_not_drawn", "shopGuests row 99: the art has no armature \"s_guest_99_1\" in shop_guest",
                     true}),
    [](const testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.fixture); });

// The fixture art holds two icon regions and nothing else.
TEST(CheckContentAssets, PicturesThatTheArtLacksAreNamed) {
    farmtool::ContentReport report = farmtool::checkContent(kRealContent, kFixtures / "assets");
    EXPECT_EQ(report.exitCode(), 1);
    EXPECT_TRUE(mentions(report, "icons row 292: the icon atlas has no region \"292_...\"")) << joined(report.problems);
    // The colon closes the number, so "row 83:" is not found in a line about row 830. These two
    // checks fail a tool that names icons whose pictures are there.
    EXPECT_FALSE(mentions(report, "icons row 83:"));
    EXPECT_FALSE(mentions(report, "icons row 534:"));
    EXPECT_TRUE(mentions(report, "the art has no speaker set \"npc_1_word\""));
    EXPECT_TRUE(mentions(report, "fruitFields row 1: the art has no crop picture \"crop_rice_1\""));
}

// A villager's texts: each has a string in every language, the Korean one the row's own.
TEST(CheckContentVillagers, ATextMissingInALanguageOrDifferingFromTheRowIsNamed) {
    // The same patch as in the fault lists, tested here for two more lines: a string id without
    // text, and a name that is not the text of its string.
    PlantedContent content("villager_texts_missing");
    farmtool::ContentReport report = farmtool::checkContent(content.dir(), std::nullopt);
    EXPECT_TRUE(mentions(report, "npcs row 21: its hobby (string 9999) has no text in ko")) << joined(report.problems);
    EXPECT_TRUE(mentions(report, "npcs row 21: its name \"새 이웃\" differs from string 171 \"오르보\""));
    EXPECT_FALSE(mentions(report, "npcs row 20:")) << "the content's own villagers are complete";
}

// The stand-in art lists one truck customer and one speaker's body as not drawn.
TEST(CheckContentAssets, NamedArtThatIsStillAStandInIsNamed) {
    farmtool::ContentReport report = farmtool::checkContent(kRealContent, kFixtures / "stand-in-assets");
    EXPECT_TRUE(mentions(report, "truckGuests row 1: the picture \"truck_guest_1\" in truck_guest is still a stand-in"))
        << joined(report.problems);
    EXPECT_FALSE(mentions(report, "truckGuests row 2:"));
    EXPECT_TRUE(mentions(report, "words row 1: the armature \"npc_1_1\" in npc_1_word is still a stand-in"));
}

TEST(CheckContentAssets, SoundsThatTheArtLacksAreNamed) {
    farmtool::ContentReport report = farmtool::checkContent(kRealContent, kFixtures / "assets");
    EXPECT_TRUE(mentions(report, "sound: the art has no sound \"bgm.mp3\" (nor bgm.wav)")) << joined(report.problems);
}

TEST(CheckContentCommandLine, AFolderWithoutTablesFailsAndWrongArgumentsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Must have no tables of its own. PlantedContent puts its copies into subfolders, one level
    // down, so they do not count as this folder's tables.
    const std::string empty = testing::TempDir();
    // 0 is content without problems, 1 is content that was checked and failed or has no tables,
    // and 2 is a call that cannot be run: no folder, two folders, an option without its value, or
    // an art folder that does not exist. The fixture art exists but lacks pictures, so it gives 1
    // and not 2.
    const std::vector<Case> cases = {
        {{}, 2},
        {{"--assets"}, 2},
        {{kRealContent.string(), kRealContent.string()}, 2},
        {{kRealContent.string(), "--assets", (kFixtures / "no-such-folder").string()}, 2},
        {{empty}, 1},
        {{kRealContent.string(), "--assets", (kFixtures / "assets").string()}, 1},
        {{"--all-art"}, 2},
        {{kRealContent.string(), "--assets", kBuiltAssets.string()}, 0},
        {{kRealContent.string(), "--assets", kBuiltAssets.string(), "--all-art"}, 0},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining cases run after a failure, and the printed arguments tell
        // which case it was.
        EXPECT_EQ(farmtool::runCheckContent(c.args), c.exitCode) << joined(c.args);
    }
}

}  // namespace
