// What a tap on each kind of map object of the own farm asks for: the pop-over, screen or detail
// bar by kind and state, the station around its boundary seconds, garages and trucks, factory
// collections, pets, chests, and the purchases of closed presets with the clearing walk.
#include <typeindex>

#include "TapTest.h"
#include "data/LockedArea.h"
#include "data/block/Chest.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "data/block/ShopGuest.h"
#include "eventType/EventType.h"
#include "eventType/MapViewEventType.h"
#include "event/MapEventType.h"
#include "helper/RandomGenerator.h"
#include "log/object/FactoryLog.h"
#include "log/object/GarageLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "log/object/PresetLog.h"
#include "log/object/ShopGuestLog.h"
#include "log/object/StationLog.h"
#include "map/dragContainer/GinsengContainer.h"
#include "map/LockedAreaCleaning.h"
#include "map/MapViewContainer.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/LockedAreaBlockView.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/SalesmanView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/blockView/StationView.h"
#include "map/blockView/TruckView.h"
#include "ui/adver/AdverWindow.h"
#include "ui/coop/CoopWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/effect/EffectSprite.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/gacha/GachaWindow.h"
#include "ui/garage/GarageCarWindow.h"
#include "ui/garage/GarageTruckSymbol.h"
#include "WindowTestTools.h"
#include "data/block/Truck.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/garage/GarageProgressWindow.h"
#include "ui/garage/GarageWindow.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/npc/NpcWindow.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/AnimalViewDetailPanel.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/panel/FieldViewDetailPanel.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/panel/FruitTreeViewDetailPanel.h"
#include "ui/panel/HouseRepairPanel.h"
#include "ui/panel/ObstaclePanel.h"
#include "ui/panel/PetFeedPanel.h"
#include "ui/panel/PetHousePanel.h"
#include "ui/panel/PetViewDetailPanel.h"
#include "ui/panel/SkipPanel.h"
#include "ui/panel/SowPanel.h"
#include "ui/pet/PetSelectWindow.h"
#include "ui/selling/MySellingWindow.h"
#include "ui/shop/ShopGuestPanel.h"
#include "ui/shop/ShopWindow.h"
#include "ui/station/StationProgressWindow.h"
#include "ui/station/StationWindow.h"
#include "ui/window/GinsengWindow.h"
#include "ui/window/InvenWindow.h"
#include "ui/window/MonumentWindow.h"
#include "ui/window/SalesmanWindow.h"

