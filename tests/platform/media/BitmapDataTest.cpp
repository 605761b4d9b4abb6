/*
 * Checks an in-memory picture of 32-bit ARGB pixels: reading and writing, filling, blending,
 * copying, gradients, and loading and saving files. Most tests draw into a tiny bitmap and compare
 * single pixels with values worked out by hand, choosing points just inside and just outside the
 * affected area. Two rules run through them: areas that reach past the edges are clipped, and a
 * bitmap without transparency keeps full alpha whatever is written to it.
 */
#include "platform/media/BitmapData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/MediaError.h"

using platform::BitmapData;
using platform::GradientStop;
using platform::MediaError;
using platform::PixelRect;

TEST(BitmapDataTest, PixelsOutsideReadZeroAndIgnoreWrites) {
    BitmapData bitmap(4, 3, true, 0x80112233);
    struct Case { int x, y; bool inside; };
    // The outside points are chosen to expose missing checks on one axis. In a row-major buffer of
    // width 4, (4, 0) would be index 4, which is pixel (0, 1), and (-1, 1) would be index 3, which
    // is pixel (3, 0).
    for (const Case c : {Case{0, 0, true}, Case{3, 2, true}, Case{-1, 0, false}, Case{4, 0, false},
                         Case{0, 3, false}, Case{0, -1, false}, Case{-1, 1, false}}) {
        EXPECT_EQ(bitmap.getPixel32(c.x, c.y), c.inside ? 0x80112233u : 0u) << c.x << "," << c.y;
        bitmap.setPixel32(c.x, c.y, 0xFFFFFFFF);
        EXPECT_EQ(bitmap.getPixel32(c.x, c.y), c.inside ? 0xFFFFFFFFu : 0u) << c.x << "," << c.y;
    }
    // A write past the end of a row must not wrap into the next one.
    EXPECT_EQ(std::count(bitmap.pixels().begin(), bitmap.pixels().end(), 0xFFFFFFFFu), 2);
    // The short form leaves the alpha out, so 0x80112233 reads as 0x112233.
    EXPECT_EQ(bitmap.getPixel(1, 1), 0x112233u);
    bitmap.setPixel(1, 1, 0xABCDEF);
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0x80ABCDEFu) << "setPixel keeps alpha";
}

TEST(BitmapDataTest, OpaqueBitmapKeepsFullAlpha) {
    // The zero alpha in the fill colour is raised to full, and the same happens to a single
    // written pixel below.
    BitmapData bitmap(2, 2, false, 0x00FF0000);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFFFF0000u);
    bitmap.setPixel32(1, 1, 0x10203040);
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0xFF203040u);
    BitmapData translucent(1, 1, true, 0x80000000);
    // Drawing half-transparent black darkens the red but must not lower the alpha underneath.
    bitmap.draw(translucent, 0, 0);
    EXPECT_EQ(bitmap.getPixel32(0, 0) >> 24, 0xFFu);
}

TEST(BitmapDataTest, NegativeSizeIsEmpty) {
    // A negative width must not reach the buffer size: -15 turned into an unsigned count would ask
    // for an enormous allocation.
    const BitmapData bitmap(-3, 5);
    EXPECT_TRUE(bitmap.isEmpty());
    EXPECT_EQ(bitmap.pixels().size(), 0u);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0u);
}

