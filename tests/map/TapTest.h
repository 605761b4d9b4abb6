#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "MapSceneTest.h"
#include "app/Ticker.h"
#include "manager/WindowManager.h"
#include "map/IMapViewHelper.h"
#include "map/manager/MapFinder.h"
#include "tests/support/BodyHud.h"
#include "platform/display/DisplayWindow.h"
#include "tests/support/ViewOnScreen.h"
#include "toolkit/IMapCamera.h"
#include "ui/symbol/MapGainSymbol.h"
#include "ui/window/Window.h"

namespace orvo::test {

// A HUD that keeps the detail bar it was given.
class DetailBarHud : public BodyHud {
public:
    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) override { bar = detailPanel; }
    void removeDetailPanel() override {
        bar.reset();
        ++removals;
    }

    std::shared_ptr<platform::DisplayObject> bar;
    int removals = 0;
};

// A camera that records each move and ends it only when asked.
class MoveRecorder : public IMapCamera {
public:
    struct Move {
        double mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration;
    };
    void zoomInTo(double mapX, double mapY, double globalXRatio, double globalYRatio, double toScaleRatio,
                  double maxDuration, std::function<void()> compFunc) override {
        moves.push_back({mapX, mapY, globalXRatio, globalYRatio, toScaleRatio, maxDuration});
        pending = std::move(compFunc);
    }
    void endMove() {
        if (auto complete = std::exchange(pending, nullptr)) complete();
    }
    std::vector<Move> moves;
    std::function<void()> pending;
};

// The taps' farm (tests/fixtures/map/taps-farm.json: a level-12 player with a house of each
// kind, fields ripe, growing, empty and without record, a tree, a hungry and a fed chicken, a
// factory with two finished jobs, a pet house, a chest, a ginseng field, the first garage with a
// truck, the station and a bought co-op building) shown on the scene at game time NOW, with a HUD,
// a camera and the window manager on the test screen. Pop-outs of gains land on the scene.
class TapTest : public MapSceneTest {
protected:
    static constexpr std::int32_t NOW = 100000;

    void SetUp() override {
        MapSceneTest::SetUp();
        Ticker::setInitialTime(NOW);
        frame.map = map;
        frame.gnb = &hud;
        frame.camera = &camera;
        WindowManager::current().start(frame);
        std::ifstream in(mapFixture("taps-farm.json"));
        me.reset(nlohmann::json::parse(in));
        map->show(&me);
        WindowManager::current().takePendingWindow();
    }

    void TearDown() override {
        WindowManager::current().stop();
        WindowManager::current().takePendingWindow();
        frame.scheduler.purge();
        frame.gnb = nullptr;
        frame.camera = nullptr;
        frame.map = nullptr;
        Ticker::setInitialTime(0);
        MapSceneTest::TearDown();
    }

    static WindowManager& windows() { return WindowManager::current(); }

    // A preset's view by the preset's key, a placed object's by its map record key.
    std::shared_ptr<BlockView> viewOf(const std::string& hasBlockKey) {
        auto view = map->finder().getChildByHasBlockKey(hasBlockKey);
        EXPECT_TRUE(view) << "no view of " << hasBlockKey;
        return view;
    }
    template <class View>
    std::shared_ptr<View> viewAs(const std::string& hasBlockKey) {
        return std::dynamic_pointer_cast<View>(viewOf(hasBlockKey));
    }
    // The selection a tap ends in, handed to the map's helper without a touch: what the map does
    // with a selected view. touchBody is the player's tap that must end in the same selection.
    void select(const std::shared_ptr<BlockView>& view) { map->mapViewHelper().selectView(view); }
    void select(const std::string& hasBlockKey) { select(viewOf(hasBlockKey)); }
    void selectNothing() { map->mapViewHelper().selectView(nullptr); }
    // A finger's tap on the view where it shows, nearest the middle of its picture, the scene
    // brought round the view.
    void touchBody(BlockView& view) {
        bringToMiddle(view);
        if (!pictureWindow) pictureWindow.emplace(platform::DisplayOptions{platform::DisplayMode::Headless, "taps", 16, 16, 0, 0, 0});
        const platform::Point at = ViewOnScreen::visibleMiddle(*frame.stage, view, pictureWindow->renderer());
        ASSERT_TRUE(frame.stage->getBounds(nullptr).contains(at.x, at.y)) << view.hasBlockKey() << " shows nowhere";
        tapAt(at);
    }
    void bringToMiddle(const BlockView& view) { ViewOnScreen::bringToMiddle(*map, view, frame.gameWidth(), frame.gameHeight()); }

    std::vector<std::shared_ptr<platform::DisplayObject>> panels() { return map->panelContainer().children(); }
    // The keys and amounts popping out of the map, in order.
    std::vector<std::pair<std::string, std::int64_t>> popped() {
        std::vector<std::pair<std::string, std::int64_t>> found;
        for (const auto& child : map->children()) {
            if (auto symbol = std::dynamic_pointer_cast<MapGainSymbol>(child)) {
                found.emplace_back(symbol->dataQty()->key(), symbol->dataQty()->qty());
            }
        }
        return found;
    }
    // The windows on the window layer, bottom first.
    std::vector<std::shared_ptr<Window>> shownWindows() const {
        std::vector<std::shared_ptr<Window>> found;
        for (const auto& child : frame.layer->children()) {
            if (auto window = std::dynamic_pointer_cast<Window>(child)) found.push_back(window);
        }
        return found;
    }
    // The screen the last tap asked for, taken away: a window held back until its screen exists,
    // else the one the tap opened on top of the window layer.
    std::shared_ptr<Window> takeAskedWindow() {
        if (auto pending = windows().takePendingWindow()) return pending;
        const auto shown = shownWindows();
        if (shown.empty()) return nullptr;
        windows().removeAllWindows();
        return shown.back();
    }
    static bool isA(const platform::DisplayObject* object, const std::type_info* type) {
        return object && type && typeid(*object) == *type;
    }
    // What a failed isA names.
    static const char* typeName(const platform::DisplayObject* object) {
        return object ? typeid(*object).name() : "none";
    }

    DetailBarHud hud;
    MoveRecorder camera;
    // Where touchBody draws what the player sees; made on first use.
    std::optional<platform::DisplayWindow> pictureWindow;
};

}  // namespace orvo::test
