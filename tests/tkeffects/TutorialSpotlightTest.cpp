/*
 * Checks the tutorial's pointers: an arrow at the object to be tapped, and a dark mask that leaves
 * a circle free around it. One part goes through ui() and looks at what ends up in the root, in
 * which order, and what removal clears. Another asks TapArrow::pointedPoint where a target lies in
 * root coordinates, and the last builds BlackCircleMask directly from a point and a ratio to test
 * its bands. The circle's picture comes from the main atlas, so tests that need the hole load it
 * first.
 */
#include <memory>
#include <optional>

#include "EffectsTest.h"
#include "platform/display/ColorFilter.h"
#include "ui/tutorial/BlackCircleMask.h"
#include "ui/tutorial/TapArrow.h"
#include "ui/window/Panel.h"

namespace orvo::test {
namespace {

class TutorialSpotlightTest : public EffectsTest {
protected:
    // The position is the top left corner, so the point expected of arrow and spotlight is this
    // corner plus half the size.
    std::shared_ptr<platform::Quad> button(double x, double y, double w, double h) {
        auto quad = std::make_shared<platform::Quad>(w, h);
        quad->setPosition(x, y);
        frame.root->addChild(quad);
        return quad;
    }

    // A higher index is drawn later and so lies over the lower ones.
    int indexInRoot(const platform::DisplayObject* object) const { return frame.root->getChildIndex(object); }
};

TEST_F(TutorialSpotlightTest, SecondTapArrowLeavesOneArrowAndOneSpotlight) {
    auto first = button(100, 100, 50, 50);
    auto second = button(300, 200, 40, 60);
    ui().addTapArrow(first);
    ui().addTapArrow(second);

    const auto arrows = childrenOf<TapArrow>(*frame.root);
    const auto masks = childrenOf<BlackCircleMask>(*frame.root);
    ASSERT_EQ(arrows.size(), 1u);
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(arrows[0]->target(), second);
    // The centre of the second button: 300 + 40 / 2 = 320 and 200 + 60 / 2 = 230.
    EXPECT_EQ(arrows[0]->x(), 320);
    EXPECT_EQ(arrows[0]->y(), 230);
    EXPECT_FALSE(arrows[0]->touchable());
    EXPECT_EQ(masks[0]->px(), 320);
    EXPECT_EQ(masks[0]->py(), 230);
    EXPECT_GT(indexInRoot(masks[0].get()), indexInRoot(arrows[0].get())) << "the spotlight lies over the arrow";

    // The filter is set by hand so that its removal together with the arrow can be seen.
    second->setFilter(platform::ColorFilter::greyscale());
    ui().removeTapArrow();
    EXPECT_TRUE(childrenOf<TapArrow>(*frame.root).empty());
    EXPECT_TRUE(childrenOf<BlackCircleMask>(*frame.root).empty());
    EXPECT_FALSE(second->filter()) << "the pointed object's highlight is cleared";
    // The local lists still hold the mask and the arrow, so both can be asked about their state
    // after leaving the root.
    EXPECT_TRUE(masks[0]->isDisposed());
    EXPECT_FALSE(arrows[0]->isDisposed()) << "the arrow is only taken off";

    ui().removeTapArrow();
    ui().removeGuideArrow();
    ui().addTapArrow(nullptr);
    ui().addGuideArrow(nullptr);
    // The three are the two buttons and the window layer.
    EXPECT_EQ(frame.root->numChildren(), 3) << "removals of nothing and null objects change nothing";
}

TEST_F(TutorialSpotlightTest, GuideSpotlightLiesBelowTheWindowsAndTheTapArrowsAbove) {
    auto target = button(600, 300, 80, 40);
    // Moves the target from the top of the root to the bottom, so that the spotlight lies over it
    // and the hit test below has to pass through the mask.
    frame.root->addChildAt(target, 0);
    frame.layer->addChild(std::make_shared<platform::Sprite>());

    ui().addGuideArrow(target);
    ASSERT_TRUE(ui().blackCircleMask());
    EXPECT_EQ(indexInRoot(ui().blackCircleMask().get()) + 1, indexInRoot(frame.layer.get()))
        << "directly below the window layer";
    EXPECT_TRUE(childrenOf<TapArrow>(*frame.root).empty()) << "the guide shows no arrow";
    EXPECT_EQ(ui().blackCircleMask()->px(), 640);
    EXPECT_EQ(ui().blackCircleMask()->py(), 320);
    EXPECT_EQ(frame.root->hitTest({640, 320}), target.get()) << "the spotlight takes no touches";

    ui().addTapArrow(target);
    ASSERT_EQ(childrenOf<BlackCircleMask>(*frame.root).size(), 1u) << "the guide's spotlight was replaced";
    EXPECT_GT(indexInRoot(ui().blackCircleMask().get()), indexInRoot(frame.layer.get()));

    // There is one spotlight for both kinds of pointer, so removing the guide also takes away the
    // one that the tap arrow has just put up.
    ui().removeGuideArrow();
    EXPECT_TRUE(childrenOf<BlackCircleMask>(*frame.root).empty());
}

TEST_F(TutorialSpotlightTest, MapObjectsArePointedAtTheirAnchorEverythingElseAtItsCentre) {
    frame.map = std::make_shared<platform::Sprite>();
    frame.map->setPosition(100, 50);
    frame.map->setScale(0.5);
    frame.root->addChildAt(frame.map, 0);
    auto depthLayer = std::make_shared<platform::Sprite>();
    frame.map->addChild(depthLayer);
    auto view = std::make_shared<platform::Quad>(300, 200);
    // The pivot is off the centre on purpose. Pointing at the middle of the art would give (200,
    // 160) in the root, while the anchor gives (200, 200).
    view->setPivot(150, 180);
    view->setPosition(200, 300);
    depthLayer->addChild(view);
    auto panel = std::make_shared<Panel>(100, 100);
    panel->setPosition(400, 400);
    frame.map->addChild(panel);
    auto panelButton = std::make_shared<platform::Quad>(40, 20);
    panel->addChild(panelButton);
    auto elsewhere = std::make_shared<platform::Quad>(10, 10);
    // This object does have a parent, but its chain of parents never reaches the root, which is a
    // different case from having none.
    auto outsideRoot = std::make_shared<platform::Sprite>();
    auto notInRoot = std::make_shared<platform::Quad>(10, 10);
    outsideRoot->addChild(notInRoot);

    struct Case {
        const char* name;
        const platform::DisplayObject* target;
        std::optional<platform::Point> expected;
    };
    // The map is at (100, 50) with scale 0.5. The view at (200, 300) becomes (100 + 100, 50 + 150)
    // = (200, 200). The button's centre is (400 + 20, 400 + 10) = (420, 410) in the map, which
    // becomes (100 + 210, 50 + 205) = (310, 255).
    const Case cases[] = {
        {"a view of the scene, at its anchor whatever its art", view.get(), platform::Point(200, 200)},
        {"a button of a map panel, at its centre", panelButton.get(), platform::Point(310, 255)},
        {"an object without a parent", elsewhere.get(), std::nullopt},
        {"an object outside the root", notInRoot.get(), std::nullopt},
        {"nothing", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TapArrow::pointedPoint(c.target), c.expected);
    }

    // A target without a point is not refused as null is: arrow and spotlight are still made, both
    // at (0, 0).
    ui().addTapArrow(elsewhere);
    EXPECT_EQ(ui().tapArrow()->x(), 0) << "an arrow that finds no target stays at the origin";
    EXPECT_EQ(ui().blackCircleMask()->px(), 0);
    EXPECT_EQ(ui().blackCircleMask()->py(), 0);
}

TEST_F(TutorialSpotlightTest, ArrowPlaysItsPointerOnlyWhileOnTheStage) {
    loadMainAtlas();
    // Set before the arrow is made, which takes its scale from the ratio.
    frame.screenRatio = 2;
    auto target = button(100, 100, 20, 20);
    ui().addTapArrow(target);
    const auto arrow = ui().tapArrow();
    ASSERT_TRUE(arrow->clip());
    EXPECT_EQ(arrow->scale(), 2);
    EXPECT_EQ(arrow->clip()->numFrames(), 2);
    EXPECT_EQ(arrow->clip()->y(), -30);
    EXPECT_EQ(arrow->clip()->pivotX(), 10) << "hung from its top centre";
    // A little more than one frame's time, so that rounding cannot leave the clip on frame 0.
    frame.advance(1.0 / 30 + 0.001);
    EXPECT_EQ(arrow->clip()->currentFrame(), 1) << "30 frames a second";

    // The count is taken while the arrow is shown. A drop of exactly one means that the clip went
    // and nothing else was touched.
    const std::size_t scheduled = frame.scheduler.size();
    ui().removeTapArrow();
    EXPECT_FALSE(arrow->clip());
    EXPECT_EQ(frame.scheduler.size(), scheduled - 1) << "the clip left the scheduler";
}

TEST_F(TutorialSpotlightTest, SpotlightDimsTheStageAroundItsCircle) {
    loadMainAtlas();
    struct Case {
        const char* name;
        // The centre of the circle in stage units; the constructor's third argument, the ratio,
        // enlarges only the picture.
        int px, py;
        platform::Point inHole, dimmed;
    };
    // The fixture circle is 40 x 40, 80 x 80 at the ratio 2.
    const Case cases[] = {
        {"in the middle", 640, 360, {640, 360}, {640, 300}},
        {"at the left edge", 20, 360, {20, 360}, {100, 360}},
        {"at the bottom right corner", 1270, 710, {1270, 710}, {1200, 710}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlackCircleMask mask(c.px, c.py, 2);
        ASSERT_TRUE(mask.circle());
        // Half of the 80 units is 40, so the circle in the middle covers 600 to 680 across and 320
        // to 400 down. (640, 300) is therefore in the band above it.
        EXPECT_EQ(mask.circle()->x(), c.px - 40);
        EXPECT_EQ(mask.circle()->y(), c.py - 40);
        EXPECT_EQ(mask.canvas()->hitTest(c.inHole), nullptr) << "no band over the circle";
        EXPECT_EQ(mask.canvas()->hitTest(c.dimmed), mask.canvas().get());
        const platform::Rectangle bands = mask.canvas()->getBounds(mask.canvas().get());
        EXPECT_EQ(bands.x, 0);
        EXPECT_EQ(bands.y, 0);
        EXPECT_EQ(bands.width, 1280) << "the bands reach across the whole stage";
    }
}

TEST_F(TutorialSpotlightTest, SpotlightPartlyOffScreenDrawsOnlyTheBandsWithASize) {
    loadMainAtlas();
    struct Case {
        const char* name;
        int px, py;
        // A band is left out when it would have no width or height. At px 20 the circle begins at
        // 20 - 40 = -20, and at px 40 exactly at 0, so neither leaves room on the left. At (1270,
        // 710) it ends at 1310 and 750, past the right and bottom edges.
        int bands;
    };
    // The fixture circle is 80 x 80 at the ratio 2, so it pokes off the stage within 40 of an edge.
    const Case cases[] = {
        {"in the middle: above, left, right and below", 640, 360, 4},
        {"off the left edge: no band on the left", 20, 360, 3},
        {"off the top left corner: right and below only", 20, 20, 2},
        {"off the bottom right corner: above and left only", 1270, 710, 2},
        {"just touching the left edge: no band of zero width", 40, 360, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlackCircleMask mask(c.px, c.py, 2);
        // Each band is a rectangle made of two triangles, so the count shows that no empty band
        // was drawn, which a hit test could not.
        EXPECT_EQ(mask.canvas()->numTriangles(), 2 * c.bands);
    }
}

TEST_F(TutorialSpotlightTest, SpotlightWithoutItsPictureDimsTheWholeStage) {
    // No atlas is loaded here, so the mask finds no picture. The first two points lie 10 units
    // above and below the centre, where a hole would otherwise be; the others are near two
    // opposite corners.
    BlackCircleMask mask(640, 360, 1);
    EXPECT_FALSE(mask.circle());
    for (const platform::Point point : {platform::Point(640, 350), platform::Point(640, 370), platform::Point(1, 1),
                                       platform::Point(1278, 718)}) {
        EXPECT_EQ(mask.canvas()->hitTest(point), mask.canvas().get());
    }
}

}  // namespace
}  // namespace orvo::test