TEST(BitmapDataTest, FillRectIsClippedAndReplaces) {
    BitmapData bitmap(4, 4, true, 0xFF000000);
    // The area spans x 2 to 6 and y -1 to 0. Clipped to the bitmap, just pixels 2 and 3 of the top
    // row remain, so (2, 1) keeps its colour.
    bitmap.fillRect({2, -1, 5, 2}, 0x40FF0000);
    EXPECT_EQ(bitmap.getPixel32(2, 0), 0x40FF0000u) << "fill replaces, does not blend";
    EXPECT_EQ(bitmap.getPixel32(3, 0), 0x40FF0000u);
    EXPECT_EQ(bitmap.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(bitmap.getPixel32(2, 1), 0xFF000000u);
}

TEST(BitmapDataTest, VisibleBoundsHoldThePixelsOpaqueEnough) {
    BitmapData bitmap(10, 8, true, 0);
    EXPECT_TRUE(bitmap.visibleBounds(64).isEmpty());
    bitmap.setPixel32(2, 3, 0xFF112233);
    bitmap.setPixel32(6, 5, 0x80112233);
    bitmap.setPixel32(8, 1, 0x20112233);
    // The alpha 0x20 is 32 and falls below 64, so that pixel is left out. The other two span x 2
    // to 6 and y 3 to 5, both ends included, which gives 5 x 3.
    EXPECT_EQ(bitmap.visibleBounds(64), (PixelRect{2, 3, 5, 3}));
    // With the threshold at 1 the faint pixel at (8, 1) counts as well and stretches the bounds to
    // x 2 to 8 and y 1 to 5.
    EXPECT_EQ(bitmap.visibleBounds(1), (PixelRect{2, 1, 7, 5}));
}

TEST(BitmapDataTest, BlendSourceOver) {
    struct Case { std::uint32_t destination, source, expected; };
    // In the last case the result's alpha is 128 + 128 * 127 / 255, about 192 or 0xC0. White makes
    // up 128 of that, so each channel is 255 * 128 / 192, about 170 or 0xAA. Colours are stored
    // unmultiplied, hence the division by the resulting alpha.
    for (const Case c : {Case{0xFF0000FF, 0xFFFF0000, 0xFFFF0000}, Case{0xFF0000FF, 0x00FF0000, 0xFF0000FF},
                         Case{0xFF000000, 0x80FFFFFF, 0xFF808080}, Case{0x00000000, 0x80FF0000, 0x80FF0000},
                         Case{0x80000000, 0x80FFFFFF, 0xC0AAAAAA}}) {
        EXPECT_EQ(BitmapData::blend(c.destination, c.source), c.expected)
            << std::hex << c.destination << " + " << c.source;
    }
}

TEST(BitmapDataTest, DrawBlendsAndClipsAtEdges) {
    BitmapData target(4, 4, true, 0xFF000000);
    BitmapData source(3, 3, true, 0x80FFFFFF);
    source.setPixel32(2, 2, 0xFF00FF00);
    // Only the source's first two columns and rows fit. Half-transparent white over black gives
    // 0x80 in each channel.
    target.draw(source, 2, 2);
    EXPECT_EQ(target.getPixel32(2, 2), 0xFF808080u);
    EXPECT_EQ(target.getPixel32(1, 1), 0xFF000000u);
    target.draw(source, -2, -2);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF00FF00u) << "the source's corner lands at the target's origin";
}

TEST(BitmapDataTest, CopyPixelsReplacesRegionAndHandlesOverlap) {
    BitmapData bitmap(4, 1, true);
    for (int x = 0; x < 4; ++x) bitmap.setPixel32(x, 0, 0xFF000000u + std::uint32_t(x));
    // Source and target overlap in the same row. Copying from left to right in place would spread
    // the first pixel over the whole row; the expected result is 0, 0, 1, 2.
    bitmap.copyPixels(bitmap, {0, 0, 3, 1}, 1, 0);
    EXPECT_EQ(bitmap.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(bitmap.getPixel32(2, 0), 0xFF000001u);
    EXPECT_EQ(bitmap.getPixel32(3, 0), 0xFF000002u);

    BitmapData target(2, 2, true, 0xFFFFFFFF);
    // The region starts at (1, 1) and asks for 5 x 5, but the 2 x 2 source has a single pixel
    // there, which lands at (0, 0).
    target.copyPixels(BitmapData(2, 2, true, 0x00000000), {1, 1, 5, 5}, 0, 0);
    EXPECT_EQ(target.getPixel32(0, 0), 0u) << "copy without merge takes the transparent pixel";
    EXPECT_EQ(target.getPixel32(1, 1), 0xFFFFFFFFu) << "only the one pixel of the source inside its bounds";
}

TEST(BitmapDataTest, RoundRectLeavesCornersOpen) {
    BitmapData bitmap(20, 20, true);
    bitmap.drawRoundRect({0, 0, 20, 20}, 6, 0xFF3366CC);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0u);
    EXPECT_EQ(bitmap.getPixel32(19, 19), 0u);
    EXPECT_EQ(bitmap.getPixel32(10, 0), 0xFF3366CCu);
    EXPECT_EQ(bitmap.getPixel32(0, 10), 0xFF3366CCu);
    EXPECT_EQ(bitmap.getPixel32(10, 10), 0xFF3366CCu);
    // The corner's circle has its centre at (6, 6) and radius 6. The middle of this pixel is about
    // 5.7 away from it, close enough to the edge to be partly covered, while (0, 0) lies wholly
    // outside.
    const std::uint32_t arc = bitmap.getPixel32(1, 2);
    EXPECT_GT(arc >> 24, 0u);
    EXPECT_LT(arc >> 24, 0xFFu) << "the arc is smoothed";
}

