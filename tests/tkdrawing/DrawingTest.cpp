/*
 * Checks the helpers that build labels, buttons, rounded shapes and gradient textures and that
 * scale an object about its centre. The results are read back as pixels, outline points, bounds
 * and hit tests and compared with numbers worked out by hand. The two dummy button tests depend on
 * shared state, the current asset managers and the asset folder, so they reset the managers before
 * and after, and the one that loads an atlas puts the folder back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/GraphicUtil.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/NewTransformer.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {
namespace {

std::uint32_t alphaOf(std::uint32_t argb) { return argb >> 24; }

// Uses EXPECT because ASSERT would need a void function. On failure it returns an empty bitmap,
// and the caller's checks fail in turn.
platform::BitmapData pixelsOf(const std::shared_ptr<platform::Texture>& texture) {
    auto pixels = texture->pixels();
    EXPECT_TRUE(pixels.has_value());
    return pixels.value_or(platform::BitmapData());
}

// The first picture in the object's tree: the back of a button.
const platform::Image* firstImage(const platform::DisplayObject& object) {
    // The object itself is tried first, then its children in order, each with its whole subtree;
    // null when the tree holds no picture.
    if (const auto* image = dynamic_cast<const platform::Image*>(&object)) return image;
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            if (const auto* found = firstImage(*container->getChildAt(i))) return found;
    }
    return nullptr;
}

// The size of 24 passed in is not the one the field ends up with, which is 30. The height follows
// the laid-out text, plus 2.
TEST(DisplayObjectHelperTest, LabelFieldFitsOneBlockOfText) {
    auto field = Helper::displayObjectHelper().makeLabelTextField(200, "수확 완료", "korHead", 24, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(field->width(), 200);
    EXPECT_EQ(field->format().size, 30);
    EXPECT_EQ(field->format().color, 0xFFFFFFu);
    EXPECT_EQ(field->format().hAlign, platform::TextHAlign::Center);
    const double textHeight = field->textBounds().height;
    EXPECT_GT(textHeight, 10);
    EXPECT_DOUBLE_EQ(field->height(), textHeight + 2);
}

TEST(DisplayObjectHelperTest, LabelFieldAlignmentByName) {
    const std::pair<const char*, platform::TextHAlign> cases[] = {
        {"left", platform::TextHAlign::Left},
        {"center", platform::TextHAlign::Center},
        {"right", platform::TextHAlign::Right},
    };
    for (const auto& [name, align] : cases) {
        auto field = Helper::displayObjectHelper().makeLabelTextField(120, "A", "korHead", 20, 0, name);
        EXPECT_EQ(field->format().hAlign, align) << name;
    }
}

TEST(DisplayObjectHelperTest, DummyButtonWithoutTheAtlasUsesTheSolidBack) {
    // Drops whatever an earlier test loaded, so that the button finds no atlas and has to paint
    // its own back.
    AssetHelperManager::resetForTests();
    auto button = Helper::displayObjectHelper().createDummyButton(160, 70, "확인");
    EXPECT_DOUBLE_EQ(button->width(), 160);
    EXPECT_DOUBLE_EQ(button->height(), 70);
    EXPECT_EQ(button->text(), "확인");
    EXPECT_EQ(button->textFormat().font, "korHead");
    EXPECT_EQ(button->textFormat().size, 36);
    EXPECT_EQ(button->textFormat().color, 0xFFFFFFu);
    ASSERT_TRUE(button->scale9Grid());
    // The grid belongs to a picture of 122 x 62: borders of 21 around a middle of 80 x 20, as 21 +
    // 80 + 21 = 122 and 21 + 20 + 21 = 62. It is set on the solid back too.
    EXPECT_EQ(*button->scale9Grid(), platform::Rectangle(21, 21, 80, 20));

    const platform::Image* back = firstImage(*button);
    ASSERT_NE(back, nullptr);
    const platform::BitmapData pixels = pixelsOf(back->texture());
    EXPECT_EQ(pixels.width(), 160);
    EXPECT_EQ(pixels.height(), 70);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{80, 35}, std::pair{159, 69}})
        EXPECT_EQ(pixels.getPixel32(x, y), DisplayObjectHelper::DUMMY_BUTTON_FALLBACK_ARGB) << x << "," << y;
    AssetHelperManager::resetForTests();
}

TEST(DisplayObjectHelperTest, DummyButtonStretchesTheMainAtlasBack) {
    const std::string previousFolder = AssetFolder::path();
    AssetFolder::setPath(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkdrawing");
    // Comes before mainAsset() is asked for, so that main starts without earlier pictures and the
    // reference belongs to the managers in use.
    AssetHelperManager::resetForTests();
    TextureAssetHelper& main = AssetHelperManager::current().mainAsset();
    bool loaded = false;
    main.loadByNames({"main.png"}, {}, [&loaded] { loaded = true; });
    // Loading moves on as time is advanced, so the loop plays the frames. It gives up after 100
    // steps of 16 ms, 1.6 s, and a load that failed then stops at the ASSERT.
    for (int frame = 0; frame < 100 && !loaded; ++frame) main.assetManager().advanceTime(0.016);
    ASSERT_TRUE(loaded);
    const auto atlasBack = main.getTexture(DisplayObjectHelper::DUMMY_BUTTON_TEXTURE);
    ASSERT_NE(atlasBack, nullptr);

    auto button = Helper::displayObjectHelper().createDummyButton(300, 90, "OK");
    const platform::Image* back = firstImage(*button);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->texture(), atlasBack);
    // The nine-slice grid stretches the 122 x 62 picture instead of scaling the button.
    EXPECT_DOUBLE_EQ(button->width(), 300);
    EXPECT_DOUBLE_EQ(button->height(), 90);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1);

    AssetHelperManager::resetForTests();
    AssetFolder::setPath(previousFolder);
}

TEST(DisplayObjectHelperTest, LabelTextIsRightAlignedDarkGrey) {
    auto field = Helper::displayObjectHelper().createLabelText("레벨", 300, 50);
    EXPECT_DOUBLE_EQ(field->boxWidth(), 300);
    EXPECT_DOUBLE_EQ(field->boxHeight(), 50);
    EXPECT_EQ(field->text(), "레벨");
    EXPECT_EQ(field->format().font, "korHead");
    EXPECT_EQ(field->format().size, 36);
    EXPECT_EQ(field->format().color, 0x333333u);
    EXPECT_EQ(field->format().hAlign, platform::TextHAlign::Right);
}

TEST(ShapeHelperTest, OutlineHasHalfCircleEndsAndClosesOnItself) {
    const auto outline = ShapeHelper::roundRectOutline(100, 40, 20);
    // The count fits a start point and four runs of 31, a side's end and 30 points of arc: 1 + 4 x
    // 31 = 125. The last point repeats the first to close the outline.
    ASSERT_EQ(outline.size(), 125u);
    EXPECT_EQ(outline.size(), std::size_t(ShapeHelper::OUTLINE_VERTICES));
    EXPECT_NEAR(outline.front().x, outline.back().x, 1e-9);
    EXPECT_NEAR(outline.front().y, outline.back().y, 1e-9);
    EXPECT_EQ(outline.front(), platform::Point(20, 0));
    EXPECT_EQ(outline[1], platform::Point(80, 0));
    // With a radius of half the height, every point beyond the straight sides lies on a half circle.
    for (const platform::Point& p : outline) {
        EXPECT_GE(p.x, -1e-9);
        EXPECT_LE(p.x, 100 + 1e-9);
        EXPECT_GE(p.y, -1e-9);
        EXPECT_LE(p.y, 40 + 1e-9);
        if (p.x < 20 - 1e-9) {
            EXPECT_NEAR(std::hypot(p.x - 20, p.y - 20), 20, 1e-9);
        }
        if (p.x > 80 + 1e-9) {
            EXPECT_NEAR(std::hypot(p.x - 80, p.y - 20), 20, 1e-9);
        }
    }
    // The top-right arc ends where the right side starts, at (w, r).
    EXPECT_NEAR(outline[31].x, 100, 1e-9);
    EXPECT_NEAR(outline[31].y, 20, 1e-9);
}

// The points sit on either side of the arcs of radius 20: (2, 20) is 18 from the centre (20, 20)
// and is hit, while (1, 1) is about 26.9 away and missed, though inside the 100 x 40 bounds.
TEST(ShapeHelperTest, RoundRectIsFilledInsideTheRoundedOutlineOnly) {
    auto shape = Helper::shapeHelper().makeRoundRect(100, 40, 20);
    const platform::Rectangle bounds = shape->getBounds(shape.get());
    EXPECT_NEAR(bounds.x, 0, 1e-4);
    EXPECT_NEAR(bounds.y, 0, 1e-4);
    EXPECT_NEAR(bounds.width, 100, 1e-4);
    EXPECT_NEAR(bounds.height, 40, 1e-4);
    for (const platform::Point p : {platform::Point(50, 20), platform::Point(2, 20), platform::Point(98, 20),
                                    platform::Point(20, 1), platform::Point(80, 39)})
        EXPECT_EQ(shape->hitTest(p), shape.get()) << p.x << "," << p.y;
    for (const platform::Point p : {platform::Point(1, 1), platform::Point(99, 1), platform::Point(1, 39),
                                    platform::Point(99, 39), platform::Point(101, 20)})
        EXPECT_EQ(shape->hitTest(p), nullptr) << p.x << "," << p.y;
}

// A drawn outline or shadow would add triangles or widen the bounds; equal counts and bounds show
// that the arguments after the radius leave the geometry alone.
TEST(ShapeHelperTest, OutlineAndShadowArgumentsChangeNothing) {
    auto plain = ShapeHelper::makeRoundRect(100, 40, 20);
    auto styled = ShapeHelper::makeRoundRect(100, 40, 20, 0xFFFFFF, 1, 6, 0xFF0000, false);
    EXPECT_EQ(styled->numTriangles(), plain->numTriangles());
    EXPECT_EQ(styled->getBounds(styled.get()), plain->getBounds(plain.get()));
}

TEST(ShapeHelperTest, RedrawingACanvasLeavesOnlyTheNewShape) {
    auto canvas = std::make_shared<platform::Canvas>();
    EXPECT_EQ(ShapeHelper::makeRoundRect_2(canvas, 100, 40, 20), canvas);
    EXPECT_EQ(ShapeHelper::makeRoundRect_2(canvas, 50, 30, 10, 0x00FF00, 0.5), canvas);
    // Null asks for a new canvas, which serves as the measure: left-over triangles of the 100 x 40
    // shape would make the counts differ.
    const auto fresh = ShapeHelper::makeRoundRect_2(nullptr, 50, 30, 10);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, canvas);
    EXPECT_EQ(canvas->numTriangles(), fresh->numTriangles());
    const platform::Rectangle bounds = canvas->getBounds(canvas.get());
    EXPECT_NEAR(bounds.width, 50, 1e-4);
    EXPECT_NEAR(bounds.height, 30, 1e-4);
    // Inside the first shape but outside the 50 x 30 one.
    EXPECT_EQ(canvas->hitTest({75, 20}), nullptr);
}

// The alpha follows 0.25 + 0.5 x d, with d the distance from the centre over the radius of 640,
// half the width. At (640, 0) d is 480 / 640 = 0.75, so 0.625 x 255 = 159. A corner is 800 away,
// past the rim, and keeps 0.75 x 255 = 191.
TEST(ShapeHelperTest, RadialGradientMakesACentredVignette) {
    auto texture = Helper::shapeHelper().makeGradientRectTexture(1280, 960, {0x000000, 0x000000}, {0.25, 0.75},
                                                                 {0, 255});
    const platform::BitmapData pixels = pixelsOf(texture);
    ASSERT_EQ(pixels.width(), 1280);
    ASSERT_EQ(pixels.height(), 960);
    struct Case {
        int x, y;
        int alpha;
    };
    const Case cases[] = {
        {640, 480, 64},    // centre: 25 %
        {960, 480, 128},   // half way to the rim: 50 %
        {0, 480, 191},     // on the circle's rim: 75 %
        {640, 0, 159},     // the circle is w across: the top edge lies three quarters out, 62.5 %
        {0, 0, 191},       // corners beyond the circle keep the last stop
        {1279, 959, 191},
    };
    for (const Case& c : cases) {
        const std::uint32_t pixel = pixels.getPixel32(c.x, c.y);
        EXPECT_NEAR(int(alphaOf(pixel)), c.alpha, 1) << c.x << "," << c.y;
        EXPECT_EQ(pixel & 0xFFFFFFu, 0u) << c.x << "," << c.y;
    }
}

// The single alpha leaves one stop, opaque red, which fills the whole texture; the blue without an
// alpha is dropped. No stop at all gives a transparent texture.
TEST(ShapeHelperTest, GradientListsOfDifferentLengthDrawTheCommonStops) {
    auto texture = Helper::shapeHelper().makeGradientRectTexture(8, 8, {0xFF0000, 0x0000FF}, {1.0}, {0, 255});
    const platform::BitmapData pixels = pixelsOf(texture);
    EXPECT_EQ(pixels.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixels.getPixel32(4, 4), 0xFFFF0000u);
    auto empty = Helper::shapeHelper().makeGradientRectTexture(8, 8, {}, {}, {});
    EXPECT_EQ(pixelsOf(empty).getPixel32(4, 4), 0u);
}

TEST(GraphicUtilTest, RoundRectTextureCorners) {
    struct Case {
        // The size handed to the call; the arcs get half of it, so 20 rounds with a radius of 10.
        int radius;
        std::uint32_t color;
        double alpha;
        std::uint32_t corner;  // the top-left pixel
        std::uint32_t middle;
    };
    const Case cases[] = {
        {0, 0x672E0D, 1.0, 0xFF672E0D, 0xFF672E0D},  // square corners: a plain rectangle
        {20, 0xFFFFFF, 1.0, 0x00000000, 0xFFFFFFFF},  // arcs of radius 10 clear the corner pixel
        {0, 0x000000, 0.5, 0x80000000, 0x80000000},
    };
    for (const Case& c : cases) {
        const platform::BitmapData pixels = pixelsOf(GraphicUtil::makeRoundRectTexture(60, 30, c.radius, c.color, c.alpha));
        ASSERT_EQ(pixels.width(), 60);
        ASSERT_EQ(pixels.height(), 30);
        EXPECT_EQ(pixels.getPixel32(0, 0), c.corner) << c.radius;
        EXPECT_EQ(pixels.getPixel32(30, 15), c.middle) << c.radius;
        EXPECT_EQ(pixels.getPixel32(30, 0), c.middle) << c.radius;
    }
    // Radius 0 fills every pixel with the one colour.
    const platform::BitmapData plain = pixelsOf(GraphicUtil::makeRoundRectTexture(40, 20, 0, 0x672E0D));
    for (std::uint32_t pixel : plain.pixels()) ASSERT_EQ(pixel, 0xFF672E0Du);
}

TEST(GraphicUtilTest, LinearTextureFadesBlackFromLeftToRight) {
    const platform::BitmapData pixels = pixelsOf(GraphicUtil::makeLinearRectTexture(256, 4));
    ASSERT_EQ(pixels.width(), 256);
    // 0.7 x 255 = 178.5 and 0.4 x 255 = 102. At a width of 256 a pixel's x equals its ratio of 0
    // to 255, so pixel 200 sits on the stop at 200.
    EXPECT_NEAR(int(alphaOf(pixels.getPixel32(0, 2))), 179, 1);    // 70 %
    EXPECT_NEAR(int(alphaOf(pixels.getPixel32(200, 2))), 102, 1);  // 40 % at ratio 200
    EXPECT_EQ(alphaOf(pixels.getPixel32(255, 2)), 0u);
    EXPECT_EQ(pixels.getPixel32(0, 0) & 0xFFFFFFu, 0u);
}

// Both drawing helpers turn their colour and alpha into pixels through this one conversion.
TEST(GraphicUtilTest, ArgbHoldsTheAlphaInRangeAndKeepsOnlyTheColour) {
    const struct {
        // May carry bits above the colour: 0xAA123456 loses its 0xAA and takes the alpha from the
        // other argument.
        std::uint32_t rgb;
        // Held between 0 and 1: 1.5 gives 0xFF and -0.2 gives 0x00. 0.5 x 255 = 127.5 rounds up to
        // 0x80.
        double alpha;
        std::uint32_t argb;
    } cases[] = {
        {0x672E0D, 1.0, 0xFF672E0D}, {0x000000, 0.5, 0x80000000}, {0x123456, 0.0, 0x00123456},
        {0xFFFFFF, 1.5, 0xFFFFFFFF}, {0xFFFFFF, -0.2, 0x00FFFFFF}, {0xAA123456, 1.0, 0xFF123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphicUtil::argbOf(c.rgb, c.alpha), c.argb) << std::hex << c.rgb << " alpha " << c.alpha;
}

TEST(NewTransformerTest, ScaleAtCenterGrowsAboutTheCentreAndReturnsToUnitScale) {
    struct Case {
        const char* name;
        std::shared_ptr<platform::DisplayObject> object;
    };
    // A cell's design size counts, not its drawn content: this one's picture overhangs it.
    auto cell = std::make_shared<GridSymbol>(200, 100);
    // Centring on this 300 x 300 picture would give -150 * 0.02 = -3 for both x and y.
    cell->addChild(std::make_shared<platform::Quad>(300, 300));
    const Case cases[] = {
        {"grid cell", cell},
        {"plain quad", std::make_shared<platform::Quad>(200, 100)},
    };
    for (const Case& c : cases) {
        Helper::transformer().scaleAtCenter(*c.object, 1.02);
        EXPECT_NEAR(c.object->scaleX(), 1.02, 1e-9) << c.name;
        EXPECT_NEAR(c.object->scaleY(), 1.02, 1e-9) << c.name;
        EXPECT_NEAR(c.object->x(), -2, 1e-9) << c.name;
        EXPECT_NEAR(c.object->y(), -1, 1e-9) << c.name;
        Helper::transformer().scaleAtCenter(*c.object, 1);
        EXPECT_DOUBLE_EQ(c.object->scaleX(), 1) << c.name;
        EXPECT_DOUBLE_EQ(c.object->scaleY(), 1) << c.name;
        EXPECT_NEAR(c.object->x(), -2, 1e-9) << c.name;
        EXPECT_NEAR(c.object->y(), -1, 1e-9) << c.name;
    }
}

TEST(NewTransformerTest, ScaleAtCenterUsesTheWholeUnitCentre) {
    // 101 x 51 at (10, 10): the centre (60.5, 35.5) is truncated to (60, 35).
    auto cell = std::make_shared<GridSymbol>(101, 51);
    cell->setPosition(10, 10);
    Helper::transformer().scaleAtCenter(*cell, 2);
    // An untruncated centre would give 20 - 60.5 = -40.5 here instead of -40.
    EXPECT_NEAR(cell->x(), 10 * 2 - 60, 1e-9);
    EXPECT_NEAR(cell->y(), 10 * 2 - 35, 1e-9);
}

}  // namespace
}  // namespace orvo