namespace orvo::test {
namespace {

// What one tap asks for.
struct KindCase {
    // Resolved to a view by viewOf and also used as the trace label, so a failing row names the
    // object it was about.
    const char* key;
    // Null means that no pop-over may stand on the map after the tap, not that the row leaves the
    // question open.
    const std::type_info* panel;
    // Where the pop-over stands from its view, when the rule places it.
    bool placed;
    // Added to the view's own position and read only when the row is placed: for "m_3" the panel
    // must stand at view x + 90 and view y + 120, while the zeros of "m_1" put it exactly on the
    // view.
    double panelDx, panelDy;
    // Null means that the tap must ask for no screen; otherwise the type the asked screen must
    // have.
    const std::type_info* window;
    // Null means that the bar slot of the hud, emptied before the tap, must still be empty after
    // it.
    const std::type_info* detailBar;
    // Checked against the number of recorded camera moves in rows without a screen. No row sets
    // both this and a screen, which matters because the close-up's figures are read from the first
    // recorded move.
    bool closeUp;
};

// Counts a logger's announcements of one record key.
class LoggerEar {
public:
    // Both listeners capture this object, so it has to stay where it was built while they are
    // registered, and the logger, held by reference, has to outlive it. Counting starts here: a
    // test builds its ear after its preparations so that their writes are not counted.
    LoggerEar(KeyLogger& logger, std::string key) : logger_(logger), key_(std::move(key)) {
        listeners_[0] = logger.addEventListener(KeyLogger::ADD, [this](platform::Event& e) { count(e, adds); });
        listeners_[1] = logger.addEventListener(KeyLogger::REMOVE, [this](platform::Event& e) { count(e, removes); });
    }
    // The listeners write into this object's counters, so they are taken off the logger before the
    // counters go; one left behind would write into a dead object at the next announcement.
    ~LoggerEar() {
        logger_.removeEventListener(KeyLogger::ADD, listeners_[0]);
        logger_.removeEventListener(KeyLogger::REMOVE, listeners_[1]);
    }
    // Rises by one per announcement of the key, so a test can tell one write of a record from two
    // even when the record ends up the same.
    int adds = 0;
    int removes = 0;

private:
    // An event that carries something other than a record, an empty record pointer or a record of
    // another key is passed over. The counter comes in by reference, which lets one method serve
    // both listeners.
    void count(platform::Event& event, int& counter) const {
        if (const auto* record = event.dataAs<LogPtr>(); record && *record && (*record)->key() == key_) ++counter;
    }
    KeyLogger& logger_;
    std::string key_;
    // In the order of registration, ADD then REMOVE; the destructor pairs them with the same event
    // types.
    platform::ListenerId listeners_[2] = {0, 0};
};

// The player's tap on each kind of object, and what the map does with each selection: the tests of
// Selections hand the selection to the map without a touch.
using Taps = TapTest;
using Selections = TapTest;

// The 17 rows run on one map, first by selection and then by touch, which makes 34 passes. A row
// therefore depends on the clearing at the top of the loop and on its asked screen being taken
// before the next row starts.
TEST_F(Taps, EachKindAndStateAsksForItsPopOverScreenOrDetailBar) {
    const KindCase cases[] = {
        {"16_764", nullptr, false, 0, 0, &typeid(NpcListWindow), nullptr, false},
        {"16_679", nullptr, false, 0, 0, &typeid(InvenWindow), nullptr, false},
        {"16_770", nullptr, false, 0, 0, &typeid(AdverWindow), nullptr, false},
        {"16_773", nullptr, false, 0, 0, &typeid(MySellingWindow), nullptr, false},
        {"16_774", nullptr, false, 0, 0, &typeid(GachaWindow), nullptr, false},
        {"16_691", nullptr, false, 0, 0, &typeid(ShopWindow), nullptr, false},  // the shop counter
        {"m_1", &typeid(FieldGatherPanel), true, 0, 0, nullptr, &typeid(FieldViewDetailPanel), true},
        {"m_2", &typeid(FieldProgressPanel), true, 0, 0, nullptr, &typeid(FieldViewDetailPanel), true},
        {"m_3", &typeid(SowPanel), true, 90, 120, nullptr, &typeid(FieldViewDetailPanel), true},
        {"m_4", nullptr, false, 0, 0, nullptr, nullptr, false},  // a field without its record
        {"m_5", &typeid(FruitTreeGatherPanel), true, 0, 0, nullptr, &typeid(FruitTreeViewDetailPanel), true},
        {"m_6", &typeid(AnimalFeedPanel), true, 0, 0, nullptr, &typeid(AnimalViewDetailPanel), true},
        {"m_7", &typeid(AnimalGatherPanel), true, 0, 0, nullptr, &typeid(AnimalViewDetailPanel), true},
        {"16_900", &typeid(ObstaclePanel), false, 0, 0, nullptr, nullptr, false},
        {"16_765", &typeid(HouseRepairPanel), false, 0, 0, nullptr, nullptr, false},  // a closed garage
        {"16_1100", nullptr, false, 0, 0, &typeid(MonumentWindow), nullptr, false},   // a rented plot
        {"16_771", nullptr, false, 0, 0, &typeid(CoopWindow), nullptr, false},         // an open co-op
    };
    // Each row twice: the selection handed to the map, then a finger on the body's picture, which
    // must end in the same selection.
    for (const bool touched : {false, true}) {
        for (const KindCase& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (touched ? " touched" : " selected"));
            // Panels, detail bar and camera moves outlive a tap, so what the last row left is
            // dropped here. Without it "m_4", which expects nothing at all, would be judged by the
            // panel and close-up of "m_3".
            map->hidePanels();
            hud.bar.reset();
            camera.moves.clear();
            const auto view = viewOf(c.key);
            if (touched) {
                // Goes through hit testing on the picture, so this pass also fails when something
                // lies over the body or the touch lands on another object, which the direct
                // selection cannot notice.
                touchBody(*view);
            } else {
                select(view);
            }

            const auto shown = panels();
            // Fatal rather than merely noted, because the first panel is read next and an empty
            // list has none. It also catches a second pop-over put up beside the right one.
            ASSERT_EQ(shown.size(), c.panel ? 1u : 0u);
            if (c.panel) {
                EXPECT_TRUE(isA(shown.front().get(), c.panel)) << typeName(shown.front().get());
                if (c.placed) {
                    EXPECT_EQ(shown.front()->x(), view->x() + c.panelDx);
                    EXPECT_EQ(shown.front()->y(), view->y() + c.panelDy);
                }
            }
            camera.endMove();  // a co-op building's screen opens once the camera has reached it
            const auto asked = takeAskedWindow();
            // Compares presence both ways: a missing screen fails, and so does an unexpected one
            // in a row that names none.
            EXPECT_EQ(bool(asked), bool(c.window));
            if (c.window) {
                EXPECT_TRUE(isA(asked.get(), c.window)) << typeName(asked.get());
            }
            EXPECT_EQ(bool(hud.bar), bool(c.detailBar));
            if (c.detailBar) {
                EXPECT_TRUE(isA(hud.bar.get(), c.detailBar));
            }
            // A screen that opens brings the camera where its row of the opening table says, which the
            // openers' tests cover; the tap itself adds no close-up then.
            if (!c.window) {
                // Also rules out a doubled move. It is fatal because a row with a close-up goes on
                // to read the first move.
                ASSERT_EQ(camera.moves.size(), c.closeUp ? 1u : 0u);
            }
            if (c.closeUp) {
                const auto& move = camera.moves.front();
                // The target is the view's own position, not that of its panel, so "m_3" is
                // centred on the field although its panel stands 90 and 120 away. The exact
                // comparisons are sound because 0.5 and 1.25 have exact binary forms.
                EXPECT_EQ(move.mapX, view->x());
                EXPECT_EQ(move.mapY, view->y());
                EXPECT_EQ(move.globalXRatio, 0.5);
                EXPECT_EQ(move.globalYRatio, 0.5);
                EXPECT_EQ(move.toScaleRatio, 1.25);
                EXPECT_EQ(move.maxDuration, 0.5);
            }
            // A screen is expected as a request, which has been taken above. An alert or a cost
            // dialog put straight on the layer would slip past that check and is caught here.
            EXPECT_TRUE(shownWindows().empty());
        }
    }
}

// Compares the views and records by identity, so a window built about an equal copy would fail as
// well.
TEST_F(Selections, TheSiloInventoryIsAboutTheSiloAndAVillagerOpensItsOrdersWithThePanelsHidden) {
    const auto silo = viewOf("16_679");
    select(silo);
    const auto inventory = std::dynamic_pointer_cast<InvenWindow>(takeAskedWindow());
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->blockView(), silo);

    const auto npcLog = me.npcLogger().findAs<NpcLog>(Npc::ORVO_KEY);
    // The villager is made from the player's own record, which is what lets the order window be
    // checked against that same record further down.
    const auto villager = map->makeAndAdd(std::static_pointer_cast<IHasBlock>(npcLog), 4, 4, false);
    ASSERT_TRUE(std::dynamic_pointer_cast<NpcView>(villager));
    // Opens a pop-over first, so that the empty panel list after the villager's tap shows a panel
    // being closed and not merely one that was absent.
    select("m_1");
    ASSERT_EQ(panels().size(), 1u);
    select(villager);
    EXPECT_TRUE(panels().empty()) << "the field's panel went";
    const auto orders = std::dynamic_pointer_cast<NpcWindow>(takeAskedWindow());
    ASSERT_TRUE(orders);
    EXPECT_EQ(orders->npcLog(), npcLog);
}

// Each key is tried just below its level. The co-op "16_772" is refused at 12 and its text names
// 14; the co-op test further down sets exactly 14 and gets the cost dialog, so reaching the named
// level is enough.
TEST_F(Selections, ClosedPresetsAboveThePlayersLevelOnlyAlert) {
    struct LevelCase {
        const char* key;
        int playerLevel;
        const char* text;
    };
    const LevelCase cases[] = {
        {"16_772", 12, "레벨이 모자람.\n14에 열수 있음"},  // a co-op building
        {"16_900", 0, "레벨이 모자람.\n1에 열수 있음"},    // an obstacle one level above
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.key);
        me.setLv(c.playerLevel);
        select(c.key);
        EXPECT_TRUE(panels().empty());
        // The alert is shown at once and not queued, so the pending place has to be empty while
        // the layer holds one window.
        EXPECT_FALSE(windows().takePendingWindow());
        const auto open = shownWindows();
        ASSERT_EQ(open.size(), 1u);
        const auto alert = std::dynamic_pointer_cast<AlertWindow>(open.front());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->text(), c.text);
        // Both rows share the layer. An alert left from the first would make the second row count
        // two windows.
        windows().removeAllWindows();
    }
}

