// Progression played through the real game against a farm-server: a sickle stroke over ripe fields
// that carries the experience past the level's span, the level-up window it opens when the finger
// lifts and the new level's quests in the column; a quest met by sowing and harvesting, booked by
// its cell, that gives its follow-up; the achievement step that the stroke's rice meets, claimed in
// the window of the HUD's trophy button; the attendance of the next start and a last start that
// keeps all of it.
#include "DaysAttendance.h"
#include "GameSession.h"
#include "MapFinger.h"

#include <optional>

#include "data/DataQty.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "log/object/FieldLog.h"
#include "manager/GameGoalManager.h"
#include "manager/QuestManager.h"
#include "manager/TutorialManager.h"
#include "map/blockView/FieldView.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gameGoal/GameGoalGroupSymbol.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/gnb/Badge.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/gnb/GNBQuestPanel.h"
#include "ui/gnb/QuestLogSymbol.h"
#include "ui/quest/QuestWindow.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gnb/XpGage.h"

namespace orvo::test {
namespace {

// The level-3 farm's four rice fields m_1 to m_4 are ripe; each gives one point of experience.
constexpr std::int64_t XP_SHORT_OF_THE_SPAN = 3;
const std::vector<std::string> RIPE_FIELDS{"m_1", "m_2", "m_3", "m_4"};
// The farm has gathered 42 rice: the eight of the stroke meet the rice farmer's first step, 50
// gathered; the next step asks for 200.
constexpr const char* RICE_FARMER = "48_2";
constexpr const char* FIFTY_RICE_STEP = "47_7";
constexpr const char* TWO_HUNDRED_RICE_STEP = "47_8";

class ProgressionEndToEndTest : public GameServerTest {
protected:
    // Taps through every dialogue and, a moment after it shows, whatever the tutorial's arrow points
    // at, until free play begins.
    static void followTheTutorialUntilFreePlay(GameSession& game) {
        const platform::DisplayObject* tapped = nullptr;
        double shownFor = 0;
        EXPECT_TRUE(game.runUntil([&] {
            if (WordWindow* words = game.top<WordWindow>(); words && words->phase() == Window::Phase::Started) {
                game.tap(*words->touchArea());
            } else if (const auto target = SuperManager::tutorialManager().tapTarget(); target && target.get() != tapped) {
                shownFor += GameSession::FRAME_MS / 1000.0;
                if (shownFor >= 0.6) {
                    game.tap(*target);
                    tapped = target.get();
                    shownFor = 0;
                }
            }
            return game.inFreePlay();
        }, 60)) << "free play did not begin";
    }

    // The level-3 farm with the experience three points short of the span, in free play.
    GameSession& startNearTheLevelsEnd() {
        nlohmann::json saved = readFixture("game/level3-farm.json");
        saved["itemLog"][Param::XP_KEY] = SPAN_OF_LEVEL_THREE - XP_SHORT_OF_THE_SPAN;
        storeSavedGame(RETURNING_ID, saved);
        GameSession& game = startSession({true});
        EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30)) << "free play did not begin";
        EXPECT_EQ(std::int64_t(DataManager::current().getLevel(3)->xpGap()), SPAN_OF_LEVEL_THREE);
        return game;
    }

    // The finger on the farm of the session running now.
    MapFinger& finger() {
        if (!finger_ || &finger_->game() != session.get()) finger_.emplace(*session);
        return *finger_;
    }
    std::shared_ptr<BlockView> viewOf(const std::string& key) { return finger().viewOf(key); }
    // A tap on the first field opens the sickle; the finger takes it and crosses every ripe field,
    // and stays down on the last.
    void strokeTheSickleOverTheRipeFields() { finger().strokeTheSickleOver(RIPE_FIELDS); }
    std::shared_ptr<QuestLogSymbol> questCell(const std::string& key) {
        for (const auto& cell : session->game().gnbContainer()->gnbQuestPanel()->gridContainer()->symbols())
            if (auto quest = std::dynamic_pointer_cast<QuestLogSymbol>(cell); quest && quest->questLog()->key() == key)
                return quest;
        return nullptr;
    }
    void liftTheFinger() { finger().lift(); }

