#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "demo/DemoDefinitions.h"
#include "log/Me.h"
#include "log/Player.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Sprite.h"
#include "platform/net/HttpClient.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

class MapView;
class MapViewContainer;
class ScreenPictures;

// The farm map on its own: the starting farm of a new player, then a level-30 farm, each on the
// scene under its camera, with the definitions read from the game server. The camera pans and
// zooms under the fingers, and a long press on a placed object moves it. Asked for screenshots,
// it writes one picture of each farm ("<base>-start.png", "<base>-level30.png") and one of a
// field of the starting farm in move mode ("<base>-moving.png"), and reports finished. It stands
// in for the game manager towards the map; another demo over a farm (the panels demo) takes its
// scene and art and shows its own tour.
class MapDemo : public IGameFrame {
public:
    // Game time each farm is shown before its picture, so that the armatures have posed.
    static constexpr double SHOW_SECONDS = 1.0;
    // The level-30 farm's clock stands here, where its saved game puts its crops, trips and works:
    // most are done, a few still run.
    static constexpr std::int32_t LEVEL30_FARM_TIME = 20000;

    struct Options {
        std::filesystem::path assetDir;
        std::string gameServer;
        // The level-30 farm's saved game; none leaves that farm out.
        std::filesystem::path level30SavedGame;
        // Empty: no pictures; the starting farm stays for the player to look at.
        std::filesystem::path screenshotBase;
        bool developer = false;
    };

    MapDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::Scheduler& juggler,
            platform::HttpClient& http, Options options);
    ~MapDemo() override;
    MapDemo(const MapDemo&) = delete;
    MapDemo& operator=(const MapDemo&) = delete;

    void buildScene();
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }

    platform::DisplayObjectContainer& main() override { return *main_; }
    platform::DisplayObjectContainer& windowContainer() override { return *windowLayer_; }
    unsigned gameWidth() const override;
    unsigned gameHeight() const override;
    platform::Scheduler& juggler() override { return juggler_; }
    bool isDeveloperRun() const override { return options_.developer; }
    double ratio() const override { return 1.0; }
    IGnbContainer* gnbContainer() override { return nullptr; }
    IMapCamera* mapViewContainer() override;
    platform::DisplayObjectContainer* mapView() override;
    Me* me() override { return me_.get(); }
    Player* player() override { return shown_; }

protected:
    // What is shown once the art and the definitions are in: by default the starting farm, its
    // move mode and the level-30 farm.
    virtual void tour();
    // The player's farm on the scene, the camera over the yard.
    void showFarm(Player& player);
    // The screenshot "<base>-<name>.png"; a picture that cannot be written fails the run.
    void capture(const std::string& name);
    void finish() { finished_ = true; }
    const Options& options() const { return options_; }
    platform::DisplayWindow& display() { return display_; }
    platform::Sprite& mainLayer() { return *main_; }
    MapView& map() { return *map_; }
    MapViewContainer& camera() { return *camera_; }
    Me& signedIn() { return *me_; }

private:
    void loadDefinitions();
    void onPartLoaded();
    void showStartingFarm();
    void showMoveMode();
    void showLevel30Farm();
    void showStation();

    platform::DisplayWindow& display_;
    ScreenPictures& pictures_;
    platform::Scheduler& juggler_;
    platform::HttpClient& http_;
    Options options_;
    std::shared_ptr<platform::Sprite> main_;
    std::shared_ptr<platform::Sprite> windowLayer_;
    std::shared_ptr<MapViewContainer> camera_;
    std::shared_ptr<MapView> map_;
    std::unique_ptr<Me> me_;
    std::unique_ptr<Player> visited_;
    Player* shown_ = nullptr;
    DemoDefinitions definitions_;
    int partsPending_ = 2;
    bool definitionsLoaded_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace orvo
