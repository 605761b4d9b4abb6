#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtAssets.h"
#include "demo/DisplayDemo.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Stage.h"

namespace orvo {
namespace {

// A map picture's footprint on the screen: a diamond twice as wide as high, kept as a square in the
// turned coordinates u = x / 2 + y and v = y - x / 2, so that containment and overlap are box tests.
struct Footprint {
    std::string name;
    double u0, u1, v0, v1;

    bool holds(double x, double y, double margin = 0) const {
        const double u = x / 2 + y, v = y - x / 2;
        return u > u0 + margin && u < u1 - margin && v > v0 + margin && v < v1 - margin;
    }
    bool overlaps(const Footprint& other) const {
        constexpr double TOUCHING = 1;
        return u0 < other.u1 - TOUCHING && other.u0 < u1 - TOUCHING && v0 < other.v1 - TOUCHING && other.v0 < v1 - TOUCHING;
    }
    bool inside(const Footprint& outer) const {
        constexpr double TOLERANCE = 2;
        return u0 >= outer.u0 - TOLERANCE && u1 <= outer.u1 + TOLERANCE && v0 >= outer.v0 - TOLERANCE && v1 <= outer.v1 + TOLERANCE;
    }
};

// The footprint of a map picture whose pivot, its anchor, is the footprint's top corner: its left and
// right corners lie on the picture's sides, less a margin (the ground's tiles have none; map pictures
// two pixels). A step along a column moves u alone, a step along a row v alone.
Footprint footprintOf(const std::string& name, platform::Point anchor, const platform::Rectangle& box, double margin) {
    const double left = box.x + margin, right = box.x + box.width - margin;
    const double u0 = anchor.x / 2 + anchor.y, v0 = anchor.y - anchor.x / 2;
    return {name, u0, u0 + (right - anchor.x), v0, v0 + (anchor.x - left)};
}

class DisplayDemoLayoutTest : public art::GeneratedArtTest {
protected:
    void SetUp() override {
        GeneratedArtTest::SetUp();
        demo.build();
        const auto& root = *demo.root();
        const auto groundBox = root.getChildByName("ground")->getBounds(&display.stage());
        ground = footprintOf("ground", {groundBox.x + groundBox.width / 2, groundBox.y}, groundBox, 0);
        for (int i = 0; i < root.numChildren(); ++i) {
            const auto& child = root.getChildAt(i);
            const std::string& name = child->name();
            if (name == "house" || name == "field" || name == "tree" || name == "deco" || name == "fence")
                standing.push_back(footprintOf(name, {child->x(), child->y()}, child->getBounds(&display.stage()), 2 * child->scaleX()));
        }
    }

    std::vector<platform::Point> anchorsNamed(const std::string& name) const {
        std::vector<platform::Point> anchors;
        const auto& root = *demo.root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (root.getChildAt(i)->name() == name) anchors.push_back({root.getChildAt(i)->x(), root.getChildAt(i)->y()});
        return anchors;
    }

    void expectOnFreeGround(const std::string& name, platform::Point at) const {
        EXPECT_TRUE(ground.holds(at.x, at.y)) << name << " stands off the ground at " << at.x << ", " << at.y;
        for (const Footprint& other : standing)
            EXPECT_FALSE(other.holds(at.x, at.y)) << name << " stands on the " << other.name << " at " << at.x << ", " << at.y;
    }

    platform::DisplayWindow display{platform::DisplayOptions{platform::DisplayMode::Headless, "layout", 1280, 720, 0, 0, 0}};
    platform::Scheduler scheduler;
    DisplayDemo demo{display.stage(), scheduler, art::ASSETS};
    Footprint ground;
    std::vector<Footprint> standing;
};

TEST_F(DisplayDemoLayoutTest, EveryStandingObjectLiesOnTheGroundAndNoneOnAnother) {
    ASSERT_EQ(standing.size(), 6u) << "the house, two fields, the tree, the sunflower and the fence";
    for (std::size_t i = 0; i < standing.size(); ++i) {
        EXPECT_TRUE(standing[i].inside(ground)) << standing[i].name << " reaches past the ground";
        for (std::size_t j = i + 1; j < standing.size(); ++j)
            EXPECT_FALSE(standing[i].overlaps(standing[j])) << standing[i].name << " overlaps the " << standing[j].name;
    }
}

TEST_F(DisplayDemoLayoutTest, CropsGrowInsideTheirFieldsNotInTheSky) {
    const auto crops = anchorsNamed("crop");
    ASSERT_EQ(crops.size(), 18u) << "nine plants on each of the two fields";
    for (const platform::Point& crop : crops) {
        const bool onAField = std::any_of(standing.begin(), standing.end(), [&](const Footprint& f) {
            return f.name == "field" && f.holds(crop.x, crop.y, 10);
        });
        EXPECT_TRUE(onAField) << "a crop stands off its field at " << crop.x << ", " << crop.y;
    }
}

TEST_F(DisplayDemoLayoutTest, AnimalsAndTheVillagerStandOnFreeGroundAllAlongTheHensWalk) {
    for (const char* name : {"cow", "villager"}) {
        const auto anchors = anchorsNamed(name);
        ASSERT_EQ(anchors.size(), 1u) << name;
        expectOnFreeGround(name, anchors.front());
    }
    // The hen walks down its lane and back for ever: seen at its start, on the way and at the far end.
    for (int step = 0; step <= 6; ++step) {
        const auto hen = anchorsNamed("chicken");
        ASSERT_EQ(hen.size(), 1u);
        expectOnFreeGround("the hen after " + std::to_string(step * 0.5) + " s", hen.front());
        scheduler.advanceTime(0.5);
    }
}

}  // namespace
}  // namespace orvo
