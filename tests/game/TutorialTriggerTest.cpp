/*
 * Adds tutorials of its own to a copy of the game's content, then sets off each trigger in a
 * running game and checks that the matching tutorial plays. The extra rows are written before the
 * server fixture starts, because the fixture takes its options from that copy. Each test starts
 * free play, causes one trigger and hands over to a shared check that follows the tutorial from
 * its first line back to free play. A tutorial is recognised by its name, which is the trigger key
 * itself.
 */
#include "GameSession.h"

#include <fstream>

#include "data/block/Block.h"
#include "data/meta/BlockSale.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "eventType/EventType.h"
#include "log/Me.h"
#include "log/object/BuildLog.h"
#include "manager/TutorialManager.h"
#include "manager/WindowManager.h"
#include "map/manager/BlockManager.h"
#include "tests/support/ContentCopy.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/dialog/AlertWindow.h"

namespace orvo::test {
namespace {

// A key is a table and a record joined by an underscore: "16_764" is record 764 of table 16. The
// constructor below spells both halves out again, so a key changed here must be changed there too.
constexpr const char* HOME_PRESET = "16_764";
constexpr const char* FIRST_QUEST = "76_1";
constexpr const char* FEED_FACTORY = "6_4";
constexpr const char* LEVEL_2 = "21_2";

// The game's content with one tutorial of one line for each trigger of the game manager: a map preset
// opened, a quest completed, a construction opened and a level reached.
struct TriggerContent {
    TriggerContent() {
        nlohmann::json tutorials = copy.readTable("tutorials");
        nlohmann::json words = copy.readTable("words");
        int id = 900;
        for (const auto& [trigger, table, record] :
             {std::tuple{HOME_PRESET, "16", "764"}, std::tuple{FIRST_QUEST, "76", "1"},
              std::tuple{FEED_FACTORY, "6", "4"}, std::tuple{LEVEL_2, "21", "2"}}) {
            // The first pass gives tutorial "900" with seq "2900" and word "9900", whose omID
            // "900" ties the line to its tutorial; the fourth ends at "903". Rows are appended
            // without a check for duplicates, so these ids must be free in the copied tables.
            const std::string tutorialId = std::to_string(id++);
            tutorials.push_back({{"id", tutorialId}, {"name", trigger}, {"seq", "2" + tutorialId}, {"lv", "1"},
                                 {"ocID", table}, {"omID", record}, {"saving", "0"}, {"showGNB", "0"}, {"ava", "1"}});
            words.push_back({{"id", "9" + tutorialId}, {"name", "새 일이 생겼어!"}, {"stringID", "1001"}, {"ocID", "74"},
                             {"omID", tutorialId}, {"npcID", "1"}, {"assetID", "1"}, {"seq", "1"}, {"ava", "1"}});
        }
        copy.writeTable("tutorials", tutorials);
        copy.writeTable("words", words);
    }

    ContentCopy copy;
};

// The order of the bases matters: they are built left to right, so the rows are written before
// GameServerTest asks for the server options, and the copy outlives the server fixture on the way
// down. As a member, the copy would come too late.
class TutorialTriggerTest : public TriggerContent, public GameServerTest {
protected:
    TutorialTriggerTest() : GameServerTest(copy.serverOptions()) {}

