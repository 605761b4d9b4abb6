#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"
#include "tests/support/ContentCopy.h"

#include "data/tutorial/Tutorial.h"
#include "log/Me.h"
#include "map/blockView/BlockView.h"
#include "manager/TutorialManager.h"
#include "tutorial/StepRegistry.h"
#include "tutorial/TFunc.h"
#include "ui/celebration/WordWindow.h"

namespace orvo::test {

// The game's content with the tutorial rows and their lines replaced by the stored fixture rows of
// a folder of tests/fixtures: by default tests/fixtures/tutorial, a short first-start chain, rows
// that share a trigger, a row that is off and a level row.
struct FixtureTutorialContent {
    explicit FixtureTutorialContent(std::string fixtureFolder = "tutorial") : folder(std::move(fixtureFolder)) {
        copy.writeTable("tutorials", readFixtureTable("tutorials.json"));
        nlohmann::json words = nlohmann::json::array();
        for (const auto& line : copy.readTable("words")) {
            if (line.value("ocID", "") != "74") words.push_back(line);
        }
        for (const auto& line : readFixtureTable("words.json")) words.push_back(line);
        copy.writeTable("words", words);
    }
    nlohmann::json readFixtureTable(const std::string& name) const {
        std::ifstream in(std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures" / folder / name);
        return nlohmann::json::parse(in);
    }

    std::string folder;
    ContentCopy copy;
};

// Steps of the test's own in front of the game's step table, for the rows it names; the other rows
// run the table's scripts, or the plain dialogue step when the test runs the runner alone. The
// table's own factory comes back when the test ends.
class TestSteps {
public:
    using Make = std::function<std::shared_ptr<TFunc>()>;

    explicit TestSteps(std::map<int, Make> steps, bool scripted = true) : steps_(std::move(steps)) {
        Tutorial::installStepFactory([this, scripted](int id) -> TutorialStepPtr {
            const auto found = steps_.find(id);
            if (found != steps_.end()) return found->second();
            return scripted ? StepRegistry::make(id) : std::make_shared<TFunc>();
        });
    }
    ~TestSteps() { Tutorial::installStepFactory(&StepRegistry::make); }
    TestSteps(const TestSteps&) = delete;
    TestSteps& operator=(const TestSteps&) = delete;

private:
    std::map<int, Make> steps_;
};

// A returning player whose saved game (farm.json of the fixture folder) still has the first-start
// tutorial to play, against a farm-server serving the fixture rows. The runner's own tests run every
// row they do not script themselves as a plain dialogue step; tests of the step scripts run them.
class TutorialTest : public FixtureTutorialContent, public GameServerTest {
protected:
    explicit TutorialTest(std::string fixtureFolder = "tutorial", bool scripted = false)
        : FixtureTutorialContent(std::move(fixtureFolder)), GameServerTest(copy.serverOptions()), scripted_(scripted) {}

    // The game started in a developer run (no logo) up to the start of the first row. The runner
    // is made before start-up uses it, so steps may be given before the first row starts. The saved
    // game is the folder's farm.json unless the test gives one.
    GameSession& startGame(std::map<int, TestSteps::Make> steps = {}, nlohmann::json farm = {}) {
        storeSavedGame(RETURNING_ID, farm.is_null() ? readFixture(folder + "/farm.json") : std::move(farm));
        GameSession& game = startSession(GameSession::Options{true});
        SuperManager::tutorialManager();
        testSteps_.reset();
        testSteps_ = std::make_unique<TestSteps>(std::move(steps), scripted_);
        EXPECT_TRUE(game.runUntil([] { return runner().currentTutorial() != nullptr; }, 30)) << "no row started";
        return game;
    }

    static TutorialManager& runner() { return SuperManager::tutorialManager(); }
    static Me& me() { return SuperManager::gameManager().localPlayer(); }
    static int currentId() {
        const TutorialPtr& current = runner().currentTutorial();
        return current ? current->id() : 0;
    }
    template <class Step>
    static Step* currentStepAs() {
        return dynamic_cast<Step*>(runner().currentStep().get());
    }

    // Frames until done() holds (at most maxSeconds), tapping every word window through to its end
    // and noting each row that starts meanwhile; the rows started, in order.
    std::vector<int> play(GameSession& game, const std::function<bool()>& done, double maxSeconds = 30) {
        std::vector<int> started;
        int last = currentId();
        EXPECT_TRUE(game.runUntil([&] {
            if (currentId() != last && currentId() != 0) started.push_back(last = currentId());
            if (WordWindow* words = game.top<WordWindow>(); words && words->phase() == Window::Phase::Started) {
                game.tap(*words->touchArea());
            }
            return done();
        }, maxSeconds)) << "rows started: " << ::testing::PrintToString(started);
        return started;
    }
    // How far above its anchor (its cell's point) a small map object's picture is solid.
    static constexpr double BODY_ABOVE_ANCHOR = 20;
    // A tap on what the object shows: a map view's picture just above its anchor, anything else in
    // its middle. The finger goes down and up in frames of their own, as the map's tap needs.
    static void tapBody(GameSession& game, const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        platform::Point at{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        if (const auto* view = dynamic_cast<const BlockView*>(&object); view && view->parent()) {
            at = view->parent()->localToGlobal({view->x(), view->y() - BODY_ABOVE_ANCHOR});
        }
        platform::TouchProcessor& touches = game.app().display().touchProcessor();
        touches.injectTouch(0, platform::TouchPhase::Began, at.x, at.y);
        game.step();
        touches.injectTouch(0, platform::TouchPhase::Ended, at.x, at.y);
        game.step();
    }
    // Taps through the word window shown until it has gone.
    void readWords(GameSession& game) {
        ASSERT_TRUE(game.runUntil([&] { return game.isStarted<WordWindow>(); }, 5)) << "no words shown";
        play(game, [&] { return !game.top<WordWindow>(); }, 10);
    }

    // The saved game as the local store holds it now.
    nlohmann::json stored() { return LocalStoreManager("orvo", dataDir).data(RETURNING_ID); }

private:
    bool scripted_;
    std::unique_ptr<TestSteps> testSteps_;
};

}  // namespace orvo::test