// The count of removals is traced tap by tap: the empty tap and the first field tap give 0, as
// nothing was selected before them, and the shop tap gives 1. The last empty tap then takes the
// field's bar without announcing anything, so the announcements stay at three.
TEST_F(Selections, EverySelectionIsAnnouncedAndAnEmptyTapTakesTheDetailBarOnlyAfterOne) {
    std::vector<std::shared_ptr<BlockView>> announced;
    map->addEventListener(MapEventType::BLOCKVIEW_SELECTED, [&announced](platform::Event& event) {
        if (const auto* view = event.dataAs<std::shared_ptr<BlockView>>()) announced.push_back(*view);
        // The announcement stays with the map: code that wants to hear of selections has to listen
        // on the map itself and not on one of its parents.
        EXPECT_FALSE(event.bubbles());
    });
    selectNothing();
    EXPECT_EQ(hud.removals, 0) << "nothing was selected before";

    const auto field = viewOf("m_1");
    select(field);
    const auto shop = viewOf("16_691");
    select(shop);
    EXPECT_EQ(announced, (std::vector<std::shared_ptr<BlockView>>{field, shop}));
    EXPECT_EQ(hud.removals, 1) << "each tap after the first takes the bar shown";

    // The shop's tap brings no bar of its own, so the field is selected again to have one for the
    // following empty tap to remove.
    select(field);
    ASSERT_TRUE(hud.bar);
    selectNothing();
    EXPECT_FALSE(hud.bar);
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_EQ(panels().size(), 1u) << "the empty tap itself closes no panel";
}

TEST_F(Selections, ASecondTapOnAFieldWithItsSowingPanelOpenOpensAFreshOne) {
    select("m_3");
    ASSERT_EQ(panels().size(), 1u);
    // Holding the old panel keeps it alive after the map lets go of it. That allows asking whether
    // it was disposed, and it keeps a new panel from landing at the same address and passing for
    // the old one.
    const auto first = panels().front();
    select("m_3");
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_NE(panels().front(), first);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(isA(panels().front().get(), &typeid(SowPanel)));
}

// The cycle of the fixture: start 1000, running 100 s, then 50 s of waiting; the next train
// would run from 1150 to 1250.
TEST_F(Selections, TheStationDecidesByItsCycleAndDoesNothingOnItsBoundarySeconds) {
    struct StationCase {
        std::int32_t now;
        const std::type_info* window;
    };
    // The first start is the exception among the boundaries: 1000 already opens the orders, while
    // 1150, the same moment one cycle later, opens nothing. From 1101 to 1149 the waiting screen
    // comes, and 1151 is treated like the running part of the first cycle.
    const StationCase cases[] = {
        {999, nullptr},  // before the start
        {1000, &typeid(StationWindow)},
        {1099, &typeid(StationWindow)},
        {1100, nullptr},  // the end of the running
        {1101, &typeid(StationProgressWindow)},
        {1149, &typeid(StationProgressWindow)},
        {1150, nullptr},  // the next start
        {1151, &typeid(StationWindow)},
        {1249, &typeid(StationWindow)},
        {1250, nullptr},  // the end of the next running
        {1251, &typeid(StationProgressWindow)},
    };
    const auto station = viewAs<StationView>(MapPreset::STATION_KEY);
    ASSERT_TRUE(station && station->stationLog());
    for (const StationCase& c : cases) {
        SCOPED_TRACE(c.now);
        Ticker::setInitialTime(c.now);
        // A selection can move the start time of a record on, as the next test shows with 1151, so
        // a row gets its own copy by way of JSON. The copy is taken from the record of the row
        // before, which is why the start is set back to 1000 before the station receives it.
        const auto record = StationLog::create(MapPreset::STATION_KEY, station->stationLog()->toJSON());
        record->setStartTime(1000);
        station->setStationLog(record);
        select(station);
        camera.endMove();  // a co-op building's screen opens once the camera has reached it
        const auto asked = takeAskedWindow();
        EXPECT_EQ(bool(asked), bool(c.window));
        // A boundary second leaves no window to look into; going on would ask a null pointer for
        // its station.
        if (!c.window) continue;
        EXPECT_TRUE(isA(asked.get(), c.window));
        const auto* board = dynamic_cast<StationWindow*>(asked.get());
        const auto* wait = dynamic_cast<StationProgressWindow*>(asked.get());
        // A window of the expected type matches one of the two casts and leaves the other null,
        // and that decides which accessor is used.
        EXPECT_EQ(board ? board->stationView() : wait->stationView(), station);
    }
}

// The record is changed in place, so the pointer fetched at the start shows the new start time and
// the new orders after both taps. The ear tells whether a change was also written: one
// announcement per tap.
TEST_F(Selections, ANextTrainKeepsItsOrdersAndAnOutdatedStationGetsNewOnesBothWrittenAtOnce) {
    const auto station = viewAs<StationView>(MapPreset::STATION_KEY);
    const auto record = station->stationLog();
    LoggerEar ear(me.stationLogger(), MapPreset::STATION_KEY);
    // The first order of the fixture is partly filled.
    const auto orders = record->toJSON()["l"];
    // Progress in the first order is what makes the comparison below meaningful: orders that were
    // rebuilt with the same goods but from nothing would differ here.
    ASSERT_EQ(orders[0]["co"], 2);

    // One second into the second cycle: 1000 + 100 + 50 gives the start 1150. This moment still
    // belongs to the next train, so the start moves by one cycle and the orders stay.
    Ticker::setInitialTime(1151);
    select(station);
    EXPECT_EQ(record->startTime(), 1150) << "the cycle moved on by one";
    EXPECT_EQ(record->toJSON()["l"], orders);
    EXPECT_EQ(ear.adds, 1);

    Ticker::setInitialTime(NOW);
    select(station);
    EXPECT_NE(record->toJSON()["l"], orders) << "new orders";
    EXPECT_EQ(record->orders().size(), std::size_t(StationLog::ORDER_NUM));
    EXPECT_EQ(ear.adds, 2);
    // The screen depends on where the renewed record stands in its cycle at this time, so the
    // expected type is taken from the record instead of being fixed.
    const bool waiting = record->isWaiting();
    const auto asked = takeAskedWindow();
    EXPECT_TRUE(waiting ? isA(asked.get(), &typeid(StationProgressWindow)) : isA(asked.get(), &typeid(StationWindow)));
}

