/*
 * Checks the matrix arithmetic and the display object geometry built on it: bounds, conversion
 * between coordinate spaces, pivots, and properties set by name. Expected values are worked out by
 * hand and compared within a small tolerance, because sines and square roots bring rounding
 * errors. Several tests state the same transform in two ways, or do and undo it, so a mistake in
 * the order of steps cannot cancel out unseen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Matrix.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;

void expectPoint(const Point& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

void expectRect(const Rectangle& actual, double x, double y, double w, double h) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.width, w, 1e-9);
    EXPECT_NEAR(actual.height, h, 1e-9);
}

// The isometric ground: a 100 x 100 cell turned 45 degrees and squashed to half height.
TEST(MatrixTest, IsometricMatrixMapsSquareOntoDiamond) {
    Matrix prepended;
    // Prepending puts a step before those already there, so the rotation written last is applied
    // first. The appended matrix lists the same steps in the order they act, and both must map
    // alike.
    prepended.prependScale(std::sqrt(0.5), std::sqrt(0.5) / 2);
    prepended.prependRotation(kPi / 4);
    Matrix appended;
    appended.rotate(kPi / 4);
    appended.scale(std::sqrt(0.5), std::sqrt(0.5) / 2);
    for (const Matrix& m : {prepended, appended}) {
        expectPoint(m.transformPoint(0, 0), 0, 0);
        // Turned by 45 degrees, (100, 0) becomes about (70.71, 70.71); the scales of about 0.7071
        // and 0.3536 then give (50, 25).
        expectPoint(m.transformPoint(100, 0), 50, 25);
        expectPoint(m.transformPoint(0, 100), -50, 25);
        expectPoint(m.transformPoint(100, 100), 0, 50);
        expectRect(m.transformRect({0, 0, 100, 100}), -50, 0, 100, 50);
    }
}

TEST(MatrixTest, InverseUndoesEveryKindOfTransform) {
    struct Case {
        const char* name;
        Matrix m;
    };
    // Unequal scales followed by a turn and a skew fill all the matrix entries, so an inverse that
    // handles only simple cases would fail here.
    Matrix combined;
    combined.scale(2, 3);
    combined.rotate(0.7);
    combined.skew(0.2, -0.1);
    combined.translate(40, -7);
    const Case cases[] = {{"identity", Matrix()},
                          {"scale", Matrix::scaling(2, 0.5)},
                          {"rotation", Matrix::rotation(1.1)},
                          {"skew", Matrix::skewing(0.3, 0.4)},
                          {"translation", Matrix::translation(5, -9)},
                          {"combined", combined}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inverse = c.m.inverted();
        // Stops before the empty optional would be dereferenced below.
        ASSERT_TRUE(inverse.has_value());
        const Point p(13, -21);
        expectPoint(inverse->transformPoint(c.m.transformPoint(p)), p.x, p.y);
    }
}

TEST(MatrixTest, SingularMatrixDoesNotInvert) {
    Matrix m = Matrix::scaling(0, 1);
    // A zero scale folds the plane onto a line, so there is no way back. The failed call must
    // leave the matrix as it was, which the next line checks.
    EXPECT_FALSE(m.invert());
    EXPECT_EQ(m, Matrix::scaling(0, 1));
    EXPECT_FALSE(m.inverted().has_value());
}

TEST(MatrixTest, ScaleAboutKeepsPivotInPlace) {
    Matrix m = Matrix::translation(10, 20);
    // The pivot is given in the space after the translation: (100, 200) already lands on it and
    // stays. (101, 200) lands 1 to the right, and doubling that distance gives 112.
    m.scaleAbout(2, 2, {110, 220});
    expectPoint(m.transformPoint(100, 200), 110, 220);
    expectPoint(m.transformPoint(101, 200), 112, 220);
}

TEST(MatrixTest, ConcatAppliesThisFirstPrependAppliesOtherFirst) {
    Matrix m = Matrix::translation(10, 0);
    m.concat(Matrix::scaling(2, 2));
    // Translation first: (1 + 10) * 2 = 22. The prepended case below scales first: 1 * 2 + 10 =
    // 12.
    expectPoint(m.transformPoint(1, 1), 22, 2);
    Matrix p = Matrix::translation(10, 0);
    p.prepend(Matrix::scaling(2, 2));
    expectPoint(p.transformPoint(1, 1), 12, 2);
}

TEST(DisplayBoundsTest, RotatedChildOfSquashedParentIsDiamond) {
    auto ground = std::make_shared<Sprite>();
    ground->setScaleX(std::sqrt(0.5));
    ground->setScaleY(std::sqrt(0.5) / 2);
    auto turned = std::make_shared<Sprite>();
    turned->setRotation(kPi / 4);
    ground->addChild(turned);
    auto cell = std::make_shared<Quad>(100, 100);
    turned->addChild(cell);
    // In the ground's own space the ground's squashing does not count yet, so the turned cell is a
    // full diamond, 100 * sqrt(2) wide and high.
    expectRect(cell->getBounds(ground.get()), -70.710678118654755, 0, 141.42135623730951, 141.42135623730951);
    // With no target space given, the transforms of every ancestor count, which gives the same
    // flat diamond as the matrix test.
    expectRect(cell->getBounds(nullptr), -50, 0, 100, 50);
    expectPoint(cell->localToGlobal({100, 100}), 0, 50);
    expectPoint(cell->globalToLocal({50, 25}), 100, 0);
}

TEST(DisplayBoundsTest, PivotScaleAndWidthSetting) {
    auto parent = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(40, 20);
    parent->addChild(quad);
    quad->setPivot(20, 10);
    quad->setPosition(100, 50);
    // The pivot is the local point that lands on the position, so the corner is at 100 - 20 and 50
    // - 10.
    expectRect(quad->getBounds(parent.get()), 80, 40, 40, 20);
    // Setting the width changes the scale, 80 / 40 = 2. The pivot stays at x = 100, so the left
    // edge moves to 100 - 20 * 2 = 60.
    quad->setWidth(80);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 2);
    expectRect(quad->getBounds(parent.get()), 60, 40, 80, 20);
    // A zero scale does not lose the way back to a size.
    quad->setScaleY(0);
    quad->setHeight(10);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 0.5);
    // 10 / 20 gives a scale of 0.5, so the top edge is 50 - 10 * 0.5 = 45. The parent's bounds are
    // those of its only child.
    expectRect(parent->getBounds(parent.get()), 60, 45, 80, 10);
}

TEST(DisplayBoundsTest, EmptyContainerBoundsSitAtItsOrigin) {
    auto parent = std::make_shared<Sprite>();
    auto empty = std::make_shared<Sprite>();
    empty->setPosition(7, 9);
    parent->addChild(empty);
    // No size, but still a place: falling back to (0, 0) would stretch the bounds of anything that
    // includes it.
    expectRect(empty->getBounds(parent.get()), 7, 9, 0, 0);
}

TEST(DisplayBoundsTest, TransformationMatrixRoundTrip) {
    auto object = std::make_shared<Quad>(10, 10);
    object->setPosition(5, 6);
    object->setScaleX(2);
    object->setScaleY(3);
    object->setRotation(0.5);
    const Matrix m = object->transformationMatrix();
    auto copy = std::make_shared<Quad>(10, 10);
    copy->setTransformationMatrix(m);
    // A half turn more with both scales negative would give the same matrix; the expected answer
    // is the one with positive scales.
    EXPECT_NEAR(copy->rotation(), 0.5, 1e-9);
    EXPECT_NEAR(copy->scaleX(), 2, 1e-9);
    EXPECT_NEAR(copy->scaleY(), 3, 1e-9);
    expectPoint(copy->transformationMatrix().transformPoint(3, 4), m.transformPoint(3, 4).x, m.transformPoint(3, 4).y);
}

TEST(DisplayTweenTest, NamedPropertiesReadAndWrite) {
    auto quad = std::make_shared<Quad>(10, 10);
    for (const char* name : {"x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "pivotX", "pivotY", "skewX",
                             "skewY"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(quad->setTweenProperty(name, 0.25));
        EXPECT_DOUBLE_EQ(*quad->tweenProperty(name), 0.25);
    }
    // The loop left its values on the quad. Width is measured on the transformed shape, so scale,
    // rotation and skew must be cleared before 30 can be read back.
    quad->setScale(1);
    quad->setRotation(0);
    quad->setSkewX(0);
    quad->setSkewY(0);
    ASSERT_TRUE(quad->setTweenProperty("width", 30));
    EXPECT_DOUBLE_EQ(*quad->tweenProperty("width"), 30);
    // An unknown name is reported by both calls, with false for the write and an empty optional
    // for the read.
    EXPECT_FALSE(quad->setTweenProperty("colour", 1));
    EXPECT_FALSE(quad->tweenProperty("colour").has_value());
}

}  // namespace
}  // namespace platform
