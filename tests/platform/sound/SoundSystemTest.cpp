/*
 * Tests sound loading, channels and music against a real SoundSystem, with short fixture files.
 * Loading and playback go on in the background, and their results reach the test through callbacks
 * and events while it calls poll(). Tests therefore start something, poll until the report arrives
 * or a time limit passes, and then check the state. Most use a fixture that opens the output
 * first; separate tests cover an unusable driver and a system that was not opened.
 */
#include "platform/sound/SoundSystem.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::string soundFixture(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/media/" + name;
}

// Audio output runs on its own clock (the silent driver consumes samples at the real rate), so these
// tests poll until the awaited report arrives. The bound only keeps a broken build from hanging.
template <typename Condition>
bool pollUntil(SoundSystem& sounds, Condition done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the first poll(), so one that already holds returns true
    // without running any callbacks.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sounds.poll();
    }
    return true;
}

class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sounds.init()); }

    std::shared_ptr<Sound> loadTone() {
        // The callback writes to this local variable, so the wait below must see it run before the
        // function returns.
        bool complete = false;
        auto sound = sounds.loadSound(soundFixture("tone.wav"), [&] { complete = true; });
        EXPECT_TRUE(pollUntil(sounds, [&] { return complete; }));
        return sound;
    }

    SoundSystem sounds;
};

}  // namespace

TEST(SoundSystemFallbackTest, UnusableDriverFallsBackToSilentOutput) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv() may invalidate the text that getenv() pointed to.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    {
        // The inner block destroys the system before the variable is restored, so the bad driver
        // name applies for its whole life.
        SoundSystem sounds;
        EXPECT_TRUE(sounds.init());
        EXPECT_TRUE(sounds.isOpen());
        EXPECT_TRUE(sounds.isSilent());
    }
    // A variable that was not set before is removed and not set to an empty text, which is a
    // different state for later tests.
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SoundSystemTest, LoadsInTheBackgroundAndReportsFromPoll) {
    bool complete = false;
    const auto sound = sounds.loadSound(soundFixture("tone.wav"), [&] { complete = true; },
                                        [](const std::string& error) { ADD_FAILURE() << error; });
    // No poll() has run yet, so these checks must hold however quickly the background load
    // finishes.
    EXPECT_EQ(sound->state(), Sound::State::Loading);
    EXPECT_FALSE(complete) << "completion never comes from inside loadSound";
    EXPECT_EQ(sound->play(), nullptr) << "nothing plays before it is loaded";
    ASSERT_TRUE(pollUntil(sounds, [&] { return complete; }));
    EXPECT_EQ(sound->state(), Sound::State::Ready);
    EXPECT_NEAR(sound->lengthSeconds(), 0.1, 0.01);
    EXPECT_FALSE(sounds.hasPendingLoads());
}

TEST_F(SoundSystemTest, BadFilesFailWithTheirNames) {
    // The two names cover a file that is not there and one that exists but holds no sound.
    for (const std::string name : {"missing.wav", "not_a_sound.wav"}) {
        std::string reported;
        const auto sound = sounds.loadSound(soundFixture(name), [] { ADD_FAILURE() << "completed"; },
                                            [&](const std::string& error) { reported = error; });
        ASSERT_TRUE(pollUntil(sounds, [&] { return !reported.empty(); })) << name;
        EXPECT_NE(reported.find(name), std::string::npos) << reported;
        EXPECT_EQ(sound->state(), Sound::State::Failed);
        EXPECT_EQ(sound->error(), reported);
        EXPECT_EQ(sound->play(), nullptr);
    }
}

TEST_F(SoundSystemTest, DroppedSoundGetsNoCallback) {
    bool called = false;
    // The returned pointer is not kept, so the sound loses its owner at the end of this statement
    // while its load may still be under way.
    sounds.loadSound(soundFixture("tone.wav"), [&] { called = true; }, [&](const std::string&) { called = true; });
    // No callback is expected that could signal the end, so the wait watches the pending loads
    // instead.
    ASSERT_TRUE(pollUntil(sounds, [&] { return !sounds.hasPendingLoads(); }));
    EXPECT_FALSE(called);
}