    // Confirms the open level-up window; two seconds later the level's gains have flown to the HUD.
    void confirmTheLevelUp() {
        session->tap(*session->top<LevelUpWindow>()->okButton());
        ASSERT_TRUE(session->runUntil([&] { return !session->top<LevelUpWindow>(); }, 10));
        session->runFor(2);
    }
    // The new level's tutorial chain, played as the player does, then free play.
    void playTheLevelsTutorial() {
        session->closeDialoguesUntilFreePlay();
        session->runFor(2);
    }
    bool levelUpWindowShown() {
        LevelUpWindow* window = session->top<LevelUpWindow>();
        return window && window->phase() == Window::Phase::Started && window->hasContent();
    }
    std::vector<std::string> questColumn() {
        std::vector<std::string> column;
        for (const auto& quest : SuperManager::questManager().findQuestLogsInColumnOrder())
            column.push_back(quest->key());
        return column;
    }

    // The achievements, opened as the player opens them: a tap on the HUD's trophy button. Null
    // when they do not open.
    GameGoalWindow* openTheAchievements() {
        session->tap(*session->game().gnbContainer()->trophyBtn());
        session->runUntil([&] { return session->isStarted<GameGoalWindow>(); }, 10);
        return session->isStarted<GameGoalWindow>() ? session->top<GameGoalWindow>() : nullptr;
    }
    void closeTheAchievements(GameGoalWindow& window) {
        session->tap(*window.closeBtn());
        ASSERT_TRUE(session->runUntil([&] { return !session->top<GameGoalWindow>(); }, 10));
    }
    static std::shared_ptr<GameGoalGroupSymbol> achievementRow(GameGoalWindow& window, const std::string& group) {
        for (const auto& cell : window.gridContainer()->symbols()) {
            auto row = std::dynamic_pointer_cast<GameGoalGroupSymbol>(cell);
            if (row && row->gameGoalGroup()->key() == group) return row;
        }
        return nullptr;
    }
    // The row stands at the step that follows the claimed one: its name, its bar at the rice
    // gathered so far, and no "받기".
    static void expectTheNextRiceStep(const GameGoalGroupSymbol& row, std::int64_t gathered) {
        ASSERT_NE(row.shownGoal(), nullptr);
        EXPECT_EQ(row.shownGoal()->key(), TWO_HUNDRED_RICE_STEP);
        EXPECT_EQ(row.goalNameTF()->text(), "쌀 200개 모으기");
        EXPECT_FALSE(row.claimBtn()->visible()) << "200 rice are not gathered yet";
        EXPECT_TRUE(row.progressBar()->visible());
        EXPECT_EQ(row.progressBar()->max(), 200);
        EXPECT_EQ(row.progressBar()->showingValue(), gathered);
    }
    static std::int64_t gainOf(GameGoal& step, const std::string& key) {
        std::int64_t qty = 0;
        for (const auto& gain : step.gains())
            if (gain->key() == key) qty += gain->qty();
        return qty;
    }

    static std::int64_t levelCoins(int lv) {
        std::int64_t coins = 0;
        for (const auto& gain : DataManager::current().getLevel(lv)->gains())
            if (gain->key() == Param::COIN_KEY) coins += gain->qty();
        return coins;
    }

    static constexpr std::int64_t SPAN_OF_LEVEL_THREE = 50;
    std::optional<MapFinger> finger_;
};

}  // namespace

