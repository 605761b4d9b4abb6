/*
 * Renders small scenes into a headless window and compares single pixels with values worked out by
 * hand. A test puts display objects on the window's stage, takes a snapshot, which draws the stage
 * and returns a bitmap, and probes points just inside and just outside the expected edges. Draw
 * counts, atlas lookups, clip timing and SDL events handed straight to the window are checked on
 * the same fixture. State set on the stage or the renderer carries over from one snapshot to the
 * next within a test, so loops remove what they added and counters are reset before they are read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <string>

#include "platform/display/Canvas.h"
#include "platform/display/ColorFilter.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchEvent.h"

#include <SDL.h>

namespace platform {
namespace {

// Bitmap colours are 0xAARRGGBB, which is why these carry a leading FF. Quads, tints and the stage
// take 0xRRGGBB, so a quad made with 0xFF0000 reads back as kRed.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// The path starts from a directory fixed at build time, so the tests find their files whatever the
// working directory is.
std::string fixture(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/display/" + name;
}

// A headless window on the software renderer: the same pixels on every machine.
class RenderTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a window
    // that did not open.
    void SetUp() override { ASSERT_TRUE(window.isOpen()); }
    Stage& stage() { return window.stage(); }
    // Each call renders the stage again, so changes made after an earlier shot show up in the next
    // one.
    BitmapData shot() { return window.snapshot(); }
    // A 32 x 16 atlas: left 8x8 red, next 8x8 green, right 16x8 blue, bottom row white.
    static BitmapData atlasPixels() {
        // The white fill comes first and the three rectangles cover only rows 0 to 7, which leaves
        // rows 8 to 15 white.
        BitmapData pixels(32, 16, true, kWhite);
        pixels.fillRect({0, 0, 8, 8}, kRed);
        pixels.fillRect({8, 0, 8, 8}, kGreen);
        pixels.fillRect({16, 0, 16, 8}, kBlue);
        return pixels;
    }
    // The pixels are made in memory; the fixture supplies the region names, rectangles, frames and
    // pivots. Expected values in the atlas tests therefore depend on both atlasPixels and
    // atlas.xml and must change with them.
    std::shared_ptr<TextureAtlas> loadAtlas() {
        return TextureAtlas::fromDescription(Texture::fromBitmapData(atlasPixels()),
                                             AtlasDescription::loadFile(fixture("atlas.xml")));
    }

    // The stage is 100 x 80 and black, so a pixel nothing was drawn on reads 0xFF000000. gtest
    // builds a new fixture for each test, and as a member the window outlives the locals of the
    // test body, render textures included.
    DisplayWindow window{DisplayOptions{DisplayMode::Headless, "test", 100, 80, 0, 0, 0x000000}};
};

// Run with plain blits for unrotated quads (the software renderer's default) and with triangles only:
// both must give the same pixels.
class PixelProbeTest : public RenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PixelProbeTest, SceneHasKnownColoursAtKnownPoints) {
    // Set before the snapshot, since it decides how the quads of that snapshot are drawn.
    window.renderer().setBlitQuads(GetParam());
    stage().setColor(0x202020);
    // Covers 10 to 29 both ways: the probe at 29,29 is its last pixel and the one at 30,30 already
    // shows the background.
    auto red = std::make_shared<Quad>(20, 20, 0xFF0000);
    red->setPosition(10, 10);
    stage().addChild(red);
    auto white = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    white->setPosition(50, 10);
    stage().addChild(white);
    auto halfBlue = std::make_shared<Quad>(10, 10, 0x0000FF);
    halfBlue->setPosition(55, 15);
    // Half blue over white gives (0 + 255) / 2 = 128 for red and green and 255 for blue, hence
    // 0xFF8080FF at 58,18.
    halfBlue->setAlpha(0.5);
    stage().addChild(halfBlue);
    // A 40 x 10 green bar turned a quarter: it stands 10 wide and 40 high from (90, 30).
    auto bar = std::make_shared<Image>(Texture::fromColor(40, 10, kGreen));
    bar->setPosition(90, 30);
    // With y pointing down, a positive quarter turn sends a point (x, y) of the bar to (90 - y, 30
    // + x). The bar covers x 80 to 89 and y 30 to 69, so 85,50 is green while 79,50 and 85,25 are
    // background.
    bar->setRotation(std::numbers::pi / 2);
    stage().addChild(bar);
    auto additive = std::make_shared<Quad>(10, 10, 0x00FF00);
    additive->setPosition(15, 15);
    // Adding green to the red square below keeps both channels full: 0xFF0000 + 0x00FF00 =
    // 0xFFFF00, probed at 18,18.
    additive->setBlendMode(BlendMode::Add);
    stage().addChild(additive);
    auto tinted = std::make_shared<Image>(Texture::fromColor(10, 10, kWhite));
    // A tint multiplies each channel, so white under 0x00FFFF loses its red and becomes exactly
    // the tint colour.
    tinted->setColor(0x00FFFF);
    tinted->setPosition(40, 40);
    stage().addChild(tinted);

    const BitmapData pixels = shot();
    struct Probe {
        int x, y;
        std::uint32_t argb;
    };
    const Probe probes[] = {
        {0, 0, 0xFF202020},   {12, 12, kRed},       {29, 29, kRed},       {30, 30, 0xFF202020},
        {52, 12, kWhite},     {58, 18, 0xFF8080FF}, {85, 50, kGreen},     {85, 25, 0xFF202020},
        {79, 50, 0xFF202020}, {18, 18, 0xFFFFFF00}, {45, 45, 0xFF00FFFF}, {51, 45, 0xFF202020},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE("probe " + std::to_string(p.x) + "," + std::to_string(p.y));
        const std::uint32_t got = pixels.getPixel32(p.x, p.y);
        // Channels are compared one by one because halves may round to 127 or 128 depending on the
        // drawing path. On the packed value a single step in red would already be a difference of
        // 0x10000.
        for (int shift : {24, 16, 8, 0}) EXPECT_NEAR(int((got >> shift) & 0xFF), int((p.argb >> shift) & 0xFF), 2);
    }
}

// Bool() yields false and true, so the scene runs once with triangles and once with blits.
INSTANTIATE_TEST_SUITE_P(BlitOrTriangles, PixelProbeTest, ::testing::Bool());

TEST_F(RenderTest, MaskClipsDrawingToItsBounds) {
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(10, 10);
    holder->addChild(std::make_shared<Quad>(60, 60, 0xFF0000));
    auto mask = std::make_shared<Quad>(20, 10);
    // The mask is placed in the holder's coordinates: 10 + 5 puts its corner at 15,15 of the
    // stage, and the visible part is x 15 to 34, y 15 to 24.
    mask->setPosition(5, 5);
    holder->setMask(mask);
    stage().addChild(holder);
    const BitmapData pixels = shot();
    EXPECT_EQ(pixels.getPixel32(16, 16), kRed);
    // The last visible pixel of the mask. The three points after it all lie inside the 60 x 60
    // quad, so they are black only because the mask cuts them off to the right, below and at the
    // top left.
    EXPECT_EQ(pixels.getPixel32(34, 24), kRed);
    EXPECT_EQ(pixels.getPixel32(36, 16), 0xFF000000u);
    EXPECT_EQ(pixels.getPixel32(16, 26), 0xFF000000u);
    EXPECT_EQ(pixels.getPixel32(12, 12), 0xFF000000u);
}

TEST_F(RenderTest, ConsecutiveDrawsOfOneTextureAreBatched) {
    // Upright quads that are copied count one call each, which would hide the batching; as
    // triangles, neighbours with the same texture share a call.
    window.renderer().setBlitQuads(false);
    auto atlas = loadAtlas();
    auto other = Texture::fromColor(4, 4, kWhite);
    for (const char* name : {"Walk0000", "walk0001", "tree"}) stage().addChild(std::make_shared<Image>(atlas->getTexture(name)));
    // The counter runs on across frames, so it is cleared before each draw that is measured.
    window.renderer().resetDrawCalls();
    window.draw();
    EXPECT_EQ(window.renderer().drawCalls(), 1);
    // Index 1 puts the other texture behind the first atlas image in drawing order. The sequence
    // becomes atlas, other, atlas, atlas: the batch breaks twice, and the last two images still
    // share a call, which makes three.
    stage().addChildAt(std::make_shared<Image>(other), 1);
    window.renderer().resetDrawCalls();
    window.draw();
    EXPECT_EQ(window.renderer().drawCalls(), 3);
}

TEST_F(RenderTest, AtlasLooksUpRegionsFramesAndPivots) {
    auto atlas = loadAtlas();
    EXPECT_EQ(atlas->numRegions(), 4);
    EXPECT_EQ(atlas->getTexture("nothing"), nullptr);
    // The prefix is case-sensitive, so "walk" does not find "Walk0000".
    EXPECT_EQ(atlas->getNames("walk"), (std::vector<std::string>{"walk0001", "walker"}));
    EXPECT_EQ(atlas->getNames("W"), (std::vector<std::string>{"Walk0000"}));
    // The order ignores case: by byte values "Walk0000" would come before "tree".
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"tree", "Walk0000", "walk0001", "walker"}));
    ASSERT_EQ(atlas->getTextures("walk").size(), 2u);
    // Compares pointers: asking twice for a name gives the same texture object, not an equal copy.
    EXPECT_EQ(atlas->getTexture("tree"), atlas->getTexture("tree"));
    EXPECT_EQ(atlas->getPivot("Walk0000"), Point(4, 7));
    EXPECT_FALSE(atlas->getPivot("tree").has_value());

    auto tree = atlas->getTexture("tree");
    EXPECT_EQ(tree->regionName(), "tree") << "a picture of an atlas carries its names";
    EXPECT_EQ(tree->atlasName(), atlas->name());
    EXPECT_EQ(atlas->name(), "atlas.png");
    // The size of a trimmed texture is that of its frame, 20 x 16, and not of the 16 x 8 pixels
    // stored in the atlas, which regionInAtlas reports.
    EXPECT_EQ(tree->width(), 20);
    EXPECT_EQ(tree->height(), 16);
    auto image = std::make_shared<Image>(tree);
    EXPECT_EQ(image->regionInAtlas(), Rectangle(16, 0, 16, 8));
    image->setPosition(10, 10);
    stage().addChild(image);
    // Bounds include the empty margin of the frame, so trimming a picture in the atlas does not
    // change layout.
    EXPECT_EQ(image->getBounds(&stage()), Rectangle(10, 10, 20, 16));
    // The trimmed region is drawn 2 right and 4 down inside its frame.
    const BitmapData pixels = shot();
    // The region lands at 10 + 2 and 10 + 4, covering x 12 to 27 and y 14 to 21. The next two
    // points are inside the frame but left of and above the region, so they stay black.
    EXPECT_EQ(pixels.getPixel32(13, 15), kBlue);
    EXPECT_EQ(pixels.getPixel32(11, 15), 0xFF000000u);
    EXPECT_EQ(pixels.getPixel32(13, 13), 0xFF000000u);
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesCentre) {
    // 30 x 30: 10-pixel red frame around a green centre.
    BitmapData pixels(30, 30, true, kRed);
    pixels.fillRect({10, 10, 10, 10}, kGreen);
    auto panel = std::make_shared<Image>(Texture::fromBitmapData(pixels));
    // The grid is the stretchable centre in texture pixels; what lies around it makes 10-pixel
    // borders on each side.
    panel->setScale9Grid(Rectangle(10, 10, 10, 10));
    panel->setWidth(90);
    panel->setHeight(40);
    stage().addChild(panel);
    EXPECT_EQ(panel->width(), 90);
    EXPECT_EQ(panel->height(), 40);
    // The new size goes into the slices and not into the scale. If the scale changed instead, the
    // corners would be stretched along with the centre.
    EXPECT_EQ(panel->scaleX(), 1);
    const BitmapData out = shot();
    struct Probe {
        int x, y;
        std::uint32_t argb;
    };
    // The corners keep 10 pixels, leaving 90 - 20 = 70 by 40 - 20 = 20 for the centre: green
    // covers x 10 to 79 and y 10 to 29. The probes sit on both sides of its corners, then on the
    // top edge, in the middle and on the last pixel.
    for (const Probe& p : {Probe{9, 9, kRed}, Probe{10, 10, kGreen}, Probe{79, 29, kGreen}, Probe{80, 30, kRed},
                           Probe{45, 5, kRed}, Probe{45, 20, kGreen}, Probe{89, 39, kRed}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(out.getPixel32(p.x, p.y), p.argb);
    }
    // Smaller than its corners: the corners shrink instead of overlapping.
    panel->setWidth(10);
    // Two corners would need 20 pixels, yet the width still reads as the 10 that was asked for.
    EXPECT_EQ(panel->width(), 10);
}

TEST_F(RenderTest, RenderTextureKeepsDrawsAndErasesRectangles) {
    RenderTexture canvas(40, 20, &window.renderer());
    Quad red(30, 20, 0xFF0000);
    // Drawing into the texture honours the object's own position: the red covers x 5 to 34, which
    // leaves 2,2 untouched and transparent.
    red.setX(5);
    canvas.draw(red);
    Quad green(10, 10, 0x00FF00);
    canvas.draw(green, Matrix::translation(30, 10));
    // Clears the columns 10 to 14 over the full height, back to transparent and not to a colour.
    canvas.eraseRect({10, 0, 5, 20});
    BitmapData pixels = canvas.readPixels();
    EXPECT_EQ(pixels.getPixel32(2, 2), 0u);
    EXPECT_EQ(pixels.getPixel32(6, 2), kRed);
    EXPECT_EQ(pixels.getPixel32(12, 2), 0u);
    EXPECT_EQ(pixels.getPixel32(20, 2), kRed);
    EXPECT_EQ(pixels.getPixel32(35, 15), kGreen);

    // An erase-mode quad frees its area too, and the texture draws like any other.
    Quad eraser(10, 5);
    eraser.setBlendMode(BlendMode::Erase);
    // The eraser covers x 15 to 24 and y 0 to 4, so 20,2 is freed while 20,8 below it stays red.
    // Its own colour plays no part.
    canvas.draw(eraser, Matrix::translation(15, 0));
    EXPECT_EQ(canvas.readPixels().getPixel32(20, 2), 0u);
    stage().setColor(0x0000FF);
    // The canvas lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object that never came from new.
    stage().addChild(std::make_shared<Image>(std::shared_ptr<Texture>(&canvas, [](Texture*) {})));
    const BitmapData out = shot();
    // The stage colour shows through the erased spot, which proves that its alpha is zero and not
    // merely its colour.
    EXPECT_EQ(out.getPixel32(20, 2), kBlue);
    EXPECT_EQ(out.getPixel32(20, 8), kRed);
    canvas.clear();
    EXPECT_EQ(canvas.readPixels().getPixel32(20, 8), 0u);
}

// Uses no fixture, because the fixture's window would stay open to the end of the test and the
// current renderer would never become null.
TEST(RenderTextureLifetimeTest, OutlivingItsWindowIsHarmless) {
    // Declared outside the block so that it is still alive after the window at the end of the
    // block is gone.
    std::shared_ptr<RenderTexture> kept;
    {
        DisplayWindow window{DisplayOptions{DisplayMode::Headless, "short", 20, 20, 0, 0, 0}};
        ASSERT_TRUE(window.isOpen());
        EXPECT_EQ(Renderer::current(), &window.renderer());
        // No renderer is passed here, unlike in the other tests; the window opened just above has
        // made its own the current one.
        kept = std::make_shared<RenderTexture>(8, 8);
        Quad red(8, 8, 0xFF0000);
        kept->draw(red);
        EXPECT_EQ(kept->readPixels().getPixel32(1, 1), kRed);
    }
    // Closing the window also withdraws its renderer as the current one. The calls below then run
    // without any renderer: they must return normally, and reading must still give a bitmap.
    EXPECT_EQ(Renderer::current(), nullptr);
    Quad red(8, 8, 0xFF0000);
    kept->draw(red);
    kept->clear(kWhite);
    kept->eraseRect({0, 0, 4, 4});
    EXPECT_EQ(kept->readPixels().getPixel32(1, 1), 0u);
}

TEST_F(RenderTest, RenderTextureServesAsAtlasBase) {
    auto pixels = std::make_shared<RenderTexture>(64, 32, &window.renderer());
    Quad green(16, 16, 0x00FF00);
    pixels->draw(green, Matrix::translation(32, 0));
    // An atlas can start without a description and get its regions by hand; the base is drawn to
    // beforehand through the same shared pointer.
    TextureAtlas atlas(pixels);
    atlas.addRegion("leaf", Rectangle(32, 0, 16, 16));
    auto leaf = std::make_shared<Image>(atlas.getTexture("leaf"));
    leaf->setPosition(4, 4);
    stage().addChild(leaf);
    const BitmapData out = shot();
    EXPECT_EQ(out.getPixel32(5, 5), kGreen);
    // The 16 x 16 leaf at 4,4 ends at pixel 19, so this is its last pixel and 21,21 is outside.
    EXPECT_EQ(out.getPixel32(19, 19), kGreen);
    EXPECT_EQ(out.getPixel32(21, 21), 0xFF000000u);
    ASSERT_TRUE(atlas.getTexture("leaf")->pixels().has_value());
    // Pixel coordinates are relative to the region: 3,3 of the leaf is 35,3 of the render texture.
    EXPECT_EQ(atlas.getTexture("leaf")->pixels()->getPixel32(3, 3), kGreen);
}

TEST_F(RenderTest, TextureFormatsAndKeptPixels) {
    BitmapData source(4, 4, true, 0xFF123456);
    auto packed = Texture::fromBitmapData(source, false, TextureFormat::BgraPacked4444);
    // The second argument asks the texture to keep its source pixels; without it pixels() is
    // empty, as the plain texture shows at the end.
    auto kept = Texture::fromBitmapData(source, true);
    auto plain = Texture::fromBitmapData(source);
    auto packedImage = std::make_shared<Image>(packed);
    auto keptImage = std::make_shared<Image>(kept);
    keptImage->setX(10);
    stage().addChild(packedImage);
    stage().addChild(keptImage);
    auto plainImage = std::make_shared<Image>(plain);
    plainImage->setX(20);
    stage().addChild(plainImage);
    const BitmapData out = shot();
    // Four bits per channel: each channel keeps its high nibble, repeated.
    EXPECT_EQ(out.getPixel32(1, 1), 0xFF113355u);
    // The full format brings the colour back exactly, while the packed one turned 0x12, 0x34 and
    // 0x56 into 0x11, 0x33 and 0x55.
    EXPECT_EQ(out.getPixel32(11, 1), 0xFF123456u);
    EXPECT_EQ(kept->pixels(), source);
    EXPECT_FALSE(plain->pixels().has_value());
}

TEST_F(RenderTest, RegionOutsideItsTextureIsCutToFit) {
    auto base = Texture::fromColor(16, 16, kRed);
    auto part = Texture::fromTexture(base, Rectangle(8, 8, 32, 32));
    // From 8 only 16 - 8 = 8 pixels are left in each direction, so the 32 x 32 request shrinks to
    // 8 x 8 and keeps its origin.
    EXPECT_EQ(part->region(), Rectangle(8, 8, 8, 8));
    EXPECT_EQ(part->width(), 8);
}

TEST_F(RenderTest, MeshBatchCollectsTransformedQuadsOfOneTexture) {
    auto atlas = loadAtlas();
    MeshBatch batch;
    Image red(atlas->getTexture("Walk0000"));
    Image green(atlas->getTexture("walk0001"));
    // The first quad settles the batch's texture; a quad with another one is refused with false
    // and adds nothing, as the counts below show.
    EXPECT_TRUE(batch.addQuad(red, nullptr));
    const Matrix moved = Matrix::translation(20, 10);
    EXPECT_TRUE(batch.addQuad(green, &moved, 0.5));
    EXPECT_FALSE(batch.addQuad(Image(Texture::fromColor(2, 2, kWhite))));
    // Two accepted quads at four vertices each, and two triangles of three indices per quad.
    EXPECT_EQ(batch.numVertices(), 8);
    EXPECT_EQ(batch.numIndices(), 12);
    // Vertex 4 is the first of the second quad: its matrix is already applied, 0 + 20, and the
    // alpha is stored as a byte, 0.5 * 255 rounded to 128.
    EXPECT_EQ(batch.vertices()[4].x, 20);
    EXPECT_EQ(batch.vertices()[4].a, 128);
    // The batch is a local object, so this pointer must not own it. That is also why it is taken
    // off the stage again before the test ends.
    auto shown = std::shared_ptr<MeshBatch>(&batch, [](MeshBatch*) {});
    stage().addChild(shown);
    // As triangles the batch is one call; on the software renderer its upright quads are copies.
    for (const bool copies : {false, true}) {
        SCOPED_TRACE(copies ? "copies" : "triangles");
        window.renderer().setBlitQuads(copies);
        window.renderer().resetDrawCalls();
        const BitmapData out = shot();
        EXPECT_EQ(window.renderer().drawCalls(), copies ? 2 : 1);
        EXPECT_EQ(out.getPixel32(3, 3), kRed);
        // The green quad covers x 20 to 27 and y 10 to 17; at half alpha over black its green
        // channel comes to about 128.
        const std::uint32_t halfGreen = out.getPixel32(23, 13);
        EXPECT_NEAR(int((halfGreen >> 8) & 0xFF), 128, 2);
    }
    // The union of 0 to 8 and 20 to 28 across, and of 0 to 8 and 10 to 18 down.
    EXPECT_EQ(batch.getBounds(&batch), Rectangle(0, 0, 28, 18));
    stage().removeChild(shown);
    batch.clear();
    EXPECT_EQ(batch.numVertices(), 0);
    // Clearing also drops the texture the batch was tied to: a quad without any texture is now
    // accepted.
    EXPECT_TRUE(batch.addQuad(Quad(2, 2)));
}

TEST_F(RenderTest, ColourFiltersChangePixels) {
    struct Case {
        const char* name;
        std::shared_ptr<ColorFilter> filter;
        std::uint32_t expected;
    };
    // Pure red turns grey at 0.299 * 255 = 76, or 0x4C. Brightness adds its share of 255 to each
    // colour channel and clamps: +0.5 leaves red at 255 and lifts the others to 128, -0.5 takes
    // red to 128 and holds the others at 0.
    const Case cases[] = {
        {"greyscale", ColorFilter::greyscale(), 0xFF4C4C4C},
        {"brighter", ColorFilter::brightness(0.5), 0xFFFF8080},
        {"darker", ColorFilter::brightness(-0.5), 0xFF800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto quad = std::make_shared<Quad>(20, 20, 0xFF0000);
        quad->setPosition(10, 10);
        quad->setFilter(c.filter);
        stage().addChild(quad);
        const std::uint32_t got = shot().getPixel32(20, 20);
        for (int shift : {24, 16, 8, 0}) EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 1);
        // Takes the quad away so that the next case is drawn on an empty stage.
        quad->removeFromParent(true);
    }
}

// A two-colour picture (blue-grey left, orange right) drawn through a colour matrix onto black.
TEST_F(RenderTest, ColourMatrixFiltersMapEveryDrawnPixel) {
    struct Case {
        const char* name;
        // Four rows of five, giving red, green, blue and alpha in turn: factors for the four
        // incoming channels, then an offset on the 0 to 255 scale. With "offsets clamped",
        // 0x336699 gives red 51 + 255, held at 255, green 102 - 255, held at 0, and blue 2 * 153,
        // held at 255: 0xFF00FF.
        ColorFilter::Matrix matrix;
        std::uint32_t left, right;
    };
    // The weights add up to 1, so white stays white. For 0x336699 they give 0.299 * 51 + 0.587 *
    // 102 + 0.114 * 153 = 92.6, rounded to 0x5D.
    constexpr double g = 0.299, h = 0.587, k = 0.114;
    const Case cases[] = {
        {"identity", ColorFilter::IDENTITY, 0xFF336699, 0xFFFF8000},
        {"greyscale", {g, h, k, 0, 0, g, h, k, 0, 0, g, h, k, 0, 0, 0, 0, 0, 1, 0}, 0xFF5D5D5D, 0xFF979797},
        {"red and blue swapped", {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 0xFF996633, 0xFF0080FF},
        {"offsets clamped", {1, 0, 0, 0, 255, 0, 1, 0, 0, -255, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0}, 0xFFFF00FF, 0xFFFF0000},
        // Half as opaque over black: half of each colour.
        {"alpha halved", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0}, 0xFF1A334D, 0xFF804000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = std::make_shared<Sprite>();
        picture->addChild(std::make_shared<Quad>(10, 10, 0x336699));
        auto right = std::make_shared<Quad>(10, 10, 0xFF8000);
        right->setX(10);
        picture->addChild(right);
        picture->setPosition(10, 10);
        // The filter sits on the parent, so both quads must pass through it as one picture.
        picture->setFilter(ColorFilter::colorMatrix(c.matrix));
        stage().addChild(picture);
        const BitmapData out = shot();
        // The picture covers x 10 to 29 with the colours meeting at 20, so 15 and 25 are the
        // middles of the halves.
        for (const auto& [x, expected] : {std::pair{15, c.left}, std::pair{25, c.right}}) {
            const std::uint32_t got = out.getPixel32(x, 15);
            for (int shift : {24, 16, 8, 0}) {
                EXPECT_NEAR(int((got >> shift) & 0xFF), int((expected >> shift) & 0xFF), 1) << "at x " << x;
            }
        }
        EXPECT_EQ(out.getPixel32(35, 15), 0xFF000000u) << "nothing drawn beside the picture";
        picture->removeFromParent(true);
    }
}

TEST_F(RenderTest, GlowPaintsAroundTheObject) {
    auto quad = std::make_shared<Quad>(20, 20, 0xFF0000);
    quad->setPosition(30, 30);
    auto glow = ColorFilter::glow(0xFFFF00, 2.0, 3);
    // Set before the first shot, so that the second one can come from the cached picture.
    glow->setCacheResult(true);
    quad->setFilter(glow);
    stage().addChild(quad);
    const BitmapData out = shot();
    EXPECT_EQ(out.getPixel32(40, 40), kRed);
    // The quad ends at x 49, so this point lies just outside it. A yellow glow on black must raise
    // both red and green there; only a lower limit is checked, as the exact falloff is not the
    // point of the test.
    const std::uint32_t beside = out.getPixel32(51, 40);
    EXPECT_GT((beside >> 16) & 0xFF, 0x40u);
    EXPECT_GT((beside >> 8) & 0xFF, 0x40u);
    EXPECT_EQ(out.getPixel32(70, 40), 0xFF000000u);
    // The cached result is drawn again unchanged.
    EXPECT_EQ(shot(), out);
}

TEST_F(RenderTest, CanvasFillsShapesAndHitsInsideThem) {
    auto canvas = std::make_shared<Canvas>();
    canvas->beginFill(0x00FF00);
    canvas->drawCircle(20, 20, 10);
    // A new fill applies to the shapes that follow; the circle drawn before stays green.
    canvas->beginFill(0xFF0000);
    // An L-shaped (concave) polygon.
    canvas->drawPolygon({{50, 10}, {70, 10}, {70, 20}, {60, 20}, {60, 40}, {50, 40}});
    stage().addChild(canvas);
    const BitmapData out = shot();
    EXPECT_EQ(out.getPixel32(20, 20), kGreen);
    // Inside the circle's bounding box but 12.7 from its centre with a radius of 10, so a filled
    // box would fail here.
    EXPECT_EQ(out.getPixel32(11, 11), 0xFF000000u);
    EXPECT_EQ(out.getPixel32(55, 35), kRed);
    EXPECT_EQ(out.getPixel32(65, 15), kRed);
    EXPECT_EQ(out.getPixel32(65, 30), 0xFF000000u);
    EXPECT_EQ(canvas->hitTest({65, 15}), canvas.get());
    // This point is in the notch of the L, within its bounds but not its area: hits follow the
    // filled shape, just as the pixel at 65,30 does.
    EXPECT_EQ(canvas->hitTest({65, 30}), nullptr);
    EXPECT_EQ(canvas->hitTest({12, 12}), nullptr);
}

TEST_F(RenderTest, MovieClipStepsFramesAndCompletes) {
    auto atlas = loadAtlas();
    // Ten frames per second make each frame 0.1 s. The clip is not on the stage; time passes for
    // it only through advanceTime.
    MovieClip clip(atlas->getTextures("walk"), 10);
    ASSERT_EQ(clip.numFrames(), 2);
    int completes = 0;
    clip.addEventListener("complete", [&](Event&) { ++completes; });
    clip.advanceTime(0.05);
    EXPECT_EQ(clip.currentFrame(), 0);
    // The total is now 0.11 s, past the first frame. The steps avoid ending exactly on a multiple
    // of 0.1, where rounding would decide the frame.
    clip.advanceTime(0.06);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.texture(), atlas->getTexture("walker"));
    // At 0.21 s the two frames are over: the clip wraps to frame 0 and reports one completion.
    clip.advanceTime(0.1);
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(completes, 1);
    clip.setLoop(false);
    // Without looping the clip halts on its last frame however long the step is, and completes
    // once; further time adds no second event.
    clip.advanceTime(0.5);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(clip.isComplete());
    EXPECT_EQ(completes, 2);
    clip.advanceTime(0.5);
    EXPECT_EQ(completes, 2);
    clip.stop();
    // Stopping also rewinds to the first frame.
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(RenderTest, ScreenshotWritesPngOfStage) {
    stage().addChild(std::make_shared<Quad>(10, 10, 0x00FF00));
    const std::string file = std::string(FARM_BINARY_DIR) + "/display-screenshot-test.png";
    ASSERT_TRUE(window.saveScreenshot(file));
    // Reading the file back checks the whole path through the PNG: size, channel order and colour.
    const BitmapData loaded = BitmapData::load(file);
    EXPECT_EQ(loaded.width(), 100);
    EXPECT_EQ(loaded.height(), 80);
    EXPECT_EQ(loaded.getPixel32(5, 5), kGreen);
    std::remove(file.c_str());
    // A folder that does not exist makes the call return false; it is not created.
    EXPECT_FALSE(window.saveScreenshot(std::string(FARM_BINARY_DIR) + "/no/such/folder/shot.png"));
}

TEST_F(RenderTest, MouseAndFingerEventsBecomeTouches) {
    auto target = std::make_shared<Quad>(20, 20);
    target->setPosition(10, 10);
    stage().addChild(target);
    std::vector<std::string> phases;
    target->addEventListener(TouchEvent::kType, [&](Event& e) {
        // Keeps the touches that belong to the target, and records the phase with the stage x cut
        // to a whole number.
        for (const auto& touch : static_cast<TouchEvent&>(e).getTouches(target.get())) {
            phases.push_back(std::string(touchPhaseName(touch->phase())) + "@" + std::to_string(int(touch->globalX())));
        }
    });
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 15;
    event.button.y = 15;
    window.handleEvent(event);
    // Zeroing the event between steps keeps fields of the previous kind from leaking into the
    // next, since SDL_Event is a union.
    event = SDL_Event{};
    event.type = SDL_MOUSEMOTION;
    // 50,50 is outside the target, which covers 10 to 29, yet it still hears the move and the
    // release: a touch stays with the object it began on.
    event.motion.x = 50;
    event.motion.y = 50;
    window.handleEvent(event);
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 50;
    event.button.y = 50;
    window.handleEvent(event);
    // A finger at a quarter of the 100 x 80 screen.
    event = SDL_Event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.2 * 100 and 0.25 * 80 both come to
    // 20, which is inside the target.
    event.tfinger.x = 0.2f;
    event.tfinger.y = 0.25f;
    window.handleEvent(event);
    EXPECT_EQ(phases, (std::vector<std::string>{"began@15", "moved@50", "ended@50", "began@20"}));
}

TEST_F(RenderTest, KeysFocusAndQuitReachTheStage) {
    std::vector<std::string> heard;
    for (const char* type : {"keyDown", "keyUp", "activate", "deactivate", "quit"}) {
        stage().addEventListener(type, [&heard](Event& e) {
            std::string line = e.type();
            // Only keyboard events carry a code, so the cast decides whether one is appended;
            // SDLK_a is the character code of a, 97.
            if (auto* key = dynamic_cast<KeyboardEvent*>(&e)) line.append(":").append(std::to_string(key->keyCode()));
            heard.push_back(line);
        });
    }
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_a;
    window.handleEvent(event);
    // The type tells which member of the union is read, so it changes together with window.event.
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window.handleEvent(event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window.handleEvent(event);
    event.type = SDL_QUIT;
    window.handleEvent(event);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown:97", "deactivate", "activate", "quit"}));
    // Quitting is both sent to the stage as an event and remembered by the window.
    EXPECT_TRUE(window.quitRequested());

    // A raw handler that takes key events keeps them from the stage; removed, it takes nothing.
    const auto id = window.addRawEventHandler([](const SDL_Event& e) { return e.type == SDL_KEYDOWN; });
    event.type = SDL_KEYDOWN;
    window.handleEvent(event);
    // The handler returned true, which marks the event as taken, so the list is still at its four
    // entries.
    EXPECT_EQ(heard.size(), 4u);
    window.removeRawEventHandler(id);
    window.handleEvent(event);
    EXPECT_EQ(heard.size(), 5u);
}

}  // namespace
}  // namespace platform
