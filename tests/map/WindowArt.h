#pragma once

#include "MapSceneTest.h"

namespace orvo::test {

// The map's pictures and ground loaded afresh for a test that draws on a window of its own: a
// texture drawn by a window that is gone holds no pixels for the next one. Such a test calls it
// before it builds its scene and again once its window is gone, for the next window.
inline void reloadWindowArt() {
    AssetHelperManager& assets = AssetHelperManager::current();
    const std::string built = std::string(FARM_BINARY_DIR) + "/assets";
    EXPECT_TRUE(loadAtlas(assets.imgAsset(), built, "image_1.png"));
    EXPECT_TRUE(loadAtlas(assets.armatureAsset_0(), built, "armature_0.png"));
    EXPECT_TRUE(loadAtlas(assets.mapAsset(), mapFixture(""), "mapTile_3.png"));
}

// The started scene made again, on pictures loaded afresh.
inline std::shared_ptr<MapView> restartOnWindowArt(std::shared_ptr<MapView> map) {
    reloadWindowArt();
    map->clear();
    map->removeFromParent(true);
    auto fresh = std::make_shared<MapView>(false);
    fresh->start(farmMapData());
    return fresh;
}

}  // namespace orvo::test
