#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "tester/ScreenCheck.h"
#include "tester/ScreenPictures.h"
#include "toolkit/asset/MissingArt.h"

namespace orvo::test {

// A finding still known to be on today's pictures: every picture whose file name starts with
// `picture` (empty: wherever the window shows), the rule, and a part of the objects' names.
struct KnownScreenFinding {
    const char* picture;
    const char* rule;
    const char* objects;
};

// What the screen check finds on today's pictures and is left as it stands, each for its reason:
// most are where the screens' own layout puts a text (a count over its stopwatch, a long name on a
// fixed card), two states the game passes through, and a few faults not mended yet. A new screen never earns
// an entry: it passes the check as it is.
inline const std::vector<KnownScreenFinding>& knownScreenFindings() {
    using C = ScreenCheck;
    static const std::vector<KnownScreenFinding> known = {
        // The skip counts of a growing field, a hen, a construction and a running factory stand over
        // their stopwatches, a digit font taller than the bar, where the layout places them.
        {"", C::TEXT_TALLER, "FieldProgressPanel > text"},
        {"", C::TEXT_PAST_BACK, "FieldProgressPanel > text"},
        {"", C::TEXT_TALLER, "AnimalGatherPanel > text"},
        {"", C::TEXT_PAST_BACK, "AnimalGatherPanel > text"},
        {"", C::TEXT_TALLER, "SkipBuildPanel > text"},
        {"", C::TEXT_PAST_BACK, "SkipBuildPanel > text"},
        {"", C::TEXT_PAST_BACK, "FactoryWindow > text"},
        // The ginseng bed's countdown in minutes and seconds is longer than its gauge.
        {"", C::TEXT_PAST_BACK, "SkipPanel > TimeGage > text"},
        // The tutorial's words (and their close button) stand over the lower half of the window they
        // talk about, the controls they ask for among them; those are there to tap once the words are
        // read.
        {"game-tutorial", C::WINDOW_COVERED, "over GarageCarWindow"},
        {"game-tutorial", C::WINDOW_COVERED, "over GarageWindow"},
        {"game-tutorial", C::WINDOW_COVERED, "over GarageProgressWindow"},
        {"game-tutorial", C::WINDOW_COVERED, "over BlockSaleWindow"},
        {"game-tutorial", C::WINDOW_COVERED, "over FactoryWindow"},
        // The preset editor's block names on their fixed cards, two lines and more.
        {"", C::TEXT_PAST_BACK, "PresetWindow > ... > GridContainer > BlockSymbol > text"},
        // The co-op's delivered counts under their goods, past the goods' picture.
        {"", C::TEXT_PAST_BACK, "CoopProgressWindow > DataQtySymbol > text"},
        // The quest's reward cells are wider than the step between them: a four-digit amount reaches
        // the next cell's icon.
        {"", C::TEXT_ON_CELL, "QuestWindow > GridContainer > LevelUpGainSymbol > text"},
        // The gacha draw is a window of the machine list's size over that list; its buttons stand
        // where the list's start buttons are.
        {"", C::WINDOW_COVERED, "GachaWheelWindow > button"},
        // Goods granted to a full silo go in all the same, so a silo can hold more than it holds.
        {"farmwindows-silo", C::ABOVE_MAXIMUM, "InvenWindow > BarGageBody > text \"67/25\""},
        // One stroke over neighbouring fields or hens brings each one's gain up at once; the rising
        // numbers cross on their way and are gone in a second.
        {"", C::TEXTS_OVERLAP, "MapView > MapGainSymbol > text"},

        // Not mended yet: the co-op progress and station wait titles sit over the HUD's level bar;
        {"", C::TEXTS_OVERLAP, "and CoopProgressWindow > text"},
        {"", C::TEXTS_OVERLAP, "and StationProgressWindow > text"},
        // the co-op reward's amounts run over the lower edge of their discs;
        {"", C::TEXT_PAST_BACK, "CoopRewardWindow > NewGainSymbol > text"},
        // the production demo's farm holds more fields and more of a kind than its level allows.
        {"production-build-shop", C::ABOVE_MAXIMUM, "BlockSaleSymbol"},
    };
    return known;
}

// Art is noted missing for the whole process, and many tests run on small asset sets of their own:
// each test takes what earlier tests noted before it starts, so a screen check counts only the art
// its own screens missed.
class MissingArtPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { MissingArt::takeNoted(); }
};
inline const bool missingArtIsTakenPerTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new MissingArtPerTest);
    return true;
}();

// "<picture>: <rule>: <objects> (<detail>)" as a run prints it, after its prefix.
inline bool isKnownScreenFinding(const std::string& line) {
    const std::size_t pictureEnd = line.find(": ");
    if (pictureEnd == std::string::npos) return false;
    const std::string picture = line.substr(0, pictureEnd);
    const std::string rest = line.substr(pictureEnd + 2);
    for (const KnownScreenFinding& known : knownScreenFindings()) {
        const std::string rule = std::string(known.rule) + ": ";
        if (picture.rfind(known.picture, 0) == 0 && rest.rfind(rule, 0) == 0 &&
            rest.find(known.objects, rule.size()) != std::string::npos)
            return true;
    }
    return false;
}

// The findings of a run of the binary with --check-screens, as it printed them.
class ScreenCheckRun {
public:
    explicit ScreenCheckRun(const std::string& output) {
        std::istringstream lines(output);
        const std::string prefix = ScreenPictures::FINDING_PREFIX;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) findings_.push_back(line.substr(prefix.size()));
    }
    explicit ScreenCheckRun(const std::vector<ScreenFinding>& findings) {
        for (const ScreenFinding& finding : findings) findings_.push_back(finding.line());
    }

    const std::vector<std::string>& findings() const { return findings_; }
    // The findings no entry of the known list accounts for: a fault on a screen.
    std::vector<std::string> unknown() const {
        std::vector<std::string> left;
        for (const std::string& line : findings_)
            if (!isKnownScreenFinding(line)) left.push_back(line);
        return left;
    }
    // One finding a line, for a failure message.
    static std::string listed(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

private:
    std::vector<std::string> findings_;
};

// What a run wrote into its log file.
inline std::string readLog(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// The exit code in what std::system gives; -1 for a run that did not end by itself.
inline int exitCodeOf(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

// A run with --check-screens ends with 1 exactly when the check found something, and everything it
// found is known.
inline void expectScreensPass(const std::string& output, int exitCode) {
    const ScreenCheckRun run(output);
    EXPECT_EQ(exitCode, run.findings().empty() ? 0 : 1) << output;
    EXPECT_EQ(output.find("could not be written"), std::string::npos) << output;
    EXPECT_EQ(run.unknown(), std::vector<std::string>{}) << ScreenCheckRun::listed(run.unknown());
}

// The screen as it stands passes the screen check as the game's own pictures do (the built art's
// placeholders known, the art noted missing since the last check taken), but for the known findings;
// picture names it.
inline void expectScreenPasses(const std::string& picture, platform::Stage& stage, const ScreenLayers& layers) {
    const ScreenCheck check(ArtStandIns::read(std::filesystem::path(FARM_BINARY_DIR) / "assets"));
    const ScreenCheckRun run(check.check(picture, stage, layers, MissingArt::takeNoted()));
    EXPECT_EQ(run.unknown(), std::vector<std::string>{}) << ScreenCheckRun::listed(run.unknown());
}

}  // namespace orvo::test
