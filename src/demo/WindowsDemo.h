#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoDefinitions.h"
#include "demo/DemoGnbContainer.h"
#include "demo/DisplayDemo.h"
#include "log/Me.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Sprite.h"
#include "platform/net/HttpClient.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

class ScreenPictures;

// The shared dialogs over the display demo: an alert, a confirm, a cost dialog, a dialogue window and
// the level-up window open one after the other, each for SHOW_SECONDS of game time (the level-up
// window a little longer, until its rewards are in). Asked for
// screenshots, it writes one picture of each window ("<base>-alert.png", ...) and then reports
// finished. It stands in for the game manager towards the toolkit until the game's own start-up
// exists: root, HUD and window layer, the shared scheduler, a new player, and the definitions loaded
// from the game server.
class WindowsDemo : public IGameFrame {
public:
    static constexpr double SHOW_SECONDS = 1.5;

    struct Options {
        std::filesystem::path assetDir;
        std::string gameServer;
        // Empty: no pictures; the tour goes on at the same pace and leaves the last window open.
        std::filesystem::path screenshotBase;
        bool developer = false;
    };

    WindowsDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::Scheduler& juggler,
                platform::HttpClient& http, Options options);
    ~WindowsDemo() override;
    WindowsDemo(const WindowsDemo&) = delete;
    WindowsDemo& operator=(const WindowsDemo&) = delete;

    // Builds the scene and starts loading the art and the definitions; the tour starts when both
    // are in (without definitions, the windows that need none still show).
    void buildScene();
    bool finished() const { return finished_; }
    // A picture that could not be written.
    bool failed() const { return failed_; }

    // "<stem>-<window><extension>" beside the given base file.
    static std::filesystem::path screenshotFile(const std::filesystem::path& base, const std::string& window);

    platform::DisplayObjectContainer& main() override { return *main_; }
    platform::DisplayObjectContainer& windowContainer() override { return *windowLayer_; }
    unsigned gameWidth() const override { return DisplayDemo::STAGE_WIDTH; }
    unsigned gameHeight() const override { return DisplayDemo::STAGE_HEIGHT; }
    platform::Scheduler& juggler() override { return juggler_; }
    bool isDeveloperRun() const override { return options_.developer; }
    double ratio() const override { return 1.0; }
    IGnbContainer* gnbContainer() override { return gnb_.get(); }
    IMapCamera* mapViewContainer() override { return nullptr; }
    platform::DisplayObjectContainer* mapView() override { return nullptr; }
    Me* me() override { return me_.get(); }

private:
    struct Step {
        std::string name;
        double seconds;
        std::function<bool()> open;  // false: the window cannot be shown here and is left out
    };

    void loadDefinitions();
    void onPartLoaded();
    void preparePlayer();
    std::vector<Step> tour();
    void showStep(std::size_t index);
    void capture(const std::string& name);

    bool openAlert();
    bool openConfirm();
    bool openCost();
    bool openWords();
    bool openLevelUp();
    bool openMarket();

    platform::DisplayWindow& display_;
    ScreenPictures& pictures_;
    platform::Scheduler& juggler_;
    platform::HttpClient& http_;
    Options options_;
    std::unique_ptr<DisplayDemo> scene_;
    std::shared_ptr<platform::Sprite> main_;
    std::shared_ptr<DemoGnbContainer> gnb_;
    std::shared_ptr<platform::Sprite> windowLayer_;
    std::unique_ptr<Me> me_;
    DemoDefinitions definitions_;
    std::vector<Step> steps_;
    // The start-up atlases, the bitmap fonts and the definitions.
    int partsPending_ = 3;
    bool definitionsLoaded_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace orvo
