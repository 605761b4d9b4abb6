// The quest window: the title and face, the goal rows, the hint balloons, and the close that flies
// a booked quest's rewards before it closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ProgressScreenTest.h"
#include "data/DataQty.h"
#include "data/meta/Quest.h"
#include "eventType/TransitionType.h"
#include "log/object/QuestLog.h"
#include "manager/QuestManager.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/WithAndWithout.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/quest/QuestGoalHintPanel.h"
#include "ui/quest/QuestGoalLogSymbol.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/QuestWindowEventType.h"

namespace orvo::test {
namespace {

constexpr double SHOW_SECONDS = 0.5;

class QuestWindowTest : public ProgressScreenTest {
protected:
    void SetUp() override {
        ProgressScreenTest::SetUp();
        SuperManager::questManager().addNewQuests();
    }

    QuestLogPtr questLog(const std::string& key) { return player().questLogger().findAs<QuestLog>(key); }
    std::shared_ptr<QuestWindow> open(const QuestLogPtr& log) {
        auto window = std::make_shared<QuestWindow>(QuestWindow::CONTENT_WIDTH, QuestWindow::CONTENT_HEIGHT, log);
        SuperManager::windowManager().openWindow(window, true, "", std::nullopt, TransitionType::ZOOM);
        advance(SHOW_SECONDS);
        return window;
    }
    static QuestGoalLogSymbol& rowAt(const QuestWindow& window, std::size_t i) {
        return dynamic_cast<QuestGoalLogSymbol&>(*window.questGoalSymbolGrid()->symbols().at(i));
    }
};

TEST_F(QuestWindowTest, ABookedQuestOfThreeRewardsFliesThemApartAndClosesAfterSixTenths) {
    player().gatherItems({DataQty::make("70_1", 4)});
    SuperManager::questManager().updaetAllQuestLogs();
    const auto log = questLog("76_1");
    ASSERT_TRUE(SuperManager::questManager().completeQuestLogIfEnough(log));
    const auto window = open(log);
    // Two gains and the favour with the villager.
    ASSERT_EQ(window->gainGrid()->symbols().size(), 3u);
    const auto coin = player().coin();

    tapOn(*window->closeBtn());
    EXPECT_FALSE(window->closeBtn()->enabled());
    const auto flights = flyingRewards();
    ASSERT_EQ(flights.size(), 3u);
    for (const auto& cell : window->gainGrid()->symbols()) EXPECT_FALSE(cell->visible());
    std::vector<platform::Point> starts;
    for (const auto& flight : flights) starts.push_back({flight->x(), flight->y()});
    advance(0.06);
    EXPECT_NE(flights[0]->x(), starts[0].x);
    EXPECT_EQ(flights[1]->x(), starts[1].x);
    advance(0.1);
    EXPECT_NE(flights[1]->x(), starts[1].x);
    EXPECT_EQ(flights[2]->x(), starts[2].x);
    // A second press changes nothing; the window asks to close at 0.6 s.
    tapOn(*window->closeBtn());
    EXPECT_EQ(flyingRewards().size(), 3u);
    advance(0.42);
    EXPECT_FALSE(window->isClosing());
    advance(0.04);
    EXPECT_TRUE(window->isClosing());
    // The rewards were booked before: the flights credit nothing.
    advance(1);
    EXPECT_EQ(player().coin(), coin);
}

TEST_F(QuestWindowTest, AnOpenQuestClosesAtOnceWithoutFlights) {
    const auto window = open(questLog("76_1"));
    tapOn(*window->closeBtn());
    EXPECT_TRUE(window->isClosing());
    EXPECT_TRUE(flyingRewards().empty());
}

TEST_F(QuestWindowTest, TheTitleFaceAndRowsShowTheQuestAsItWasReceived) {
    // Of quest 76_3's two goals, the rice sold is met and the wheat gathered is not.
    player().sell({DataQty::make("70_1", -1)}, nullptr);
    SuperManager::questManager().updaetAllQuestLogs();
    const auto window = open(questLog("76_3"));
    EXPECT_EQ(window->titleTF()->text(), "밀 농사");
    ASSERT_EQ(window->questGoalSymbolGrid()->symbols().size(), 2u);
    auto& wheat = rowAt(*window, 0);
    auto& sold = rowAt(*window, 1);
    EXPECT_EQ(wheat.nameTF()->text(), "밀 2개 모으기");
    EXPECT_EQ(wheat.progressTF()->text(), "0/2");
    EXPECT_TRUE(wheat.progressTF()->visible());
    EXPECT_TRUE(wheat.hintBtn()->visible());
    EXPECT_FALSE(wheat.checkMark()->visible());
    EXPECT_TRUE(sold.checkMark()->visible());
    EXPECT_FALSE(sold.progressTF()->visible());
    EXPECT_FALSE(sold.hintBtn()->visible());
    // The window follows no later change of its goal records.
    player().gatherItems({DataQty::make("70_2", 2)});
    SuperManager::questManager().updaetAllQuestLogs();
    EXPECT_EQ(wheat.progressTF()->text(), "0/2");
}

TEST_F(QuestWindowTest, AHintBalloonPopsAtItsRowAndGoesWithATouchElsewhereOrAnotherHint) {
    const auto window = open(questLog("76_3"));
    std::vector<std::shared_ptr<QuestGoalHintPanel>> added;
    window->addEventListener(QuestWindow::HINT_PANEL_ADDED, [&added](platform::Event& event) {
        if (const auto* balloon = event.dataAs<std::shared_ptr<QuestGoalHintPanel>>()) added.push_back(*balloon);
    });
    auto& wheat = rowAt(*window, 0);
    tapOn(*wheat.hintBtn());
    ASSERT_EQ(added.size(), 1u);
    const auto balloon = window->hintPanel();
    ASSERT_EQ(balloon, added[0]);
    EXPECT_EQ(balloon->questGoal()->key(), "49_3");
    EXPECT_EQ(balloon->hintTF()->text(), "밭에 밀을 심고 거둬요.");
    EXPECT_EQ(balloon->x(), QuestWindow::GOALS_X + QuestWindow::HINT_OFFSET_X);
    EXPECT_EQ(balloon->y(), QuestWindow::GOALS_Y + QuestWindow::HINT_OFFSET_Y);
    // It pops from a tenth of its size and takes touches once the pop has ended.
    EXPECT_NEAR(balloon->scaleX(), 0.1, 1e-9);
    EXPECT_FALSE(balloon->touchable());
    advance(0.22);
    EXPECT_NEAR(balloon->scaleX(), 1.0, 1e-9);
    EXPECT_TRUE(balloon->touchable());
    // A touch on the balloon keeps it; one elsewhere in the window closes it.
    tapOn(*balloon->back());
    EXPECT_EQ(window->hintPanel(), balloon);
    tap(window->localToGlobal({60, 600}));
    EXPECT_EQ(window->hintPanel(), nullptr);
    EXPECT_EQ(balloon->parent(), nullptr);

    // The hint of another row replaces an open balloon.
    player().sell({DataQty::make("70_1", -1)}, nullptr);
    window->dispatchCloseEvent();
    advance(SHOW_SECONDS);
    const auto second = open(questLog("76_1"));
    tapOn(*rowAt(*second, 0).hintBtn());
    const auto first = second->hintPanel();
    ASSERT_NE(first, nullptr);
    tapOn(*rowAt(*second, 0).hintBtn());
    EXPECT_NE(second->hintPanel(), first);
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(QuestWindowTest, TheGoButtonTellsTheWindowAndTheBalloonGoes) {
    const auto window = open(questLog("76_3"));
    tapOn(*rowAt(*window, 0).hintBtn());
    advance(0.22);
    const auto balloon = window->hintPanel();
    int told = 0;
    balloon->addEventListener(QuestWindowEventType::HINT_GO_TRIGGERED, [&told](platform::Event&) { ++told; });
    tapOn(*balloon->goBtn());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(window->hintPanel(), nullptr);
    EXPECT_EQ(balloon->parent(), nullptr);
    // Without a farm on the screen the hint goes nowhere, and the window stays.
    EXPECT_FALSE(window->isClosing());
}

TEST_F(QuestWindowTest, TheDrawnWindowShowsTheFaceTheRowsAndTheRewards) {
    player().sell({DataQty::make("70_1", -1)}, nullptr);
    SuperManager::questManager().updaetAllQuestLogs();
    const auto window = open(questLog("76_3"));
    tapOn(*rowAt(*window, 0).hintBtn());
    advance(0.3);
    const auto shot = screenshot("quest-window");
    expectScreenPasses("progressui-quest-window.png", *frame.stage,
                       ScreenLayers{frame.layer.get(), hud.hud.get(), nullptr});
    const auto isCheckGreen = [](std::uint32_t rgb) { return rgb == 0x43A047; };
    const auto isProgressYellow = [](std::uint32_t rgb) { return rgb == 0xFFE84C; };
    EXPECT_GT(countPixels(shot, boundsOn(*rowAt(*window, 1).checkMark(), *frame.stage), isCheckGreen), 200);
    EXPECT_GT(countPixels(shot, boundsOn(*rowAt(*window, 0).progressTF(), *frame.stage), isProgressYellow), 20);
    // The face, the rows and the rewards each change their own box, the screen drawn with and without
    // them; the face shows its skin at its middle.
    const WithAndWithout pixels([this] { return screenshot("quest-window"); }, *frame.stage);
    ASSERT_TRUE(window->faceImg()) << "the villager's face";
    EXPECT_GT(pixels.shareChanged(*window->faceImg()), 0.3);
    const std::uint32_t skin = pixels.colourIn(*window->faceImg(), 0.5);
    const std::uint32_t red = skin >> 16 & 0xFF, green = skin >> 8 & 0xFF, blue = skin & 0xFF;
    EXPECT_TRUE(red > 0xC0 && red > green && green > blue) << std::hex << skin << " is no skin";
    EXPECT_GT(pixels.shareChanged(rowAt(*window, 0)), 0.1);
    for (const auto& cell : window->gainGrid()->symbols()) EXPECT_GT(pixels.shareChanged(*cell), 0.1);
}

}  // namespace
}  // namespace orvo::test
