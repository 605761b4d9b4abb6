/*
 * Checks the wheel's arithmetic without opening a window: which prizes a villager's wheel offers,
 * what a random prize is, which index wins and how far the wheel turns for it. Each case seeds the
 * random draws with fixed fractions from 0 up to 1, so every result can be worked out by hand.
 * Prizes are compared as short texts of key and quantity.
 */
#include <string>
#include <vector>

#include "VillagerTest.h"
#include "ui/npc/NpcWheel.h"

namespace orvo::test {
namespace {

using NpcWheelTest = VillagerTest;

// The item and quantity of each prize, as the wheel shows and pays them.
std::vector<std::string> shown(const DataQtyList& prizes) {
    std::vector<std::string> out;
    for (const auto& prize : prizes) {
        // A prize may have no item behind it; its own key then stands in, so a bad row shows up as
        // a readable mismatch rather than a crash.
        const auto item = prize->data();
        out.push_back((item ? item->key() : prize->key()) + " x" + std::to_string(prize->qty()));
    }
    return out;
}

TEST_F(NpcWheelTest, ThePrizeListTakesTheOpenOwnPrizesLowestGatesFirstAndFillsUpToFour) {
    const struct {
        const char* name;
        const char* npcKey;
        std::int64_t favour;
        std::vector<std::string> prizes;
    } cases[] = {
        // Gate 0 lets the duck egg of level 18 on; the yoghurt of level 11 stays off at the player's
        // level; of the six that pass, the four lowest gates (ties: smallest quantities) come first.
        {"six pass", "8_21", 120, {"19_17 x1", "18_2 x10", "18_2 x50", "18_3 x1", "18_1 x5", "18_2 x5"}},
        {"favour level 1 keeps gates 2 and 3 off", "8_21", 0, {"19_17 x1", "18_2 x10", "18_2 x50", "18_1 x1"}},
        {"the real content's villager", "8_1", 120, {"18_1 x12", "18_2 x120", "18_3 x2", "18_1 x1"}},
        {"no lucky row: four random prizes", "8_22", 0, {"18_1 x1", "18_1 x1", "18_1 x1", "18_1 x1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeededDraws draws({0.0});  // every filler: experience, one unit
        auto log = npcLog(c.npcKey);
        ASSERT_TRUE(log);
        // The favour must be set before the prizes are made, since their gates are compared with
        // the level it gives.
        log->setFavor(c.favour);
        EXPECT_EQ(shown(NpcWheel::makePrizes(*log, me.lv())), c.prizes);
    }
}

TEST_F(NpcWheelTest, ARandomPrizeIsOneToFourUnitsOfExperienceCoinsByTensOrDiamonds) {
    const struct {
        double kind, amount;
        std::string prize;
    } cases[] = {
        {0.0, 0.0, "18_1 x1"},   {0.33, 0.1, "18_1 x2"},  {0.34, 0.5, "18_2 x30"},
        {0.88, 0.99, "18_2 x40"}, {0.89, 0.39, "18_3 x2"}, {0.999, 0.9, "18_3 x4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize);
        // The first draw picks the kind and the second the amount. The cases sit on both sides of
        // the kinds' borders: 0.33 still gives 18_1 and 0.34 gives 18_2.
        SeededDraws draws({c.kind, c.amount});
        EXPECT_EQ(shown({NpcWheel::makeRandomPrize()}), std::vector<std::string>{c.prize});
    }
}

TEST_F(NpcWheelTest, OnlyARanAboveZeroForcesThePrize) {
    const struct {
        int ran;
        double draw;
        int index;
    } cases[] = {{3, 0.1, 3}, {1, 0.9, 1}, {0, 0.6, 2}, {-1, 0.99, 3}, {-1, 0.0, 0}, {4, 0.3, 1}};
    // With four prizes a draw of 0.6 gives 0.6 x 4 = 2.4, so index 2. A ran of 4 is past the last
    // index, 3, and falls back to the draw: 0.3 x 4 = 1.2 gives 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ran);
        SeededDraws draws({c.draw});
        EXPECT_EQ(NpcWheel::pickIndex(c.ran, NpcWheel::GAIN_NUM), c.index);
    }
}

TEST_F(NpcWheelTest, TheTurnIsSixRoundsLessAQuarterPerPrizeWithAnOffsetInItsQuarter) {
    const struct {
        int index;
        double draw;
        double offset, rotation;
    } cases[] = {
        {0, 0.0, 45, 2205},      // on the border with prize 3
        {0, 0.999, -40, 2120},   {1, 0.5, 0, 2070},
        {2, 0.3, 20, 2000},      {3, 0.06, 40, 1930},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SeededDraws draws({c.draw});
        // The drawn offset goes on into the rotation. For prize 2 and a draw of 0.3 that is 6 x
        // 360 - 2 x 90 + 20 = 2000 degrees.
        const double offset = NpcWheel::drawOffset();
        EXPECT_DOUBLE_EQ(offset, c.offset);
        EXPECT_DOUBLE_EQ(NpcWheel::targetRotation(c.index, offset), c.rotation);
    }
}

}  // namespace
}  // namespace orvo::test
