#include "TutorialSession.h"

#include "log/object/AnimalLog.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/manager/MapFinder.h"
#include "tester/TutorialDriver.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo::test {
namespace {

// Row 8 brings into view and points at the first hungry hen from the back of the farm and waits
// for its feeding pop-over; row 50 points at the pop-over's feed and, once the pop-over has closed,
// sends the player back to row 8 while a hen is still hungry.
class PointAtHungryHenStep : public TFunc {
public:
    void afterShowWords() override {
        const auto hen = findHungryAnimalView("68_2");
        if (!hen) return complete();
        zoomTo({hen->x(), hen->y()}, TARGET_SCALE, 1, [this, hen] { addTarget(hen); });
        addEventOnPanelReady<AnimalFeedPanel>([this] { complete(); });
    }
};

class FeedStep : public TFunc {
public:
    void afterShowWords() override {
        const auto panel = getPanelByClass<AnimalFeedPanel>();
        if (!panel) return complete();
        if (auto feed = panel->getSymbolByIdx(0)) addTarget(feed);
        addEventWhenPanelClosed(panel, [this] { findHungryAnimalView("68_2") ? goTo("8") : complete(); });
    }
};

// A step that waits for a notice nothing sends.
class StuckStep : public TFunc {
public:
    void afterShowWords() override { completeWhen("TutorialDriverTestNeverSent", [this] { complete(); }); }
};

class TutorialDriverTest : public TutorialTest {
protected:
    std::unique_ptr<TutorialDriver> drive(GameSession& game, TutorialDriver::Limits limits = {}) {
        return std::make_unique<TutorialDriver>(game.app().loop(), game.app().display().touchProcessor(), limits);
    }
    bool playOut(GameSession& game, const TutorialDriver& driver, double maxSeconds = 600) {
        return game.runUntil([&] { return driver.inFreePlay() || driver.failed(); }, maxSeconds);
    }
    bool hungry(const std::string& hen) {
        const auto view = std::dynamic_pointer_cast<AnimalView>(game().game().mapView()->finder().getChildByHasBlockKey(hen));
        return view && view->animalLog() && view->animalLog()->isHungry();
    }
    GameSession& game() { return *session; }
};

TEST_F(TutorialDriverTest, PlaysTheChainToFreePlayByWordsATapOnWhatIsPointedAndAStrokeOfTheTool) {
    GameSession& game = startGame({{8, [] { return std::make_shared<PointAtHungryHenStep>(); }},
                                   {50, [] { return std::make_shared<FeedStep>(); }}});
    ASSERT_TRUE(hungry("m_8") && hungry("m_7"));
    const auto driver = drive(game);
    ASSERT_TRUE(playOut(game, *driver, 120)) << "rows " << ::testing::PrintToString(driver->rowsStarted()) << " touches "
                                              << driver->touches() << " current " << currentId();
    EXPECT_EQ(driver->failure(), "");
    ASSERT_TRUE(driver->inFreePlay());
    // Back to front the second and the third hen were hungry: one stroke of the feed from the
    // second across the herd feeds both, so row 50 never sends the player back.
    EXPECT_EQ(driver->rowsStarted(), (std::vector<int>{10, 1, 8, 50, 72}));
    for (const char* hen : {"m_6", "m_8", "m_7", "m_9"}) EXPECT_FALSE(hungry(hen)) << hen;
    EXPECT_EQ(me().tutorialKey(), "74_72");
    EXPECT_TRUE(me().completeTutorialTriggerLogger().hasLog("74_50"));
}

// Row 50 sends the player back to row 8 whatever was done.
class BackStep : public TFunc {
public:
    void afterShowWords() override { goTo("8"); }
};

// Row 8 points at the home and waits for a notice nothing sends: the tap does nothing the step hears.
class PointAtHomeStep : public StuckStep {
public:
    void afterShowWords() override {
        addTarget(mapView()->finder().getChildByBlockKey("13_1"));
        StuckStep::afterShowWords();
    }
};

TEST_F(TutorialDriverTest, ARowThatNeverEndsFailsNamingItWithinItsLimits) {
    struct Case {
        const char* name;
        std::map<int, TestSteps::Make> steps;
        TutorialDriver::Limits limits;
        std::string failure;
    };
    const Case cases[] = {
        {"game time", {{8, [] { return std::make_shared<StuckStep>(); }}}, {30, 5, 8},
         "tutorial row 8 did not end within 30 touches and 5 s of game time"},
        {"touches", {{8, [] { return std::make_shared<PointAtHomeStep>(); }}}, {3, 120, 8},
         "tutorial row 8 did not end within 3 touches and 120 s of game time"},
        {"starts", {{50, [] { return std::make_shared<BackStep>(); }}}, {30, 120, 2},
         "tutorial row 8 started more than 2 times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame(c.steps);
        auto driver = drive(game, c.limits);
        ASSERT_TRUE(playOut(game, *driver, 300));
        EXPECT_TRUE(driver->failed());
        EXPECT_EQ(driver->failure().substr(0, c.failure.size()), c.failure);
        EXPECT_FALSE(driver->inFreePlay());
        driver.reset();
        session.reset();
    }
}

}  // namespace
}  // namespace orvo::test