// A truck beside its garage, bound both ways as the arrivals bind it.
std::shared_ptr<TruckView> addTruck(MapView& map, const std::shared_ptr<GarageView>& garage) {
    // The garage needs its record before this is called, because all the bindings below run
    // through garageLog(). Callers that give the garage a new record do so first; otherwise the
    // truck would be tied to the old one.
    const auto truck = std::dynamic_pointer_cast<TruckView>(
        BlockManager::current().makeByBlock(DataManager::current().getDataByKeyAs<Block>("20_1")));
    map.addBlockView(truck, garage->gridX() + 2, garage->gridY(), false);
    // The truck knows the record, and the record knows both the truck's view and the garage's
    // view. That is the path by which a tap on the truck finds the garage.
    truck->setGarageLog(garage->garageLog());
    garage->garageLog()->setTruckView(truck);
    garage->garageLog()->setGarageView(garage);
    return truck;
}

// The garage a garage screen belongs to.
std::shared_ptr<GarageView> garageOf(const Window* window) {
    // A null window or one of another kind falls through all three casts and gives null, so a
    // comparison with a real garage fails instead of crashing.
    if (const auto* orders = dynamic_cast<const GarageWindow*>(window)) return orders->garageView();
    if (const auto* shop = dynamic_cast<const GarageCarWindow*>(window)) return shop->garageView();
    if (const auto* trip = dynamic_cast<const GarageProgressWindow*>(window)) return trip->garageView();
    return nullptr;
}

TEST_F(Selections, AGarageOrItsTruckOpensTheGaragesScreenForItsDeliverysState) {
    struct GarageCase {
        const char* name;
        nlohmann::json record;
        const std::type_info* window;
    };
    // The time fields decide between the last two states: NOW - 10 with 600 has 590 seconds to go
    // and shows the progress, while 1 with 10 was over at 11. The record already marked with "r"
    // then leads back to the order window.
    const GarageCase cases[] = {
        {"no truck", {{"t", ""}}, &typeid(GarageCarWindow)},
        {"nothing loaded", {{"t", "20_1"}}, &typeid(GarageWindow)},
        {"on its way", {{"t", "20_1"}, {"tg", {"22_1"}}, {"s", NOW - 10}, {"d", 600}}, &typeid(GarageProgressWindow)},
        {"back, rewarded", {{"t", "20_1"}, {"tg", {"22_1"}}, {"s", 1}, {"d", 10}, {"r", 1}}, &typeid(GarageWindow)},
    };
    const auto garage = viewAs<GarageView>(MapPreset::FIRST_GARAGE_KEY);
    ASSERT_TRUE(garage);
    for (const GarageCase& c : cases) {
        SCOPED_TRACE(c.name);
        garage->setGarageLog(GarageLog::create(MapPreset::FIRST_GARAGE_KEY, c.record));
        // A truck view is added in the "no truck" row too, although its record holds an empty
        // truck key. The car window expected there shows that the record decides, and not whether
        // a truck stands on the map.
        const auto truck = addTruck(*map, garage);
        for (const std::shared_ptr<BlockView>& tapped : {std::static_pointer_cast<BlockView>(garage),
                                                         std::static_pointer_cast<BlockView>(truck)}) {
            select(tapped);
            const auto asked = takeAskedWindow();
            ASSERT_TRUE(isA(asked.get(), c.window)) << typeName(asked.get());
            EXPECT_EQ(garageOf(asked.get()), garage);
        }
        // The next row places its truck on the same cell with a new record, so the old view, bound
        // to the old record, has to go first.
        map->removeBlockView(truck);
    }
}

// The shop of a garage without a truck sells it one: the truck's view stands two cells right of
// the garage, facing the road, bound to the record both ways; a later purchase replaces it.
TEST_F(Selections, ATruckBoughtInTheShopStandsBesideItsGarageInPlaceOfTheOldOne) {
    const auto garage = viewAs<GarageView>(MapPreset::FIRST_GARAGE_KEY);
    ASSERT_TRUE(garage);
    garage->setGarageLog(GarageLog::create(MapPreset::FIRST_GARAGE_KEY, {{"t", ""}}));
    const auto record = garage->garageLog();
    // Coins for both purchases; the coins are counted anew at the start of each pass, so this gain
    // does not enter the price check.
    me.gainItems({DataQty::make("18_2", 30000)});
    // Filters by record, so trucks of other garages on the farm do not disturb the count.
    const auto trucksOf = [this, &record] {
        std::vector<std::shared_ptr<TruckView>> found;
        for (const auto& truck : map->finder().getChildrenByClass<TruckView>())
            if (truck->garageLog() == record) found.push_back(truck);
        return found;
    };
    // The second pass builds on the first: the truck bought with card 0 is the old one that card 1
    // has to replace, so the order of the passes matters.
    for (const std::size_t card : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(card);
        const auto coins = me.coin();
        // The first truck is sold on a tap on the bare garage; the next from the order window's button.
        if (card == 0) {
            select(garage);
        } else {
            windows().openGarageCarWindow(garage);
        }
        // Fifty steps of 0.02 s give the asked window one second to reach the layer and finish
        // opening before its cards are touched.
        for (int step = 0; step < 50; ++step) frame.advance(0.02);
        const auto shop = std::dynamic_pointer_cast<GarageCarWindow>(shownWindows().back());
        ASSERT_TRUE(shop && shop->gridContainer());
        auto& truckCard = dynamic_cast<GarageTruckSymbol&>(*shop->gridContainer()->symbols().at(card));
        // Price and truck key are read before the tap, because the purchase closes the shop that
        // owns the card. The price is a negative quantity, so the coins after the purchase are the
        // old coins plus the price.
        const auto price = truckCard.costs().front()->qty();
        const std::string bought = truckCard.truck()->key();
        WindowTestTools::tap(frame, *truckCard.buyBtn());
        for (int step = 0; step < 50; ++step) frame.advance(0.02);
        EXPECT_TRUE(shownWindows().empty()) << "the purchase closes the shop";
        EXPECT_EQ(me.coin(), coins + price);
        const auto trucks = trucksOf();
        // In the second pass a count of two would mean that the replaced truck still stands there,
        // bound to the same record.
        ASSERT_EQ(trucks.size(), 1u) << "the old truck's view is gone";
        EXPECT_EQ(trucks[0]->gridX(), garage->gridX() + 2);
        EXPECT_EQ(trucks[0]->gridY(), garage->gridY());
        EXPECT_EQ(trucks[0]->dirX(), -1) << "facing the road";
        EXPECT_EQ(record->truckView(), trucks[0]);
        EXPECT_EQ(record->truckKey(), bought);
    }
}

