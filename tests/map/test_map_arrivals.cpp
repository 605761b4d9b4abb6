// Arrivals and departures: where villagers, pets, trucks and the train are put when a farm is
// built, the walks the game asks for (moveBlockViewTo, the entry route, a truck's delivery, a pet's
// outing and reward, the train, the salesman), and a pet's outing kept over a restart.
#include <algorithm>
#include <set>

#include "WalkerTest.h"
#include "data/block/Factory.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/block/Pet.h"
#include "data/block/Salesman.h"
#include "data/block/Truck.h"
#include "data/item/Param.h"
#include "eventType/TruckEventType.h"
#include "log/object/GarageLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "log/object/PresetLog.h"
#include "log/object/StationLog.h"
#include "map/blockView/Commander.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/SalesmanView.h"
#include "map/blockView/TrainView.h"
#include "map/blockView/TruckView.h"
#include "map/manager/MapFinder.h"
#include "net/LocalStoreManager.h"
#include "toolkit/display/MultiTouchContainer.h"

namespace orvo::test {
namespace {

constexpr const char* GARAGE_PRESET = "16_767";  // the first garage, 3 x 3 at (4, -5)
constexpr const char* PET_KEY = "15_11";
constexpr const char* PET_HOUSE_KEY = "29_1";

// Both train tests use this one order list; what differs between them is the start time of the
// station's record.
const nlohmann::json STATION_ORDERS = nlohmann::json::parse(R"([{"k": "19_1", "q": -5, "c": 0}])");

// Records come first and views second: a test writes to the player's loggers, and map->show then
// builds the views from them. To see a changed record set, the map is cleared and shown again.
class Arrivals : public WalkerTest {
protected:
    void SetUp() override {
        WalkerTest::SetUp();
        restore("starting-farm.json");
    }

    template <class View>
    std::vector<std::shared_ptr<View>> viewsOf() {
        return map->finder().getChildrenByClass<View>();
    }

    // Null means that no such villager stands on the map, so callers check the result before
    // reading its cell.
    std::shared_ptr<NpcView> villager(const std::string& npcKey) {
        for (const auto& view : viewsOf<NpcView>()) {
            if (view->blockKey() == npcKey) return view;
        }
        return nullptr;
    }

    // The record is only stored here; its truck and garage views are attached when the map is next
    // shown. A start and duration of 0 describe a truck that is ready. The first truck in the data
    // serves, since no test depends on which one it is.
    std::shared_ptr<GarageLog> garageRecord(std::int64_t startTime, std::int64_t duration) {
        auto record = std::make_shared<GarageLog>(GARAGE_PRESET, startTime, duration);
        record->setTruckKey(DataManager::current().getAllDataAs<Truck>().front()->key());
        me.garageLogger().add(record);
        return record;
    }

