/*
 * Drives the reward screen: it builds one cell per plain quantity, and a press hides the cells,
 * sends a flight from each icon's place and closes the dialog on a timer. The flights are found on
 * the root, outside the dialog, and their landings are counted through the xp gauge. With n
 * entries the dialog closes 0.2 s x (n + 1) after the press and then runs the function that was
 * set before opening, so the timing checks step the clock with frame.advance.
 */
#include "DialogTestFixture.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/GainWindow.h"
#include "ui/symbol/GainSymbol.h"
#include "ui/symbol/NewGainSymbol.h"

namespace orvo::test {
namespace {

// A reward entry that is no plain quantity: the reward screen has no cell for it.
class OtherQty : public IDataQty {
public:
    DataPtr data() const override { return nullptr; }
    const std::string& key() const override { return key_; }
    int qty() const override { return 1; }
    void setQty(int) override {}
    int seq() const override { return 0; }
    nlohmann::json toJSON() const override { return 1; }

private:
    // The same key as a real item, so an entry is skipped for its class and not for its key.
    std::string key_ = "17_20";
};

class GainDialogTest : public DialogTest {
protected:
    // As the reward opener shows it: whole screen, dimmed, no transition, its function set first.
    std::shared_ptr<GainWindow> openGain(const DataQtyList& gains) {
        auto gain = std::make_shared<GainWindow>(-1, -1, "보상", "축하합니다", gains);
        gain->setAfterCloseFunc([this] { ++afterClose; });
        manager().openWindow(gain, true);
        return gain;
    }
    // Looks only at direct children of the root, where the flights are placed; the cells inside
    // the dialog are of another class.
    std::vector<std::shared_ptr<GainSymbol>> flights() const {
        std::vector<std::shared_ptr<GainSymbol>> found;
        for (const auto& child : frame.root->children()) {
            if (auto symbol = std::dynamic_pointer_cast<GainSymbol>(child)) found.push_back(symbol);
        }
        return found;
    }
    // Each landing sets the xp gauge once, whatever the reward, so these refreshes count the
    // landings.
    std::size_t landed() const {
        return std::size_t(std::count_if(hud.refreshes.begin(), hud.refreshes.end(),
                                         [](const FakeHud::Refresh& r) { return r.gauge == "xp"; }));
    }

