// The software renderer copies upright quads instead of drawing triangles: mirrored, scaled,
// tinted and half-transparent pictures, gradients and batches of pictures must look as they do as
// triangles, and the scaled pictures it keeps must never show stale pixels or escape a clip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/ScaledSpriteCache.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
// The background as a snapshot returns it, with alpha; SetUp strips the alpha because the stage
// takes 0xRRGGBB.
constexpr std::uint32_t kBack = 0xFF202020;

// 20 x 10: the left half red, the right half blue, so that a mirror shows.
std::shared_ptr<Texture> halves() {
    BitmapData pixels(20, 10, true, kBlue);
    pixels.fillRect({0, 0, 10, 10}, kRed);
    return Texture::fromBitmapData(std::move(pixels));
}

// Compares channel by channel so that rounding differences pass. The conversions to int matter: as
// unsigned values 0x10 - 0x12 would wrap round to a huge number.
bool near(std::uint32_t got, std::uint32_t expected, int tolerance = 2) {
    for (int shift : {24, 16, 8, 0}) {
        if (std::abs(int((got >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > tolerance) return false;
    }
    return true;
}

class SoftwareCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.isOpen());
        // Copying has to be the default here. On a renderer that draws triangles the tests would
        // pass without touching the copying code.
        ASSERT_TRUE(window.renderer().blitQuads()) << "the headless renderer is the software one";
        window.stage().setColor(kBack & 0xFFFFFF);
    }
    Stage& stage() { return window.stage(); }
    // Adds pictures in call order, so later ones are drawn on top. The stage keeps the picture
    // alive, so callers may ignore the result or go on to transform it.
    std::shared_ptr<Image> image(const std::shared_ptr<Texture>& texture, double x, double y) {
        auto shown = std::make_shared<Image>(texture);
        shown->setPosition(x, y);
        stage().addChild(shown);
        return shown;
    }

    DisplayWindow window{DisplayOptions{DisplayMode::Headless, "copies", 200, 120, 0, 0, 0x202020}};
};

TEST_F(SoftwareCopyTest, UprightPicturesLookTheSameCopiedOrAsTriangles) {
    const auto picture = halves();
    image(picture, 40, 10)->setScaleX(-1);  // mirrored: 20..40, blue on the left
    image(picture, 50, 10)->setScale(2);    // 50..90 x 10..30
    auto small = image(picture, 100, 10);
    small->setScale(0.5);                   // 100..110 x 10..15
    auto faded = image(picture, 140, 10);
    faded->setScaleX(-1);
    // Mirrored about x 140 it covers 120 to 140, blue first. Half of 0xFF plus half of the
    // background's 0x20 is 0x8F, and the other channels keep 0x10, hence 0xFF10108F at 122,15.
    faded->setAlpha(0.5);
    auto tinted = image(picture, 160, 10);
    tinted->setScaleY(-1.5);                // upside down above y 10
    // The negative scale makes it reach up from y 40 by 1.5 * 10, so it covers y 25 to 40. The
    // grey tint halves each channel: red becomes 0x800000.
    tinted->setPosition(160, 40);
    tinted->setColor(0x808080);
    auto sky = std::make_shared<Quad>(40, 60, 0x000000);
    // Two white corners and two black ones force a gradient; its centre at 30,80 is halfway,
    // 0x808080.
    sky->setVertexColor(2, 0xFFFFFF);
    sky->setVertexColor(3, 0xFFFFFF);
    sky->setPosition(10, 50);
    stage().addChild(sky);
    auto batch = std::make_shared<MeshBatch>();
    Image stamp(picture);
    for (const double x : {60.0, 90.0}) {
        const Matrix at = Matrix::translation(x, 60);
        batch->addQuad(stamp, &at);
    }
    // Rotates first and moves afterwards; the other way round the offset would be rotated too.
    // This quad is not upright, so the batch mixes quads that can be copied with one that cannot.
    const Matrix turned = Matrix::rotation(0.3).concatenated(Matrix::translation(130, 60));
    batch->addQuad(stamp, &turned);
    stage().addChild(batch);

    // The same stage is drawn both ways, first as triangles for reference and then as copies.
    window.renderer().setBlitQuads(false);
    const BitmapData triangles = window.snapshot();
    window.renderer().setBlitQuads(true);
    window.renderer().resetDrawCalls();
    const BitmapData copies = window.snapshot();

    struct Probe {
        int x, y;
        std::uint32_t argb;  // 0: only the same both ways
    };
    const Probe probes[] = {
        {22, 15, kBlue},       {38, 15, kRed},        {55, 15, kRed},       {85, 25, kBlue},
        {102, 12, kRed},       {108, 12, kBlue},      {122, 15, 0xFF10108F}, {138, 15, 0xFF8F1010},
        {150, 12, kBack},      {162, 30, 0xFF800000}, {178, 30, 0xFF000080}, {30, 52, 0},
        {30, 80, 0xFF808080},  {30, 108, 0},          {62, 65, kRed},        {95, 65, kRed},
        {105, 65, kBlue},      {135, 65, 0},          {55, 100, kBack},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE("probe " + std::to_string(p.x) + "," + std::to_string(p.y));
        const std::uint32_t got = copies.getPixel32(p.x, p.y);
        // Agreement with the triangles is tested at each point. The known colour comes on top of
        // that, with a slightly wider tolerance, so that both ways being wrong alike would also be
        // noticed.
        EXPECT_TRUE(near(got, triangles.getPixel32(p.x, p.y))) << std::hex << got << " " << triangles.getPixel32(p.x, p.y);
        if (p.argb) {
            EXPECT_TRUE(near(got, p.argb, 3)) << std::hex << got;
        }
    }
    // Shows that the second snapshot really went through the scaled copies.
    EXPECT_GT(window.renderer().scaledSprites()->size(), 0u) << "scaled and mirrored pictures are kept";
}

