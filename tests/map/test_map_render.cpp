// A farm drawn headless on the software renderer: the ground's pixels, a building over it, and the
// ground's screen picture drawn again only when the camera moved.
#include "MapSceneTest.h"
#include "data/block/House.h"
#include "map/MapBG.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Stage.h"

namespace orvo::test {
namespace {

constexpr std::uint32_t GRASS_LIGHT = 0x6DBE45;
constexpr std::uint32_t GRASS_DARK = 0x64B43E;

bool isGrass(std::uint32_t rgb) { return rgb == GRASS_LIGHT || rgb == GRASS_DARK; }

using RenderedFarm = MapSceneTest;

TEST_F(RenderedFarm, GroundAndBuildingsShowAndTheGroundIsDrawnOncePerCamera) {
    platform::DisplayWindow window(platform::DisplayOptions{platform::DisplayMode::Headless, "map", 1280, 720, 0, 0, 0});
    ASSERT_TRUE(window.isOpen());
    map->removeFromParent();
    window.stage().addChild(map);
    const auto house = DataManager::current().getAllDataAs<House>().front();
    const auto view = BlockManager::current().makeByBlock(house);
    map->addBlockView(view, 10, 10);
    ASSERT_NE(view->body(), nullptr);
    // Cell (10, 10) is at (0, 500): it comes to the screen centre.
    map->setPosition(640, 360 - 500);
    window.draw();
    EXPECT_EQ(map->mapBG().cacheDraws(), 1);

    const platform::BitmapData shot = window.snapshot();
    const platform::Rectangle bodyOnScreen = view->body()->getBounds(&window.stage());
    const int bodyX = int(bodyOnScreen.x + bodyOnScreen.width / 2);
    const int bodyY = int(bodyOnScreen.y + bodyOnScreen.height / 2);
    EXPECT_FALSE(isGrass(shot.getPixel(bodyX, bodyY))) << "the house stands over the ground";
    // Cell (6, 14) lies left of the house, away from the roads, on grass.
    const platform::Point grass = map->localToGlobal(map->mapData().toViewPoint(6, 14));
    EXPECT_TRUE(isGrass(shot.getPixel(int(grass.x), int(grass.y) + 25))) << std::hex << shot.getPixel(int(grass.x), int(grass.y) + 25);

    window.draw();
    EXPECT_EQ(map->mapBG().cacheDraws(), 1) << "a still camera reuses the ground's picture";
    map->setX(map->x() + 10);
    window.draw();
    EXPECT_EQ(map->mapBG().cacheDraws(), 2) << "a moved camera draws it again";
    const platform::BitmapData moved = window.snapshot();
    EXPECT_EQ(moved.getPixel(int(grass.x) + 10, int(grass.y) + 25), shot.getPixel(int(grass.x), int(grass.y) + 25));
    map->removeFromParent();
}

}  // namespace
}  // namespace orvo::test
