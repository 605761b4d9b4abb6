/*
 * Gives benches a complete game frame without a visible window, answering the IGameFrame queries
 * from its own members. The constructor opens the window, hangs the sprites under its stage,
 * registers the object with SuperManager and then loads the tables into DataManager::current().
 * The registration and the tables are shared by the whole process, so only one instance should
 * live at a time. The map is a separate step: until startMap has run, mapViewContainer() and
 * mapView() return null.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/SuperManager.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGameFrame.h"

namespace orvo::bench {

// A headless 1280 x 720 window standing in for the game manager, with the game's content loaded
// and a signed-in player "p1" whose journal is off. startMap puts the farm scene under its camera.
class HeadlessScreen : public IGameFrame {
public:
    HeadlessScreen()
        : window(platform::DisplayOptions{platform::DisplayMode::Headless, "bench", 1280, 720, 0, 0, 0x000000}) {
        // The check comes before the stage is touched and before the object is registered, so this
        // failure leaves no pointer to a half-built frame in SuperManager.
        if (!window.isOpen()) throw std::runtime_error("no headless window");
        window.stage().addChild(root);
        root->addChild(windows);
        SuperManager::installGameFrame(this);
        loadContent();
        player.setSaveLocalStore(false);
    }
    // The body of a destructor runs before the members are destroyed, so SuperManager lets go of
    // the frame while its window, player and sprites still exist.
    ~HeadlessScreen() override { SuperManager::installGameFrame(nullptr); }
    // SuperManager keeps the address of this one object, and a copy would share its sprites
    // without being registered.
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // Builds the camera and the map, joins them to the display tree and only then starts them, the
    // map ahead of the camera that shows it.
    void startMap() {
        camera = std::make_shared<MapViewContainer>(scheduler, 1280, 720, 1280);
        map = std::make_shared<MapView>(false);
        camera->addContent(map);
        // Index 0 puts the camera behind the windows sprite, which the constructor has already
        // added, so that windows are drawn over the map.
        root->addChildAt(camera, 0);
        map->start(MapData(100, 50, -10, -20, 48, 48));
        camera->start(true, false, 1.0);
    }

    platform::DisplayObjectContainer& main() override { return *root; }
    platform::DisplayObjectContainer& windowContainer() override { return *windows; }
    unsigned gameWidth() const override { return 1280; }
    unsigned gameHeight() const override { return 720; }
    platform::Scheduler& juggler() override { return scheduler; }
    bool isDeveloperRun() const override { return false; }
    double ratio() const override { return 1.0; }
    IGnbContainer* gnbContainer() override { return nullptr; }
    IMapCamera* mapViewContainer() override { return camera.get(); }
    platform::DisplayObjectContainer* mapView() override { return map.get(); }
    Me* me() override { return &player; }

    platform::DisplayWindow window;
    platform::Scheduler scheduler;
    Me player{"p1"};
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> windows = std::make_shared<platform::Sprite>();
    std::shared_ptr<MapViewContainer> camera;
    std::shared_ptr<MapView> map;

private:
    // Loads the tables in one synchronous pass. start only sets the requests going, and deliverAll
    // answers them from the stored files.
    static void loadContent() {
        StoredTableFetcher tables(std::string(FARM_SOURCE_DIR) + "/content/tables/");
        DataLoader loader(tables, "http://game.test/0.1/json/", DataManager::current(), DataClassRegistry::standard());
        bool completed = false;
        // The callbacks report through a local flag and an exception. The flag is captured by
        // reference, so completion has to come before this function returns, which the check after
        // deliverAll makes sure of.
        loader.start({}, [&] { completed = true; }, [](const std::string& message) { throw std::runtime_error(message); });
        tables.deliverAll();
        if (!completed) throw std::runtime_error("content did not load");
    }
};

}  // namespace orvo::bench