    int afterClose = 0;
};

TEST_F(GainDialogTest, BuildsAtOnceWithOneCellPerPlainReward) {
    const DataQtyList gains = costs({{"18_1", 10}, {"18_2", 50}});
    DataQtyList withOther = {gains[0], std::make_shared<OtherQty>(), gains[1]};
    auto gain = openGain(withOther);
    EXPECT_EQ(gain->phase(), Window::Phase::Started) << "nothing to load";
    EXPECT_EQ(gain->pw(), 1280);
    EXPECT_EQ(gain->ph(), 720);
    auto texts = textsOf(*gain);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "보상");
    EXPECT_EQ(texts[1], "축하합니다");
    const auto& cells = gain->grid()->symbols();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(dynamic_cast<NewGainSymbol&>(*cells[0]).dataQty(), gains[0]);
    EXPECT_EQ(dynamic_cast<NewGainSymbol&>(*cells[1]).dataQty(), gains[1]);
    // Centred by the two cells built, at 495; counting the skipped entry as a third would give
    // 420.
    EXPECT_DOUBLE_EQ(gain->grid()->x(), (1280 - (2 * 140 + 10)) * 0.5);
    EXPECT_DOUBLE_EQ(gain->grid()->y(), 180);
    EXPECT_DOUBLE_EQ(gain->yesBtn()->x(), (1280 - gain->yesBtn()->width()) * 0.5);
    EXPECT_DOUBLE_EQ(gain->yesBtn()->y(), 720 - 75);
}

TEST_F(GainDialogTest, ThreeRewardsFlyFromTheirCellsATenthApartAndTheScreenGoesAfterEightTenths) {
    auto gain = openGain(costs({{"18_1", 10}, {"18_2", 50}, {"18_3", 2}}));
    tap(*gain->yesBtn());
    const auto& cells = gain->grid()->symbols();
    auto flying = flights();
    ASSERT_EQ(flying.size(), 3u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto& cell = dynamic_cast<NewGainSymbol&>(*cells[i]);
        EXPECT_FALSE(cell.visible());
        // The icon's place inside its cell, turned into screen coordinates, since the flight lives
        // on the root and not in the cell.
        const platform::Point from = cell.localToGlobal({cell.iconImg()->x(), cell.iconImg()->y()});
        EXPECT_DOUBLE_EQ(flying[i]->x(), from.x);
        EXPECT_DOUBLE_EQ(flying[i]->y(), from.y);
        EXPECT_EQ(flying[i]->dataQty(), cell.dataQty());
    }
    // Each flight lasts 0.5 s; their landings show the stagger.
    const std::vector<std::pair<double, std::size_t>> landings = {{0.45, 0}, {0.55, 1}, {0.65, 2}, {0.75, 3}};
    double now = 0;
    for (const auto& [at, count] : landings) {
        // The table holds times since the press while advance() takes a step, hence the
        // difference. Flights start at 0, 0.1 and 0.2 s and land at 0.5, 0.6 and 0.7 s; the checks
        // sit midway, clear of the landings themselves.
        frame.advance(at - now);
        now = at;
        EXPECT_EQ(landed(), count) << "at " << at << " s";
    }
    EXPECT_TRUE(isOnLayer(gain)) << "still open at 0.75 s";
    EXPECT_EQ(afterClose, 0);
    // Now 0.85 s, past the closing time of 0.2 x (3 + 1) = 0.8 s.
    frame.advance(0.1);
    EXPECT_FALSE(isOnLayer(gain));
    EXPECT_EQ(afterClose, 1);
}

TEST_F(GainDialogTest, SkippedEntriesStillLengthenTheWaitBeforeClosing) {
    auto gain = openGain({DataQty::make("18_2", 5), std::make_shared<OtherQty>()});
    tap(*gain->yesBtn());
    EXPECT_EQ(flights().size(), 1u);
    // Two entries give 0.2 x 3 = 0.6 s, checked at 0.55 and 0.65 s; counting the one flight alone
    // would close at 0.4 s.
    frame.advance(0.55);
    EXPECT_TRUE(isOnLayer(gain)) << "0.2 s for each of two entries and one more";
    frame.advance(0.1);
    EXPECT_FALSE(isOnLayer(gain));
}

TEST_F(GainDialogTest, ASecondPressSendsTheFlightsAgainAndClosesOnce) {
    auto gain = openGain(costs({{"18_2", 5}}));
    tap(*gain->yesBtn());
    tap(*gain->yesBtn());
    EXPECT_EQ(flights().size(), 2u);
    frame.advance(0.35);
    EXPECT_TRUE(isOnLayer(gain)) << "0.2 s for the one entry and one more";
    frame.advance(0.1);
    EXPECT_FALSE(isOnLayer(gain));
    // Runs past the time a second closing would need, so a double call of the function would show.
    frame.advance(0.5);
    EXPECT_EQ(afterClose, 1);
}

// A finger resting on a reward shrinks its icon; lifting it, on the cell or beside it, restores it.
TEST_F(GainDialogTest, RewardIconShrinksWhileAFingerRestsOnItsCell) {
    auto gain = openGain(costs({{"18_1", 10}, {"18_2", 50}}));
    auto& first = dynamic_cast<NewGainSymbol&>(*gain->grid()->symbols()[0]);
    auto& second = dynamic_cast<NewGainSymbol&>(*gain->grid()->symbols()[1]);
    const platform::Point icon = first.localToGlobal({first.iconImg()->x(), first.iconImg()->y()});

    frame.touches.injectTouch(1, platform::TouchPhase::Began, icon.x, icon.y);
    EXPECT_DOUBLE_EQ(first.iconImg()->scale(), 0.9 * GainWindow::ICON_SCALE);
    EXPECT_DOUBLE_EQ(second.iconImg()->scale(), GainWindow::ICON_SCALE);
    // Moved off the cell before lifting, so the icon must recover although the finger ends
    // elsewhere.
    frame.touches.injectTouch(1, platform::TouchPhase::Moved, icon.x, icon.y + 300);
    frame.touches.injectTouch(1, platform::TouchPhase::Ended, icon.x, icon.y + 300);
    EXPECT_DOUBLE_EQ(first.iconImg()->scale(), GainWindow::ICON_SCALE);
    EXPECT_TRUE(flights().empty()) << "pressing a reward sends nothing flying";
}

}  // namespace
}  // namespace orvo::test
