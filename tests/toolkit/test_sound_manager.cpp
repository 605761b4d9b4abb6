/*
 * Drives a SoundManager against a recording output and a manually advanced scheduler, and checks
 * loading, music fades, effects and the choice of gain sounds. Most tests first call
 * startLoaded(), since sounds play only after their loads have finished. Effects reach the output
 * at once, while music waits for the scheduler, so music tests advance the frame before they look.
 * Music starts at volume 0, and its later level is read from the output's musicVolume.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "RecordingSoundOutput.h"
#include "ToolkitTestFrame.h"
#include "helper/RandomGenerator.h"
#include "manager/SoundManager.h"

namespace orvo::test {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() : output(std::make_shared<RecordingSoundOutput>()), sounds(output, frame.scheduler) {}
    // Drops a random source set by a test, since its lambda may refer to locals of that test.
    ~SoundManagerTest() override { RandomGenerator::setSource({}); }

    // Finishing the loads plays each effect once at volume 0; clearing those plays leaves only
    // what the test itself causes.
    void startLoaded(double bgm, double effects) {
        sounds.start(bgm, effects);
        output->finishLoads();
        output->plays.clear();
    }

    // The frame and the output come before the manager, so they are built before it and destroyed
    // after it.
    ToolkitTestFrame frame;
    std::shared_ptr<RecordingSoundOutput> output;
    SoundManager sounds;
};

TEST_F(SoundManagerTest, StartRequestsTheEightFilesInOrderAndPlaysEveryEffectOnceSilently) {
    sounds.start(0.5, 1);
    EXPECT_EQ(output->requested,
              (std::vector<std::string>{"sound/bgm.mp3", "sound/btn_click.mp3", "sound/popup.mp3", "sound/btn_click.mp3",
                                        "sound/fanfare.mp3", "sound/gain_1.mp3", "sound/gain_2.mp3",
                                        "sound/gain_3.mp3"}));
    EXPECT_EQ(sounds.bgmVolume(), 0.5);
    EXPECT_EQ(sounds.effectVolume(), 1);
    output->finishLoads();
    // Eight files were requested and one is the music, which leaves seven effects. The click file
    // is requested for two slots and so counts twice.
    ASSERT_EQ(output->plays.size(), 7u);
    for (const auto& play : output->plays) {
        EXPECT_NE(play.slot, 0);  // never the music
        EXPECT_EQ(play.volume, 0);
    }
    EXPECT_TRUE(output->musicStarts.empty());
}

TEST_F(SoundManagerTest, MusicIsSilentForHalfASecondThenRisesToItsVolume) {
    startLoaded(0.5, 1);
    sounds.playBGM(SoundObject::BGM);
    frame.advance(0.4);
    EXPECT_TRUE(output->musicStarts.empty());
    frame.advance(0.1);
    ASSERT_EQ(output->musicStarts.size(), 1u);
    EXPECT_EQ(output->musicStarts[0].volume, 0);
    EXPECT_EQ(output->musicStarts[0].loops, SoundManager::DEFAULT_BGM_LOOPS);
    frame.advance(0.25);
    // The rise from 0 to 0.5 takes half a second, so after 0.25 s it is half way, at 0.25.
    EXPECT_NEAR(output->musicVolume, 0.25, 1e-9);
    frame.advance(0.25);
    EXPECT_DOUBLE_EQ(output->musicVolume, 0.5);
    EXPECT_EQ(sounds.currentTrack(), &SoundObject::BGM);
}

// Requests that come while the music fades out for an earlier one: the last request is the track
// that plays, started once; asking again for the track already playing keeps it playing.
TEST_F(SoundManagerTest, TheLastTrackAskedForWithinTheFadeIsTheOneThatStarts) {
    startLoaded(0.5, 1);
    // Slots are read from the fixture's manager but compared with what the fresh managers start,
    // so this relies on both numbering their sounds alike.
    const int bgm = sounds.findSound(SoundObject::BGM)->slot;
    const int other = sounds.findSound(SoundObject::FANFARE)->slot;
    // Frames of 0.1 s: a fade started in a frame runs from the next one.
    auto play = [&](double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a product just under a whole number
        // loses no frame: 0.2 s gives 2 frames and 2 s gives 20.
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) frame.advance(0.1);
    };
    struct Case {
        const char* name;
        std::vector<const SoundObject*> requests;  // 0.2 s apart
        int startedSlot;
    };
    for (const Case& c : {Case{"another track", {&SoundObject::BGM, &SoundObject::FANFARE}, other},
                          Case{"the same track", {&SoundObject::BGM, &SoundObject::BGM}, bgm},
                          Case{"back and forth", {&SoundObject::BGM, &SoundObject::FANFARE, &SoundObject::BGM}, bgm}}) {
        SCOPED_TRACE(c.name);
        // A new manager for each case has no track playing yet. The output is shared, so the music
        // starts of the case before are cleared below.
        SoundManager fresh(output, frame.scheduler);
        fresh.start(0.5, 1);
        output->finishLoads();
        output->musicStarts.clear();
        for (const SoundObject* track : c.requests) {
            fresh.playBGM(*track);
            // Shorter than the half second of silence, so the next request comes before any music
            // has started.
            play(0.2);
        }
        play(2);
        ASSERT_EQ(output->musicStarts.size(), 1u);
        EXPECT_EQ(output->musicStarts[0].slot, c.startedSlot);
        EXPECT_DOUBLE_EQ(output->musicVolume, 0.5);
    }

    // A change asked for and taken back while the playing track fades out: it plays on, back at
    // its volume, without starting again.
    output->musicStarts.clear();
    sounds.playBGM(SoundObject::BGM);
    // Long enough for the half second of silence and the half second of rise, so the track plays
    // at full volume before the change.
    play(1.5);
    ASSERT_EQ(output->musicStarts.size(), 1u);
    sounds.playBGM(SoundObject::FANFARE);
    play(0.2);
    EXPECT_LT(output->musicVolume, 0.5) << "fading out for the change";
    sounds.playBGM(SoundObject::BGM);
    play(2);
    EXPECT_EQ(output->musicStarts.size(), 1u);
    EXPECT_EQ(sounds.currentTrack(), &SoundObject::BGM);
    EXPECT_DOUBLE_EQ(output->musicVolume, 0.5);
}

TEST_F(SoundManagerTest, MusicAskedForAtVolumeZeroStartsWhenSwitchedOn) {
    startLoaded(0, 1);
    // Nothing starts at volume 0, but the request is remembered and used once the volume is
    // raised.
    sounds.playBGM(SoundObject::BGM);
    frame.advance(1);
    EXPECT_TRUE(output->musicStarts.empty());
    // What the settings window does to switch music on.
    sounds.setBgmVolume(1);
    sounds.fadeBGM(1);
    // The start comes straight from the fade call, without the half second of silence that
    // playBGM() puts first.
    ASSERT_EQ(output->musicStarts.size(), 1u);
    frame.advance(0.5);
    EXPECT_DOUBLE_EQ(output->musicVolume, 1);
    sounds.setBgmVolume(0);
    sounds.setBgmVolume(1);
    // Switching off and on again resumes the same track, so no second start is sent.
    EXPECT_EQ(output->musicStarts.size(), 1u);
}

TEST_F(SoundManagerTest, EffectsPlayAtTheEffectVolumeAndAreSilentAtZero) {
    startLoaded(0.5, 1);
    sounds.playButtonTouchEffect();
    sounds.playEffect(SoundObject::FANFARE);
    ASSERT_EQ(output->plays.size(), 2u);
    EXPECT_EQ(output->plays[0].volume, 1);
    sounds.setEffectVolume(0);
    sounds.playButtonTouchEffect();
    sounds.playRandomGainSound();
    sounds.playEffect(SoundObject::FANFARE, true);
    // At volume 0 the output is not called at all, unlike the silent plays made after loading.
    EXPECT_EQ(output->plays.size(), 2u);
    // Even with the flag set, a silent effect does not stop the one that is still sounding.
    EXPECT_TRUE(output->stopped.empty());
}

TEST_F(SoundManagerTest, KillingTheSameEffectStopsItsLastChannelFirst) {
    startLoaded(0.5, 1);
    sounds.playEffect(SoundObject::FANFARE);
    sounds.playEffect(SoundObject::FANFARE);
    EXPECT_TRUE(output->stopped.empty());  // without the flag they overlap
    // The seven silent plays took channels 1 to 7 and the two fanfares 8 and 9. nextChannel is
    // then 10, and the channel to be stopped is 9.
    const auto last = output->nextChannel - 1;
    sounds.playEffect(SoundObject::FANFARE, true);
    EXPECT_EQ(output->stopped, (std::vector<SoundOutput::ChannelId>{last}));
    EXPECT_EQ(output->plays.size(), 3u);
}

TEST_F(SoundManagerTest, GainSoundsNeverRepeatAndAStuckRandomSourceDoesNotHang) {
    startLoaded(0.5, 1);
    // Runs of equal draws would pick the same sound twice in a row if the manager used each draw
    // as it came. The index wraps round, so extra draws cannot run past the end.
    const std::vector<double> draws{0.1, 0.1, 0.1, 0.5, 0.5, 0.9, 0.9, 0.2, 0.95, 0.95, 0.4, 0.7};
    std::size_t next = 0;
    RandomGenerator::setSource([&] { return draws[next++ % draws.size()]; });
    for (int i = 0; i < 10; ++i) sounds.playRandomGainSound();
    ASSERT_EQ(output->plays.size(), 10u);
    for (std::size_t i = 1; i < output->plays.size(); ++i) EXPECT_NE(output->plays[i].slot, output->plays[i - 1].slot);

    // A source stuck on one value would trap a loop that draws until the sound differs; the
    // manager must return and still change the sound.
    RandomGenerator::setSource([] { return 0.0; });
    sounds.playRandomGainSound();
    sounds.playRandomGainSound();
    EXPECT_NE(output->plays.back().slot, output->plays[output->plays.size() - 2].slot);
}

TEST_F(SoundManagerTest, FailedLoadsAndAMissingOutputPlayNothing) {
    sounds.start(0.5, 1);
    output->finishLoads(false);
    EXPECT_TRUE(output->plays.empty());
    ASSERT_NE(sounds.findSound(SoundObject::GAIN_1), nullptr);
    // A failed sound keeps its entry, so it can be looked up, but neither the silent first play
    // nor later requests reach the output.
    EXPECT_EQ(sounds.findSound(SoundObject::GAIN_1)->state, SoundManager::LoadState::Failed);
    sounds.playEffect(SoundObject::GAIN_1);
    sounds.playBGM(SoundObject::BGM);
    frame.advance(1);
    EXPECT_TRUE(output->plays.empty());
    EXPECT_TRUE(output->musicStarts.empty());

    // Built without an output or a scheduler: every call must return quietly, and start()
    // registers no sounds.
    SoundManager unwired;
    unwired.start(0.5, 1);
    unwired.playButtonTouchEffect();
    unwired.playBGM(SoundObject::BGM);
    EXPECT_EQ(unwired.findSound(SoundObject::BGM), nullptr);
}

// The output and the scheduler live on after a manager that is gone: loads that finish and fades
// that run on afterwards must not reach it (under ASan: no freed memory).
TEST_F(SoundManagerTest, LoadsAndFadesOutlivingTheManagerLeaveItAlone) {
    // Held by a unique_ptr so that the test can destroy it while its loads and its fade are still
    // under way.
    auto gone = std::make_unique<SoundManager>(output, frame.scheduler);
    gone->start(0.5, 1);
    output->finishLoads();
    gone->playBGM(SoundObject::BGM);
    // Past the half second of silence, so the music has started and the manager has a track to
    // fade.
    frame.advance(0.6);
    ASSERT_EQ(output->musicStarts.size(), 1u);
    gone->fadeBGM(0, 0.5);
    gone->start(0.5, 1);  // loads again, and the manager goes before they finish
    gone.reset();
    const double volume = output->musicVolume;
    output->plays.clear();
    output->finishLoads();
    // Longer than the 0.5 s fade, so a fade still running would have changed the volume by now.
    frame.advance(1);
    EXPECT_TRUE(output->plays.empty());
    EXPECT_EQ(output->musicVolume, volume);
    EXPECT_EQ(output->musicStarts.size(), 1u);
}

}  // namespace
}  // namespace orvo::test
