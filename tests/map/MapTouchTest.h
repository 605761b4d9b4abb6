#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "MapSceneTest.h"
#include "map/MapViewContainer.h"
#include "map/MapViewHelper.h"
#include "map/manager/MapFinder.h"
#include "net/LocalStoreManager.h"
#include "platform/display/Touch.h"
#include "tests/support/BodyHud.h"

namespace orvo::test {

// A HUD that counts what the map asks of it.
class RecordingHud : public BodyHud {
public:
    void removeDetailPanelAndShowBottom() override { ++detailBarsClosed; }

    int detailBarsClosed = 0;
};

// The touch farm under the camera on the 1280 x 720 test screen, with a HUD, and one finger to
// press on it. The farm is the starting farm with a decoration "m_20" at (8, 17), a 4 x 3 station
// "m_21" at (2, 16), ready ginseng fields "m_22" at (14, 16), "m_23" at (10, 16) and "m_24" at
// (6, 20), a growing one "m_25" at (2, 24), and two ginseng seeds.
class MapTouchTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        loadMainArt();
        map->removeFromParent();
        putUnderCamera();
        frame.gnb = &hud;
        frame.root->addChild(hud.body);
        me.reset(farm());
        map->show(&me);
    }

    // The saved game the fixture shows; a fixture of another farm gives its own.
    virtual nlohmann::json farm() const { return touchFarm(); }

    // A new scene under a new camera showing the farm again: what the scene takes from the frame
    // when it starts (the developer run's shorter long press) is taken anew.
    void restartScene() {
        map->clear();
        camera->removeFromParent(true);
        map = std::make_shared<MapView>(false);
        map->start(farmMapData());
        putUnderCamera();
        map->show(&me);
    }

    static nlohmann::json touchFarm() {
        std::ifstream in(mapFixture("touch-farm.json"));
        return nlohmann::json::parse(in);
    }

    void TearDown() override {
        stopJournal();
        frame.gnb = nullptr;
        MapSceneTest::TearDown();
    }

    // The farm again with the journal writing into a local store of this test, fresh each time.
    void journalIntoStore() { journalIntoStore(farm()); }
    void journalIntoStore(const nlohmann::json& farm) {
        stopJournal();
        storeDir = std::filesystem::temp_directory_path() / ("farm-map-touch-" + std::to_string(::getpid()));
        std::filesystem::remove_all(storeDir);
        store = std::make_unique<LocalStoreManager>("orvo", storeDir);
        store->setMyID("p1");
        me.setLocalStore(store.get());
        me.setSaveLocalStore(true);
        map->clear();
        me.reset(farm);
        store->addAllLog(me.toJSON());
        map->show(&me);
    }

    // The point of the map on the screen.
    platform::Point onScreen(const platform::Point& mapPoint) const { return map->localToGlobal(mapPoint); }
    // A point of a view, given in the view's own coordinates, on the screen.
    platform::Point onScreen(const BlockView& view, double dx = 0, double dy = 0) const {
        return view.localToGlobal({dx, dy});
    }
    // The middle of a cell's diamond on the screen.
    platform::Point cellMiddle(int gridX, int gridY) const {
        const platform::Point top = map->mapData().toViewPoint(gridX, gridY);
        return onScreen(platform::Point{top.x, top.y + map->mapData().gridHeight() / 2.0});
    }

    void press(const platform::Point& at) { touch(platform::TouchPhase::Began, at); }
    void moveTo(const platform::Point& at) { touch(platform::TouchPhase::Moved, at); }
    void release(const platform::Point& at) { touch(platform::TouchPhase::Ended, at); }
    void tap(const platform::Point& at) { tapAt(at); }
    // A tap at the middle of the object as it shows on the screen.
    void tapOn(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Holds the finger still for the time, in steps of the long-press timer.
    void hold(double seconds) {
        for (double held = 0; held < seconds - 1e-9; held += 0.1) frame.advance(0.1);
    }

    std::shared_ptr<BlockView> selected() { return static_cast<MapViewHelper&>(map->mapViewHelper()).selectedView(); }
    std::shared_ptr<BlockView> viewOf(const std::string& recordKey) { return map->finder().getChildByHasBlockKey(recordKey); }

    std::shared_ptr<MapViewContainer> camera;
    RecordingHud hud;
    std::filesystem::path storeDir;
    std::unique_ptr<LocalStoreManager> store;

private:
    void stopJournal() {
        me.setSaveLocalStore(false);
        me.setLocalStore(nullptr);
        store.reset();
        if (!storeDir.empty()) std::filesystem::remove_all(storeDir);
    }

    // The panels' buttons and icons, once per test program.
    static void loadMainArt() {
        static bool loaded = false;
        if (loaded) return;
        loaded = true;
        EXPECT_TRUE(loadAtlas(AssetHelperManager::current().mainAsset(), std::string(FARM_BINARY_DIR) + "/assets",
                              "main.png"));
    }

    void putUnderCamera() {
        camera = std::make_shared<MapViewContainer>(frame.scheduler, 1280, 720, 1280);
        camera->addContent(map);
        camera->start(true, false, 1.0);
        frame.root->addChildAt(camera, 0);
    }
};

}  // namespace orvo::test
