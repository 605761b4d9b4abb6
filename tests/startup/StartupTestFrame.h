#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/IGameFrame.h"

namespace orvo::test {

// The game's root and window layer on a headless 1280 x 720 display with the software renderer, and
// the one scheduler, which the test advances frame by frame. Screenshots go to the build's
// screenshots folder.
class StartupTestFrame : public IGameFrame {
public:
    StartupTestFrame() {
        window.stage().addChild(root);
        root->addChild(layer);
    }

    platform::DisplayObjectContainer& main() override { return *root; }
    platform::DisplayObjectContainer& windowContainer() override { return *layer; }
    unsigned gameWidth() const override { return 1280; }
    unsigned gameHeight() const override { return 720; }
    platform::Scheduler& juggler() override { return scheduler; }
    bool isDeveloperRun() const override { return developer; }
    double ratio() const override { return 1.0; }
    IGnbContainer* gnbContainer() override { return nullptr; }
    IMapCamera* mapViewContainer() override { return nullptr; }
    platform::DisplayObjectContainer* mapView() override { return nullptr; }
    Me* me() override { return nullptr; }

    void tap(double x, double y) {
        window.touchProcessor().injectTouch(0, platform::TouchPhase::Began, x, y);
        window.touchProcessor().injectTouch(0, platform::TouchPhase::Ended, x, y);
    }
    // A tap on the middle of what the object shows.
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // build/screenshots/startup-<name>.png; its path.
    std::string screenshot(const std::string& name) {
        const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / ("startup-" + name + ".png")).string();
        window.saveScreenshot(file);
        return file;
    }

    platform::DisplayWindow window{platform::DisplayOptions{platform::DisplayMode::Headless, "startup", 1280, 720}};
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    platform::Scheduler scheduler;
    bool developer = false;
};

}  // namespace orvo::test
