// The quest column of the HUD: its order and pop-in, the "new" and "enough" marks with their
// pulses, and the tap flows that open, book and complete a quest through its window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ProgressScreenTest.h"
#include "data/DataQty.h"
#include "data/meta/Quest.h"
#include "log/object/QuestLog.h"
#include "manager/AssetHelperManager.h"
#include "manager/QuestManager.h"
#include "platform/display/Quad.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/celebration/WordWindow.h"
#include "ui/gnb/GNBQuestPanel.h"
#include "ui/gnb/QuestLogSymbol.h"
#include "ui/quest/QuestWindow.h"

namespace orvo::test {
namespace {

constexpr double SHOW_SECONDS = 0.5;

class QuestColumnTest : public ProgressScreenTest {
protected:
    void SetUp() override {
        ProgressScreenTest::SetUp();
        column = std::make_shared<GNBQuestPanel>(120, 480);
        column->setPosition(20, 240);
        hud.hud->addChild(column);
        frame.root->addEventListener(QuestManager::QUEST_COMPLETE, [this](platform::Event& event) {
            if (const auto* quest = event.dataAs<QuestPtr>()) completions.push_back((*quest)->key());
        });
    }

    // What free play does: gives the quests that may be given, then builds the column.
    void beginFreePlay() {
        quests().addNewQuests();
        column->showQuestSymbols();
        advance(1);
    }
    static QuestManager& quests() { return SuperManager::questManager(); }
    std::vector<std::string> columnKeys() const {
        std::vector<std::string> keys;
        for (const auto& cell : column->gridContainer()->symbols())
            keys.push_back(dynamic_cast<QuestLogSymbol&>(*cell).questLog()->key());
        return keys;
    }
    QuestLogSymbol& cellOf(const std::string& key) const {
        for (const auto& cell : column->gridContainer()->symbols()) {
            auto& questCell = dynamic_cast<QuestLogSymbol&>(*cell);
            if (questCell.questLog()->key() == key) return questCell;
        }
        throw std::runtime_error("no cell of " + key);
    }
    void gatherRice(int qty) {
        player().gatherItems({DataQty::make("70_1", qty)});
        quests().updaetAllQuestLogs();
    }
    void closeQuestWindow() {
        const auto window = openWindowOf<QuestWindow>();
        ASSERT_NE(window, nullptr);
        tapOn(*window->closeBtn());
        advance(1.5);
    }