TEST_F(SoundSystemTest, PlaysToCompletionOnce) {
    const auto sound = loadTone();
    const auto channel = sound->play(0, 2, 0.5, -0.25);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    EXPECT_DOUBLE_EQ(channel->pan(), -0.25);
    // Counts rather than flags, so that a second report would show. Two rounds of the tone must
    // still give a single completion.
    int completions = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completions; });
    ASSERT_TRUE(pollUntil(sounds, [&] { return completions > 0; }));
    EXPECT_FALSE(channel->isPlaying());
    // A later start reuses the mixer channel; its end must not be reported to the finished one.
    const auto next = sound->play(50);
    ASSERT_NE(next, nullptr);
    int nextCompletions = 0;
    next->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++nextCompletions; });
    ASSERT_TRUE(pollUntil(sounds, [&] { return nextCompletions > 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(nextCompletions, 1);
}

TEST_F(SoundSystemTest, VolumeAndPanChangeWhilePlayingAndStopIsSilent) {
    const auto sound = loadTone();
    // 1000 rounds of 0.1 s last about 100 s, so the tone cannot end by itself during the test and
    // a completion could only come from stop().
    const auto channel = sound->play(0, 1000);
    ASSERT_NE(channel, nullptr);
    bool completed = false;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { completed = true; });
    struct Case { double volume, pan, expectedVolume, expectedPan; };
    // Volume is held to 0..1 and pan to -1..1: 2.0 and -3.0 read back as 1.0 and -1.0, and a
    // volume of -1.0 as 0.0.
    for (const Case c : {Case{0.3, 1.0, 0.3, 1.0}, Case{2.0, -3.0, 1.0, -1.0}, Case{-1.0, 0.0, 0.0, 0.0}}) {
        channel->setVolume(c.volume);
        channel->setPan(c.pan);
        EXPECT_DOUBLE_EQ(channel->volume(), c.expectedVolume);
        EXPECT_DOUBLE_EQ(channel->pan(), c.expectedPan);
    }
    channel->stop();
    // Gives a completion wrongly queued by stop() the chance to arrive before the check.
    sounds.poll();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(completed) << "a stopped channel is not complete";
    // Stopping a channel that has already stopped must be harmless.
    channel->stop();
}

TEST_F(SoundSystemTest, EffectsOverlapBeyondTheInitialChannels) {
    const auto sound = loadTone();
    std::vector<std::shared_ptr<SoundChannel>> channels;
    // All 40 have to sound at the same time, so the long repeat count keeps the first ones going
    // while the last ones start. A channel at volume 0 still counts as playing.
    for (int i = 0; i < 40; ++i) channels.push_back(sound->play(0, 1000, 0.0));
    for (const auto& channel : channels) {
        ASSERT_NE(channel, nullptr);
        EXPECT_TRUE(channel->isPlaying());
    }
    for (const auto& channel : channels) channel->stop();
    sounds.poll();
    // 200 ms lies beyond the 100 ms tone.
    EXPECT_EQ(sound->play(200), nullptr) << "a start past the end plays nothing";
}

TEST_F(SoundSystemTest, MusicPlaysFadesAndMutes) {
    // Unlike loadSound(), the result is known on return, without a poll. A failed load still gives
    // an object, which carries the error.
    const auto missing = sounds.loadMusic(soundFixture("missing.ogg"));
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_NE(missing->error().find("missing.ogg"), std::string::npos);
    EXPECT_FALSE(sounds.playMusic(missing));

    const auto music = sounds.loadMusic(soundFixture("tone.wav"));
    ASSERT_TRUE(music->isLoaded()) << music->error();
    sounds.setMusicVolume(0.5);
    ASSERT_TRUE(sounds.playMusic(music, -1, 0.05));
    EXPECT_TRUE(sounds.isMusicPlaying());
    // Read while the 0.05 s fade-in may still be running: the volume that was set is reported, not
    // the level reached so far.
    EXPECT_DOUBLE_EQ(sounds.musicVolume(), 0.5);
    sounds.setMuted(true);
    EXPECT_TRUE(sounds.muted());
    EXPECT_DOUBLE_EQ(sounds.musicVolume(), 0.5) << "mute keeps the volume for later";
    sounds.setMuted(false);
    sounds.fadeOutMusic(0.05);
    // A fade takes time to end the music, so it has to be awaited, whereas stopMusic() below takes
    // effect by the time it returns.
    ASSERT_TRUE(pollUntil(sounds, [&] { return !sounds.isMusicPlaying(); }));
    ASSERT_TRUE(sounds.playMusic(music));
    sounds.stopMusic();
    EXPECT_FALSE(sounds.isMusicPlaying());
}

TEST(SoundSystemClosedTest, WithoutInitEverythingIsQuiet) {
    SoundSystem sounds;
    std::string error;
    // The completion callback may be left empty. The failure waits for poll() even though it is
    // certain at once, so callers see the same order as with an open system.
    const auto sound = sounds.loadSound("anything.wav", {}, [&](const std::string& reported) { error = reported; });
    EXPECT_TRUE(error.empty()) << "reported from poll, not from the call";
    sounds.poll();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(sound->state(), Sound::State::Failed);
    EXPECT_FALSE(sounds.loadMusic("anything.ogg")->isLoaded());
    sounds.setMuted(true);
    EXPECT_FALSE(sounds.isMusicPlaying());
}

TEST_F(SoundSystemTest, ASecondSystemCannotTakeTheOutput) {
    {
        // The inner block destroys the refused system while the first is still open. Its
        // destructor must not close an output it did not get, which the tone played afterwards
        // proves.
        SoundSystem second;
        EXPECT_FALSE(second.init());
    }
    const auto sound = loadTone();
    EXPECT_NE(sound->play(), nullptr) << "the first system still plays after the refused one is gone";
}