TEST_F(SoftwareCopyTest, AScaledPictureOfARenderTextureFollowsItsDrawing) {
    auto canvas = std::make_shared<RenderTexture>(10, 10, &window.renderer());
    canvas->clear(kRed);
    image(canvas, 10, 10)->setScale(3);
    EXPECT_EQ(window.snapshot().getPixel32(25, 25), kRed);
    // Texture, size and scale stay the same and only the content changes, so a kept picture looked
    // up by those alone would still be red.
    canvas->clear(kGreen);
    EXPECT_EQ(window.snapshot().getPixel32(25, 25), kGreen) << "not the picture scaled before";
}

TEST_F(SoftwareCopyTest, AClipHoldsForAPictureScaledDuringTheFrame) {
    auto holder = std::make_shared<Sprite>();
    auto mask = std::make_shared<Quad>(30, 30);
    // The clip is 10 to 39 both ways. The big picture is red from 0 to 39 and blue from 40 to 79,
    // so without the clip 5,5 would be red and 60,20 blue.
    mask->setPosition(10, 10);
    holder->setMask(mask);
    // The first picture sets the clip; the second is made into a new picture while it is set.
    holder->addChild(std::make_shared<Image>(Texture::fromColor(4, 4, kGreen)));
    auto big = std::make_shared<Image>(halves());
    big->setScale(4);  // 0..80 x 0..40
    holder->addChild(big);
    stage().addChild(holder);
    const BitmapData shot = window.snapshot();
    EXPECT_EQ(shot.getPixel32(20, 20), kRed);
    EXPECT_EQ(shot.getPixel32(5, 5), kBack);
    EXPECT_EQ(shot.getPixel32(60, 20), kBack);
}

TEST_F(SoftwareCopyTest, BlendModeNoneReplacesPixelsAndBlendsUnderAnAlpha) {
    image(Texture::fromColor(40, 40, kWhite), 0, 0);
    auto opaque = image(Texture::fromColor(10, 10, kRed), 5, 5);
    opaque->setBlendMode(BlendMode::None);
    auto faded = image(Texture::fromColor(10, 10, kRed), 20, 5);
    faded->setBlendMode(BlendMode::None);
    // With an alpha below 1 the mode must mix instead of replace: half red over white is
    // 0xFFFF8080.
    faded->setAlpha(0.5);
    auto hole = image(Texture::fromColor(10, 10, 0x00000000), 5, 20);
    hole->setBlendMode(BlendMode::None);
    auto plainHole = image(Texture::fromColor(10, 10, 0x00000000), 20, 20);
    const BitmapData shot = window.snapshot();
    EXPECT_EQ(shot.getPixel32(8, 8), kRed);
    EXPECT_TRUE(near(shot.getPixel32(25, 8), 0xFFFF8080)) << std::hex << shot.getPixel32(25, 8);
    // The hole lies on the opaque white picture, so an alpha of zero can only come from copying
    // the transparent pixels over it.
    EXPECT_EQ(shot.getPixel32(8, 25) >> 24, 0u) << "none copies the transparent pixels too";
    EXPECT_EQ(shot.getPixel32(25, 25), kWhite) << "normal blends them away";
}

TEST(ScaledSpriteCacheTest, KeepsWithinItsBudgetAndForgetsASource) {
    DisplayWindow window{DisplayOptions{DisplayMode::Headless, "cache", 64, 64, 0, 0, 0}};
    ASSERT_TRUE(window.isOpen());
    SDL_Renderer* sdl = window.renderer().sdl();
    SDL_Texture* source = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    // The second argument is the budget in pixels of kept pictures, not in bytes or in their
    // number.
    ScaledSpriteCache cache(sdl, 1000);
    const ScaledSpriteCache::Source whole{0, 0, 8, 8};
    SDL_Texture* first = cache.picture(source, whole, 20, 20, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.picture(source, whole, 20, 20, false, false), first) << "made once";
    EXPECT_NE(cache.picture(source, whole, 20, 20, true, false), first) << "a mirror is another picture";
    // Two pictures of 20 x 20 at 400 pixels each, still under 1000.
    EXPECT_EQ(cache.pixels(), 800u);
    // Ends the frame, after which pictures count as unused until they are asked for again.
    cache.endFrame();
    // Asking again marks the first picture as used in this frame. The next one adds 15 * 20 = 300
    // to the 800, which is over 1000, so the mirrored one has to go and 700 remain.
    cache.picture(source, whole, 20, 20, false, false);
    cache.picture(source, whole, 15, 20, false, false);
    EXPECT_EQ(cache.size(), 2u) << "the picture unused this frame made room";
    EXPECT_LE(cache.pixels(), 1000u);
    // Adds 900 to the 700. Both others were used in this frame and may still be needed, so the
    // budget gives way.
    cache.picture(source, whole, 30, 30, false, false);
    EXPECT_EQ(cache.size(), 3u) << "pictures of this frame stay, over the budget";
    // Drops all pictures made from this source whatever their size, before the source itself is
    // destroyed below.
    cache.forget(source);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.pixels(), 0u);
    SDL_DestroyTexture(source);
}

}  // namespace
}  // namespace platform
