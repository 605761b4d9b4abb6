// The ground's road autotiling and stamps, and the camera container's programmed moves.
#include <cmath>

#include "MapSceneTest.h"
#include "map/MapBG.h"
#include "map/MapViewContainer.h"

namespace orvo::test {
namespace {

using Ground = MapSceneTest;

TEST_F(Ground, AThreeCellRoadGetsEdgesAndCornersAcrossAndAtItsEnds) {
    AStarTree tree(0, 0, 10, 10);
    tree.clearWalkable();
    for (int x = 2; x <= 4; ++x) {
        for (int y = 2; y <= 8; ++y) tree.findNode(x, y)->setWalkable(true);
    }
    struct Case {
        int y;
        const char* across[3];
    };
    // The suffix names the sides where the road ends. Corners are spelled clockwise, as _lt, _tr,
    // _rb and _bl, so the letters have a fixed order that picture names must follow.
    const Case cases[] = {{2, {"_lt", "_t", "_tr"}}, {5, {"_l", "_c", "_r"}}, {8, {"_bl", "_b", "_rb"}}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "(" << 2 + i << ", " << c.y << ")");
            EXPECT_EQ(MapBG::roadSuffixAt(tree, 2 + i, c.y), c.across[i]);
        }
    }
    tree.findNode(7, 7)->setWalkable(true);
    EXPECT_EQ(MapBG::roadSuffixAt(tree, 7, 7), "") << "an isolated cell gets no picture";
    EXPECT_EQ(MapBG::roadSuffixAt(tree, 6, 6), "") << "no road, no picture";

    // The road lies against the tree's left edge, with non-road cells to its right. Column 0
    // therefore gets the centre picture, as if the road went on, and column 1 a right edge.
    AStarTree border(0, 0, 4, 4);
    border.clearWalkable();
    for (int y = 0; y <= 4; ++y) {
        border.findNode(0, y)->setWalkable(true);
        border.findNode(1, y)->setWalkable(true);
    }
    EXPECT_EQ(MapBG::roadSuffixAt(border, 0, 2), "_c") << "outside the tree counts as road";
    EXPECT_EQ(MapBG::roadSuffixAt(border, 1, 2), "_r");
}

TEST_F(Ground, TheFarmsRoadsHaveOneInnerCornerWhereTheEntryMeetsTheMainRoad) {
    const MapData& data = map->mapData();
    // Doubled bounds hold the roads beyond the grid too. Cut off at the grid's edge, their outer
    // cells would be judged against the border instead of their real neighbours.
    AStarTree roads(data.minGridX() * 2, data.minGridY() * 2, data.maxGridX() * 2, data.maxGridY() * 2);
    roads.clearWalkable();
    data.applyRoad(roads);
    int innerCorners = 0;
    for (const AStarNode* node : roads.getAll()) {
        const std::string suffix = MapBG::roadSuffixAt(roads, node->gridX(), node->gridY());
        // An inner corner has a further underscore at its end: _rb_ has four characters, the outer
        // corner _rb three. The length test alone would do for these names; the last character
        // makes sure of the kind.
        if (suffix.size() > 3 && suffix.back() == '_') {
            ++innerCorners;
            EXPECT_EQ(node->gridX(), -3);
            EXPECT_EQ(node->gridY(), 8);
            EXPECT_EQ(suffix, "_rb_");
        }
    }
    EXPECT_EQ(innerCorners, 1);
}

TEST_F(Ground, StartingAgainLeavesOneSetOfBrowsAndGrass) {
    MapBG ground(map->mapData(), &AssetHelperManager::current().mapAsset());
    ground.start();
    // Brows stand on every second row, first and last included.
    const int brows = (MapBG::BROW_LAST_ROW - MapBG::BROW_FIRST_ROW) / 2 + 1;
    EXPECT_EQ(brows, 38);
    // Four vertices for each picture: 38 brows and 28 * 40 = 1120 pieces of grass make 4632. The
    // second start has to empty the batch first, or the count would double.
    EXPECT_EQ(ground.batch().numVertices(), 4 * (brows + 28 * 40));
    ground.start();
    EXPECT_EQ(ground.batch().numVertices(), 4 * (brows + 28 * 40));
    EXPECT_EQ(ground.dummyBackImg(), nullptr);
}

// A camera over the scene on the 1280 x 720 test screen at ratio 1.
class Camera : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        // The map leaves the scene's own parent and becomes the camera's content, so that zoomInTo
        // moves it. The camera goes in at the bottom of the root, below whatever else is there.
        map->removeFromParent();
        camera = std::make_shared<MapViewContainer>(frame.scheduler, 1280, 720, 1280);
        camera->addContent(map);
        camera->start(true, false, 1.0);
        frame.root->addChildAt(camera, 0);
    }

    // Runs the scheduler in frames until the move is over, and reports how long it took.
    double secondsUntil(const bool& done) {
        double elapsed = 0;
        while (!done && elapsed < 5) {
            frame.advance(0.01);
            elapsed += 0.01;
        }
        return elapsed;
    }

    std::shared_ptr<MapViewContainer> camera;
};

