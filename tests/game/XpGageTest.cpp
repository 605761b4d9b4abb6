#include "GameSession.h"

#include "data/DataQty.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/gnb/XpGage.h"

namespace orvo::test {
namespace {

// The experience gauge of a player of level 13 (span 800, then 940 at level 14) in free play: how one
// gain rolls the bar over into the next level, and the level-up that follows. Levels 14 and 15 start
// no tutorial chain, so free play goes on after their level-ups.
class XpGageTest : public GameServerTest {
protected:
    static constexpr const char* LEVEL_3_FARM = "game/level3-farm.json";

    GameSession& startAtLevel13(std::int64_t xp, GameSession::Options options = {true}) {
        nlohmann::json saved = readFixture(LEVEL_3_FARM);
        saved["playerInfo"]["lv"] = 13;
        saved["itemLog"][Param::XP_KEY] = xp;
        storeSavedGame(RETURNING_ID, saved);
        GameSession& game = startSession(options);
        if (!options.developer) game.tapAwayTheLogo();
        EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30)) << "free play did not begin";
        XpGage& gauge = hud().xpGage();
        gauge.controller().addEventListener(MinMaxGageController::MAX_EXCEED, [this](platform::Event&) { ++exceeds; });
        return game;
    }
    GNBContainer& hud() { return *SuperManager::gameManager().gnbContainer(); }
    Me& me() { return SuperManager::gameManager().localPlayer(); }
    static void gainXp(Me& me, std::int64_t xp) { me.gainItems({std::make_shared<DataQty>(Param::XP_KEY, xp)}); }
    std::string barText() { return hud().xpGage().body()->labelTF()->text(); }
    std::string levelText() { return hud().xpGage().levelLabel()->text(); }
    // Waits for the level-up window's content, then confirms it and waits for it to go.
    static void confirmLevelUpWindow(GameSession& game) {
        ASSERT_TRUE(game.runUntil([&] {
            LevelUpWindow* window = game.top<LevelUpWindow>();
            return window && window->phase() == Window::Phase::Started && window->hasContent();
        }, 10));
        game.tap(*game.top<LevelUpWindow>()->okButton());
        ASSERT_TRUE(game.runUntil([&] { return !game.top<LevelUpWindow>() && game.inFreePlay(); }, 10));
    }

    int exceeds = 0;
};

struct RollOverCase {
    const char* name;
    std::int64_t startXp;
    std::int64_t gain;
    // The bar when the gain's tween has ended, before the level-up.
    const char* barAfterTween;
    std::int64_t xpAtLevel4;
};