TEST_F(Selections, ADeliveryBackCollectsThroughTheTruckWithoutASiloTest) {
    const auto garage = viewAs<GarageView>(MapPreset::FIRST_GARAGE_KEY);
    // Started at 1 and lasting 10, this delivery is long over, and it has no "r" yet, so its goods
    // are still to be collected.
    garage->setGarageLog(GarageLog::create(
        MapPreset::FIRST_GARAGE_KEY,
        {{"t", "20_1"}, {"tg", {"22_1", "22_2"}}, {"s", 1}, {"d", 10}, {"g", {{{"k", "18_2"}, {"q", 120}}, {{"k", "19_1"}, {"q", 2}}}}}));
    const auto record = garage->garageLog();
    const auto truck = addTruck(*map, garage);
    // Fills the silo beyond its room. The goods must arrive all the same, in contrast to the
    // factory, which collects nothing in this state.
    me.gainItems({DataQty::make("19_2", 40)});
    ASSERT_FALSE(me.hasEnoughInvenSpace());
    LoggerEar ear(me.garageLogger(), MapPreset::FIRST_GARAGE_KEY);
    const auto coins = me.coin();
    const auto goods = me.findQty("19_1");

    select(truck);
    EXPECT_EQ(me.coin(), coins + 120);
    EXPECT_EQ(me.findQty("19_1"), goods + 2);
    EXPECT_TRUE(record->isRewarded());
    EXPECT_TRUE(record->truckGuestKeys().empty());
    // The quantity reads 2 although the list of guest keys has just been emptied, so it cannot be
    // derived from that list afterwards.
    EXPECT_EQ(record->qty(), 2);
    EXPECT_EQ(ear.adds, 1) << "the finished record is written with its reward";
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{{"18_2", 120}, {"19_1", 2}}));
    for (const auto& child : map->children()) {
        if (std::dynamic_pointer_cast<MapGainSymbol>(child)) {
            // The tap was on the truck, two cells away, so a symbol that rose from the tapped view
            // would have another x and fail.
            EXPECT_EQ(child->x(), garage->x()) << "out of the garage";
        }
    }
    // Two cells along the grid's x axis come to 100 to the right and 50 down on the map. The
    // collected truck must be back at that place beside its garage.
    EXPECT_EQ(truck->x(), garage->x() + 100);
    EXPECT_EQ(truck->y(), garage->y() + 50);
    EXPECT_EQ(truck->scaleX(), 1) << "mirrored by its facing, not by the view's scale";
    EXPECT_EQ(truck->dirX(), -1);
    EXPECT_FALSE(takeAskedWindow());
}

TEST_F(Selections, AFactoryWithoutFinishedGoodsOrRoomOpensItsScreenAndCollectsNothing) {
    const auto factory = viewAs<FactoryView>("m_10");
    ASSERT_TRUE(factory && factory->factoryLog());
    const auto record = factory->factoryLog();
    const auto jobs = record->recipeLogs().size();

    // The record does have finished jobs, two of them as the next test asserts, so it is the full
    // silo alone that keeps this tap from collecting.
    me.gainItems({DataQty::make("19_2", 40)});
    select(factory);
    EXPECT_TRUE(isA(takeAskedWindow().get(), &typeid(FactoryWindow)));
    EXPECT_EQ(camera.moves.size(), 1u) << "a close-up";
    EXPECT_EQ(record->recipeLogs().size(), jobs);
    // A collected gain would add its symbol as a further child of the map, so the bare count shows
    // that nothing rose.
    ASSERT_EQ(map->children().size(), 3u) << "content, panels and the floating text";
    EXPECT_TRUE(popped().empty());

    // Now the other reason not to collect: a new record without jobs, and after it no record at
    // all. Both must still lead to the factory's screen.
    factory->setFactoryLog(FactoryLog::make("m_10", 3));
    select(factory);
    EXPECT_TRUE(isA(takeAskedWindow().get(), &typeid(FactoryWindow)));
    factory->setFactoryLog(nullptr);
    select(factory);
    const auto asked = std::dynamic_pointer_cast<FactoryWindow>(takeAskedWindow());
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->factoryView(), factory);
}

// Lucky gains are goods like any other: they take silo room, but they were not gathered.
TEST_F(Selections, AFactoryTapCollectsOneJobItsLuckyGainsFillingTheSiloButNotTheGatherLog) {
    RandomGenerator::setSource([] { return 0.0; });  // every lucky row is won
    const auto factory = viewAs<FactoryView>("m_10");
    const auto record = factory->factoryLog();
    // Two finished jobs are needed to tell one job per tap from a tap that empties the factory.
    // The record holds no others, since one is left after the first tap and none after the second.
    ASSERT_EQ(record->completeRecipeLogs().size(), 2u);
    LoggerEar ear(me.factoryLogger(), "m_10");
    const auto silo = me.siloQty();
    const auto coupons = me.findQty("17_20");
    const auto gatheredCoupons = me.gatherQty("17_20");
    const auto gatheredFeed = me.gatherQty("19_1");

    select(factory);
    EXPECT_EQ(record->recipeLogs().size(), 1u) << "one job per tap";
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{
                            {"19_1", 1}, {"18_1", 1}, {"18_3", 1}, {"17_20", 1}}))
        << "the job's gains by key, descending, then the lucky ones";
    // Of the four gains shown, "19_1" and "17_20" take room, one each; "18_1" and "18_3" raise
    // other counts and leave the silo alone.
    EXPECT_EQ(me.siloQty(), silo + 2) << "the product and the coupon";
    EXPECT_EQ(me.findQty("17_20"), coupons + 1);
    // The stock of "17_20" rose by one while its gathered count stands still; "19_1" came from the
    // job itself and raises both.
    EXPECT_EQ(me.gatherQty("17_20"), gatheredCoupons);
    EXPECT_EQ(me.gatherQty("19_1"), gatheredFeed + 1);
    EXPECT_EQ(ear.adds, 1);
    EXPECT_TRUE(camera.moves.empty()) << "no zoom";
    EXPECT_FALSE(takeAskedWindow()) << "no window";

    select(factory);
    EXPECT_TRUE(record->recipeLogs().empty()) << "the second job on the second tap";
    EXPECT_EQ(me.gatherQty("19_1"), gatheredFeed + 2);
    EXPECT_EQ(ear.adds, 2);
    // The source is set on the class and not on this test, so the fixed zero would go on deciding
    // draws in later tests if it were not replaced.
    RandomGenerator::setSource({});
}