    std::shared_ptr<GNBQuestPanel> column;
    std::vector<std::string> completions;
};

TEST_F(QuestColumnTest, QuestsGivenTogetherPopInOneAfterAnotherAndALaterOneGoesOnTop) {
    quests().addNewQuests();
    column->showQuestSymbols();
    // Given by one call, they keep the rules' list order: level, then seq.
    EXPECT_EQ(columnKeys(), (std::vector<std::string>{"76_1", "76_5", "76_3"}));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(column->gridContainer()->symbols()[i]->y(), double(i) * 130);
    advance(0.2);
    EXPECT_NEAR(cellOf("76_1").iconHolder()->scaleX(), 1.0, 1e-9);
    EXPECT_LT(cellOf("76_3").iconHolder()->scaleX(), 0.5);
    advance(0.2);
    EXPECT_NEAR(cellOf("76_3").iconHolder()->scaleX(), 1.0, 1e-9);

    // The first quest done gives its follow-up, received later: it stands on top.
    player().completeQuestLog(player().questLogger().findAs<QuestLog>("76_1"));
    gameClock->advance(60 * 1000);
    beginFreePlay();
    EXPECT_EQ(columnKeys(), (std::vector<std::string>{"76_2", "76_5", "76_3"}));
}

TEST_F(QuestColumnTest, TheMarksPulseForANewQuestAndForOneWhoseGoalsAreMet) {
    beginFreePlay();
    auto& first = cellOf("76_1");
    EXPECT_TRUE(first.newMark()->visible());
    EXPECT_TRUE(first.isNewMarkPulsing());
    EXPECT_FALSE(first.enoughMark()->visible());
    EXPECT_FALSE(first.isEnoughMarkPulsing());
    // A pulse: up to 1.2 in 0.2 s, and back to 1 in as long after that, every second.
    advance(0.2);
    EXPECT_NEAR(first.newMark()->scaleX(), 1.2, 1e-9);
    advance(0.2);
    EXPECT_NEAR(first.newMark()->scaleX(), 1.0, 1e-9);

    gatherRice(4);
    EXPECT_TRUE(first.enoughMark()->visible());
    EXPECT_TRUE(first.isEnoughMarkPulsing());
    // Inventory changes one after another leave the one pulse alone and start none.
    const std::size_t scheduled = frame.scheduler.size();
    for (int i = 0; i < 5; ++i) gatherRice(1);
    EXPECT_EQ(frame.scheduler.size(), scheduled);
    EXPECT_TRUE(first.isEnoughMarkPulsing());
    // The quest still short of its goals shows no enough mark.
    EXPECT_FALSE(cellOf("76_3").enoughMark()->visible());
    // The pulses end with the column's cells.
    const auto gone = std::static_pointer_cast<QuestLogSymbol>(first.shared_from_this());
    column->showQuestSymbols();
    EXPECT_FALSE(gone->isNewMarkPulsing());
    EXPECT_FALSE(gone->isEnoughMarkPulsing());
}

TEST_F(QuestColumnTest, AFirstTapOnAQuestNotMetOnlyOpensItAndClosingChangesNothing) {
    beginFreePlay();
    tapOn(cellOf("76_1"));
    advance(SHOW_SECONDS);
    const auto window = openWindowOf<QuestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pw(), QuestWindow::CONTENT_WIDTH);
    EXPECT_EQ(window->questLog()->key(), "76_1");
    const auto log = player().questLogger().findAs<QuestLog>("76_1");
    EXPECT_TRUE(log->isOpened());
    EXPECT_EQ(imageEntry("questLog", "76_1").at("o"), 1);
    EXPECT_EQ(cellOf("76_1").newMark(), nullptr);
    EXPECT_FALSE(log->isComplete());

    closeQuestWindow();
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(columnKeys(), (std::vector<std::string>{"76_1", "76_5", "76_3"}));
    // A later tap on the opened quest again opens its window only.
    tapOn(cellOf("76_1"));
    advance(SHOW_SECONDS);
    EXPECT_NE(openWindowOf<QuestWindow>(), nullptr);
    EXPECT_FALSE(log->isComplete());
}

TEST_F(QuestColumnTest, ATapOnAMetQuestBooksItAndItsClosedWindowCompletesItOnce) {
    beginFreePlay();
    gatherRice(4);
    const auto coin = player().coin();
    tapOn(cellOf("76_1"));
    // Booked before the window shows: the gains are in, the quest has left the active set.
    EXPECT_EQ(player().coin(), coin + 50);
    EXPECT_TRUE(player().completeQuestLogger().hasLog("76_1"));
    EXPECT_EQ(player().questLogger().find("76_1"), nullptr);
    advance(SHOW_SECONDS);
    EXPECT_NE(openWindowOf<QuestWindow>(), nullptr);
    EXPECT_TRUE(completions.empty());

    const auto window = openWindowOf<QuestWindow>();
    tapOn(*window->closeBtn());
    advance(0.6 + 0.25);
    // Told once the window has gone; the follow-up is given; the cell shrinks, taking no tap.
    EXPECT_EQ(completions, std::vector<std::string>{"76_1"});
    EXPECT_NE(player().questLogger().find("76_2"), nullptr);
    auto shrinking = column->selectedSymbol();
    ASSERT_NE(shrinking, nullptr);
    tapOn(*shrinking);
    advance(0.3);
    EXPECT_EQ(completions, std::vector<std::string>{"76_1"});
    EXPECT_EQ(openWindowOf<QuestWindow>(), nullptr);
    // Then the column is rebuilt with the follow-up on top.
    EXPECT_EQ(columnKeys(), (std::vector<std::string>{"76_2", "76_5", "76_3"}));
    EXPECT_EQ(player().coin(), coin + 50);
}

TEST_F(QuestColumnTest, AQuestWithLinesPlaysThemOverItsWindowOnceItHasZoomedIn) {
    beginFreePlay();
    tapOn(cellOf("76_5"));
    EXPECT_EQ(openWindowOf<WordWindow>(), nullptr);
    advance(SHOW_SECONDS);
    ASSERT_NE(openWindowOf<QuestWindow>(), nullptr);
    EXPECT_NE(openWindowOf<WordWindow>(), nullptr);
    // The lines play on the first tap only.
    openWindowOf<WordWindow>()->dispatchCloseEvent();
    closeQuestWindow();
    tapOn(cellOf("76_5"));
    advance(SHOW_SECONDS);
    EXPECT_EQ(openWindowOf<WordWindow>(), nullptr);
}

// A close-all (a level-up, a tutorial) can take a quest window away before it has zoomed in: its
// lines go with it and never play over the next quest's window.
TEST_F(QuestColumnTest, TheLinesOfAQuestWindowClosedBeforeItShowedPlayOverNoOtherWindow) {
    beginFreePlay();
    tapOn(cellOf("76_5"));
    SuperManager::windowManager().closeAll();
    advance(SHOW_SECONDS);
    EXPECT_EQ(openWindowOf<QuestWindow>(), nullptr);

    tapOn(cellOf("76_1"));
    advance(SHOW_SECONDS);
    const auto window = openWindowOf<QuestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->questLog()->key(), "76_1");
    EXPECT_EQ(openWindowOf<WordWindow>(), nullptr);
}

