// The farming loop played through the whole game against a farm-server: the player's fingers on the
// screen sow, harvest and tend the farming-loop farm, the manual clock grows the crops, and the next
// start from the local store finds the farm as it was left.
#include "GameSession.h"

#include "eventType/EventType.h"
#include "log/object/AnimalLog.h"
#include "log/object/FieldLog.h"
#include "log/object/GarageLog.h"
#include "log/object/MapLog.h"
#include "log/object/PresetLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Button.h"
#include "platform/display/Touch.h"
#include "toolkit/IMapCamera.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/panel/HouseRepairPanel.h"
#include "ui/panel/MovingPanel.h"
#include "ui/panel/ObstaclePanel.h"
#include "ui/panel/SiloSpaceAlert.h"
#include "ui/panel/SowPanel.h"
#include "ui/symbol/DataDragSymbol.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo::test {
namespace {

using platform::Point;
using platform::TouchPhase;

// The farming-loop farm at level 12: empty fields m_1 to m_5 in a row, ripe m_6 to m_8 (sown long
// before the server's today), three hungry hens m_20 to m_22, 3 rice (70_1) in the silo, five speed-up coupons
// (17_20) and two shovels (19_78). The farm's layout has a bush in the meadow and the first garage
// still closed.
constexpr const char* FARM = "game/farming-loop-farm.json";
constexpr double RICE_SECONDS = 30;
constexpr double EGG_SECONDS = 180;
constexpr const char* EGG = "19_7";
constexpr const char* COUPON = "17_20";
constexpr const char* SHOVEL = "19_78";
constexpr const char* BUSH = "16_904";  // one shovel clears it
constexpr const char* GARAGE = "16_767";

class FarmingLoopEndToEndTest : public GameServerTest {
protected:
    GameSession& play() { return startInFreePlay(FARM); }

    MapView& map() { return *session->game().mapView(); }
    Me& me() { return session->game().localPlayer(); }
    std::shared_ptr<BlockView> viewOf(const std::string& key) {
        auto view = map().finder().getChildByHasBlockKey(key);
        EXPECT_TRUE(view) << "no object " << key;
        return view;
    }
    const std::shared_ptr<AnimalLog>& animalLog(const std::string& key) {
        return std::dynamic_pointer_cast<AnimalView>(viewOf(key))->animalLog();
    }
    const std::shared_ptr<FieldLog>& fieldLog(const std::string& key) {
        return std::dynamic_pointer_cast<FieldView>(viewOf(key))->fieldLog();
    }

    // Brings the object to the middle of the screen and waits for the camera.
    void lookAt(const std::string& key) {
        const auto view = viewOf(key);
        session->game().mapViewContainer()->zoomInTo(view->x(), view->y(), 0.5, 0.5, 1.25, 0.5);
        session->runFor(1);
    }

    // The point (dx, dy) from where the object stands, on the screen.
    Point beside(const std::string& key, double dx, double dy) {
        const auto view = viewOf(key);
        return view->parent()->localToGlobal({view->x() + dx, view->y() + dy});
    }
    // The middle of the object's diamond, where a seed lands.
    Point diamond(const std::string& key) { return beside(key, 0, viewOf(key)->size() * 25.0); }
    // A finger whose box test point is the middle of the object's box, where a sickle or a hand
    // gathers.
    Point fieldBox(const std::string& key) { return boxFinger(key, DragHitTest::FIELD_BOX); }
    Point animalBox(const std::string& key) { return boxFinger(key, DragHitTest::ANIMAL_BOX); }
    Point boxFinger(const std::string& key, const DragHitTest::Box& box) {
        return beside(key, box.left + box.width / 2 - DragHitTest::BOX_FINGER_DX,
                      box.top + box.height / 2 - DragHitTest::BOX_FINGER_DY);
    }