    // Gives an empty string when no tutorial is running, which equals none of the trigger keys.
    static std::string runningTrigger() {
        const TutorialPtr& current = SuperManager::tutorialManager().currentTutorial();
        return current ? current->name() : "";
    }
    // The trigger's tutorial runs in tutorial mode and hands back to free play once its line is read.
    void expectTutorialOf(GameSession& game, const std::string& trigger) {
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(game.runUntil([&] { return game.isStarted<WordWindow>(); }, 5)) << trigger;
        EXPECT_EQ(runningTrigger(), trigger);
        EXPECT_FALSE(game.game().useSave());
        EXPECT_FALSE(game.inFreePlay());
        game.closeDialoguesUntilFreePlay(10);
        EXPECT_TRUE(game.game().localPlayer().completeTutorialTriggerLogger().hasLog(trigger));
    }
    // Reads through a store manager of its own on the data directory, not through the running
    // game's, so it sees only what has been written out.
    std::string storedTutorialKey() {
        return LocalStoreManager("orvo", dataDir).data(RETURNING_ID)["myInfo"]["tutorialKey"].get<std::string>();
    }
};

// The key becomes the player's tutorial key and the game is written before the tutorial starts;
// a trigger already completed starts nothing.
TEST_F(TutorialTriggerTest, OpeningAMapPresetStartsItsTutorialOnce) {
    GameSession& game = startInFreePlay();
    const auto preset = DataManager::current().getDataByKeyAs<MapPreset>(HOME_PRESET);
    ASSERT_TRUE(preset);
    game.game().mapView()->dispatchEventWith(EventType::MAP_PRESET_OPEN, true, preset);
    EXPECT_EQ(game.game().localPlayer().tutorialKey(), HOME_PRESET);
    EXPECT_EQ(storedTutorialKey(), HOME_PRESET);
    expectTutorialOf(game, HOME_PRESET);

    // The first run has left the key in the completed log, so the same event must now change
    // nothing.
    game.game().mapView()->dispatchEventWith(EventType::MAP_PRESET_OPEN, true, preset);
    game.runFor(0.5);
    EXPECT_TRUE(game.inFreePlay());
    EXPECT_EQ(game.top<WordWindow>(), nullptr);
}

TEST_F(TutorialTriggerTest, CompletingAQuestRemovesEveryWindowAndStartsItsTutorial) {
    GameSession& game = startInFreePlay();
    // Gives the quest event a window to remove; waiting until it has started keeps the later null
    // check from passing merely because nothing had opened.
    SuperManager::windowManager().openAlert("보상을 받았어요");
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<AlertWindow>(); }, 2));
    const auto quest = DataManager::current().getDataByKeyAs<Quest>(FIRST_QUEST);
    game.game().main().dispatchEventWith(EventType::QUEST_COMPLETE, false, quest);
    // The game takes no step between the event and these two checks, so both the removal and the
    // write must happen inside the dispatch.
    EXPECT_EQ(game.top<AlertWindow>(), nullptr) << "removed at once";
    EXPECT_EQ(storedTutorialKey(), FIRST_QUEST);
    expectTutorialOf(game, FIRST_QUEST);
}

TEST_F(TutorialTriggerTest, OpeningAConstructionStartsTheTutorialOfItsBlock) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    // The column and row 2, 20 are given again to addBlockView below, so the record and its view
    // stay on the same spot.
    const auto site = BuildLog::make(SuperManager::ticker().currentTime(), 0, FEED_FACTORY, 2, 20, 5);
    me.buildLogger().add(site);
    const auto view = SuperManager::blockManager().makeByHasBlock(site);
    game.game().mapView()->addBlockView(view, 2, 20);
    game.game().openBuildBlockView(site, view);
    EXPECT_EQ(storedTutorialKey(), FEED_FACTORY);
    expectTutorialOf(game, FEED_FACTORY);
}

TEST_F(TutorialTriggerTest, ReachingALevelStartsItsTutorialOnceTheLevelUpWindowHasClosed) {
    GameSession& game = startInFreePlay();
    gatherLevelSpan(game.game().localPlayer());
    game.game().levelUp();
    // The window must have both started and received its content before its OK button is tapped
    // further down.
    ASSERT_TRUE(game.runUntil([&] {
        LevelUpWindow* window = game.top<LevelUpWindow>();
        return window && window->phase() == Window::Phase::Started && window->hasContent();
    }, 5));
    // The level is already reached here, but its tutorial must hold back while the window is open.
    EXPECT_NE(runningTrigger(), LEVEL_2);
    game.tap(*game.top<LevelUpWindow>()->okButton());
    expectTutorialOf(game, LEVEL_2);
}

}  // namespace
}  // namespace orvo::test
