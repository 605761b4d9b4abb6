#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TutorialSession.h"
#include "tests/game/MapFinger.h"
#include "tests/support/ScriptedDraws.h"

#include "map/blockView/BlockView.h"

namespace orvo::test {

// The scripted steps in the whole game, on the production farm (tests/fixtures/tutorial/
// steps-farm.json: level 9, the garage, the station and the co-op building opened, villagers 8_1,
// 8_2, 8_4 and 8_5) with a fixture chain of real step ids that the first start runs.
class StepChainTest : public TutorialTest {
protected:
    static constexpr const char* STEPS_FARM = "tutorial/steps-farm.json";
    // A player looks at what the arrow shows for this long before tapping it.
    static constexpr double LOOK_SECONDS = 0.6;
    // A tap that changed nothing is tried again this much later.
    static constexpr double RETAP_SECONDS = 2;

    explicit StepChainTest(const std::string& chainFile) : TutorialTest(chainFile, std::string("steps-words.json")) {}

    GameSession& startChain(std::map<int, TestSteps::Make> steps = {}, const std::string& savedGame = STEPS_FARM) {
        return startGame(std::move(steps), savedGame);
    }

    // Frames until done() holds (at most maxSeconds), as a player who reads every word window to its
    // end and taps whatever the arrow points at once it shows, again if nothing came of it after a
    // while; the rows started, in order. A map object off screen is first brought into view, as a
    // player drags the map.
    std::vector<int> followArrow(GameSession& game, const std::function<bool()>& done, double maxSeconds = 60) {
        std::vector<int> started;
        int last = currentId();
        const platform::DisplayObject* seen = nullptr;
        std::uint64_t seenInRun = 0;
        double seenFor = 0;
        EXPECT_TRUE(game.runUntil([&] {
            if (currentId() != last && currentId() != 0) started.push_back(last = currentId());
            if (WordWindow* words = game.top<WordWindow>()) {
                if (words->phase() == Window::Phase::Started) game.tap(*words->touchArea());
                return done();
            }
            const auto target = runner().tapTarget();
            if (!target || !isShown(*target)) return done();
            if (target.get() != seen || runner().generation() != seenInRun) {
                seen = target.get();
                seenInRun = runner().generation();
                seenFor = 0;
            }
            seenFor += GameSession::FRAME_MS / 1000.0;
            if (seenFor >= LOOK_SECONDS) {
                tapTarget(game, *target);
                seenFor = LOOK_SECONDS - RETAP_SECONDS;
            }
            return done();
        }, maxSeconds)) << "rows started: " << ::testing::PrintToString(started) << ", stuck at " << currentId();
        return started;
    }

    // The object and every container above it are visible.
    static bool isShown(const platform::DisplayObject& object) {
        for (const platform::DisplayObject* at = &object; at; at = at->parent()) {
            if (!at->visible() || at->alpha() <= 0) return false;
        }
        return true;
    }

    void tapTarget(GameSession& game, const platform::DisplayObject& target) {
        if (const auto* view = dynamic_cast<const BlockView*>(&target); view && view->body()) {
            MapFinger(game).bringIntoView(*view);
            tapMiddleOf(game, *view->body());
        } else {
            game.tap(target);
        }
    }

    template <class P>
    static std::shared_ptr<P> panelOnTheMap() {
        for (const auto& child : SuperManager::gameManager().mapView()->panelContainer().children())
            if (auto panel = std::dynamic_pointer_cast<P>(child)) return panel;
        return nullptr;
    }
    static bool completed(const std::string& triggerKey) {
        return me().completeTutorialTriggerLogger().hasLog(triggerKey);
    }

    // The game's draws come from a seeded source, the same on every run.
    ScriptedDraws draws;

    // A finger down and up on the middle of the picture, in frames of their own, as the map's tap
    // needs.
    static void tapMiddleOf(GameSession& game, const platform::DisplayObject& picture) {
        const platform::Rectangle bounds = picture.getBounds(nullptr);
        platform::TouchProcessor& touches = game.app().display().touchProcessor();
        touches.injectTouch(0, platform::TouchPhase::Began, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        game.step();
        touches.injectTouch(0, platform::TouchPhase::Ended, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        game.step();
    }

    std::vector<int> followArrowToFreePlay(GameSession& game, double maxSeconds = 60) {
        return followArrow(game, [&] { return game.inFreePlay(); }, maxSeconds);
    }
    std::vector<int> followArrowToRow(GameSession& game, int id, double maxSeconds = 60) {
        return followArrow(game, [id] { return currentId() == id; }, maxSeconds);
    }
};

}  // namespace orvo::test