TEST_F(Selections, APetComesHomeFromAnOutingShowsItsBarAtHomeOrIsAskedToStay) {
    const auto house = viewAs<PetHouseView>("m_11");
    ASSERT_TRUE(house);
    const auto pet = std::dynamic_pointer_cast<PetView>(
        BlockManager::current().makeByBlock(DataManager::current().getDataByKeyAs<Block>("15_11")));
    map->addBlockView(pet, 8, 17, false);

    // This record and the next differ only by one second in their second argument, NOW - 1 against
    // NOW, and that flips the result from no bar to the detail bar with a close-up.
    pet->setPetLog(std::make_shared<PetLog>("m_11", NOW - 1, 5, "15_11"));
    select(pet);
    EXPECT_FALSE(hud.bar) << "an outing under way ends";
    EXPECT_TRUE(camera.moves.empty());

    pet->setPetLog(std::make_shared<PetLog>("m_11", NOW, 5, "15_11"));
    select(pet);
    ASSERT_TRUE(isA(hud.bar.get(), &typeid(PetViewDetailPanel)));
    // The static cast relies on the fatal type check just above it.
    EXPECT_EQ(static_cast<PetViewDetailPanel*>(hud.bar.get())->petView(), pet);
    EXPECT_EQ(camera.moves.size(), 1u);

    // Without a record the answer depends on two links, added one at a time: the pet's link to its
    // house alone is not enough, and the question to stay comes only once the house points back to
    // this pet.
    pet->setPetLog(nullptr);
    select(pet);
    EXPECT_FALSE(takeAskedWindow()) << "a pet of no house";
    pet->setPetHouseView(house);
    select(pet);
    EXPECT_FALSE(takeAskedWindow()) << "a pet its house did not call";
    house->setPetView(pet);
    select(pet);
    const auto asked = std::dynamic_pointer_cast<PetSelectWindow>(takeAskedWindow());
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->petHouseView(), house);
    EXPECT_EQ(asked->petView(), pet);
}

// The rows do not hide panels in between. The third expects none although the second opened one,
// so the old panel has to be gone by then too.
TEST_F(Selections, APetHouseCallsAPetFeedsOneAtHomeAndIgnoresOneOut) {
    struct HouseCase {
        const char* name;
        std::shared_ptr<PetLog> record;
        const std::type_info* panel;
    };
    const HouseCase cases[] = {
        {"no pet yet", nullptr, &typeid(PetFeedPanel)},
        {"a pet at home", std::make_shared<PetLog>("m_11", NOW - 10, 60, "15_11"), &typeid(PetHousePanel)},
        {"a pet out", std::make_shared<PetLog>("m_11", 1, 60, "15_11"), nullptr},
        {"a record without a pet", std::make_shared<PetLog>("m_11", NOW - 10, 60, ""), nullptr},
    };
    for (const HouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The house is given its state through the player's logger and not on the view, so the
        // record of the row before has to be cleared, above all for a row that adds none.
        me.petLogger().clearLog();
        if (c.record) me.petLogger().add(c.record);
        select("m_11");
        const auto shown = panels();
        ASSERT_EQ(shown.size(), c.panel ? 1u : 0u);
        if (c.panel) {
            EXPECT_TRUE(isA(shown.front().get(), c.panel));
        }
    }
}

TEST_F(Selections, AChestGivesItsGainsLeavesWithItsRecordAndSparkles) {
    const auto chestView = viewOf("m_12");
    const auto chest = std::dynamic_pointer_cast<Chest>(chestView->block());
    ASSERT_TRUE(chest);
    // Replaces the gains with two known ones: coins, which show in the balance, and a good that is
    // counted by its key.
    chest->setGains({DataQty::make("18_2", 300), DataQty::make("17_20", 2)});
    LoggerEar ear(me.mapLogger(), "m_12");
    const auto coins = me.coin();
    const auto coupons = me.findQty("17_20");
    // Noted before the tap, because the tap takes the chest's view off the map and the sparkle has
    // to appear where it stood.
    const platform::Point at(chestView->x(), chestView->y());

    select(chestView);
    EXPECT_EQ(me.coin(), coins + 300);
    EXPECT_EQ(me.findQty("17_20"), coupons + 2);
    EXPECT_FALSE(me.mapLogger().find("m_12"));
    EXPECT_EQ(ear.removes, 1);
    EXPECT_FALSE(map->finder().getChildByHasBlockKey("m_12"));
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{{"18_2", 300}, {"17_20", 2}}));
    std::shared_ptr<EffectSprite> sparkle;
    for (const auto& child : map->children()) {
        if (auto effect = std::dynamic_pointer_cast<EffectSprite>(child)) sparkle = effect;
    }
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(sparkle->x(), at.x);
    EXPECT_EQ(sparkle->y(), at.y);
}

// Presses the apply button of the cost dialog on the layer, as a finger would, once it has opened.
// The dialog's pay step runs when it has closed, some frames later.
void pressTheCostDialogsApply(ToolkitTestFrame& frame) {
    // Thirty frames of 1/60 s are half a second, the time given to the dialog to open before its
    // button is measured and pressed.
    for (int i = 0; i < 30; ++i) frame.advance(1.0 / 60);
    std::shared_ptr<CostWindow> cost;
    for (const auto& child : frame.layer->children()) {
        // Keeps the last match, which is the topmost dialog, as later children are drawn over
        // earlier ones.
        if (auto window = std::dynamic_pointer_cast<CostWindow>(child)) cost = window;
    }
    // A fatal failure leaves only this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(cost && cost->applyBtn() && cost->applyBtn()->visible());
    // Touches are given in stage coordinates, so the button's bounds are taken relative to the
    // stage, and the press goes to their middle.
    const auto bounds = cost->applyBtn()->getBounds(frame.stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    frame.touches.injectTouch(1, platform::TouchPhase::Began, x, y);
    frame.touches.injectTouch(1, platform::TouchPhase::Ended, x, y);
}

// Pays the cost dialog and lets it close.
void payTheCostDialog(ToolkitTestFrame& frame) {
    pressTheCostDialogsApply(frame);
    // Another half second lets the dialog close. Returning right after the press would have the
    // caller check coins and records before the pay step had run.
    for (int i = 0; i < 30; ++i) frame.advance(1.0 / 60);
}

TEST_F(Selections, ACoopWithoutCostsOfItsOwnChargesTheBuildingsAndOpensForGoodOncePaid) {
    me.setLv(14);
    const auto coopView = viewOf("16_772");
    const auto preset = std::dynamic_pointer_cast<MapPreset>(coopView->hasBlock());
    ASSERT_TRUE(preset);
    // Takes the preset's own costs away and keeps them for later. With the list empty, the charge
    // has to fall back on the building's costs, which are set to a known amount below.
    const DataQtyList presetCosts = std::exchange(preset->costs(), {});
    const auto coop = std::dynamic_pointer_cast<Coop>(preset->block());
    const DataQtyList coopCosts = coop->costs();
    coop->setCosts({DataQty::make("18_2", -500)});
    std::vector<std::shared_ptr<MapPreset>> opened;
    // Listens at the root, above the map, so the opening is counted only if it gets that far up.
    frame.root->addEventListener(EventType::MAP_PRESET_OPEN, [&opened](platform::Event& event) {
        if (const auto* data = event.dataAs<std::shared_ptr<MapPreset>>()) opened.push_back(*data);
    });
    const auto coins = me.coin();

    select(coopView);
    std::shared_ptr<CostWindow> dialog;
    // Ends on the last window of the list; if that is no cost dialog the pointer is null and the
    // assertion below stops the test.
    for (const auto& window : shownWindows()) dialog = std::dynamic_pointer_cast<CostWindow>(window);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "열기");
    EXPECT_EQ(dialog->desc(), "");
    ASSERT_EQ(dialog->costs().size(), 1u);
    EXPECT_EQ(dialog->costs().front()->key(), "18_2");
    payTheCostDialog(frame);

    const auto record = me.presetLogger().findAs<PresetLog>("16_772");
    ASSERT_TRUE(record);
    // A co-op is left at 1 once paid, unlike the bought locked area further down, whose record
    // reads 0.
    EXPECT_EQ(record->ava(), 1);
    EXPECT_EQ(me.coin(), coins - 500);
    EXPECT_EQ(opened, (std::vector<std::shared_ptr<MapPreset>>{preset}));
    EXPECT_EQ(map->finder().getChildByHasBlockKey("16_772"), coopView) << "the view stays";
    // The lists belong to the preset and the building and not to this test, so they are put back.
    // With costs in place again, the screen opening on the next tap rests on the purchase and not
    // on an empty price.
    preset->costs() = presetCosts;
    coop->setCosts(coopCosts);

    select(coopView);
    camera.endMove();
    EXPECT_TRUE(isA(takeAskedWindow().get(), &typeid(CoopWindow)));
}