    void touch(TouchPhase phase, const Point& at) {
        session->app().display().touchProcessor().injectTouch(0, phase, at.x, at.y);
        session->step();
    }
    void tapAt(const Point& at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
    // Presses on the tool, drags it through the points, one move each, and lifts it.
    void stroke(const NewDragSymbol& tool, const std::vector<Point>& through) {
        Point finger = middleOf(*tool.icon());
        touch(TouchPhase::Began, finger);
        finger = finger + Point{30, 0};
        touch(TouchPhase::Moved, finger);
        for (const Point& at : through) touch(TouchPhase::Moved, finger = at);
        touch(TouchPhase::Ended, finger);
    }

    // The first field's seed pop-over, then one stroke of its first seed, which arms on the first
    // field and sows the fields in turn.
    void sowInOneStroke(const std::vector<std::string>& fields) {
        tapAt(diamond(fields.front()));
        const auto sow = awaitPanel<SowPanel>();
        ASSERT_TRUE(sow);
        std::vector<Point> through{diamond(fields.front())};
        for (const auto& field : fields) through.push_back(diamond(field));
        stroke(*sow->getSymbolByIdx(0), through);
    }

    // A tap on the body of the hen, below and behind its head.
    void tapHen(const std::string& key) {
        const platform::Rectangle bounds = viewOf(key)->getBounds(nullptr);
        tapAt({bounds.x + bounds.width * 0.6, bounds.y + bounds.height * 0.75});
    }
    // A tap on the middle of the button's picture. Its label may reach past the picture (the coupon
    // price's box does, to the left), and a finger on the label alone falls through to the map.
    void press(platform::Button& button) {
        tapAt(button.localToGlobal({button.buttonWidth() / 2, button.buttonHeight() / 2}));
    }
    // A tap on the middle of what the object shows.
    void tapBody(const std::string& key) { tapAt(middleOf(*viewOf(key)->body())); }

    // The screen point of the cell's grid position (a fraction reaches into the cell).
    Point cellOnScreen(double gridX, double gridY) {
        const Point scene = map().mapData().gridToViewMatrix().transformPoint({gridX, gridY});
        return map().viewStack().localToGlobal(scene);
    }
    // The press held on the object until it lifts into move mode; the finger is lifted then.
    void longPress(const Point& at) {
        touch(TouchPhase::Began, at);
        session->runUntil([&] { return map().movingPanel() != nullptr; }, 2);
        touch(TouchPhase::Ended, at);
    }
    using Cell = std::pair<int, int>;
    // The finger that grabbed the lifted object at its home cell moves once, carrying it onto the
    // cell: half a cell inside, since the cell under the object is found by cutting its grid position
    // down.
    Point carry(const Point& grabbed, const Cell& home, const Cell& to) {
        const Point finger =
            grabbed + (cellOnScreen(to.first + 0.5, to.second + 0.5) - cellOnScreen(home.first, home.second));
        touch(TouchPhase::Moved, finger);
        return finger;
    }
    static Point middleOf(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    // The pop-over of that class on the map, waited for.
    template <class Panel>
    std::shared_ptr<Panel> awaitPanel() {
        std::shared_ptr<Panel> found;
        session->runUntil([&] {
            for (const auto& child : map().panelContainer().children())
                if ((found = std::dynamic_pointer_cast<Panel>(child))) return true;
            return false;
        }, 5);
        EXPECT_TRUE(found) << "the pop-over did not open";
        // The pop-over's opening and the camera's close-up have ended: the tools are out and the
        // objects stand still on the screen.
        session->runFor(1);
        return found;
    }

    // The growing field's pop-over, then a finger on its coupon button: the field is ripe at once,
    // and the local store's image holds the ripe field with the spent coupons.
    void speedUpWithCoupons(const std::string& field) {
        map().hidePanels();
        tapAt(diamond(field));
        const auto growth = awaitPanel<FieldProgressPanel>();
        ASSERT_TRUE(growth);
        ASSERT_TRUE(growth->skipBtn());
        const std::int64_t price = growth->skipPrice();
        EXPECT_EQ(price, 1) << "less than a minute left";
        const std::int64_t coupons = me().findQty(COUPON);
        press(*growth->skipBtn());
        EXPECT_TRUE(fieldLog(field)->hasGatherFruit()) << "ripe at once";
        EXPECT_EQ(me().findQty(COUPON), coupons - price);
        EXPECT_EQ(growth->parent(), nullptr) << "the pop-over closes";
        const nlohmann::json& image = *SuperManager::localStoreManager().myLog();
        EXPECT_EQ(image["fieldLog"][field], fieldLog(field)->toJSON());
        EXPECT_EQ(image["itemLog"][COUPON], coupons - price);
    }

    // The obstacle's pop-over, then a finger on its tool: one shovel is spent, and the obstacle is
    // off the map and cleared for good in the store.
    void clearObstacle(const std::string& preset) {
        map().hidePanels();
        lookAt(preset);
        tapBody(preset);
        const auto obstacle = awaitPanel<ObstaclePanel>();
        ASSERT_TRUE(obstacle);
        const std::int64_t shovels = me().findQty(SHOVEL);
        press(*obstacle->toolBtn());
        EXPECT_EQ(me().findQty(SHOVEL), shovels - 1);
        EXPECT_EQ(map().finder().getChildByHasBlockKey(preset), nullptr) << "still on the map";
        const nlohmann::json& image = *SuperManager::localStoreManager().myLog();
        EXPECT_EQ(image["presetLog"][preset]["a"], 0);
        EXPECT_EQ(image["itemLog"][SHOVEL], shovels - 1);
    }

    // The closed building's repair button: the building opens for good with its working record, and
    // its opening is announced once.
    void repairPreset(const std::string& preset) {
        int openings = 0;
        const auto listener =
            map().addEventListener(EventType::MAP_PRESET_OPEN, [&openings](platform::Event&) { ++openings; });
        map().hidePanels();
        lookAt(preset);
        tapBody(preset);
        const auto repair = awaitPanel<HouseRepairPanel>();
        ASSERT_TRUE(repair);
        press(*repair->repairBtn());
        session->runFor(1);
        map().removeEventListener(EventType::MAP_PRESET_OPEN, listener);
        EXPECT_EQ(openings, 1);
        const auto opened = me().presetLogger().findAs<PresetLog>(preset);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->ava(), 1);
        EXPECT_TRUE(me().garageLogger().find(preset)) << "no working record";
        EXPECT_EQ(repair->parent(), nullptr) << "the button closes";
    }

    // A long press lifts the object into move mode; dragged over a neighbour it may not be put down,
    // over free cells it may, and the ok button puts it there.
    void moveObject(const std::string& key, const Cell& occupied, const Cell& free) {
        map().hidePanels();
        lookAt(key);
        longPress(diamond(key));
        const auto moving = map().movingPanel();
        ASSERT_TRUE(moving) << "no move mode";
        EXPECT_EQ(map().movingBlockView(), viewOf(key));
        const auto view = viewOf(key);
        const Cell home{view->gridX(), view->gridY()};
        const Point grabbed = diamond(key);
        touch(TouchPhase::Began, grabbed);
        carry(grabbed, home, occupied);
        EXPECT_FALSE(moving->okBtn()->enabled()) << "over an occupied cell";
        const Point lifted = carry(grabbed, home, free);
        EXPECT_TRUE(moving->okBtn()->enabled()) << "over free cells";
        touch(TouchPhase::Ended, lifted);
        press(*moving->okBtn());
        EXPECT_EQ(map().movingPanel(), nullptr) << "move mode ends";
        const auto placed = me().mapLogger().findAs<MapLog>(key);
        ASSERT_TRUE(placed);
        EXPECT_EQ(Cell(placed->gridX(), placed->gridY()), free);
    }

    std::vector<std::string> floatingTexts() {
        std::vector<std::string> texts;
        for (const auto& child : map().children())
            if (const auto text = std::dynamic_pointer_cast<FloatingTextPanel>(child)) texts.push_back(text->message());
        return texts;
    }

    // The game ends and starts again on the same folder: the farm comes back from the local store.
    // The shop guests come and go with free play; everything else must be as it was left.
    void expectTheNextStartFindsTheFarmAsLeft() {
        session->end();
        nlohmann::json left = me().toJSON();
        GameSession& next = startSession({true});
        ASSERT_TRUE(next.runUntil([&] { return next.inFreePlay(); }, 30)) << "free play did not begin again";
        nlohmann::json restored = me().toJSON();
        left.erase("shopGuestLog");
        restored.erase("shopGuestLog");
        EXPECT_EQ(restored, left);
    }
};

TEST_F(FarmingLoopEndToEndTest, OneSeedStrokeSowsThreeFieldsThatRipenAndAFullSiloRefusesTheSecondHarvest) {
    GameSession& game = play();
    lookAt("m_2");
    sowInOneStroke({"m_1", "m_2", "m_3"});
    for (const char* key : {"m_1", "m_2", "m_3"}) {
        EXPECT_TRUE(fieldLog(key)->hasSowed()) << key;
        EXPECT_FALSE(fieldLog(key)->hasGatherFruit()) << key << " ripe at once";
    }
    EXPECT_FALSE(fieldLog("m_4")->hasSowed());
    EXPECT_EQ(me().findQty("70_1"), 0) << "one rice for each field";

    game.runFor(RICE_SECONDS + 1);
    for (const char* key : {"m_1", "m_2", "m_3"}) EXPECT_TRUE(fieldLog(key)->hasGatherFruit()) << key;

    // The silo filled with rice up to one place short of its capacity.
    me().gainItem("70_1", me().maxSiloQty() - 1 - me().siloQty(), false);
    const std::int64_t rice = me().findQty("70_1");
    map().hidePanels();
    tapAt(diamond("m_1"));
    const auto sickle = awaitPanel<FieldGatherPanel>();
    ASSERT_TRUE(sickle);
    stroke(*sickle->getSymbolByIdx(0), {fieldBox("m_1"), fieldBox("m_1"), fieldBox("m_2")});
    EXPECT_FALSE(fieldLog("m_1")->hasSowed()) << "harvested";
    EXPECT_TRUE(fieldLog("m_2")->hasGatherFruit()) << "refused for the silo";
    EXPECT_EQ(me().findQty("70_1"), rice + 2) << "a whole field, past the capacity";
    EXPECT_EQ(floatingTexts(), std::vector<std::string>(1, SiloSpaceAlert::TEXT));
    game.screenshot("farming-harvest");

    expectTheNextStartFindsTheFarmAsLeft();
}

TEST_F(FarmingLoopEndToEndTest, OneFeedStrokeFeedsTheHungryHerdAndEachHenLaysForTheHandOnce) {
    GameSession& game = play();
    const std::vector<std::string> herd{"m_20", "m_21", "m_22"};
    lookAt("m_21");
    // m_20 grazes behind a rock of the map: the herd is tapped on m_22.
    tapHen("m_22");
    const auto feed = awaitPanel<AnimalFeedPanel>();
    ASSERT_TRUE(feed);
    stroke(*feed->feedTool(), {diamond("m_22"), diamond("m_22"), diamond("m_21"), diamond("m_20")});
    for (const auto& hen : herd) EXPECT_FALSE(animalLog(hen)->isHungry()) << hen;
    EXPECT_EQ(me().findQty("70_1"), 0) << "one rice for each hen";

    game.runFor(EGG_SECONDS + 1);
    for (const auto& hen : herd) EXPECT_GT(animalLog(hen)->qty(), 0) << hen << " has laid nothing";
    std::vector<std::int64_t> laid;
    for (const auto& hen : herd) laid.push_back(animalLog(hen)->qty());
    const std::int64_t eggs = me().findQty(EGG);
    map().hidePanels();
    tapHen("m_22");
    const auto hand = awaitPanel<AnimalGatherPanel>();
    ASSERT_TRUE(hand);
    stroke(*hand->getSymbolByIdx(0), {animalBox("m_22"), animalBox("m_22"), animalBox("m_21"), animalBox("m_20")});
    EXPECT_EQ(me().findQty(EGG), eggs + 3) << "one egg for each hen entered";
    for (std::size_t k = 0; k < herd.size(); ++k) EXPECT_EQ(animalLog(herd[k])->qty(), laid[k] - 1) << herd[k];

    expectTheNextStartFindsTheFarmAsLeft();
}

TEST_F(FarmingLoopEndToEndTest, CouponsRipenAFieldAnObstacleIsClearedAGarageRepairedAndAFieldMovedForGood) {
    GameSession& game = play();
    lookAt("m_4");
    sowInOneStroke({"m_4"});
    ASSERT_TRUE(fieldLog("m_4")->hasSowed());
    game.runFor(2);

    speedUpWithCoupons("m_4");
    clearObstacle(BUSH);
    repairPreset(GARAGE);
    moveObject("m_5", {9, 11}, {11, 8});
    game.screenshot("farming-panels");

    const std::int64_t coupons = me().findQty(COUPON);
    const std::int64_t leftAt = SuperManager::ticker().currentTime();
    expectTheNextStartFindsTheFarmAsLeft();
    // The next start runs on the server's time, which the first run's manual clock had run ahead
    // of: the field is ripe from the moment it was left on.
    EXPECT_TRUE(fieldLog("m_4")->hasSowed());
    EXPECT_LE(fieldLog("m_4")->calcLeftTime(leftAt), 0);
    EXPECT_EQ(me().findQty(COUPON), coupons);
    EXPECT_EQ(map().finder().getChildByHasBlockKey(BUSH), nullptr);
    const auto garage = me().presetLogger().findAs<PresetLog>(GARAGE);
    ASSERT_TRUE(garage);
    EXPECT_EQ(garage->ava(), 1);
    EXPECT_EQ(Cell(viewOf("m_5")->gridX(), viewOf("m_5")->gridY()), Cell(11, 8));
}

}  // namespace
}  // namespace orvo::test
