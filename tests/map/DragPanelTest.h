#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MapTouchTest.h"
#include "bridge/MemoryNotificationBridge.h"
#include "bridge/NativeBridge.h"
#include "helper/RandomGenerator.h"
#include "manager/WindowManager.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/DragSymbolPanel.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/symbol/MapGainSymbol.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo::test {

// The drag farm at level 12, at game time 100000: empty fields m_1 to m_5 in a row, ripe fields m_6
// and m_8 with the growing m_7 between them, fruit trees m_10 and m_11 with 3 fruits each, three
// hungry hens m_20 to m_22 (m_21 named in markup-looking text) and a fed hen m_23 with 3 eggs; 5
// speed-up coupons, 2 rice (70_1) and 3 fertilisers (19_14) in the silo. Pop-outs land on the
// scene, reminders in a memory bridge, and every draw of the game comes from `draws` (0.5 once
// they run out).
class DragPanelTest : public MapTouchTest {
protected:
    static constexpr std::int32_t NOW = 100000;

    void SetUp() override {
        MapTouchTest::SetUp();
        serverTime = Ticker::initialTime();
        setGameTime(NOW);
        previousBridge = SuperManager::nativeBridge().notificationManager();
        SuperManager::nativeBridge().notificationManager(notifications);
        RandomGenerator::setSource([this] {
            if (draws.empty()) return 0.5;
            const double next = draws.front();
            draws.pop_front();
            return next;
        });
        frame.map = map;
        WindowManager::current().start(frame);
        showFarm(dragFarm());
    }

    void TearDown() override {
        WindowManager::current().stop();
        WindowManager::current().takePendingWindow();
        frame.scheduler.purge();
        RandomGenerator::setSource({});
        SuperManager::nativeBridge().notificationManager(previousBridge);
        frame.map = nullptr;
        Ticker::setInitialTime(serverTime);
        MapTouchTest::TearDown();
    }

    static nlohmann::json dragFarm() {
        std::ifstream in(mapFixture("drag-farm.json"));
        return nlohmann::json::parse(in);
    }

    void showFarm(const nlohmann::json& farm) {
        map->clear();
        me.reset(farm);
        map->show(&me);
    }

    // The game clock at the moment: the map tests' clock stands still, so game time is the server's.
    static void setGameTime(std::int32_t at) { Ticker::setInitialTime(at); }

    // The pop-over on the scene at the view, as the map's tap handler places it.
    template <class Panel>
    std::shared_ptr<Panel> open(const std::shared_ptr<Panel>& panel, const std::string& key, double dx = 0,
                                double dy = 0) {
        const auto view = viewOf(key);
        map->addPanel(panel);
        panel->setPosition(view->x() + dx, view->y() + dy);
        return panel;
    }

    template <class View>
    std::shared_ptr<View> viewAs(const std::string& key) {
        return std::dynamic_pointer_cast<View>(viewOf(key));
    }
    const std::shared_ptr<FieldLog>& fieldLog(const std::string& key) { return viewAs<FieldView>(key)->fieldLog(); }

    // The point (dx, dy) from where the view stands, on the screen.
    platform::Point besideView(const std::string& key, double dx, double dy) {
        const auto view = viewOf(key);
        return view->parent()->localToGlobal({view->x() + dx, view->y() + dy});
    }
    // A finger whose box test point (lifted by 20, 60) is the middle of the view's box.
    platform::Point boxFinger(const std::string& key) {
        const auto view = viewOf(key);
        const DragHitTest::Box box = dynamic_cast<const FruitTreeView*>(view.get()) ? DragHitTest::FRUIT_TREE_BOX
                                     : dynamic_cast<const AnimalView*>(view.get()) ? DragHitTest::ANIMAL_BOX
                                                                                    : DragHitTest::FIELD_BOX;
        return besideView(key, box.left + box.width / 2 - DragHitTest::BOX_FINGER_DX,
                          box.top + box.height / 2 - DragHitTest::BOX_FINGER_DY);
    }
    // A finger on the middle of the view's diamond.
    platform::Point diamondFinger(const std::string& key) {
        return besideView(key, 0, viewOf(key)->size() * 25.0);
    }
    // A finger far from every object.
    platform::Point nowhere() { return onScreen(platform::Point{-3000, -3000}); }

    // Presses on the tool's icon and moves past the drag threshold: the stroke has started.
    void grab(const NewDragSymbol& tool) {
        const platform::Rectangle bounds = tool.icon()->getBounds(nullptr);
        finger = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        press(finger);
        finger = finger + platform::Point{30, 0};
        moveTo(finger);
    }
    void dragTo(const platform::Point& at) {
        finger = at;
        moveTo(at);
    }
    // Drags onto each point, a move of its own per point.
    void dragThrough(const std::vector<platform::Point>& points) {
        for (const auto& at : points) dragTo(at);
    }
    void lift() { release(finger); }

    // A finger on a button of the view's pop-over, the camera brought round the view first.
    void pressOver(const std::string& key, const platform::Button& button) {
        const auto view = viewOf(key);
        camera->moveToCenter(view->x(), view->y());
        pressByTouch(button);
    }
    // The button's "triggered" event without a finger: for a button no finger can reach any more.
    static void fireTriggered(platform::Button& button) { button.dispatchEventWith(platform::Button::kTriggered); }

    bool onScene(const platform::DisplayObject& panel) const { return panel.stage() != nullptr; }

    // The floating texts on the scene, oldest first.
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        for (const auto& child : map->children()) {
            if (const auto text = std::dynamic_pointer_cast<FloatingTextPanel>(child)) texts.push_back(text->message());
        }
        return texts;
    }
    // The gain icons popping out on the scene.
    int popOuts() const {
        int count = 0;
        for (const auto& child : map->children()) count += std::dynamic_pointer_cast<MapGainSymbol>(child) ? 1 : 0;
        return count;
    }

    // The texts of the alert windows open on the screen.
    std::vector<std::string> alerts() const {
        std::vector<std::string> texts;
        collectAlerts(*frame.root, texts);
        return texts;
    }

    std::int64_t owned(const std::string& key) const { return me.findQty(key); }
    // Fills the silo up to `free` places short of its capacity with rice.
    void leaveSiloPlaces(std::int64_t free) { me.gainItem("70_1", me.maxSiloQty() - free - me.siloQty(), false); }

    // Counts the stroke events heard on the root.
    struct StrokeEvents {
        int began = 0, dragStarts = 0, ended = 0;
    };
    void listenToStrokes() {
        frame.root->addEventListener(DragSymbolPanel::TOUCH_BEGAN, [this](platform::Event&) { ++strokes.began; });
        frame.root->addEventListener(DragSymbolPanel::DRAG_START, [this](platform::Event&) { ++strokes.dragStarts; });
        frame.root->addEventListener(DragSymbolPanel::TOUCH_ENDED, [this](platform::Event&) { ++strokes.ended; });
    }

    std::deque<double> draws;
    std::shared_ptr<MemoryNotificationBridge> notifications = std::make_shared<MemoryNotificationBridge>();
    platform::Point finger;
    StrokeEvents strokes;

private:
    static void collectAlerts(const platform::DisplayObject& node, std::vector<std::string>& texts) {
        if (const auto* alert = dynamic_cast<const AlertWindow*>(&node)) texts.push_back(alert->text());
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&node)) {
            for (const auto& child : container->children()) collectAlerts(*child, texts);
        }
    }

    std::int32_t serverTime = 0;
    std::shared_ptr<INotificationBridge> previousBridge;
};

}  // namespace orvo::test
