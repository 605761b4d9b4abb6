#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/media/AtlasDescription.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::art {

// The tree the build draws (the "assets" target runs the generator before these tests are built).
inline const std::filesystem::path ASSETS = std::filesystem::path(FARM_BINARY_DIR) / "assets";

// Loads one atlas or skeletal asset with a game loader, advancing its queue until it reports completion.
template <typename Helper>
void loadAll(Helper& helper, const std::string& fileName) {
    bool done = false;
    helper.loadByNames({fileName}, {}, [&done] { done = true; });
    for (int frame = 0; frame < 100 && !done; ++frame) helper.assetManager().advanceTime(0.016);
    ASSERT_TRUE(done) << fileName;
}

inline const platform::AtlasSubTexture* regionOf(const platform::AtlasDescription& description, const std::string& name) {
    for (const auto& region : description.subTextures())
        if (region.name == name) return &region;
    return nullptr;
}

// Points the game's asset folder at the generated tree for the length of a test.
class GeneratedArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = AssetFolder::path();
        AssetFolder::setPath(ASSETS.string());
    }
    void TearDown() override { AssetFolder::setPath(previousFolder_); }

private:
    std::string previousFolder_;
};

}  // namespace orvo::art
