/*
 * Checks the table behind ScreenOpening::of: each screen up to Gain gets its own row, a row's
 * width and height resolve against the game size to the expected design size, and one row's offset
 * moves a centred window onto the bottom edge.
 */
#include <gtest/gtest.h>
#include <cstddef>
#include "eventType/TransitionType.h"
#include "manager/ScreenOpening.h"

namespace orvo::test {
namespace {

TEST(ScreenOpeningTest, EveryScreenHasItsOwnRow) {
    // The bound includes Gain, so the loop covers the values from 0 to Gain; a screen numbered
    // after Gain would go unchecked.
    for (std::size_t i = 0; i <= std::size_t(Screen::Gain); ++i) {
        const auto screen = Screen(i);
        EXPECT_EQ(ScreenOpening::of(screen).screen, screen) << ScreenOpening::nameOf(screen);
    }
}

struct SizeCase {
    Screen screen;
    unsigned gameWidth, gameHeight;
    int pw, ph;
};

TEST(ScreenOpeningTest, DesignSizesFollowTheScreenWhereTheyAreTakenFromIt) {
    const SizeCase cases[] = {
        {Screen::Npc, 1280, 720, 754, 640},         {Screen::Ginseng, 1280, 720, -1, -1},
        {Screen::BlockSale, 1280, 960, 1280, 686},  {Screen::Adver, 1280, 960, 1280, 960},
        {Screen::Invite, 1280, 853, 1280, 640},     {Screen::GarageCar, 1280, 720, 1236, 599},
        {Screen::Inven, 1280, 720, 714, 630},       {Screen::Alert, 1280, 720, 640, 360},
        {Screen::Gain, 1280, 720, -1, -1},          {Screen::Setting, 1280, 960, 800, 680},
        {Screen::Admin, 1280, 960, 1120, 640},
    };
    for (const auto& c : cases) {
        const ScreenOpening& row = ScreenOpening::of(c.screen);
        EXPECT_EQ(row.width.resolve(c.gameWidth, c.gameHeight), c.pw) << ScreenOpening::nameOf(c.screen);
        EXPECT_EQ(row.height.resolve(c.gameWidth, c.gameHeight), c.ph) << ScreenOpening::nameOf(c.screen);
    }
}

TEST(ScreenOpeningTest, BuildShopOffsetBringsItsLowerEdgeOntoTheBottomOfAnyScreen) {
    for (unsigned gameHeight : {720u, 853u, 960u, 1707u}) {
        // Truncation matters on odd heights: for 853 the centred top is int(83.5) = 83, so the
        // offset must truncate to 84 for 83 + 84 + 686 to reach 853.
        const int centredY = int((int(gameHeight) - 686) * 0.5);
        const platform::Point offset = ScreenOpening::of(Screen::BlockSale).offsetOn(1280, gameHeight);
        EXPECT_EQ(centredY + int(offset.y) + 686, int(gameHeight)) << gameHeight;
        EXPECT_EQ(offset.x, 0);
    }
}

}  // namespace
}  // namespace orvo::test
