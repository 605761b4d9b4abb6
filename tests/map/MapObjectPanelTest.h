#pragma once

#include <memory>
#include <string>

#include "MapTouchTest.h"
#include "app/Ticker.h"
#include "log/object/BuildLog.h"
#include "manager/WindowManager.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/window/Window.h"

namespace orvo::test {

// The touch farm under the camera with the window manager on the test screen and the scene as the
// frame's map, at a game time well past 0 (a start of 0 means "not begun"); the panels' buttons are
// pressed with the finger.
class MapObjectPanelTest : public MapTouchTest {
protected:
    void SetUp() override {
        MapTouchTest::SetUp();
        serverTime = Ticker::initialTime();
        Ticker::setInitialTime(1'700'000'000);
        frame.map = map;
        WindowManager::current().start(frame);
    }

    void TearDown() override {
        WindowManager::current().stop();
        WindowManager::current().takePendingWindow();
        frame.scheduler.purge();
        frame.map = nullptr;
        Ticker::setInitialTime(serverTime);
        MapTouchTest::TearDown();
    }

    static std::int64_t now() { return SuperManager::ticker().currentTime(); }
    void passGameSeconds(int seconds) { Ticker::setInitialTime(Ticker::initialTime() + seconds); }

    // A construction of the duration at (20, 3), begun now, shown with its progress panel.
    std::shared_ptr<BlockView> startConstruction(int duration) {
        buildLog = BuildLog::make(now(), duration, "6_1", 20, 3, 50);
        me.buildLogger().add(buildLog);
        map->clear();
        map->show(&me);
        return viewOf(buildLog->key());
    }

    template <class PanelClass>
    std::shared_ptr<PanelClass> panelOf() {
        for (const auto& child : map->panelContainer().children()) {
            if (auto panel = std::dynamic_pointer_cast<PanelClass>(child)) return panel;
        }
        return nullptr;
    }

    template <class WindowClass>
    std::shared_ptr<WindowClass> shownWindow() const {
        for (const auto& child : frame.layer->children()) {
            if (auto window = std::dynamic_pointer_cast<WindowClass>(child)) return window;
        }
        return nullptr;
    }

    std::string alertText() const {
        const auto alert = shownWindow<AlertWindow>();
        return alert ? alert->text() : "";
    }

    // Presses the display object with the finger, the camera over the view first.
    void press(const platform::DisplayObject& object, const BlockView& over) {
        camera->moveToCenter(over.x(), over.y());
        tapOn(object);
    }

    std::int32_t serverTime = 0;
    std::shared_ptr<BuildLog> buildLog;
};

}  // namespace orvo::test