// One gain past the span: one exceed, the next level's number at once, the overflow against the next
// span when the tween ends; the level-up then leaves the rest at level 4 and the gauge on level 4.
TEST_F(XpGageTest, AGainPastTheSpanRollsOverIntoOneLevelUp) {
    const RollOverCase cases[] = {
        {"past the span", 790, 30, "20/940", 20},
        {"exactly to the span", 770, 30, "0/940", 0},
    };
    for (const RollOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        exceeds = 0;
        GameSession& game = startAtLevel13(c.startXp);
        EXPECT_EQ(barText(), std::to_string(c.startXp) + "/800");
        EXPECT_EQ(levelText(), "13");
        gainXp(me(), c.gain);
        ASSERT_TRUE(game.runUntil([&] { return exceeds > 0; }, 1));
        EXPECT_EQ(levelText(), "14") << "the next level shows as soon as the span is reached";
        ASSERT_TRUE(game.runUntil([&] { return SuperManager::gameManager().readyToLevelUp(); }, 1));
        EXPECT_EQ(barText(), c.barAfterTween);
        EXPECT_EQ(me().lv(), 13);
        ASSERT_TRUE(game.runUntil([&] { return me().lv() == 14; }, 1));
        EXPECT_EQ(me().xp(), c.xpAtLevel4);
        confirmLevelUpWindow(game);
        EXPECT_EQ(exceeds, 1);
        EXPECT_EQ(me().lv(), 14);
        EXPECT_EQ(hud().xpGage().lv(), 14);
        EXPECT_EQ(levelText(), "14");
        EXPECT_FALSE(hud().xpGage().controller().isExceed());
        EXPECT_EQ(hud().xpGage().controller().max(), 940);
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
}

// A gain over two spans levels up once; the second level comes with the next change of experience,
// not before.
TEST_F(XpGageTest, ADoubleOverflowLevelsUpOnceAndTheSecondComesWithTheNextGain) {
    GameSession& game = startAtLevel13(790);
    gainXp(me(), 1000);
    ASSERT_TRUE(game.runUntil([&] { return me().lv() == 14; }, 2));
    EXPECT_EQ(me().xp(), 990);
    const MinMaxGageController& gauge = hud().xpGage().controller();
    EXPECT_EQ(gauge.showingValue, 990) << "set at once, without a tween";
    EXPECT_EQ(gauge.max(), 940);
    confirmLevelUpWindow(game);
    game.runFor(1);
    EXPECT_EQ(me().lv(), 14) << "no level without a change of experience";
    EXPECT_EQ(exceeds, 1);
    gainXp(me(), 1);
    ASSERT_TRUE(game.runUntil([&] { return me().lv() == 15; }, 2));
    EXPECT_EQ(me().xp(), 51);
    EXPECT_EQ(exceeds, 2);
}

// During a tutorial the gauge shows the next level but no level-up comes; the first change after the
// tutorial brings it.
TEST_F(XpGageTest, AnOverflowDuringATutorialLevelsUpWithTheFirstGainAfterIt) {
    GameSession& game = startAtLevel13(790);
    GameManager& manager = SuperManager::gameManager();
    manager.setUseLevelUp(false);
    gainXp(me(), 30);
    game.runFor(1);
    EXPECT_EQ(levelText(), "14");
    EXPECT_EQ(barText(), "20/940");
    EXPECT_EQ(me().lv(), 13);
    EXPECT_EQ(game.top<LevelUpWindow>(), nullptr);
    manager.setUseLevelUp(true);
    game.runFor(1);
    EXPECT_EQ(me().lv(), 13);
    gainXp(me(), 5);
    ASSERT_TRUE(game.runUntil([&] { return me().lv() == 14; }, 2));
    EXPECT_EQ(me().xp(), 25);
}

// The gauge asks for the level-up at the end of every tween until resume, and sends one exceed; the
// game manager turns the asks into one level.
TEST_F(XpGageTest, TheGaugeAsksAtEveryTweenEndUntilResumeAndTheGameLevelsOnce) {
    GameSession& game = startAtLevel13(790);
    int asks = 0;
    auto gauge = std::make_shared<XpGage>(240, 60, 40, 3, [&asks] { ++asks; });
    hud().addChild(gauge);
    int ownExceeds = 0;
    gauge->controller().addEventListener(MinMaxGageController::MAX_EXCEED, [&](platform::Event&) { ++ownExceeds; });
    for (const std::int64_t value : {70, 75, 60}) {
        gauge->controller().reset(double(value), 0.2);
        game.runFor(0.3);
    }
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(ownExceeds, 1);
    gauge->resume();
    gauge->controller().setMax(80);
    gauge->controller().reset(50, 0.2);
    game.runFor(0.3);
    EXPECT_EQ(asks, 3) << "armed again and below the span";
    gauge->removeFromParent(true);

    // The game's own gauge and manager: a request while one is pending, while its window is up, or
    // with the span no longer gathered levels nothing more.
    GameManager& manager = SuperManager::gameManager();
    gainXp(me(), 10);
    ASSERT_TRUE(game.runUntil([&] { return manager.readyToLevelUp(); }, 1));
    manager.checkLevelUp();
    manager.checkLevelUp();
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<LevelUpWindow>(); }, 3));
    manager.levelUp();
    EXPECT_EQ(me().lv(), 14);
    EXPECT_EQ(me().xp(), 0);
    confirmLevelUpWindow(game);
    manager.levelUp();
    game.runFor(1);
    EXPECT_EQ(me().lv(), 14) << "experience below the span";
    EXPECT_EQ(me().xp(), 0);
    EXPECT_EQ(game.top<LevelUpWindow>(), nullptr);
    EXPECT_TRUE(manager.main().touchable());
}

// The "+" button is a developer's: a player's run has none; in a developer run a tap fills the bar
// through the journalled inventory, and the level-up follows.
TEST_F(XpGageTest, ThePlusButtonExistsOnlyInADeveloperRunAndJournalsTheExperience) {
    startAtLevel13(790, {false});
    EXPECT_EQ(hud().plusXpBtn(), nullptr);
    session.reset();
    std::filesystem::remove_all(dataDir);

    GameSession& game = startAtLevel13(790, {true});
    platform::DisplayObject* plus = hud().plusXpBtn();
    ASSERT_NE(plus, nullptr);
    EXPECT_FALSE(plus->visible()) << "until the settings' administrator switch";
    plus->setVisible(true);
    game.tap(*plus);
    EXPECT_EQ(me().xp(), 800);
    EXPECT_EQ(SuperManager::localStoreManager().data(RETURNING_ID)["itemLog"][Param::XP_KEY], 800)
        << "journalled with the inventory";
    ASSERT_TRUE(game.runUntil([&] { return me().lv() == 14; }, 2));
    EXPECT_EQ(me().xp(), 0);
}

}  // namespace
}  // namespace orvo::test
