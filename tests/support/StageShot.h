#pragma once

#include <filesystem>

#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/media/BitmapData.h"

namespace orvo::test {

// The whole stage drawn as it stands over a grass-green ground, as the screen tests probe it; with a
// file, also written there for a look.
inline platform::BitmapData stageShot(platform::Stage& stage, const std::filesystem::path& file = {}) {
    platform::RenderTexture picture(1280, 720);
    picture.clear(0xFF88B060);
    picture.draw(stage);
    platform::BitmapData pixels = picture.readPixels();
    if (file.empty()) return pixels;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    pixels.savePng(file.string());
    return pixels;
}

// Where a screen test writes a picture for a look: the build's screenshots folder.
inline std::filesystem::path screenshotsFile(const std::string& fileName) {
    return std::filesystem::path(FARM_BINARY_DIR) / "screenshots" / fileName;
}

}  // namespace orvo::test
