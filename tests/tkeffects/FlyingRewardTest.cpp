/*
 * Follows reward symbols from a stage point to the HUD gauges and checks what their arrival does.
 * A symbol waits for its delay, flies for 0.5 s, makes the HUD refresh its gauges with the
 * player's present totals, then fades and removes itself from the root. The tests read positions
 * from the symbols among the root's children and refreshes from the list that FakeHud records.
 * Times given to advanceTo are absolute within a test, so later steps build on earlier ones.
 */
#include <memory>
#include <vector>

#include "EffectsTest.h"
#include "log/Me.h"
#include "ui/symbol/GainSymbol.h"

namespace orvo::test {
namespace {

class FlyingRewardTest : public EffectsTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it installs the frame that the lines below fill.
        EffectsTest::SetUp();
        frame.root->addChildAt(hud.hud, 0);
        frame.gnb = &hud;
        player.setSaveLocalStore(false);
        // These amounts are the values oneRefresh expects: 30, 100 and 5 for the first three
        // gauges, and 2 for the inventory from the two carrots.
        player.gainItems({qty(Param::XP_KEY, 30), qty(Param::COIN_KEY, 100), qty(Param::DIA_KEY, 5), qty(CARROT, 2)},
                         false);
        frame.player = &player;
    }

    // Returns weak pointers so that the test itself does not keep a symbol alive; otherwise the
    // expired checks could never succeed.
    std::vector<std::weak_ptr<GainSymbol>> flyingSymbols() const {
        std::vector<std::weak_ptr<GainSymbol>> found;
        for (const auto& symbol : childrenOf<GainSymbol>(*frame.root)) found.push_back(symbol);
        return found;
    }

    // Compares exactly, without a tolerance, and also gives false for a symbol that no longer
    // exists.
    static bool at(const std::weak_ptr<GainSymbol>& symbol, const platform::Point& point) {
        auto alive = symbol.lock();
        return alive && alive->x() == point.x && alive->y() == point.y;
    }

    // The four gauges with the player's present values, as one arrival refreshes them.
    std::vector<FakeHud::Refresh> oneRefresh() const {
        return {{"xp", 30, 0.2}, {"coin", 100, 0.2}, {"dia", 5, 0.2}, {"inven", 2, 0.2}};
    }

    FakeHud hud;
    Me player{"p1"};
    const platform::Point from{640, 360};
};

TEST_F(FlyingRewardTest, ListFliesInTurnAndEveryArrivalRefreshesAllFourGauges) {
    ui().showFlyingSymbols({qty(Param::XP_KEY, 10), qty(Param::COIN_KEY, 20), qty(Param::DIA_KEY, 3)}, from);
    const auto symbols = flyingSymbols();
    ASSERT_EQ(symbols.size(), 3u);
    // With the HUD moved by (10, 5) and scaled by 2, these are (210, 45), (610, 45) and (1010,
    // 45).
    const platform::Point targets[] = {FakeHud::onStage(100, 20), FakeHud::onStage(300, 20), FakeHud::onStage(500, 20)};

    advanceTo(0.15);
    EXPECT_FALSE(at(symbols[0], from)) << "the first starts at once";
    EXPECT_TRUE(at(symbols[1], from));
    advanceTo(0.25);
    EXPECT_FALSE(at(symbols[1], from)) << "the second starts 0.2 s later";
    EXPECT_TRUE(at(symbols[2], from));
    advanceTo(0.45);
    EXPECT_FALSE(at(symbols[2], from)) << "the third starts 0.4 s later";
    EXPECT_TRUE(hud.refreshes.empty()) << "nothing has arrived yet";

    std::vector<FakeHud::Refresh> expected;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Start 0.2 * i plus 0.5 s of flight plus 0.02 s of slack, which is more than one 1/60 s
        // frame: 0.52, 0.72 and 0.92.
        advanceTo(0.52 + 0.2 * i);
        EXPECT_TRUE(at(symbols[i], targets[i])) << "0.5 s after its start it is on its gauge";
        // The list is cumulative: four refreshes after the first arrival, twelve after the third.
        // The values stay at the player's totals, because showing a reward does not add it to the
        // player.
        for (const auto& refresh : oneRefresh()) expected.push_back(refresh);
        EXPECT_EQ(hud.refreshes, expected);
    }

    advanceTo(1.0);
    EXPECT_TRUE(childrenOf<GainSymbol>(*frame.root).empty()) << "each symbol discards itself after its fade";
    for (const auto& symbol : symbols) EXPECT_TRUE(symbol.expired()) << "nobody keeps a landed symbol";
}

