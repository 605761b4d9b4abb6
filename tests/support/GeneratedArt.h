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
        for (const auto& entry : std::filesystem::directory_iterator(AssetFolder::resolve("/gnb")))
            addHudPicture(entry.path().stem().string());
    }
    // One picture of the HUD folder into the HUD's run-time atlas.
    static void addHudPicture(const std::string& name) {
        auto picture = std::make_shared<platform::Image>(hudPicture(name));
        AssetHelperManager::current().gnbTA().addImage(name, *picture);
    }
    static void loadSharedArmatures() { load(AssetHelperManager::current().armatureAsset_0(), "armature_0.png"); }
    // What a window screen draws with: the main and icon atlases, the HUD's pictures and the fonts.
    static void loadScreenArt() {
        loadMainAtlas();
        loadIconAtlas();
        loadHudPictures();
        registerFonts();
    }

    // The labels' fonts as the start-up loads them, through the font atlas.
    static void loadFontAtlas() {
        auto& assets = AssetHelperManager::current();
        bool done = false;
        assets.loadFontAsset([&done] { done = true; });
        for (int step = 0; step < 100 && !done; ++step) assets.fontAssetManager().advanceTime(0.016);
        ASSERT_TRUE(done);
    }

    // The bitmap fonts of the labels, read straight from their files.
    static void registerFonts() {
        for (const char* font : kFonts) registerFont(font);
    }
    // One bitmap font of the font folder, under its file's stem.
    static void registerFont(const std::string& font) {
        const std::string stem = AssetFolder::resolve("/font/" + font);
        auto texture = platform::Texture::fromBitmapData(platform::BitmapData::load(stem + ".png"));
        platform::TextField::registerBitmapFont(
            std::make_shared<platform::BitmapFont>(texture, platform::BitmapFontDescription::loadFile(stem + ".fnt")),
            font);
    }

    // One atlas file into a loader, its loading run to the end.
    template <typename Loader>
    static void load(Loader& loader, const std::string& file) {
        bool done = false;
        loader.loadByNames({file}, {}, [&done] { done = true; });
        for (int frame = 0; frame < 200 && !done; ++frame) loader.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done) << file;
    }

    // A picture of the HUD folder.
    static std::shared_ptr<platform::Texture> hudPicture(const std::string& name) {
        return platform::Texture::fromBitmapData(platform::BitmapData::load(AssetFolder::resolve("/gnb/" + name + ".png")));
    }

private:
    static constexpr const char* kFonts[] = {"stroke", "plain", "gnb_num_stroke"};

    std::string previousFolder_;
};

}  // namespace orvo::test