TEST(BitmapDataTest, LinearGradientHitsStopsAtEndpoints) {
    BitmapData bitmap(11, 5, true);
    const std::array stops{GradientStop{0.0, 0xFFFF0000}, GradientStop{1.0, 0x000000FF}};
    // The ratio is x / 10 across 11 pixels, so the first and last pixel hit the stops exactly. At
    // x 5 each channel, alpha included, is halfway between its ends: 127.5 rounds to 0x80.
    bitmap.fillLinearGradient(bitmap.rect(), stops);
    EXPECT_EQ(bitmap.getPixel32(0, 2), 0xFFFF0000u);
    EXPECT_EQ(bitmap.getPixel32(10, 2), 0x000000FFu);
    EXPECT_EQ(bitmap.getPixel32(5, 0), 0x80800080u);

    const std::array vertical{GradientStop{1.0, 0xFF00FF00}, GradientStop{0.0, 0xFF000000}};
    // A quarter turn makes the gradient run down the rows, from ratio 0 in row 0 to 1 in row 4.
    bitmap.fillLinearGradient(bitmap.rect(), vertical, std::numbers::pi / 2);
    EXPECT_EQ(bitmap.getPixel32(7, 0), 0xFF000000u) << "stops are sorted by ratio";
    EXPECT_EQ(bitmap.getPixel32(7, 4), 0xFF00FF00u);
}

TEST(BitmapDataTest, RadialGradientRunsFromCentreToEdge) {
    // The fill colour is none of the stops, so a pixel that reads zero afterwards was really
    // written.
    BitmapData bitmap(9, 9, true, 0x12345678);
    const std::array stops{GradientStop{0.0, 0xFFFFFFFF}, GradientStop{0.5, 0x80FF0000}, GradientStop{1.0, 0x00000000}};
    bitmap.fillRadialGradient(bitmap.rect(), stops);
    EXPECT_EQ(bitmap.getPixel32(4, 4), 0xFFFFFFFFu);
    // The centre is (4, 4) and the edge 4 away, so a distance of 2 is exactly the middle stop at
    // 0.5.
    EXPECT_EQ(bitmap.getPixel32(2, 4), 0x80FF0000u);
    EXPECT_EQ(bitmap.getPixel32(0, 4), 0x00000000u);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0x00000000u) << "corners beyond the ellipse take the last stop";
}

TEST(BitmapDataTest, PngRoundTripKeepsPixelsAndTransparency) {
    for (const bool transparent : {true, false}) {
        BitmapData original(5, 3, transparent, 0x00000000);
        original.setPixel32(0, 0, 0x80FF8040);
        original.setPixel32(4, 2, 0xFF0000FF);
        // At an alpha of 1 the colour would be lost if pixels were multiplied by alpha on the way
        // to the file or back.
        original.setPixel32(2, 1, 0x01020304);
        const std::string file = scratchFile(transparent ? "alpha.png" : "opaque.png");
        original.savePng(file);
        const BitmapData loaded = BitmapData::load(file);
        // The file has to record whether there is an alpha channel, since the picture would
        // otherwise come back with the wrong kind even if its pixels matched.
        EXPECT_EQ(loaded.transparent(), transparent);
        EXPECT_TRUE(loaded == original);
    }
}

TEST(BitmapDataTest, LoadFailuresNameTheFile) {
    const std::string missing = scratchFile("missing.png");
    const std::string garbage = scratchFile("garbage.png");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load below.
    std::ofstream(garbage) << "not a picture";
    for (const std::string& file : {missing, garbage}) {
        try {
            BitmapData::load(file);
            // Without this line a load that quietly succeeded would pass the test.
            ADD_FAILURE() << "no error for " << file;
        } catch (const MediaError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(BitmapData::loadFromMemory({}, "empty"), MediaError);
    // A bitmap with no pixels cannot be written as a picture, and saving does not create missing
    // folders; both are reported as errors.
    EXPECT_THROW(BitmapData().savePng(scratchFile("empty.png")), MediaError);
    EXPECT_THROW(BitmapData(1, 1).savePng(scratchFile("no/such/folder.png")), MediaError);
}

TEST(BitmapDataTest, JpegLoadsAsOpaquePicture) {
    const BitmapData picture = BitmapData::load(mediaFixture("red.jpg"));
    ASSERT_EQ(picture.width(), 8);
    ASSERT_EQ(picture.height(), 8);
    EXPECT_FALSE(picture.transparent());
    // JPEG is lossy, so the colour is checked as a range near pure red. The format has no alpha
    // channel, so the alpha must be exactly full.
    const std::uint32_t pixel = picture.getPixel32(4, 4);
    EXPECT_EQ(pixel >> 24, 0xFFu);
    EXPECT_GT((pixel >> 16) & 0xFF, 0xF0u);
    EXPECT_LT((pixel >> 8) & 0xFF, 0x10u);
    EXPECT_LT(pixel & 0xFF, 0x10u);
}
