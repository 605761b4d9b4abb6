// The ground's screen picture on the software renderer: a camera moved by whole pixels moves the
// picture and draws only the strips it uncovers, with the same pixels as a picture drawn anew; a
// picture without transparent pixels is copied without blending, one with them lets the sky show.
#include "MapSceneTest.h"
#include "WindowArt.h"
#include "map/MapBG.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Stage.h"

namespace orvo::test {
namespace {

constexpr std::uint32_t SKY = 0x3366CC;

class GroundCache : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        map = restartOnWindowArt(map);
        window = std::make_unique<platform::DisplayWindow>(
            platform::DisplayOptions{platform::DisplayMode::Headless, "ground", 1280, 720, 0, 0, SKY});
        ASSERT_TRUE(window->isOpen());
        window->stage().addChild(map);
    }
    void TearDown() override {
        map->removeFromParent();
        window.reset();
        reloadWindowArt();
        MapSceneTest::TearDown();
    }

    // Pixels that differ between two shots.
    static int differing(const platform::BitmapData& a, const platform::BitmapData& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i) count += a.pixels()[i] != b.pixels()[i];
        return count;
    }

    std::unique_ptr<platform::DisplayWindow> window;
};

TEST_F(GroundCache, AWholePixelMoveShowsWhatADrawingAnewShows) {
    // Cell (10, 10) at the screen centre: ground all over the screen.
    map->setPosition(640, 360 - 500);
    window->draw();
    const int draws = map->mapBG().cacheDraws();
    EXPECT_TRUE(map->mapBG().cacheOpaque()) << "the screen is all ground";
    struct Move {
        double dx, dy;
    };
    for (const Move move : {Move{37, -23}, Move{-120, 0}, Move{0, 45}, Move{-3, -2}}) {
        SCOPED_TRACE(testing::Message() << move.dx << ", " << move.dy);
        map->setPosition(map->x() + move.dx, map->y() + move.dy);
        const int scrolls = map->mapBG().cacheScrolls();
        const platform::BitmapData moved = window->snapshot();
        EXPECT_EQ(map->mapBG().cacheScrolls(), scrolls + 1);
        // Half a pixel away and back: two drawings anew, the last at the same place.
        map->setX(map->x() + 0.5);
        window->draw();
        map->setX(map->x() - 0.5);
        const platform::BitmapData anew = window->snapshot();
        EXPECT_EQ(map->mapBG().cacheScrolls(), scrolls + 1) << "half pixels draw anew";
        EXPECT_LE(differing(moved, anew), 1280 * 720 / 1000);
    }
    EXPECT_GT(map->mapBG().cacheDraws(), draws);
}

TEST_F(GroundCache, TheSkyShowsWhereTheGroundEnds) {
    // The map's top corner at the screen's top centre: sky to its left and right.
    const platform::Point corner = map->mapData().toViewPoint(map->mapData().minGridX(), map->mapData().minGridY());
    map->setPosition(640 - corner.x, 200 - corner.y);
    const platform::BitmapData shot = window->snapshot();
    EXPECT_FALSE(map->mapBG().cacheOpaque());
    EXPECT_EQ(shot.getPixel(5, 5), SKY);
    map->setPosition(map->x() - 8, map->y() + 8);
    const platform::BitmapData moved = window->snapshot();
    EXPECT_EQ(moved.getPixel(5, 5), SKY) << "a moved picture keeps its transparent pixels";
}

}  // namespace
}  // namespace orvo::test