TEST_F(FlyingRewardTest, EachRecordFliesToItsGaugeAndEverythingElseToExperience) {
    struct Case {
        const char* key;
        platform::Point gauge;
    };
    const Case cases[] = {
        {Param::XP_KEY, FakeHud::onStage(100, 20)},  {Param::COIN_KEY, FakeHud::onStage(300, 20)},
        {Param::DIA_KEY, FakeHud::onStage(500, 20)}, {FAVOR, FakeHud::onStage(100, 20)},
        {CARROT, FakeHud::onStage(100, 20)},
    };
    // The moment the current symbol starts, needed because advanceTo takes absolute times.
    double start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ui().showFlysingSymbol(qty(c.key, 1), {900, 600}, 0, 0.6, 30);
        const auto symbols = flyingSymbols();
        // Also proves that the symbol of the previous case is gone.
        ASSERT_EQ(symbols.size(), 1u);
        advanceTo(start + 0.52);
        EXPECT_TRUE(at(symbols[0], c.gauge));
        // Raises start and runs to it, so the landed symbol has faded before the next case begins
        // on a whole second.
        advanceTo(start += 1);
    }
}

TEST_F(FlyingRewardTest, SymbolStartsAtTheStagePointScaledByTheRatio) {
    frame.screenRatio = 1.5;
    ui().showFlysingSymbol(qty(Param::COIN_KEY, 7), from, 0.3, 0.6, 30);
    const auto symbols = childrenOf<GainSymbol>(*frame.root);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0]->iconScale(), 0.6);
    EXPECT_EQ(symbols[0]->fontSize(), 30);
    advanceTo(0.29);
    EXPECT_EQ(symbols[0]->x(), from.x) << "it waits for its delay";
    advanceTo(0.6);
    EXPECT_DOUBLE_EQ(symbols[0]->scale(), 1.5) << "its pop-up ends at the screen ratio";
    // Delay 0.3 plus flight 0.5 plus the 0.02 s of slack.
    advanceTo(0.82);
    EXPECT_EQ(symbols[0]->x(), FakeHud::onStage(300, 20).x);
}

TEST_F(FlyingRewardTest, WithoutHudOrPlayerTheRewardStillEndsAndDiscardsItself) {
    frame.player = nullptr;
    ui().showFlysingSymbol(qty(Param::XP_KEY, 10), from);
    advanceTo(0.52);
    EXPECT_TRUE(hud.refreshes.empty()) << "no player, no gauge values to show";

    advanceTo(0.6);
    // Clears only the frame's pointer to the HUD; the HUD sprite stays a child of the root, which
    // is why it is still counted at the end.
    frame.gnb = nullptr;
    ui().showFlysingSymbol(qty(Param::XP_KEY, 10), from);
    const auto symbols = flyingSymbols();
    ASSERT_EQ(symbols.size(), 1u);
    // 0.3 s after the start at 0.6, a moment at which a symbol with a target would be in
    // mid-flight.
    advanceTo(0.9);
    EXPECT_TRUE(at(symbols[0], from)) << "with nowhere to fly it stays where it started";
    advanceTo(1.2);
    EXPECT_TRUE(symbols[0].expired());
    EXPECT_EQ(frame.root->children().size(), 2u) << "only the HUD and the window layer are left";
}

}  // namespace
}  // namespace orvo::test
