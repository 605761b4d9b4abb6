#include "tests/game/GameSession.h"

#include "data/tutorial/Tutorial.h"
#include "log/object/AnimalLog.h"
#include "log/object/FieldLog.h"
#include "manager/TutorialManager.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "tester/TutorialDriver.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo::test {
namespace {

// A new player's first start against a farm-server with the game's own content, played by the
// tutorial driver from the agreement to free play.
class FirstStartTest : public GameServerTest {
protected:
    // The start of a new player, the agreement accepted, with the driver at the controls.
    GameSession& startNewPlayer() {
        GameSession& game = startSession(GameSession::Options{true});
        game.agree();
        driver = std::make_unique<TutorialDriver>(game.app().loop(), game.app().display().touchProcessor());
        return game;
    }
    // The next start of the game on the same store, the driver at the controls again.
    GameSession& restart() {
        driver.reset();
        GameSession& game = startSession(GameSession::Options{true});
        driver = std::make_unique<TutorialDriver>(game.app().loop(), game.app().display().touchProcessor());
        return game;
    }
    // Plays until done() holds; a failed row leaves a picture of its screen.
    bool playUntil(GameSession& game, const std::function<bool()>& done) {
        const bool played = game.runUntil([&] { return done() || driver->failed(); }, 3600) && !driver->failed();
        if (!played) game.screenshot("first-start-stuck");
        return played;
    }
    void TearDown() override {
        driver.reset();
        session.reset();
    }

    static Me& me() { return SuperManager::gameManager().localPlayer(); }
    static MapView& map() { return *SuperManager::gameManager().mapView(); }
    template <class View>
    static std::vector<std::shared_ptr<View>> viewsOf() {
        return map().finder().getChildrenByClass<View>();
    }
    static std::vector<std::shared_ptr<AnimalView>> chickens() {
        std::vector<std::shared_ptr<AnimalView>> found;
        for (const auto& view : map().finder().getChildrenByBlockKey("68_2"))
            if (auto chicken = std::dynamic_pointer_cast<AnimalView>(view)) found.push_back(chicken);
        return found;
    }
    static int currentId() {
        const TutorialPtr& current = SuperManager::tutorialManager().currentTutorial();
        return current ? current->id() : 0;
    }

    std::unique_ptr<TutorialDriver> driver;
};

// The chain's farm work ends with row 72, a checkpoint; the content chains the shop's repair after it.
constexpr const char* FARM_WORK_DONE_KEY = "74_72";

TEST_F(FirstStartTest, ANewPlayerPlaysTheFirstStartChainThroughItsFarmWork) {
    GameSession& game = startNewPlayer();
    ASSERT_TRUE(playUntil(game, [&] { return me().tutorialKey() == FARM_WORK_DONE_KEY; }))
        << driver->failure() << "; rows " << ::testing::PrintToString(driver->rowsStarted());
    const std::vector<int>& rows = driver->rowsStarted();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 10);
    EXPECT_EQ(rows.back(), 72);
    for (const int row : {1, 51, 57, 8, 50, 153, 48, 56, 27, 63})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << "row " << row << " never ran";

    // The tutorial's records: the triggers of the chain, stored with the checkpoint.
    for (const char* trigger : {"21_1", "74_10", "74_51", "74_8", "74_153", "74_55", "74_71"})
        EXPECT_TRUE(me().completeTutorialTriggerLogger().hasLog(trigger)) << trigger;
    const nlohmann::json stored = LocalStoreManager("orvo", dataDir).data(me().objectId());
    EXPECT_EQ(stored["myInfo"]["tutorialKey"], FARM_WORK_DONE_KEY);

    // The farm's changes: the fields harvested, the chickens gathered from and fed, the villagers met.
    for (const auto& field : viewsOf<FieldView>()) EXPECT_FALSE(field->fieldLog() && field->fieldLog()->hasFruit());
    ASSERT_FALSE(chickens().empty());
    for (const auto& chicken : chickens()) {
        EXPECT_GE(chicken->animalLog()->totalQty(), 3) << chicken->hasBlockKey();
        EXPECT_FALSE(chicken->animalLog()->isHungry()) << chicken->hasBlockKey();
    }
    for (const char* villager : {"8_1", "8_4", "8_7"}) EXPECT_NE(me().npcLogger().find(villager), nullptr) << villager;
}

// Row 57 is a checkpoint: a game ended during row 8, which follows it, starts again at row 8 with the
// harvest of row 57 kept.
TEST_F(FirstStartTest, ARestartAfterACheckpointGoesOnWithTheRowAfterIt) {
    GameSession& game = startNewPlayer();
    ASSERT_TRUE(playUntil(game, [&] { return currentId() == 8; })) << driver->failure();
    game.runFor(0.5);
    GameSession& again = restart();
    ASSERT_TRUE(again.runUntil([] { return currentId() != 0; }, 30)) << "no row started";
    EXPECT_EQ(currentId(), 8);
    EXPECT_EQ(me().tutorialKey(), "74_57");
    for (const auto& field : viewsOf<FieldView>()) EXPECT_FALSE(field->fieldLog() && field->fieldLog()->hasFruit());
    ASSERT_TRUE(playUntil(again, [&] { return me().tutorialKey() == "74_50"; })) << driver->failure();
}

}  // namespace
}  // namespace orvo::test
