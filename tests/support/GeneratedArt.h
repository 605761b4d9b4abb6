#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "manager/AssetHelperManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/media/BitmapData.h"
#include "platform/media/BitmapFontDescription.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::test {

// The art the build draws (the "assets" target runs before this test is built), loaded into the
// shared loaders the screens read; undone when the test ends.
class GeneratedArt {
public:
    GeneratedArt() : previousFolder_(AssetFolder::path()) {
        AssetHelperManager::resetForTests();
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
    }
    ~GeneratedArt() {
        for (const char* font : kFonts) platform::TextField::unregisterBitmapFont(font);
        AssetHelperManager::resetForTests();
        AssetFolder::setPath(previousFolder_);
    }

    static void loadMainAtlas() { load(AssetHelperManager::current().mainAsset(), "main.png"); }
    static void loadIconAtlas() {
        auto& icons = AssetHelperManager::current().iconAsset();
        load(icons, "icon.png");
        icons.resetTextureNames();
    }
    // Every picture of the HUD folder into the HUD's run-time atlas, under its file's stem, as the
    // start-up's HUD step puts them there.
    static void loadHudPictures() {
        auto& atlas = AssetHelperManager::current().gnbTA();
        for (const auto& entry : std::filesystem::directory_iterator(AssetFolder::resolve("/gnb"))) {
            auto picture = std::make_shared<platform::Image>(hudPicture(entry.path().stem().string()));
            atlas.addImage(entry.path().stem().string(), *picture);
        }
    }
    static void loadSharedArmatures() { load(AssetHelperManager::current().armatureAsset_0(), "armature_0.png"); }

    // The bitmap fonts of the labels, read straight from their files.
    static void registerFonts() {
        for (const char* font : kFonts) {
            const std::string stem = AssetFolder::resolve(std::string("/font/") + font);
            auto texture = platform::Texture::fromBitmapData(platform::BitmapData::load(stem + ".png"));
            platform::TextField::registerBitmapFont(
                std::make_shared<platform::BitmapFont>(texture, platform::BitmapFontDescription::loadFile(stem + ".fnt")),
                font);
        }
    }

    // A picture of the HUD folder.
    static std::shared_ptr<platform::Texture> hudPicture(const std::string& name) {
        return platform::Texture::fromBitmapData(platform::BitmapData::load(AssetFolder::resolve("/gnb/" + name + ".png")));
    }

private:
    static constexpr const char* kFonts[] = {"stroke", "plain", "gnb_num_stroke"};

    template <typename Loader>
    static void load(Loader& loader, const std::string& file) {
        bool done = false;
        loader.loadByNames({file}, {}, [&done] { done = true; });
        for (int frame = 0; frame < 200 && !done; ++frame) loader.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done) << file;
    }

    std::string previousFolder_;
};

}  // namespace orvo::test