TEST_F(QuestColumnTest, AQuestMetWhileItsWindowStandsOpenFliesNothingAndCompletesAtItsNextTap) {
    beginFreePlay();
    tapOn(cellOf("76_1"));
    advance(SHOW_SECONDS);
    gatherRice(4);
    ASSERT_TRUE(player().questLogger().findAs<QuestLog>("76_1")->isEnough());
    const auto coin = player().coin();
    const auto window = openWindowOf<QuestWindow>();
    tapOn(*window->closeBtn());
    EXPECT_TRUE(flyingRewards().empty());
    advance(SHOW_SECONDS);
    EXPECT_EQ(openWindowOf<QuestWindow>(), nullptr);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(player().coin(), coin);

    tapOn(cellOf("76_1"));
    EXPECT_EQ(player().coin(), coin + 50);
    advance(SHOW_SECONDS);
    closeQuestWindow();
    EXPECT_EQ(completions, std::vector<std::string>{"76_1"});
}

TEST_F(QuestColumnTest, AFullHudAtlasLeavesTheCellsWithoutTheirIconsButBuildsTheColumn) {
    quests().addNewQuests();
    auto& atlas = AssetHelperManager::current().gnbTA();
    // Small pictures fill it to the last gap an icon would fit in.
    platform::Quad filler(30, 30, 0x808080);
    try {
        for (int i = 0; i < 5000; ++i) atlas.addImage("filler_" + std::to_string(i), filler);
    } catch (const AssetError&) {
    }
    column->showQuestSymbols();
    EXPECT_EQ(columnKeys(), (std::vector<std::string>{"76_1", "76_5", "76_3"}));
    EXPECT_TRUE(warned("no room for a quest icon"));
    EXPECT_NE(cellOf("76_1").newMark(), nullptr);
}

TEST_F(QuestColumnTest, TheDrawnColumnShowsTheBalloonsFacesAndMarks) {
    beginFreePlay();
    gatherRice(4);
    advance(0.1);
    const auto shot = screenshot("quest-column");
    const auto isTagRed = [](std::uint32_t rgb) { return (rgb >> 16) > 0xC8 && ((rgb >> 8) & 0xFF) < 0x70 && (rgb & 0xFF) < 0x60; };
    const auto isEnoughOrange = [](std::uint32_t rgb) { return rgb == 0xFF9800; };
    const auto isBalloonWhite = [](std::uint32_t rgb) { return rgb == 0xFFFFFF; };
    const auto first = boundsOn(cellOf("76_1"), *frame.stage);
    const auto third = boundsOn(cellOf("76_3"), *frame.stage);
    EXPECT_GT(countPixels(shot, first, isBalloonWhite), 2000);
    EXPECT_GT(countPixels(shot, first, isTagRed), 100);
    // The new tag lies over the enough mark of a quest both new and met.
    EXPECT_GT(countPixels(shot, first, isEnoughOrange), 0);
    EXPECT_EQ(countPixels(shot, third, isEnoughOrange), 0);
}

}  // namespace
}  // namespace orvo::test
