#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/media/BitmapData.h"
#include "platform/skeleton/WorldClock.h"

namespace orvo::test {

// A headless 1280 x 720 screen on which a window test shows its game's root over a farm-green
// ground, presses what the player would press, and writes each screen's picture under the build's
// screenshots folder ("<name>.png") so it can be looked at; the pixels that show a screen is whole
// are then probed.
class PictureSheet {
public:
    static constexpr std::uint32_t kFarmGreen = 0x6FA24A;

    explicit PictureSheet(const std::string& title)
        : display(platform::DisplayOptions{platform::DisplayMode::Headless, title, 1280, 720, 0, 0, 0x000000}) {}

    // The game's root on the stage, the farm's green behind everything it holds.
    void show(const std::shared_ptr<platform::DisplayObjectContainer>& root) {
        display.stage().addChild(root);
        root->addChildAt(std::make_shared<platform::Quad>(1280, 720, kFarmGreen), 0);
        std::filesystem::create_directories(shotsFolder());
    }

    // A touch down and up on the middle of the target as it stands on the screen.
    void press(const platform::DisplayObject& target) {
        const auto bounds = onStage(target);
        const double x = bounds.x + bounds.width * 0.5, y = bounds.y + bounds.height * 0.5;
        display.touchProcessor().injectTouch(1, platform::TouchPhase::Began, x, y);
        display.touchProcessor().injectTouch(1, platform::TouchPhase::Ended, x, y);
    }

    // Lets the skeletons move on a step, writes the screen's picture and gives it back for probing.
    platform::BitmapData shoot(const std::string& name) {
        platform::WorldClock::shared()->advanceTime(0.2);
        const auto shot = display.snapshot();
        shot.savePng((shotsFolder() / (name + ".png")).string());
        return shot;
    }

    platform::Rectangle onStage(const platform::DisplayObject& object) { return object.getBounds(&display.stage()); }

    // Whether a pixel of the box matches.
    static bool anyPixel(const platform::BitmapData& shot, const platform::Rectangle& box,
                         const std::function<bool(std::uint32_t)>& match) {
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x)
                if (match(shot.getPixel32(x, y) & 0xFFFFFF)) return true;
        return false;
    }

    static std::filesystem::path shotsFolder() { return std::filesystem::path(FARM_BINARY_DIR) / "screenshots"; }

    platform::DisplayWindow display;
};

}  // namespace orvo::test