// The stroke harvests every ripe field; the experience flies into the gauge, which fills and rolls
// over while the finger is still down. The level-up waits for the lift, then its window shows the
// level's rewards, credited once: the confirm's flight to the HUD pays nothing more, and free play
// gives the new level's quests into the column.
TEST_F(ProgressionEndToEndTest, ASickleStrokeOverRipeFieldsLevelsUpOnceWhenTheFingerLifts) {
    GameSession& game = startNearTheLevelsEnd();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const std::int64_t coins = me.coin();
    const std::int64_t rice = me.findQty("70_1");

    strokeTheSickleOverTheRipeFields();
    for (const auto& key : RIPE_FIELDS)
        EXPECT_FALSE(std::dynamic_pointer_cast<FieldView>(viewOf(key))->fieldLog()->hasSowed()) << key << " harvested";
    EXPECT_EQ(me.findQty("70_1"), rice + 2 * std::int64_t(RIPE_FIELDS.size()));
    game.runFor(4);
    EXPECT_EQ(me.lv(), 3) << "no level-up under the finger";
    EXPECT_EQ(game.top<LevelUpWindow>(), nullptr);
    EXPECT_GE(manager.gnbContainer()->xpGage().controller().showingValue, double(SPAN_OF_LEVEL_THREE))
        << "the experience reached the gauge and filled it";

    liftTheFinger();
    ASSERT_TRUE(game.runUntil([&] { return levelUpWindowShown(); }, 10));
    const std::int64_t rolledOver = RIPE_FIELDS.size() - XP_SHORT_OF_THE_SPAN;
    EXPECT_EQ(me.lv(), 4);
    EXPECT_EQ(me.xp(), rolledOver);
    EXPECT_EQ(me.coin(), coins + levelCoins(4));
    game.screenshot("progression-level-up");
    confirmTheLevelUp();
    EXPECT_EQ(me.lv(), 4);
    EXPECT_EQ(me.coin(), coins + levelCoins(4)) << "the flight to the HUD pays nothing more";
    EXPECT_EQ(manager.gnbContainer()->coinGage().showingValue, double(coins + levelCoins(4)));
    EXPECT_EQ(manager.gnbContainer()->xpGage().lv(), 4);
    EXPECT_EQ(manager.gnbContainer()->xpGage().controller().showingValue, double(rolledOver));
    playTheLevelsTutorial();
    const std::vector<std::string> column = questColumn();
    for (const char* levelFour : {"76_7", "76_8"})
        EXPECT_NE(std::find(column.begin(), column.end(), levelFour), column.end()) << levelFour << " in the column";
}

