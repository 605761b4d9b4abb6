#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/helper/Helper.h"

namespace orvo::test {

inline const std::string kCelebrationFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkcelebration";

// The HUD as the flying rewards see it: gauges to aim at, and a count of each landing's refresh.
class FakeHud : public IGnbContainer {
public:
    platform::DisplayObject& display() override { return *hud; }
    platform::DisplayObject& xpGage() override { return *gauge; }
    platform::DisplayObject& coinGageBody() override { return *gauge; }
    platform::DisplayObject& diaGageBody() override { return *gauge; }
    void refreshXpGage(std::int64_t, double) override {}
    void refreshCoinGage(std::int64_t, double) override { ++coinRefreshes; }
    void refreshDiaGage(std::int64_t, double) override {}
    void refreshInvenGage(std::int64_t, double) override {}
    void setInvenGageMax(std::int64_t) override {}
    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>&) override {}
    void removeDetailPanel() override {}

    std::shared_ptr<platform::Sprite> hud = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> gauge = std::make_shared<platform::Sprite>();
    int coinRefreshes = 0;
};

// A 1280 x 720 game with the window stack started, the fixture definitions and the fixture main
// atlas loaded, a player, a HUD, and the screens' own atlases read from the fixture folder.
class CelebrationTest : public ::testing::Test {
protected:
    CelebrationTest() {
        SuperManager::installGameFrame(&frame);
        manager.start(frame);
        frame.player = &me;
        frame.gnb = &hud;
        frame.root->addChildAt(hud.hud, 0);
        hud.hud->addChild(hud.gauge);
        AssetFolder::setPath(kCelebrationFixtures);
        loadTables();
        loadMainAtlas();
    }

    ~CelebrationTest() override {
        // The windows still open leave while the frame is installed: they stop their own tweens on it.
        manager.stop();
        SuperManager::nativeBridge().socialManager(nullptr);
        DataManager::current().clear();
        UIManager::resetForTests();
        Helper::resetForTests();
        AssetHelperManager::resetForTests();
        SuperManager::installGameFrame(nullptr);
    }

    // Frames of 20 ms until the given time has passed.
    void settle(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) frame.advance(kFrame);
    }

    void tap(double x, double y) {
        frame.touches.injectTouch(0, platform::TouchPhase::Began, x, y);
        frame.touches.injectTouch(0, platform::TouchPhase::Ended, x, y);
    }

    bool onLayer(const platform::DisplayObject& window) const { return window.parent() == frame.layer.get(); }

    static constexpr double kFrame = 0.02;

    ToolkitTestFrame frame;
    WindowManager manager;
    Me me{"celebration"};
    FakeHud hud;

private:
    void loadTables() {
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), kCelebrationFixtures + "/tables/"), "");
    }

    void loadMainAtlas() {
        auto& main = AssetHelperManager::current().mainAsset();
        bool done = false;
        main.loadByNames({"main.png"}, {}, [&done] { done = true; });
        for (int i = 0; i < 10 && !done; ++i) main.assetManager().advanceTime(kFrame);
        ASSERT_TRUE(done);
    }
};

}  // namespace orvo::test
