/*
 * Exercises a packer that places rectangles one by one in a fixed area. insert returns the place
 * found, or nullopt when nothing fits, and reset starts again with an empty area. Seeded random
 * sizes check the geometry and the repeatability, while small hand-worked cases pin exact
 * positions.
 */
#include "platform/media/MaxRectsPacker.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

using platform::MaxRectsPacker;
using platform::PixelRect;

namespace {

struct Size { int width, height; };

// Sides run from 1 to maxSide inclusive. The seed repeats the sequence from run to run, but the
// standard leaves the distribution's algorithm open, so another library may give other sizes and
// tests should not expect particular ones.
std::vector<Size> randomSizes(unsigned seed, int count, int maxSide) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(1, maxSide);
    std::vector<Size> sizes;
    for (int i = 0; i < count; ++i) sizes.push_back({side(random), side(random)});
    return sizes;
}

// Refused sizes keep their nullopt entry, so result i belongs to sizes[i].
std::vector<std::optional<PixelRect>> pack(MaxRectsPacker& packer, const std::vector<Size>& sizes) {
    std::vector<std::optional<PixelRect>> placed;
    for (const Size size : sizes) placed.push_back(packer.insert(size.width, size.height));
    return placed;
}

}  // namespace

TEST(MaxRectsPackerTest, PlacementsStayInsideAndNeverOverlap) {
    MaxRectsPacker packer(256, 256);
    const std::vector<Size> sizes = randomSizes(7, 300, 40);
    const auto placed = pack(packer, sizes);
    std::vector<PixelRect> taken;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i]) continue;
        const PixelRect& rect = *placed[i];
        EXPECT_EQ(rect.width, sizes[i].width);
        EXPECT_EQ(rect.height, sizes[i].height);
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.right() <= 256 && rect.bottom() <= 256);
        for (const PixelRect& other : taken) {
            // Strict comparisons allow shared edges: a rectangle ending at x = 8 does not overlap
            // one starting at x = 8.
            const bool overlap = rect.x < other.right() && other.x < rect.right() && rect.y < other.bottom() &&
                                 other.y < rect.bottom();
            ASSERT_FALSE(overlap) << "rectangle " << i;
        }
        taken.push_back(rect);
    }
    // Sides average 20.5, so 300 rectangles need about 126,000 pixels where the area has 65,536.
    // Some must be refused, or the test would not cover a full packer.
    EXPECT_LT(taken.size(), sizes.size()) << "the sample overfills the area";
    EXPECT_GT(packer.occupancy(), 0.75);
}

TEST(MaxRectsPackerTest, SameSizesSamePlacesAfterReset) {
    const std::vector<Size> sizes = randomSizes(11, 120, 50);
    MaxRectsPacker packer(300, 200);
    const auto first = pack(packer, sizes);
    packer.reset(300, 200);
    EXPECT_EQ(pack(packer, sizes), first);
    // A new packer as well as a reset one must repeat the result, which shows that reset leaves
    // nothing behind.
    MaxRectsPacker fresh(300, 200);
    EXPECT_EQ(pack(fresh, sizes), first);
}

TEST(MaxRectsPackerTest, FillsExactlyAndRefusesWhenFull) {
    MaxRectsPacker packer(16, 16);
    // Too wide, then without width: both are refused and use no space, as the next rectangle still
    // lands at 0,0.
    EXPECT_EQ(packer.insert(17, 1), std::nullopt);
    EXPECT_EQ(packer.insert(0, 5), std::nullopt);
    EXPECT_EQ(packer.insert(8, 16), (PixelRect{0, 0, 8, 16}));
    EXPECT_EQ(packer.insert(8, 8), (PixelRect{8, 0, 8, 8}));
    EXPECT_EQ(packer.insert(8, 9), std::nullopt) << "a refused rectangle leaves the free space as it was";
    EXPECT_EQ(packer.insert(8, 8), (PixelRect{8, 8, 8, 8}));
    // 128 + 64 + 64 = 256 pixels, all of 16 by 16.
    EXPECT_DOUBLE_EQ(packer.occupancy(), 1.0);
    EXPECT_EQ(packer.insert(1, 1), std::nullopt);
    packer.reset(4, 4);
    EXPECT_EQ(packer.insert(4, 4), (PixelRect{0, 0, 4, 4}));
}

TEST(MaxRectsPackerTest, PrefersTheTightestSpot) {
    MaxRectsPacker packer(100, 100);
    ASSERT_EQ(packer.insert(60, 100), (PixelRect{0, 0, 60, 100}));
    ASSERT_EQ(packer.insert(40, 30), (PixelRect{60, 0, 40, 30}));
    // Free now: 40 x 70 at (60, 30). A 40-wide piece fits it with no leftover width.
    EXPECT_EQ(packer.insert(40, 10), (PixelRect{60, 30, 40, 10}));
}