// The first quest asks for four rice gathered after it was given: the rice owned does not count, two
// fields sown and harvested do. A tap on its cell books the rewards once and opens its window;
// closing it flies the rewards without paying again and gives the follow-up quest.
TEST_F(ProgressionEndToEndTest, AQuestMetBySowingAndHarvestingIsBookedByItsCellAndGivesTheNext) {
    nlohmann::json saved = readFixture("game/level3-farm.json");
    saved["itemLog"]["70_1"] = 10;
    for (const auto& key : RIPE_FIELDS)
        saved["fieldLog"][key] = {{"d", 0}, {"f", ""}, {"ff", ""}, {"q", 2}, {"s", 0}, {"z", 0}};
    // Given when the farm had gathered its rice so far: the quest counts from there.
    const std::int64_t gathered = saved["gatherLog"]["70_1"];
    saved["questLog"]["76_1"] = {{"k", "76_1"}, {"o", 1}, {"c", 0}, {"s", 0},
                                 {"q", {{{"k", "49_1"}, {"i", gathered}, {"q", gathered}, {"c", 0}}}}};
    storeSavedGame(RETURNING_ID, saved);
    GameSession& game = startSession({true});
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30));
    Me& me = game.game().localPlayer();
    ASSERT_NE(questCell("76_1"), nullptr) << "the quest in the column";
    const QuestLogPtr quest = questCell("76_1")->questLog();
    game.runFor(2);
    EXPECT_FALSE(quest->isEnough()) << "rice owned before counts for nothing";

    const std::vector<std::string> sown{"m_1", "m_2"};
    finger().sowRiceOver(sown);
    for (const auto& key : sown)
        EXPECT_TRUE(std::dynamic_pointer_cast<FieldView>(viewOf(key))->fieldLog()->hasFruit()) << key << " sown";
    EXPECT_EQ(me.findQty("70_1"), 8);
    game.runFor(32);
    finger().strokeTheSickleOver(sown);
    liftTheFinger();
    game.runFor(2);
    EXPECT_EQ(me.findQty("70_1"), 12);
    EXPECT_TRUE(quest->isEnough()) << "two fields harvested gather four rice";

    const std::int64_t coins = me.coin();
    const std::int64_t cash = me.findQty("18_1");
    game.tap(*questCell("76_1"));
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<QuestWindow>(); }, 10));
    EXPECT_EQ(me.coin(), coins + 50) << "booked with the tap";
    EXPECT_EQ(me.findQty("18_1"), cash + 5);
    game.screenshot("progression-quest");
    QuestWindow& window = *game.top<QuestWindow>();
    game.tap(*window.closeBtn());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<QuestWindow>(); }, 10));
    // The first quest done starts the quest column's tutorial: the follow-up quest opened from its
    // cell and closed again, then the cell tapped once more.
    followTheTutorialUntilFreePlay(game);
    game.runFor(3);
    EXPECT_EQ(me.coin(), coins + 50) << "the flight pays nothing more";
    EXPECT_EQ(me.findQty("18_1"), cash + 5);
    EXPECT_EQ(game.game().gnbContainer()->coinGage().showingValue, double(coins + 50));
    const std::vector<std::string> column = questColumn();
    EXPECT_EQ(std::find(column.begin(), column.end(), "76_1"), column.end()) << "the booked quest leaves";
    EXPECT_NE(std::find(column.begin(), column.end(), "76_2"), column.end()) << "the follow-up quest comes";
    EXPECT_NE(questCell("76_2"), nullptr);
}