std::shared_ptr<NpcView> cleanerOn(MapView& map) {
    // The farm may have villagers of its own, so the cleaner is told apart by the id of its block;
    // null means that none is there yet or that it has left.
    for (const auto& npc : map.finder().getChildrenByClass<NpcView>()) {
        if (npc->block()->id() == LockedAreaCleaning::CLEANER_NPC_ID) return npc;
    }
    return nullptr;
}

TEST_F(Selections, ABoughtLockedAreaStaysOffTheFarmAndAVillagerClearsItWhileItsCoverGoes) {
    const auto areaView = std::dynamic_pointer_cast<LockedAreaBlockView>(viewOf("16_1083"));
    ASSERT_TRUE(areaView);
    const auto cleanersBefore = map->finder().getChildrenByClass<NpcView>().size();
    std::vector<std::shared_ptr<MapPreset>> opened;
    frame.root->addEventListener(EventType::MAP_PRESET_OPEN, [&opened](platform::Event& event) {
        if (const auto* data = event.dataAs<std::shared_ptr<MapPreset>>()) opened.push_back(*data);
    });

    // With the flag off the same tap must not even show the cost dialog; with it on, the second
    // tap must.
    map->useSelectedLockedArea = false;
    select(areaView);
    EXPECT_TRUE(shownWindows().empty()) << "the tutorial keeps the land locked";
    map->useSelectedLockedArea = true;
    select(areaView);
    // Only the press, without the half second of waiting that paying adds: the villager may appear
    // within that wait and walk on before its first cell could be checked.
    pressTheCostDialogsApply(frame);
    // The villager is looked at in the frame it appears: its first step ends later and only then
    // moves it on by a cell.
    std::shared_ptr<NpcView> cleaner;
    // Looks after each frame, for at most one second, and stops at the first sight of the
    // villager.
    for (int i = 0; i < 60 && !cleaner; ++i) {
        frame.advance(1.0 / 60);
        cleaner = cleanerOn(*map);
    }
    ASSERT_TRUE(cleaner);
    // One cell right of the area's corner and one above it, the first cell of the walk: for an
    // area at (24, 10) that is (25, 9).
    EXPECT_EQ(cleaner->gridX(), areaView->gridX() + 1);
    EXPECT_EQ(cleaner->gridY(), areaView->gridY() - 1);
    EXPECT_FALSE(cleaner->occupiedArea()) << "the villager takes no cell";
    EXPECT_FALSE(SuperManager::ticker().contains(cleaner.get())) << "and runs no routine";

    const auto record = me.presetLogger().findAs<PresetLog>("16_1083");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ava(), 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->key(), "16_1083");
    EXPECT_TRUE(areaView->cleaning());
    EXPECT_EQ(map->finder().getChildrenByClass<NpcView>().size(), cleanersBefore + 1);
}

// The villager walks the snake a cell every 0.25 s, 34 steps in 8.5 s, while the cover clears a tile
// every 0.5 s, 16 tiles in 8 s; the emptied cover stays until the villager arrives and leaves with it.
TEST_F(Selections, TheClearingWalksEndTakesTheCoverAndTheVillagerAway) {
    const auto areaView = std::dynamic_pointer_cast<LockedAreaBlockView>(viewOf("16_1083"));
    ASSERT_TRUE(areaView);
    const auto villagers = map->finder().getChildrenByClass<NpcView>().size();
    // Starts the clearing without the purchase, so the clock of the walk begins here and the frame
    // counts below can be exact.
    LockedAreaCleaning::start(*map, areaView);
    const auto cleaner = cleanerOn(*map);
    ASSERT_TRUE(cleaner);
    std::vector<GridPoint> reached;
    cleaner->addEventListener(MapViewEventType::BLOCKVIEW_MOVE, [&reached](platform::Event& event) {
        if (const auto* step = event.dataAs<MapViewEventType::BlockViewMove>()) {
            reached.push_back({step->toGridX, step->toGridY});
        }
    });

    // 495 frames of 1/60 s are 8.25 s, between the end of the cover at 8 s and the villager's
    // arrival at 8.5 s. A change to either pace has to move this count as well.
    for (int i = 0; i < 495; ++i) frame.advance(1.0 / 60);
    EXPECT_EQ(areaView->tileCount(), 0);
    EXPECT_EQ(map->finder().getChildByHasBlockKey("16_1083"), areaView) << "the villager is still on its way";
    EXPECT_EQ(cleanerOn(*map), cleaner);

    for (int i = 0; i < 12 * 60; ++i) frame.advance(1.0 / 60);
    const auto route = LockedAreaCleaning::routeCells(areaView->gridX(), areaView->gridY());
    // The villager is put on the first cell and does not step onto it, so the 35 cells of the
    // route give 34 announced moves, compared from the second cell on.
    EXPECT_EQ(reached, std::vector<GridPoint>(route.begin() + 1, route.end()));
    EXPECT_FALSE(map->finder().getChildByHasBlockKey("16_1083"));
    EXPECT_EQ(map->finder().getChildrenByClass<NpcView>().size(), villagers);
}

