// The achievements window: the rows of each tab, the badges per kind, and claims of a single, a
// middle and a last step through a row's "받기".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ProgressScreenTest.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/meta/GameGoalGroup.h"
#include "log/object/GameGoalGroupLog.h"
#include "manager/GameGoalManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gameGoal/GameGoalGroupSymbol.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/gnb/Badge.h"
#include "ui/symbol/HorDataQtySymbol.h"

namespace orvo::test {
namespace {

constexpr double SHOW_SECONDS = 0.5;

class GameGoalWindowTest : public ProgressScreenTest {
protected:
    void SetUp() override {
        ProgressScreenTest::SetUp();
        SuperManager::gameGoalManager().start();
    }

    std::shared_ptr<GameGoalWindow> openWindow() {
        SuperManager::windowManager().openScreen<GameGoalWindow>(
            Screen::GameGoal, [](int pw, int ph) { return std::make_shared<GameGoalWindow>(pw, ph); });
        advance(SHOW_SECONDS);
        return openWindowOf<GameGoalWindow>();
    }
    static std::vector<std::string> rowKeys(const GameGoalWindow& window) {
        std::vector<std::string> keys;
        for (const auto& cell : window.gridContainer()->symbols())
            keys.push_back(dynamic_cast<GameGoalGroupSymbol&>(*cell).gameGoalGroup()->key());
        return keys;
    }
    static GameGoalGroupSymbol& rowOf(const GameGoalWindow& window, const std::string& key) {
        for (const auto& cell : window.gridContainer()->symbols()) {
            auto& row = dynamic_cast<GameGoalGroupSymbol&>(*cell);
            if (row.gameGoalGroup()->key() == key) return row;
        }
        throw std::runtime_error("no row of " + key);
    }
    // The badge of each tab as shown: its count, or 0 while it is hidden.
    static std::vector<int> shownBadges(const GameGoalWindow& window) {
        std::vector<int> counts;
        for (const auto& badge : window.badges()) counts.push_back(badge->visible() ? badge->count() : 0);
        return counts;
    }
    void setStep(const std::string& groupKey, const std::string& stepKey) {
        player().gameGoalGroupLogger().add(std::make_shared<GameGoalGroupLog>(groupKey, stepKey, 0));
        SuperManager::gameGoalManager().resetGameGoalGroups();
    }
};

TEST_F(GameGoalWindowTest, EachTabListsItsKindsOpenGroupsInSeqOrder) {
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    // "all", then the kinds of the kinds table.
    EXPECT_EQ(window->tabKinds(), (std::vector<int>{0, 9, 1, 3, 8, 4, 6}));
    EXPECT_EQ(window->tabs().front()->text(), "all");
    EXPECT_EQ(window->tabs()[1]->text(), "레벨");
    // Level 5's group is above the player, the done group is complete, the group whose record names
    // an unknown step is left out (and logged); the group of a kind without a tab shows under "all".
    EXPECT_EQ(rowKeys(*window), (std::vector<std::string>{"48_2", "48_1", "48_3", "48_5", "48_6"}));
    EXPECT_TRUE(warned("48_7"));
    struct Case {
        std::size_t tab;
        std::vector<std::string> rows;
    };
    for (const Case& c : {Case{2, {"48_2"}}, Case{4, {"48_3"}}, Case{5, {}}, Case{0, {"48_2", "48_1", "48_3", "48_5", "48_6"}}}) {
        tapOn(*window->tabs()[c.tab]);
        EXPECT_EQ(window->shownKind(), window->tabKinds()[c.tab]);
        EXPECT_EQ(rowKeys(*window), c.rows) << "tab " << c.tab;
    }
}

TEST_F(GameGoalWindowTest, EachTabsBadgeCountsItsGroupsWhoseStepIsMet) {
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    // Met: level 3 (kind 9), 20 rice gathered (kind 1) and 11 stall orders (kind 7, which has no tab).
    EXPECT_EQ(shownBadges(*window), (std::vector<int>{2, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(rowOf(*window, "48_5").claimBtn()->visible());
    // A claim recounts at once.
    tapOn(*rowOf(*window, "48_2").claimBtn());
    EXPECT_EQ(shownBadges(*window), (std::vector<int>{1, 1, 0, 0, 0, 0, 0}));
}

TEST_F(GameGoalWindowTest, AClaimPaysTheShownStepAndMovesTheRowOn) {
    struct Case {
        const char* name;
        std::string group, startStep;
        std::int64_t coinGain, diaGain;
        // The step the row shows afterwards ("" once complete) and whether its "받기" shows at once.
        std::string nextStep;
        bool nextMet;
    };
    const std::vector<Case> cases{
        {"single step", "48_2", "", 30, 1, "", false},
        {"middle step", "48_1", "", 20, 1, "47_2", false},
        {"middle step whose next is met", "48_3", "47_4", 20, 1, "47_5", true},
        {"last step", "48_3", "47_6", 80, 3, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.startStep.empty()) setStep(c.group, c.startStep);
        // Twenty rice sold meets every selling step.
        player().saleLogger().addDataQtys({DataQty::make("70_1", 16)});
        const auto window = openWindow();
        ASSERT_NE(window, nullptr);
        auto& row = rowOf(*window, c.group);
        ASSERT_TRUE(row.claimBtn()->visible());
        ASSERT_EQ(row.rewardGrid()->symbols().size(), 2u);
        const auto coin = player().coin();
        const auto dia = player().dia();
        int changes = 0;
        frame.layer->addEventListener(GameGoalGroupSymbol::CHANGE, [&changes](platform::Event&) { ++changes; });
        const std::size_t flightsBefore = flyingRewards().size();

        // Two fingers land on the button while it shows and lift within the same frame: the step
        // pays once, whatever the row shows after the first.
        const platform::Rectangle button = boundsOn(*row.claimBtn(), *frame.stage);
        const platform::Point middle{button.x + button.width / 2, button.y + button.height / 2};
        for (const int finger : {1, 2}) frame.touches.injectTouch(finger, platform::TouchPhase::Began, middle.x, middle.y);
        for (const int finger : {1, 2}) frame.touches.injectTouch(finger, platform::TouchPhase::Ended, middle.x, middle.y);
        EXPECT_EQ(player().coin(), coin + c.coinGain);
        EXPECT_EQ(player().dia(), dia + c.diaGain);
        EXPECT_EQ(flyingRewards().size(), flightsBefore + 2);
        // The row's own window hears the change and stops it there.
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(shownBadges(*window)[0], SuperManager::gameGoalManager().getBadgeCount(0));
        const auto record = player().gameGoalGroupLogger().findAs<GameGoalGroupLog>(c.group);
        if (c.nextStep.empty()) {
            EXPECT_EQ(row.shownGoal(), nullptr);
            EXPECT_TRUE(player().completeGameGoalGroupLogger().hasLog(c.group));
            EXPECT_EQ(record, nullptr);
            EXPECT_TRUE(imageEntry("gameGoalGroupLog", c.group).is_null());
            EXPECT_FALSE(row.claimBtn()->visible());
            EXPECT_FALSE(row.progressBar()->visible());
            EXPECT_TRUE(row.rewardGrid()->symbols().empty());
        } else {
            ASSERT_NE(row.shownGoal(), nullptr);
            EXPECT_EQ(row.shownGoal()->key(), c.nextStep);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->gameGoalKey(), c.nextStep);
            EXPECT_EQ(imageEntry("gameGoalGroupLog", c.group).at("g"), c.nextStep);
            EXPECT_EQ(row.claimBtn()->visible(), c.nextMet);
            EXPECT_EQ(row.progressBar()->visible(), !c.nextMet);
            // The next step's own rewards, its quantity as the bar's end and the present count.
            EXPECT_EQ(row.rewardGrid()->symbols().size(), 2u);
            EXPECT_EQ(row.progressBar()->max(), row.shownGoal()->qty());
            if (!c.nextMet) {
                EXPECT_EQ(row.progressBar()->labelTF()->text(), "3/10");
            }
        }
        // The row stays in the list until the list is shown again.
        EXPECT_NO_THROW(rowOf(*window, c.group));
        window->dispatchCloseEvent();
        advance(SHOW_SECONDS);
    }
}

TEST_F(GameGoalWindowTest, TheStepMarksTickTheClaimedSteps) {
    setStep("48_3", "47_5");
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    const auto& marks = rowOf(*window, "48_3").stepMarks()->children();
    // Three circles, and one check over the first: circle, check, circle, circle.
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[1]->x(), marks[0]->x() + GameGoalGroupSymbol::MARK_SIZE / 2.0);
    EXPECT_EQ(marks[2]->x(), GameGoalGroupSymbol::MARK_PITCH);
    EXPECT_EQ(rowOf(*window, "48_3").goalNameTF()->text(), "쌀 10개 팔기");
}

TEST_F(GameGoalWindowTest, GroupsOfANewLevelOpenFromTheNextShowingAfterTheWindowHasClosed) {
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    player().setLv(5);
    tapOn(*window->tabs()[5]);
    EXPECT_TRUE(rowKeys(*window).empty());
    window->dispatchCloseEvent();
    advance(SHOW_SECONDS);
    window = openWindow();
    ASSERT_NE(window, nullptr);
    tapOn(*window->tabs()[5]);
    EXPECT_EQ(rowKeys(*window), std::vector<std::string>{"48_4"});
}

TEST_F(GameGoalWindowTest, TheDrawnListShowsTheClaimButtonOfAMetStepBesideItsRewards) {
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    const auto shot = screenshot("achievements");
    const auto& met = rowOf(*window, "48_2");
    const auto& notMet = rowOf(*window, "48_6");
    // The button back is the generated orange; the bar of a step not met is the yellow of the bar.
    const auto isButtonOrange = [](std::uint32_t rgb) { return rgb == 0xE8772E; };
    const auto isBarYellow = [](std::uint32_t rgb) { return rgb == 0xFFCC00; };
    EXPECT_GT(countPixels(shot, boundsOn(*met.claimBtn(), *frame.stage), isButtonOrange), 2000);
    EXPECT_EQ(countPixels(shot, boundsOn(notMet, *frame.stage), isButtonOrange), 0);
    EXPECT_GT(countPixels(shot, boundsOn(*notMet.progressBar(), *frame.stage), isBarYellow), 100);
    // The rewards' cells stand clear of the button.
    const double rewardsEnd = met.rewardGrid()->x() + met.rewardGrid()->bounds().width;
    EXPECT_LE(rewardsEnd, met.claimBtn()->x() - GameGoalGroupSymbol::CLAIM_WIDTH / 2.0);
    // The widest count the tables reach stays on one line, left of the rewards.
    BarGageBody& bar = *notMet.progressBar();
    bar.setMax(1000);
    bar.updateValue(999);
    platform::TextField& label = *bar.labelTF();
    ASSERT_EQ(label.text(), "999/1000");
    const platform::Rectangle text = label.textBounds();
    EXPECT_LT(text.height, 1.5 * label.format().size) << "one line";
    EXPECT_LE(label.localToGlobal({text.right(), 0}).x, notMet.rewardGrid()->localToGlobal({0, 0}).x);
}

}  // namespace
}  // namespace orvo::test