// The level reached by the stroke survives the next starts, and so does the achievement step its
// rice met, claimed from the trophy button's window: "받기" pays the step once, journalled, and the
// row moves on to the next step. With the day's attendance reward due, the next start opens its
// window before the farm, the day's cell pays and sets the next time; a last start from the local
// store finds the level, the quests, the claimed step, the reward and the attendance as they were
// left.
TEST_F(ProgressionEndToEndTest, TheNextStartsKeepTheLevelAndTheClaimedAchievementStepAndPayTheDaysAttendanceOnce) {
    GameSession& game = startNearTheLevelsEnd();
    Me& me = game.game().localPlayer();
    strokeTheSickleOverTheRipeFields();
    liftTheFinger();
    ASSERT_TRUE(game.runUntil([&] { return levelUpWindowShown(); }, 10));
    confirmTheLevelUp();
    playTheLevelsTutorial();
    const std::int64_t gathered = me.gatherQty("70_1");
    ASSERT_EQ(gathered, 50);

    GameGoalWindow* achievements = openTheAchievements();
    ASSERT_NE(achievements, nullptr) << "the trophy button opens the achievements";
    const auto riceFarmer = achievementRow(*achievements, RICE_FARMER);
    ASSERT_NE(riceFarmer, nullptr);
    ASSERT_NE(riceFarmer->shownGoal(), nullptr);
    GameGoal& metStep = *riceFarmer->shownGoal();
    EXPECT_EQ(metStep.key(), FIFTY_RICE_STEP);
    ASSERT_TRUE(riceFarmer->claimBtn()->visible()) << "the met step offers its reward";
    EXPECT_EQ(riceFarmer->claimBtn()->text(), "받기");
    EXPECT_FALSE(riceFarmer->progressBar()->visible());
    EXPECT_EQ(achievements->badges().front()->count(), 1) << "one step to claim over all kinds";
    game.screenshot("progression-achievements");
    const std::int64_t stepCoins = gainOf(metStep, Param::COIN_KEY);
    const std::int64_t stepDia = gainOf(metStep, Param::DIA_KEY);
    ASSERT_GT(stepCoins + stepDia, 0);
    const std::int64_t coinsBefore = me.coin();
    const std::int64_t diaBefore = me.dia();
    game.tap(*riceFarmer->claimBtn());
    EXPECT_EQ(me.coin(), coinsBefore + stepCoins) << "paid with the tap";
    EXPECT_EQ(me.dia(), diaBefore + stepDia);
    const nlohmann::json& journal = *SuperManager::localStoreManager().myLog();
    EXPECT_EQ(journal["gameGoalGroupLog"][RICE_FARMER], (nlohmann::json{{"g", TWO_HUNDRED_RICE_STEP}, {"r", 0}}))
        << "the group's move journalled with the reward";
    EXPECT_EQ(journal["itemLog"][Param::COIN_KEY], me.coin());
    EXPECT_EQ(journal["itemLog"][Param::DIA_KEY], me.dia());
    expectTheNextRiceStep(*riceFarmer, gathered);
    EXPECT_EQ(achievements->badges().front()->count(), 0) << "the badges recount after the claim";
    game.tap(*riceFarmer->claimBtn());
    game.runFor(2);
    game.screenshot("progression-achievement-claimed");
    EXPECT_EQ(me.coin(), coinsBefore + stepCoins) << "the flight and a second tap pay nothing more";
    EXPECT_EQ(me.dia(), diaBefore + stepDia);
    EXPECT_EQ(game.game().gnbContainer()->coinGage().showingValue, double(me.coin()));
    closeTheAchievements(*achievements);
    const nlohmann::json played = me.toJSON();
    const std::int64_t coins = me.coin();
    const std::int64_t xp = me.xp();
    session.reset();

    storeTheDaysAttendanceDue(dataDir, RETURNING_ID);
    GameSession& next = startSession({true});
    DaysAttendance day;
    ASSERT_NO_FATAL_FAILURE(attendTheDay(next, day));
    Me& restored = next.game().localPlayer();
    EXPECT_EQ(restored.coin(), coins + day.coins());
    session.reset();

    GameSession& last = startSession({true});
    ASSERT_TRUE(last.runUntil([&] { return last.inFreePlay(); }, 30)) << "no attendance is due any more";
    EXPECT_EQ(last.top<AttendanceWindow>(), nullptr);
    Me& kept = last.game().localPlayer();
    EXPECT_EQ(kept.lv(), 4);
    EXPECT_EQ(kept.xp(), xp);
    EXPECT_EQ(kept.coin(), coins + day.coins());
    EXPECT_EQ(kept.findQty(day.gain->key()), day.before + day.gain->qty());
    EXPECT_EQ(kept.attendanceLog()->idx(), 2);
    EXPECT_EQ(kept.attendanceLog()->nextTime(), day.nextTime);
    EXPECT_EQ(kept.toJSON()["questLog"], played["questLog"]);
    EXPECT_EQ(kept.toJSON()["fieldLog"], played["fieldLog"]) << "the harvested fields stay empty";
    EXPECT_EQ(kept.toJSON()["gameGoalGroupLog"], played["gameGoalGroupLog"]);
    EXPECT_EQ(last.game().gnbContainer()->xpGage().lv(), 4);
    EXPECT_FALSE(last.game().gnbContainer()->badge()->visible()) << "no achievement waits";

    GameGoalWindow* keptAchievements = openTheAchievements();
    ASSERT_NE(keptAchievements, nullptr);
    const auto keptRiceFarmer = achievementRow(*keptAchievements, RICE_FARMER);
    ASSERT_NE(keptRiceFarmer, nullptr);
    expectTheNextRiceStep(*keptRiceFarmer, gathered);
    EXPECT_EQ(keptAchievements->badges().front()->count(), 0);
}

}  // namespace orvo::test
