#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"

namespace orvo {

// A scene that puts every display feature on the stage at once, drawn from the generated asset tree:
// isometric tiles, map pictures, Korean text, buttons, a frame clip, a walking armature, a tween, a
// mask and a colour filter. It shows the display works before the game's own screens exist.
//
// Fixed marks for checks of the picture: a pure red square at (MARK_X, MARK_Y) and, beside it, a
// masked strip whose part outside the mask must show the stage colour.
class DisplayDemo {
public:
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 720;
    static constexpr std::uint32_t STAGE_COLOR = 0x9CCFEA;
    static constexpr int MARK_X = 20;
    static constexpr int MARK_Y = 640;
    static constexpr int MARK_SIZE = 40;
    static constexpr std::uint32_t MARK_COLOR = 0xFF0000;
    // The banner: white box with the Korean greeting in dark text.
    static constexpr int BANNER_X = 340;
    static constexpr int BANNER_Y = 16;
    static constexpr int BANNER_WIDTH = 600;
    static constexpr int BANNER_HEIGHT = 64;
    // The masked strip: a long green bar of which only the first MASK_WIDTH pixels show.
    static constexpr int STRIP_X = 100;
    static constexpr int STRIP_Y = 640;
    static constexpr int MASK_WIDTH = 120;
    static constexpr std::uint32_t STRIP_COLOR = 0x00AA00;

    DisplayDemo(platform::Stage& stage, platform::Scheduler& scheduler, std::filesystem::path assetDir);
    ~DisplayDemo();

    // Builds the scene; parts whose assets are missing are logged and left out, never fatal.
    void build();
    // The scene's root on the stage. Its farm's parts are named: "ground" (the tiles), "house", "field",
    // "crop", "tree", "deco", "fence", "chicken", "cow" and "villager"; each stands on its position.
    const std::shared_ptr<platform::Sprite>& root() const { return root_; }

private:
    std::shared_ptr<platform::TextureAtlas> loadAtlas(const std::string& name);
    std::shared_ptr<platform::Armature> loadArmature(const std::string& skeleton, const std::string& armature);
    void addFarm();
    void addCrops(const platform::TextureAtlas& images, const std::string& crop, double column, double row);
    void addBanner();
    void addButtons();
    void addClip();
    void addWalker();
    void addMaskAndFilter();
    void addMarks();

    platform::Stage& stage_;
    platform::Scheduler& scheduler_;
    std::filesystem::path assetDir_;
    platform::SkeletonFactory factory_;
    std::shared_ptr<platform::Sprite> root_;
    std::vector<std::shared_ptr<platform::Armature>> armatures_;
};

}  // namespace orvo