// Counted by index: from (25, 9) eight steps down reach y 17 at index 8, two across reach x 27 at
// index 10, and six up reach y 11 at index 16. This column turns at 11 and not at 9, and two more
// steps across give (29, 11) at index 18.
TEST_F(Selections, TheClearingWalkSnakesOverTheAreaInColumnsTwoCellsApart) {
    const auto cells = LockedAreaCleaning::routeCells(24, 10);
    ASSERT_EQ(cells.size(), 35u);
    EXPECT_EQ(cells.front(), (GridPoint{25, 9}));
    EXPECT_EQ(cells.back(), (GridPoint{31, 9}));
    // Down the first column, across, up the second, and so on.
    EXPECT_EQ(cells[8], (GridPoint{25, 17}));
    EXPECT_EQ(cells[9], (GridPoint{26, 17}));
    EXPECT_EQ(cells[10], (GridPoint{27, 17}));
    EXPECT_EQ(cells[16], (GridPoint{27, 11}));
    EXPECT_EQ(cells[18], (GridPoint{29, 11}));
    for (std::size_t i = 1; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // A distance of exactly 1 over both axes rules out diagonal steps, jumps and a cell that
        // is repeated at once.
        EXPECT_EQ(std::abs(cells[i].x - cells[i - 1].x) + std::abs(cells[i].y - cells[i - 1].y), 1) << "side neighbours";
    }
}

TEST_F(Selections, AGinsengFieldGetsOneSowingOverlayItsScreenWhenRipeOrItsSkipWhileGrowing) {
    const auto field = viewAs<GinsengFieldView>("m_13");
    ASSERT_TRUE(field);
    const auto overlays = [this] {
        std::vector<std::shared_ptr<GinsengContainer>> found;
        for (const auto& child : map->children()) {
            if (auto overlay = std::dynamic_pointer_cast<GinsengContainer>(child)) found.push_back(overlay);
        }
        return found;
    };
    select(field);
    ASSERT_EQ(overlays().size(), 1u);
    const auto overlay = overlays().front();
    EXPECT_EQ(overlay->ginsengView(), field);
    EXPECT_EQ(overlay->x(), map->viewStack().x());
    EXPECT_EQ(map->children().back(), overlay) << "topmost";

    // Puts another child above the overlay. Without it the overlay would be topmost anyway, and
    // the next check could not tell whether the tap raises it again.
    map->addChild(std::make_shared<platform::Sprite>());
    select(field);
    EXPECT_EQ(overlays(), (std::vector<std::shared_ptr<GinsengContainer>>{overlay})) << "reused, not stacked";
    EXPECT_EQ(map->children().back(), overlay);

    // Ten seconds into 3600, so the field is still growing and the tap offers the skip panel about
    // this very record.
    field->setGinsengLog(GinsengLog::make("m_13", NOW - 10, 3600, 1));
    select(field);
    ASSERT_EQ(panels().size(), 1u);
    const auto skip = std::dynamic_pointer_cast<SkipPanel>(panels().front());
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->timeLog(), field->ginsengLog());

    // Started at 1, the same 3600 seconds were over at 3601, so the field counts as ripe and its
    // screen is asked for.
    field->setGinsengLog(GinsengLog::make("m_13", 1, 3600, 1));
    select(field);
    const auto screen = std::dynamic_pointer_cast<GinsengWindow>(takeAskedWindow());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ginsengFieldView(), field);
}

// The salesman's offer waits for the camera, also when the next tap's close-up replaces its move.
TEST_F(Selections, TheSalesmansOfferOpensWhenTheCameraArrivesEvenIfAnotherMoveReplacedIt) {
    auto salesman = std::make_shared<SalesmanView>(map->salesman());
    map->addBlockView(salesman, 6, 9, false);
    select(salesman);
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves[0].globalXRatio, 0.25);
    EXPECT_EQ(camera.moves[0].globalYRatio, 0.75);
    EXPECT_EQ(camera.moves[0].toScaleRatio, 2);
    EXPECT_EQ(camera.moves[0].maxDuration, 0.5);
    // The offer must not be asked for along with the move: the request may come only after the
    // recorded move is ended by hand.
    EXPECT_FALSE(takeAskedWindow());
    camera.endMove();
    EXPECT_TRUE(isA(takeAskedWindow().get(), &typeid(SalesmanWindow)));

    // The recording camera cannot have one move cut short by another, so a real container takes
    // its place for the second half.
    auto container = std::make_shared<MapViewContainer>(frame.scheduler, 1280, 720, 1280);
    container->addContent(map);
    frame.root->addChildAt(container, 0);
    frame.camera = container.get();
    select(salesman);
    // A tenth of a second is well within the move's half second, so the camera is still under way
    // when the field is tapped.
    frame.advance(0.1);
    select("m_1");  // a close-up replaces the move
    EXPECT_TRUE(isA(takeAskedWindow().get(), &typeid(SalesmanWindow)));
    // The frame holds a plain pointer to its camera, so it is pointed back at the recorder before
    // the local container goes out of scope.
    frame.camera = &camera;
}

// The guest is brought closer than a field is, to 1.5 instead of 1.25, and its bar must be about
// this same view and this same record.
TEST_F(Selections, AShopGuestComesCloseWithItsDetailBar) {
    const auto guestDef = DataManager::current().getAllDataAs<ShopGuest>().front();
    const auto guestLog = ShopGuestLog::make(*guestDef, NOW);
    const auto guest = std::dynamic_pointer_cast<ShopGuestView>(
        map->makeAndAdd(std::static_pointer_cast<IHasBlock>(guestLog), -5, 8, false));
    ASSERT_TRUE(guest);
    select(guest);
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves[0].globalXRatio, 0.5);
    EXPECT_EQ(camera.moves[0].globalYRatio, 0.5);
    EXPECT_EQ(camera.moves[0].toScaleRatio, 1.5);
    const auto bar = std::dynamic_pointer_cast<ShopGuestPanel>(hud.bar);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shopGuestView(), guest);
    EXPECT_EQ(bar->shopGuestLog(), guestLog);
}

}  // namespace
}  // namespace orvo::test