TEST_F(Camera, MovesLastByTheirDistanceWithinTheirBounds) {
    struct Case {
        double distance, factor, seconds;
    };
    // The values fit distance * factor / 1000, held between 0.2 and 2 seconds: 150 gives 0.15 and
    // is raised, 1500 at factor 8 gives 12 and is capped. Factor 0 is a case of its own at 0.03,
    // below the lower bound.
    const Case cases[] = {{0, 1, 0.2}, {150, 1, 0.2}, {1500, 1, 1.5}, {1500, 8, 2}, {1500, 0, 0.03}, {10, 16, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " px at factor " << c.factor);
        EXPECT_DOUBLE_EQ(MapViewContainer::moveSeconds(c.distance, c.factor), c.seconds);
    }

    // The screen centre (640, 360) over map point (640, 360 - 1500) at scale 1 is 1500 pixels away.
    map->setPosition(0, 0);
    bool done = false;
    // The halves place the map point at the screen's centre, so y ends at 360 - (360 - 1500) =
    // 1500.
    camera->zoomInTo(640, 360 - 1500, 0.5, 0.5, 1, 1, [&done] { done = true; });
    EXPECT_FALSE(camera->touchable()) << "no touches during a move";
    // The tolerance is two frames of 0.01, as the end is noticed only after a whole frame.
    EXPECT_NEAR(secondsUntil(done), 1.5, 0.02);
    EXPECT_TRUE(camera->touchable());
    EXPECT_EQ(map->y(), 1500);

    done = false;
    camera->zoomInTo(640, 360 - 1500, 0.5, 0.5, 1, 1, [&done] { done = true; });
    EXPECT_NEAR(secondsUntil(done), 0.2, 0.02) << "a move to where the map stands lasts 0.2 s";
}

TEST_F(Camera, ScaleIsCappedAboveButNotBelowThePinchLimits) {
    const struct {
        double ratio, scale;
    } cases[] = {{3, 2}, {0.4, 0.4}, {1.5, 1.5}};
    // Ratio 3 is cut to 2, while 0.4 is taken as it is. The resulting x is cut to whole pixels:
    // 640 - 100 * 2 = 440 for the first case.
    for (const auto& c : cases) {
        bool done = false;
        camera->zoomInTo(100, 100, 0.5, 0.5, c.ratio, 0, [&done] { done = true; });
        secondsUntil(done);
        EXPECT_DOUBLE_EQ(map->scaleX(), c.scale) << c.ratio;
        EXPECT_DOUBLE_EQ(map->x(), double(int(640 - 100 * c.scale)));
    }
}

TEST_F(Camera, CompletionComesBeforeTheEventAndAReplacedMoveStillCompletes) {
    std::vector<std::string> heard;
    camera->addEventListener(MultiTouchContainer::ZOOM_IN_COMPLETE, [&](platform::Event&) { heard.push_back("event"); });
    bool firstDone = false;
    bool secondDone = false;
    camera->zoomInTo(2000, 2000, 0.25, 0.75, 2, 1, [&] {
        heard.push_back("first");
        firstDone = true;
    });
    // A move at factor 1 lasts at least 0.2 seconds, so the first is still under way when the
    // second replaces it.
    frame.advance(0.1);
    camera->zoomInTo(0, 0, 0.5, 0.5, 1, 1, [&] {
        heard.push_back("second");
        secondDone = true;
    });
    // Checked without running another frame: the second call itself completes the first move, so a
    // caller waiting on it is not left hanging.
    EXPECT_TRUE(firstDone) << "the window waiting on the first move opens";
    // Completing the replaced move must not give touches back, as the second one has just begun.
    EXPECT_FALSE(camera->touchable()) << "still moving";
    secondsUntil(secondDone);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "event", "second", "event"}));
    EXPECT_TRUE(camera->touchable());
}

TEST_F(Camera, SkyAndMountainsStayWhileTheMapMoves) {
    camera->addMountains(1.0);
    ASSERT_EQ(camera->backSprite()->numChildren(), 4);
    EXPECT_EQ(camera->getChildIndex(camera->backSprite().get()), 1) << "between the sky and the map";
    EXPECT_EQ(camera->back()->vertexColor(0), MapViewContainer::SKY_TOP);
    EXPECT_EQ(camera->back()->vertexColor(3), MapViewContainer::SKY_BOTTOM);
    // The sky and mountains are siblings of the map inside the camera, so a move that shifts the
    // map must leave this position as it is.
    const double before = camera->backSprite()->getChildAt(1)->x();
    bool done = false;
    camera->zoomInTo(500, 500, 0.5, 0.5, 1, 1, [&done] { done = true; });
    secondsUntil(done);
    EXPECT_EQ(camera->backSprite()->getChildAt(1)->x(), before);
    EXPECT_EQ(camera->backSprite()->getChildAt(1)->y(), -80);
}

}  // namespace
}  // namespace orvo::test
