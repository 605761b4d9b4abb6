/*
 * Pins which file PlatformSoundOutput ends up opening for a requested path, running it on a
 * platform::SoundSystem and a folder that holds a single wave file. A load reports its outcome
 * through a callback: music answers inside the call, an effect answers while the test keeps
 * polling the sound system. The fixture also gathers Debug log lines in traces, which is how a
 * test tells a fallback load from a direct one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sound/SoundSystem.h"
#include "toolkit/sound/PlatformSoundOutput.h"

namespace orvo {
namespace {

// Holds "sound/tone.wav" only.
const std::string FIXTURES = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkart";

struct LoadResult {
    bool ok = false;
    std::string error;
};

class PlatformSoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sounds.init());
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // goes away; otherwise a later log line would be written into a destroyed vector.
        previousSink_ = platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Debug) traces.emplace_back(line);
        });
    }
    void TearDown() override { platform::setLogSink(previousSink_); }

    // Music opens at once, so its result comes back within the call.
    std::optional<LoadResult> loadMusic(const std::string& path) {
        std::optional<LoadResult> result;
        output.load(1, path, true, [&](bool ok, const std::string& error) { result = LoadResult{ok, error}; });
        return result;
    }

    platform::SoundSystem sounds;
    // Declared after sounds, which it is built from, so that sounds is constructed first and
    // destroyed last.
    PlatformSoundOutput output{sounds, FIXTURES};
    std::vector<std::string> traces;

private:
    platform::LogSink previousSink_;
};

TEST_F(PlatformSoundOutputTest, MissingShippedFileFallsBackToItsWaveNamesakeLoggedOnce) {
    const auto first = loadMusic("sound/tone.mp3");
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->ok) << first->error;
    const auto second = loadMusic("sound/tone.mp3");
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->ok) << second->error;
    // Two loads fell back but only one line was logged: the note comes once for the file, not once
    // for each load.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("sound/tone.mp3"), std::string::npos) << traces[0];
}

TEST_F(PlatformSoundOutputTest, PresentFileIsOpenedAsNamedWithoutANote) {
    const auto result = loadMusic("sound/tone.wav");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_TRUE(traces.empty());
}

TEST_F(PlatformSoundOutputTest, FileMissingUnderBothNamesFailsNamingTheRequestedFile) {
    const auto result = loadMusic("sound/nothing.mp3");
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("nothing.mp3"), std::string::npos) << result->error;
    EXPECT_TRUE(traces.empty());
}

// Effects decode in the background and report from poll(); the bound only keeps a broken build from
// hanging, the test asserts on the outcome alone.
TEST_F(PlatformSoundOutputTest, EffectFallsBackAndPlays) {
    std::optional<LoadResult> result;
    output.load(2, "sound/tone.mp3", false, [&](bool ok, const std::string& error) { result = LoadResult{ok, error}; });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!result && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sounds.poll();
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok) << result->error;
    // Plays under the id that was given to load above; 0 would mean that no sound was started.
    EXPECT_NE(output.play(2, 0, 1, 0.0, 0.0), 0u);
}

}  // namespace
}  // namespace orvo
