// The farming loop played through the whole game against a farm-server: the player's fingers on the
// screen sow, harvest and tend the farming-loop farm, the manual clock grows the crops, and the next
// start from the local store finds the farm as it was left.
#include "GameSession.h"

#include "log/object/AnimalLog.h"
#include "log/object/FieldLog.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Touch.h"
#include "toolkit/IMapCamera.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/panel/SiloSpaceAlert.h"
#include "ui/panel/SowPanel.h"
#include "ui/symbol/DataDragSymbol.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo::test {
namespace {

using platform::Point;
using platform::TouchPhase;

// The farming-loop farm at level 12: empty fields m_1 to m_5 in a row, ripe m_6 and m_8 around the
// growing m_7, three hungry hens m_20 to m_22, 3 rice (70_1) in the silo, five speed-up coupons.
constexpr const char* FARM = "game/farming-loop-farm.json";
constexpr double RICE_SECONDS = 30;
constexpr double EGG_SECONDS = 180;
constexpr const char* EGG = "19_7";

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

    // A tap on the body of the hen, below and behind its head.
    void tapHen(const std::string& key) {
        const platform::Rectangle bounds = viewOf(key)->getBounds(nullptr);
        tapAt({bounds.x + bounds.width * 0.6, bounds.y + bounds.height * 0.75});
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
    tapAt(diamond("m_1"));
    const auto sow = awaitPanel<SowPanel>();
    ASSERT_TRUE(sow);
    stroke(*sow->getSymbolByIdx(0), {diamond("m_1"), diamond("m_1"), diamond("m_2"), diamond("m_3")});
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

}  // namespace
}  // namespace orvo::test