    // The house's map record and the pet's own record share one key, and that shared key is what
    // ties the pet view to its house. Both must be stored before map->show, which places the pet.
    // The result is null when no pet was made for the key.
    std::shared_ptr<PetView> petAtHome(const std::string& recordKey = "m_50") {
        me.mapLogger().add(std::make_shared<MapLog>(recordKey, PET_HOUSE_KEY, 20, 20));
        me.petLogger().add(std::make_shared<PetLog>(recordKey, 0, 0, PET_KEY));
        map->show(&me);
        for (const auto& pet : viewsOf<PetView>()) {
            if (pet->hasBlockKey() == recordKey) return pet;
        }
        return nullptr;
    }
};

// Villagers without a building of their own line up relative to the home: with the home at (10, 2)
// they take x 12 to 14, two to four columns on, at y 7, five rows on. The father is placed from
// his factory instead, at (20 + 1, 10 - 2).
TEST_F(Arrivals, VillagersStandInARowInFrontOfTheHomeAndBesideTheirBuildings) {
    const auto home = std::dynamic_pointer_cast<MapPreset>(DataManager::current().getDataByKey(MapPreset::HOUSE_KEY));
    ASSERT_EQ(home->blockKey(), House::HOME);
    // The preset is held by the DataManager rather than by this map, so moving it would outlast
    // the map. Its cell is kept here and put back after the second show, which still has to place
    // the row from (10, 2).
    const int homeX = home->gridX();
    const int homeY = home->gridY();
    home->setGridX(10);
    home->setGridY(2);
    for (const char* key : {Npc::ORVO_KEY, Npc::MOTHER_KEY, Npc::AGI_KEY}) {
        me.npcLogger().add(std::make_shared<NpcLog>(key, 0, 0));
    }
    const auto father = std::make_shared<NpcLog>(Npc::FATHER_KEY, 0, 0);
    me.npcLogger().add(father);
    // The father's building, the factory 6_30 (3 x 3), stands at (20, 10): he stands behind it.
    me.mapLogger().add(std::make_shared<MapLog>("m_60", "6_30", 20, 10));
    map->show(&me);

    // A set leaves open who stands where in the row, yet still proves that the three have
    // different cells, because a shared cell would leave fewer than three entries.
    std::set<std::pair<int, int>> row;
    for (const char* key : {Npc::ORVO_KEY, Npc::MOTHER_KEY, Npc::AGI_KEY}) {
        const auto view = villager(key);
        ASSERT_NE(view, nullptr) << key;
        row.insert({view->gridX(), view->gridY()});
        EXPECT_EQ(view->homePosition(), (GridPoint{view->gridX(), view->gridY()}));
        EXPECT_EQ(view->movementID(), NpcView::SIT);
    }
    EXPECT_EQ(row, (std::set<std::pair<int, int>>{{12, 7}, {13, 7}, {14, 7}})) << "home 4 x 4 at (10, 2)";
    const auto fatherView = villager(Npc::FATHER_KEY);
    ASSERT_NE(fatherView, nullptr);
    EXPECT_EQ(fatherView->gridX(), 21);
    EXPECT_EQ(fatherView->gridY(), 8);
    EXPECT_EQ(cellsOf(fatherView.get()), (std::vector<GridPoint>{{21, 8}})) << "placed with occupancy";

    // Without his building he takes the row's current cell and does not move the row on: the built
    // factory is taken away and the farm's own old workshop is gone too.
    me.mapLogger().remove(me.mapLogger().find("m_60"));
    for (const auto& preset : DataManager::current().getAllDataAs<MapPreset>()) {
        // A preset log marks a piece of the original farm as gone, so the workshop is not built at
        // the next show and cannot give the father a place.
        if (preset->blockKey() == Factory::WORKSHOP_KEY) me.presetLogger().add(PresetLog::make(*preset, 0));
    }
    map->clear();
    map->show(&me);
    home->setGridX(homeX);
    home->setGridY(homeY);
    std::set<int> columns;
    for (const char* key : {Npc::ORVO_KEY, Npc::MOTHER_KEY, Npc::AGI_KEY, Npc::FATHER_KEY}) columns.insert(villager(key)->gridX());
    // Four villagers but three columns: the father shares a cell's column with one of the others.
    // Had he moved the row on, a fourth column would appear.
    EXPECT_EQ(columns, (std::set<int>{12, 13, 14}));
}

TEST_F(Arrivals, MacSitsOnlyWhenHisBuildingStands) {
    for (const int hasBuilding : {1, 0}) {
        SCOPED_TRACE(hasBuilding);
        const auto record = std::make_shared<NpcLog>(Npc::MAC_KEY, 0, 0);
        // Each pass stores a new record under the same key, and the map is rebuilt so that the
        // movement is chosen again from the latest one.
        record->setHasBuilding(hasBuilding);
        me.npcLogger().add(record);
        map->clear();
        map->show(&me);
        const auto mac = villager(Npc::MAC_KEY);
        ASSERT_NE(mac, nullptr);
        EXPECT_EQ(mac->movementID(), hasBuilding ? NpcView::SIT : NpcView::IDLE);
    }
}

TEST_F(Arrivals, APetStandsBeforeItsHouseOrOnTheRoadIntoThePasture) {
    const auto pet = petAtHome();
    ASSERT_NE(pet, nullptr);
    // The house is at (20, 20), so the pet waits in the same column two rows further on.
    EXPECT_EQ(pet->gridX(), 20);
    EXPECT_EQ(pet->gridY(), 22);
    EXPECT_EQ(pet->petLog(), me.petLogger().find("m_50"));
    ASSERT_EQ(viewsOf<PetHouseView>().size(), 1u);
    const auto house = viewsOf<PetHouseView>().front();
    EXPECT_EQ(house->petLog(), pet->petLog());

    // Only the house is taken away; the pet's record m_50 stays. The pet is therefore still
    // created, but with no house to stand before it falls back to (1, 7).
    me.mapLogger().remove(me.mapLogger().find("m_50"));
    me.petLogger().add(std::make_shared<PetLog>("m_51", 0, 0, ""));
    map->clear();
    map->show(&me);
    ASSERT_EQ(viewsOf<PetView>().size(), 1u) << "a record without a pet brings none";
    EXPECT_EQ(viewsOf<PetView>().front()->gridX(), 1);
    EXPECT_EQ(viewsOf<PetView>().front()->gridY(), 7);
}

TEST_F(Arrivals, ATruckStandsBesideItsGarageUnlessItIsOnADelivery) {
    struct Case {
        const char* name;
        std::int64_t start;
        std::int64_t duration;
        GridPoint cell;
        bool visible;
        const char* movement;
    };
    // The state follows from start plus duration against the game clock. A start 1000 s ago with
    // 10 s to run ended 990 s ago, so the truck is back at (6, -5), two columns from the garage's
    // x of 4. A start at GAME_START with 600 s is still running, so the truck is hidden far down
    // the road at (-5, 53).
    const Case cases[] = {
        {"ready", 0, 0, {6, -5}, true, "1"},
        {"back from its delivery", GAME_START - 1000, 10, {6, -5}, true, "2"},
        {"on its delivery", GAME_START, 600, {-5, 53}, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = garageRecord(c.start, c.duration);
        map->clear();
        map->show(&me);
        const auto truck = std::dynamic_pointer_cast<TruckView>(record->truckView());
        ASSERT_NE(truck, nullptr);
        // The record and the two views must point at one another, since starting and finishing a
        // delivery reach the truck through the record.
        EXPECT_EQ(truck->garageLog(), record);
        EXPECT_EQ(record->garageView(), map->finder().getChildByHasBlockKey(GARAGE_PRESET));
        EXPECT_EQ(truck->gridX(), c.cell.x);
        EXPECT_EQ(truck->gridY(), c.cell.y);
        EXPECT_EQ(truck->visible(), c.visible);
        EXPECT_EQ(truck->movementID(), c.movement);
        if (c.visible) {
            EXPECT_EQ(truck->dirX(), -1);
        }
    }

    // A garage that is not on the map gets no truck.
    me.presetLogger().add(std::make_shared<PresetLog>(GARAGE_PRESET, 0));
    const auto record = garageRecord(0, 0);
    map->clear();
    map->show(&me);
    EXPECT_EQ(record->truckView(), nullptr);
    EXPECT_TRUE(viewsOf<TruckView>().empty());
}

TEST_F(Arrivals, ATruckDrivesDownTheMainRoadHidesAndComesBackUpToItsGaragesRow) {
    const auto record = garageRecord(0, 0);
    map->show(&me);
    const auto truck = std::dynamic_pointer_cast<TruckView>(record->truckView());
    const auto garage = std::dynamic_pointer_cast<GarageView>(record->garageView());
    ASSERT_TRUE(truck && garage);
    const auto steps = recordSteps(*truck);
    map->startTruck(garage, record);
    EXPECT_TRUE(truck->visible());
    // 49 cells at 0.1 s a cell (each step ends on the frame after its time).
    runSeconds(4.5);
    EXPECT_TRUE(truck->visible()) << "still on its way";
    runSeconds(1);
    EXPECT_FALSE(truck->visible()) << "hidden at the road's turn";
    // The first recorded step is already in column -5 and all the others stay there, so the truck
    // is put on the road rather than walked across from (6, -5).
    EXPECT_EQ(steps->cells.front(), (GridPoint{-5, -4}));
    EXPECT_EQ(steps->cells.back(), (GridPoint{-5, 44}));
    EXPECT_TRUE(std::all_of(steps->cells.begin(), steps->cells.end(), [](const GridPoint& cell) { return cell.x == -5; }));

    // The garage's progress window, or anyone, may send the truck home with its record.
    steps->cells.clear();
    // The event carries the garage record, and that alone is enough for the map to find the truck
    // and send it back.
    map->dispatchEventWith(TruckEventType::FINISH, false, record);
    EXPECT_TRUE(truck->visible());
    runSeconds(6);
    EXPECT_EQ(steps->cells.back(), (GridPoint{-5, -5}));
    EXPECT_EQ(truck->movementID(), "1") << "at rest in its driving movement";
}

TEST_F(Arrivals, TheTrainStandsAtItsStationOnlyWhileAnOrderPeriodRunsAndCullingNeverShowsItHidden) {
    struct Case {
        std::int64_t start;
        bool running;
    };
    // With a period of 3600 s, a start 10 s ago is still running, while one 100000 s ago is long
    // over. The second record replaces the first under the station's key, so the loop ends with a
    // hidden train.
    for (const Case& c : {Case{GAME_START - 10, true}, Case{GAME_START - 100000, false}}) {
        SCOPED_TRACE(c.running);
        me.stationLogger().add(std::make_shared<StationLog>(MapPreset::STATION_KEY, c.start, 3600, STATION_ORDERS));
        map->clear();
        map->show(&me);
        const auto train = map->trainView();
        ASSERT_NE(train, nullptr);
        const auto station = map->finder().getChildByHasBlockKey(MapPreset::STATION_KEY);
        EXPECT_EQ(train->gridX(), station->gridX());
        EXPECT_EQ(train->gridY(), station->gridY() + 4);
        EXPECT_EQ(train->visible(), c.running);
        EXPECT_EQ(train->state(), c.running ? TrainView::ENTER_COMPLETE : TrainView::LEAVE_COMPLETE);
    }
    // Looking straight at the hidden train, culling leaves it hidden.
    const auto train = map->trainView();
    // Shifting the map by the train's own position brings the train to (640, 360). The touch event
    // then makes the map cull again: the train counts as in view, so culled() is false, but being
    // in view must not override the hidden state of a train that has left.
    map->setPosition(640 - train->x(), 360 - train->y());
    map->dispatchEventWith(MultiTouchContainer::SINGLE_TOUCH_MOVING);
    EXPECT_FALSE(train->culled());
    EXPECT_FALSE(train->visible());
}

TEST_F(Arrivals, TheTrainGrowsIntoViewAndOnItsLeaveShrinksAwayAndHides) {
    int arrived = 0;
    // The map has not been shown yet, so there is no train to animate. The completion must run all
    // the same, or a caller waiting for it would be stuck.
    map->enterTrainView([&] { ++arrived; });
    EXPECT_EQ(arrived, 1) << "without a train the completion runs at once";

    // This order period is long over, so the train starts out hidden and its entry can be watched
    // from the beginning.
    me.stationLogger().add(std::make_shared<StationLog>(MapPreset::STATION_KEY, GAME_START - 100000, 3600, STATION_ORDERS));
    map->show(&me);
    const auto train = map->trainView();
    ASSERT_NE(train, nullptr);
    // Touch is switched off by hand so that the check after the entry proves the finished entry
    // switches it on again.
    map->setTouchable(false);
    map->enterTrainView([&] { ++arrived; });
    EXPECT_TRUE(train->visible());
    EXPECT_DOUBLE_EQ(train->scaleX(), 0.2);
    EXPECT_EQ(train->state(), TrainView::ENTER);
    runSeconds(2);
    // The scale grows evenly from 0.2 to 1 in 4 s, so halfway it is 0.2 + 0.8 / 2 = 0.6. The extra
    // 0.05 s in the next wait carries the animation past its last frame.
    EXPECT_NEAR(train->scaleX(), 0.6, 0.01);
    runSeconds(2.05);
    EXPECT_DOUBLE_EQ(train->scaleX(), 1);
    EXPECT_EQ(train->state(), TrainView::ENTER_COMPLETE);
    EXPECT_EQ(arrived, 2);
    EXPECT_TRUE(map->touchable());

    // The station sends the leave bubbling at every tick of its wait; the first one counts.
    map->dispatchEventWith(TrainView::LEAVE);
    EXPECT_EQ(train->state(), TrainView::LEAVE);
    runSeconds(2);
    // Sent from the station's view with bubbling on, the event reaches the map as its ancestor. A
    // restarted leave would jump back to full scale or still be running 2.05 s later, and the
    // checks that follow rule out both.
    map->finder().getChildByHasBlockKey(MapPreset::STATION_KEY)->dispatchEventWith(TrainView::LEAVE, true);
    EXPECT_TRUE(train->visible());
    EXPECT_NEAR(train->scaleX(), 0.6, 0.01) << "a second leave does not start it again";
    runSeconds(2.05);
    EXPECT_FALSE(train->visible());
    EXPECT_EQ(train->state(), TrainView::LEAVE_COMPLETE);
    map->dispatchEventWith(TrainView::LEAVE);
    EXPECT_EQ(train->state(), TrainView::LEAVE_COMPLETE) << "a train that is away stays away";
}

TEST_F(Arrivals, AWalkRequestFindsItsRouteOrCompletesAtOnceAndAnEntryRouteTurnsOnce) {
    const auto walker = place<PetView>(PET_KEY, 3, 3);
    int done = 0;
    // Asking for the cell the walker already stands on counts as a finished walk, so the
    // completion runs before the call returns.
    map->moveBlockViewTo(walker, 1, 3, 3, [&] { ++done; });
    EXPECT_EQ(done, 1) << "its own cell";
    // Here the completion does not run, in contrast to a walk to its own cell: code that continues
    // from the callback gets no answer for a view that cannot walk, nor for one taken off the map.
    map->moveBlockViewTo(placeBlock("6_30", 20, 20), 1, 25, 25, [&] { ++done; });
    EXPECT_EQ(done, 1) << "a view that cannot walk is left alone";
    map->moveBlockViewTo(walker, 2, 3, 5, [&] { ++done; });
    runFrames(32);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(walker->gridY(), 5);
    map->removeBlockView(walker);
    map->moveBlockViewTo(walker, 1, 3, 3, [&] { ++done; });
    EXPECT_EQ(done, 2) << "a walker taken off the map walks no more";

    // An entry route is two straight legs, along column -4 from row 18 to row 7 and then along row
    // 7 to column 0.
    const auto route = map->findEnterNodes(-4, 18, 0, 7);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front()->gridPointKey(), "-4,18");
    EXPECT_EQ(route.back()->gridPointKey(), "0,7");
    // Both legs touch the corner (-4, 7), but it must be listed once, or the walker would be given
    // a step onto its own cell.
    EXPECT_EQ(std::count_if(route.begin(), route.end(), [](const AStarNode* node) { return node->gridPointKey() == "-4,7"; }), 1);
    // A start already on the goal's row leaves no first leg: x from -4 to 0 gives 5 nodes, all in
    // row 7.
    const auto alongRow = map->findEnterNodes(-4, 7, 0, 7);
    ASSERT_EQ(alongRow.size(), 5u);
    EXPECT_TRUE(std::all_of(alongRow.begin(), alongRow.end(), [](const AStarNode* node) { return node->gridY() == 7; }));
}

// The pet's record is rewritten at each stage: a duration of 5 from the start of the outing, 1
// once the pet is home, and 10 after the reward is taken. The doubled time scale holds only while
// the outing lasts.
TEST_F(Arrivals, APetsOutingGoesToTenTenAndBackAndItsRecordTellsItsTimesAndReward) {
    const auto pet = petAtHome();
    ASSERT_NE(pet, nullptr);
    std::vector<std::string> heard;
    for (const char* type : {PetView::START, PetView::RETURN_HOUSE, PetView::FINISH}) {
        pet->addEventListener(type, [&heard, type](platform::Event&) { heard.push_back(type); });
    }
    // Recording begins before startPet so that the turning cell (10, 10) is caught on the way;
    // only the last cell could be read from the pet afterwards.
    const auto steps = recordSteps(*pet);
    const auto& record = pet->petLog();
    map->startPet(pet);
    EXPECT_EQ(heard, (std::vector<std::string>{PetView::START}));
    EXPECT_EQ(record->startTime(), now());
    EXPECT_EQ(record->duration(), 5);
    EXPECT_DOUBLE_EQ(pet->timeScale(), 2);
    runSeconds(40);
    ASSERT_FALSE(steps->cells.empty());
    EXPECT_NE(std::find(steps->cells.begin(), steps->cells.end(), GridPoint{10, 10}), steps->cells.end());
    EXPECT_EQ(steps->cells.back(), (GridPoint{20, 22})) << "back at its house";
    EXPECT_EQ(heard.back(), PetView::RETURN_HOUSE);
    EXPECT_EQ(record->duration(), 1);
    EXPECT_DOUBLE_EQ(pet->timeScale(), 1);

    const std::int64_t coins = me.coin();
    const std::int64_t xp = me.xp();
    advanceGameTime(3);
    map->finishPet(pet);
    EXPECT_EQ(heard.back(), PetView::FINISH);
    // Finishing sets the start 600 s ahead of the clock, so the record's time then lies in the
    // future.
    EXPECT_EQ(record->startTime(), now() + 600);
    EXPECT_EQ(record->duration(), 10);
    EXPECT_EQ(me.coin(), coins + 10) << "the reward it shows is credited";
    EXPECT_EQ(me.xp(), xp + 10);

    // A pet already at (10, 10) has no outing: it is back at once.
    const auto atTurn = place<PetView>(PET_KEY, 10, 10);
    heard.clear();
    for (const char* type : {PetView::START, PetView::RETURN_HOUSE}) {
        atTurn->addEventListener(type, [&heard, type](platform::Event&) { heard.push_back(type); });
    }
    map->startPet(atTurn);
    EXPECT_EQ(heard, (std::vector<std::string>{PetView::START, PetView::RETURN_HOUSE}));
    EXPECT_FALSE(atTurn->commander()->isWalking());
}

// Two scopes play the two sessions. The first starts an outing and saves; the second opens a new
// store on the same directory and must find that outing, then finish it. Nothing but the files and
// the game clock links them.
TEST_F(Arrivals, APetOutingAndItsRewardSurviveARestartFromTheLocalStore) {
    // The process id in the name keeps test runs side by side from sharing a directory, and
    // removing it first clears what an earlier process with the same id may have left.
    const auto storeDir = std::filesystem::temp_directory_path() / ("farm-map-pet-" + std::to_string(::getpid()));
    std::filesystem::remove_all(storeDir);
    nlohmann::json saved = readSavedGame("starting-farm.json");
    // House and pet are written under the same key m_50, as the map needs to join them when it
    // builds the views.
    saved["mapLog"]["m_50"] = {{"b", PET_HOUSE_KEY}, {"x", 20}, {"y", 20}, {"a", 1}, {"d", 1}};
    saved["petLog"]["m_50"] = {{"s", 0}, {"d", 0}, {"p", PET_KEY}, {"n", ""}};
    std::int64_t outingStart = 0;
    {
        LocalStoreManager store("orvo", storeDir);
        store.setMyID("p1");
        store.addAllLog(saved);
        Me player("p1");
        // With the store attached, changes to the player's records are written to the log, which
        // is how the started outing gets into it below.
        player.setLocalStore(&store);
        player.reset(*store.myLog());
        frame.player = &player;
        map->show(&player);
        const auto pet = std::dynamic_pointer_cast<PetView>(viewsOf<PetView>().front());
        map->startPet(pet);
        outingStart = now();
        EXPECT_EQ(store.myLog()->at("petLog").at("m_50").at("d"), 5) << "journalled as it starts";
        // The map and the frame both refer to the local player, so they are turned away from it
        // before the scope destroys it.
        map->clear();
        frame.player = &me;
        store.save();
    }
    // The clock moves on between the sessions so that a start time equal to outingStart can only
    // have been read back, not taken afresh from now().
    advanceGameTime(60);
    {
        LocalStoreManager store("orvo", storeDir);
        store.setMyID("p1");
        // No log is added this time: naming the player is enough to bring up what the first
        // session saved.
        ASSERT_NE(store.myLog(), nullptr);
        Me player("p1");
        player.setLocalStore(&store);
        player.reset(*store.myLog());
        frame.player = &player;
        const auto record = player.petLogger().findAs<PetLog>("m_50");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->startTime(), outingStart);
        EXPECT_EQ(record->duration(), 5);

        map->show(&player);
        const auto pet = std::dynamic_pointer_cast<PetView>(viewsOf<PetView>().front());
        ASSERT_EQ(pet->petLog(), record);
        const std::int64_t coins = player.coin();
        map->finishPet(pet);
        const nlohmann::json& image = *store.myLog();
        EXPECT_EQ(image.at("petLog").at("m_50").at("s"), now() + 600);
        EXPECT_EQ(image.at("petLog").at("m_50").at("d"), 10);
        EXPECT_EQ(image.at("itemLog").at(Param::COIN_KEY), coins + 10) << "reward and record in one step";
        map->clear();
        frame.player = &me;
    }
    std::filesystem::remove_all(storeDir);
}

// The visited pet's outing began 100 s ago with a duration of 1, so it is over and only ownership
// stands in the way. Finishing it then changes neither the coins nor the pet's record, whose
// duration stays 1.
TEST_F(Arrivals, OnlyTheSignedInPlayersOwnPetEarnsItsReward) {
    Player visited("p2");
    visited.mapLogger().add(std::make_shared<MapLog>("m_50", PET_HOUSE_KEY, 20, 20));
    visited.petLogger().add(std::make_shared<PetLog>("m_50", GAME_START - 100, 1, PET_KEY));
    map->show(&visited);
    const auto pet = viewsOf<PetView>().front();
    const std::int64_t coins = me.coin();
    map->finishPet(pet);
    EXPECT_EQ(me.coin(), coins);
    EXPECT_EQ(me.petLogger().find("m_50"), nullptr) << "another farm's pet stays out of the player's records";
    EXPECT_EQ(pet->petLog()->duration(), 1);
}

// The visit log drives the salesman: entering set to 1 means he is on the farm, and with 0 he
// comes only once lastTime has passed. checkSalesman may be called repeatedly, and he can be
// touched only while he stands waiting at (-2, 7).
TEST_F(Arrivals, TheSalesmanAppearsOrWalksInOnTheOwnFarmWaitsTouchableAndWalksOff) {
    map->show(&me);
    VungleAdLog& visit = me.vungleAdLog();
    visit.entering = 1;
    map->checkSalesman(int(now()));
    auto salesman = std::dynamic_pointer_cast<SalesmanView>(map->finder().getChildByBlock(*map->salesman()));
    ASSERT_NE(salesman, nullptr) << "saved as on the farm: he is put there at once";
    EXPECT_EQ(salesman->gridX(), -2);
    EXPECT_EQ(salesman->gridY(), 7);
    EXPECT_TRUE(salesman->touchable());
    // He does not occupy the cell he waits on, so the grid still treats it as free.
    EXPECT_FALSE(map->mapGrid().isOccupied(-2, 7));
    map->checkSalesman(int(now()));
    EXPECT_EQ(map->finder().getChildrenByBlock(*map->salesman()).size(), 1u) << "later checks do nothing";

    const auto steps = recordSteps(*salesman);
    map->leaveSalesman();
    // Touch ends as soon as he is told to leave, before his first step, so he cannot be tapped on
    // his way out.
    EXPECT_FALSE(salesman->touchable());
    runSeconds(8);
    EXPECT_EQ(steps->cells.back(), (GridPoint{-4, 16}));
    EXPECT_EQ(map->finder().getChildByBlock(*map->salesman()), nullptr) << "off the map at the end of his walk";

    // Ten minutes after he left he walks in up the main road.
    visit.entering = 0;
    visit.entered = false;
    // lastTime is the moment from which he may come again: the check made now brings nobody, and
    // the one after 601 s lets him in.
    visit.lastTime = now() + 600;
    map->checkSalesman(int(now()));
    EXPECT_EQ(map->finder().getChildByBlock(*map->salesman()), nullptr);
    advanceGameTime(601);
    map->checkSalesman(int(now()));
    EXPECT_EQ(visit.entering, 1);
    EXPECT_TRUE(visit.entered);
    salesman = std::dynamic_pointer_cast<SalesmanView>(map->finder().getChildByBlock(*map->salesman()));
    ASSERT_NE(salesman, nullptr);
    EXPECT_EQ(salesman->gridX(), -4);
    EXPECT_EQ(salesman->gridY(), 18);
    // Walking in, he stays untouchable from (-4, 18) until he reaches his waiting cell; only a
    // salesman saved as present is touchable at once.
    EXPECT_FALSE(salesman->touchable());
    runSeconds(8);
    EXPECT_EQ(salesman->gridX(), -2);
    EXPECT_EQ(salesman->gridY(), 7);
    EXPECT_TRUE(salesman->touchable());

    // On another farm he never comes.
    map->clear();
    Player visited("p2");
    map->show(&visited);
    visit.entering = 0;
    // The time given is 10000 s ahead, far more than the 600 s wait used above, so it is the
    // visited farm and not the wait that keeps him away.
    map->checkSalesman(int(now()) + 10000);
    EXPECT_EQ(visit.entering, 0);
    EXPECT_EQ(map->finder().getChildByBlock(*map->salesman()), nullptr);
}

}  // namespace
}  // namespace orvo::test
