/*
 * Puts the moving figures of a farm on the map and runs their walks. The add methods read the
 * shown player's logs, make a view for each record and place it relative to a building found
 * through the map's finder, so the buildings have to be on the map before them. Walks follow grid
 * nodes or tween the train's scale, and their completions carry the state onward. Pet outings and
 * the salesman's visit are also written to the player's records, from which they are picked up
 * again after a rebuild.
 */
#include "map/manager/MapArrivals.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataQty.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/block/Salesman.h"
#include "data/block/Train.h"
#include "data/item/Param.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "log/Player.h"
#include "log/object/GarageLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "log/object/StationLog.h"
#include "manager/AssetHelperManager.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "data/block/Truck.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/SalesmanView.h"
#include "map/blockView/TrainView.h"
#include "map/blockView/TruckView.h"
#include "map/manager/BlockManager.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

// The walks and train moves asked for from outside start only for a view that passes this test; a
// disposed or detached one is left alone.
bool onMap(const BlockView& view) { return !view.isDisposed() && view.parent(); }

std::int64_t now() { return SuperManager::ticker().currentTime(); }

// Null before the game frame exists or while it has no player, so callers check the result before
// crediting or saving.
Me* signedInPlayer() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr; }

// Needs an existing game frame. The train methods call it only after they have found their train
// on the map.
platform::Scheduler& juggler() { return SuperManager::gameFrame().juggler(); }

}  // namespace

// ---- Building a farm ----

// A garage's truck stands beside it while no delivery runs (or one is over), facing the road;
// during a delivery it waits hidden at the far end of the main road.
void MapArrivals::addTruckViews() {
    Player* shown = mapView_.player();
    if (!shown) return;
    for (const auto& garageLog : shown->garageLogger().allAs<GarageLog>()) {
        const auto truck = garageLog->truck();
        if (!truck) continue;
        const auto garage = mapView_.finder().getChildByHasBlockKey(garageLog->key());
        if (!garage) continue;
        const auto truckView = std::dynamic_pointer_cast<TruckView>(BlockManager::current().makeByBlock(truck));
        if (!truckView) continue;
        truckView->setGarageLog(garageLog);
        // The log keeps both views because startTruck and finishTruck get only the log and find
        // truck and garage through it. A log skipped above keeps no link from here, and a run
        // without a truck view does nothing.
        garageLog->setTruckView(truckView);
        garageLog->setGarageView(garage);
        const bool home = garageLog->isReady() || garageLog->isComplete();
        // A garage at (3, 20) puts its waiting truck at (5, 20); a truck on delivery goes to (-5,
        // 53) instead.
        const GridPoint cell = home ? GridPoint{garage->gridX() + TRUCK_BESIDE_GARAGE, garage->gridY()} : TRUCK_AWAY;
        mapView_.addBlockView(truckView, cell.x, cell.y, true);
        if (!home) {
            truckView->setVisible(false);
        } else if (garageLog->isReady()) {
            truckView->walkFront(-1);
        } else {
            truckView->walkBack(-1);
        }
    }
}

// A pet stands two cells in front of its house (pet and house share the record's key), or on the
// road into the pasture when the house is missing.
void MapArrivals::addPets() {
    Player* shown = mapView_.player();
    if (!shown) return;
    for (const auto& petLog : shown->petLogger().allAs<PetLog>()) {
        if (!petLog->pet()) continue;
        const auto pet = std::dynamic_pointer_cast<PetView>(BlockManager::current().makeByHasBlock(petLog));
        if (!pet) continue;
        pet->setPetLog(petLog);
        GridPoint cell = PET_WITHOUT_HOUSE;
        // The house is looked up before the pet joins the map: both answer to the same record key,
        // so a later search could return the pet itself. A house at (4, 9) puts the pet at (4,
        // 11).
        if (const auto house = mapView_.finder().getChildByHasBlockKey(petLog->key())) {
            cell = {house->gridX(), house->gridY() + 2};
            if (const auto petHouse = std::dynamic_pointer_cast<PetHouseView>(house)) petHouse->setPetLog(petLog);
        }
        mapView_.addBlockView(pet, cell.x, cell.y, true);
    }
}

// In front of the home house, or at the farm's entry without it.
GridPoint MapArrivals::npcRowBase() const {
    // A home at (6, 10) with h 3 gives (8, 13), the row just below the building. addNpcs goes one
    // row further down from there.
    const auto home = mapView_.finder().getChildByBlockKey(House::HOME);
    if (!home) return MapData::ENTRY_CELL;
    return {home->gridX() + 2, home->gridY() + home->h()};
}

// Villagers without a building of their own stand in a row to the right of the base cell; a
// villager sticking to a building stands in front of it (the father behind his), or takes the row's
// current cell without moving the row on when the building is missing.
void MapArrivals::addNpcs() {
    Player* shown = mapView_.player();
    if (!shown) return;
    const GridPoint base = npcRowBase();
    // Counts only the villagers placed in the row, so those at a building leave no gap. With base
    // (8, 13) the first three stand at (8, 14), (9, 14) and (10, 14).
    int k = 0;
    for (const auto& npcLog : shown->npcLogger().allAs<NpcLog>()) {
        const auto villager = std::dynamic_pointer_cast<NpcView>(BlockManager::current().makeByHasBlock(npcLog));
        if (!villager) continue;
        const auto npc = npcLog->npc();
        GridPoint cell{base.x + k, base.y + 1};
        if (npc && !npc->stickBlockKey().empty()) {
            if (const auto building = mapView_.finder().getChildByBlockKey(npc->stickBlockKey())) {
                const bool behind = npc->key() == Npc::FATHER_KEY;
                // For a building at (10, 5) with h 2, the cell in front is (11, 7) and the
                // father's cell behind is (11, 3).
                cell = {building->gridX() + 1, behind ? building->gridY() - 2 : building->gridY() + building->h()};
            }
        } else {
            ++k;
        }
        villager->setGridX(cell.x);
        villager->setGridY(cell.y);
        villager->setHomePosition(cell);
        mapView_.addBlockView(villager, cell.x, cell.y, true, false);
        // Mac sits only once his workshop stands.
        if (npc && npc->key() == Npc::MAC_KEY && npcLog->hasBuilding() != 1) {
            villager->idle();
        } else {
            villager->sit();
        }
    }
}

// The train is placed four rows below the station, directly in one of the two resting states,
// without a tween. That leaves it ready for enterTrainView or leaveTrainView, the latter of which
// goes by state and visibility.
std::shared_ptr<TrainView> MapArrivals::addTrainView() {
    Player* shown = mapView_.player();
    if (!shown) return nullptr;
    std::shared_ptr<TrainView> train;
    for (const auto& stationLog : shown->stationLogger().allAs<StationLog>()) {
        const auto station = mapView_.finder().getChildByHasBlockKey(MapPreset::STATION_KEY);
        if (!station) continue;
        auto view = std::dynamic_pointer_cast<TrainView>(BlockManager::current().makeByBlock(Train::make()));
        if (!view) continue;
        mapView_.addBlockView(view, station->gridX(), station->gridY() + 4, true);
        const bool running = stationLog->isIng();
        view->setState(running ? TrainView::ENTER_COMPLETE : TrainView::LEAVE_COMPLETE);
        view->setVisible(running);
        train = std::move(view);
    }
    return train;
}

// ---- The train ----

void MapArrivals::enterTrainView(const std::shared_ptr<TrainView>& trainView, std::function<void()> compFunc) {
    if (!trainView || !onMap(*trainView)) {
        // Without a train to show, the caller's next step still runs, at once instead of after the
        // tween.
        if (compFunc) compFunc();
        return;
    }
    // A departure may still be shrinking the train. Its tween has to go first, or two tweens would
    // pull the same scale and the old completion could hide the arriving train.
    juggler().removeTweens(trainView.get());
    trainView->setScale(TRAIN_FAR_SCALE);
    trainView->setVisible(true);
    trainView->setState(TrainView::ENTER);
    platform::TweenOptions options;
    // The guard is needed because the completion uses the map view through this. If the train is
    // gone by then, neither the touch switch nor compFunc runs.
    options.onComplete = lifetime_.guard([this, weakTrain = std::weak_ptr<TrainView>(trainView), compFunc] {
        const auto train = weakTrain.lock();
        if (!train) return;
        train->setState(TrainView::ENTER_COMPLETE);
        mapView_.setTouchable(true);
        if (compFunc) compFunc();
    });
    juggler().tween(trainView, TRAIN_SECONDS, {{"scale", 1}}, std::move(options));
}

void MapArrivals::leaveTrainView(const std::shared_ptr<TrainView>& trainView) {
    if (!trainView || !onMap(*trainView) || !trainView->visible()) return;
    const std::string& state = trainView->state();
    // A second call during the departure would restart the tween, so both leaving states end here.
    // A train still in ENTER passes and shrinks from whatever scale it has reached.
    if (state == TrainView::LEAVE || state == TrainView::LEAVE_COMPLETE) return;
    juggler().removeTweens(trainView.get());
    trainView->setState(TrainView::LEAVE);
    platform::TweenOptions options;
    // Captures no this, so the weak train pointer is enough. The scale goes back to 1 only after
    // hiding, which keeps the full-size train from flashing up, and addTrainView's away state has
    // the same scale.
    options.onComplete = [weakTrain = std::weak_ptr<TrainView>(trainView)] {
        const auto train = weakTrain.lock();
        if (!train) return;
        train->setVisible(false);
        train->setScale(1);
        train->setState(TrainView::LEAVE_COMPLETE);
    };
    juggler().tween(trainView, TRAIN_SECONDS, {{"scale", TRAIN_FAR_SCALE}}, std::move(options));
}

// ---- Trucks ----

void MapArrivals::startTruck(const std::shared_ptr<GarageView>& garageView, const std::shared_ptr<GarageLog>& garageLog) {
    if (!garageLog) return;
    const auto truck = std::dynamic_pointer_cast<TruckView>(garageLog->truckView());
    if (!truck || !onMap(*truck)) return;
    truck->setVisible(true);
    // The garage passed in takes precedence; the one linked by addTruckViews serves when the
    // caller has none.
    const auto garage = garageView ? std::static_pointer_cast<BlockView>(garageView)
                                   : std::dynamic_pointer_cast<BlockView>(garageLog->garageView());
    if (!garage) return;
    // The run starts on the road in the garage's row, not at the parking cell. For a garage in row
    // 20 it goes from (-5, 20) to (-5, 44), where the completion hides the truck.
    const auto way = route({ROAD_LEFT_X, garage->gridY()}, {ROAD_LEFT_X, TRUCK_TURN_Y});
    truck->move(way, TRUCK_TIME_SCALE, lifetime_.guard([weakTruck = std::weak_ptr<TruckView>(truck)] {
                    if (const auto away = weakTruck.lock()) away->setVisible(false);
                }));
}

// The mirror of startTruck: from (-5, 44) back to the road cell in the garage's row. No completion
// is passed, so the truck stays visible where it stops.
void MapArrivals::finishTruck(const std::shared_ptr<GarageLog>& garageLog) {
    if (!garageLog) return;
    const auto truck = std::dynamic_pointer_cast<TruckView>(garageLog->truckView());
    if (!truck || !onMap(*truck)) return;
    truck->setVisible(true);
    const auto garage = std::dynamic_pointer_cast<BlockView>(garageLog->garageView());
    if (!garage) return;
    truck->move(route({ROAD_LEFT_X, TRUCK_TURN_Y}, {ROAD_LEFT_X, garage->gridY()}), TRUCK_TIME_SCALE);
}

// ---- Pets ----

// To (10, 10) and back at twice the pace; the outing is journalled when it starts and when the pet
// is home, so that it survives a restart.
void MapArrivals::startPet(const std::shared_ptr<PetView>& petView, int duration) {
    if (!petView || !onMap(*petView)) return;
    // A second start would overwrite the start time and duration of the outing under way, so the
    // check comes before the record is touched.
    if (petView->commander()->isWalking()) {
        platform::logInfo("pet " + petView->hasBlockKey() + " is out already; no second outing starts");
        return;
    }
    petView->setTimeScale(PET_TIME_SCALE);
    // The record is journalled before the first step, so an outing cut short by a restart can
    // still be recognised by isOutingOver. That works only when the duration given is
    // MapView::PET_OUTING_DURATION.
    if (const auto& petLog = petView->petLog()) {
        petLog->setStartTime(now());
        petLog->setDuration(duration);
        journalPetLog(petLog);
    }
    auto way = mapView_.mapGrid().findWalkableRouteFrom(petView->gridX(), petView->gridY());
    petView->dispatchEventWith(PetView::START);
    // A pet without a way out is home at once, and its outing is owed as any other.
    if (way.empty()) {
        onPetHome(petView);
        return;
    }
    // The return uses the same nodes in reverse: a way A, B, C comes back as C, B, A. No second
    // search is made, so the pet ends where its way began.
    std::vector<AStarNode*> back(way.rbegin(), way.rend());
    petView->move(way, PET_TIME_SCALE,
                  lifetime_.guard([this, weakPet = std::weak_ptr<PetView>(petView), back = std::move(back)] {
                      if (const auto pet = weakPet.lock()) walkPetBack(pet, back);
                  }));
}

void MapArrivals::walkPetBack(const std::shared_ptr<PetView>& petView, std::vector<AStarNode*> way) {
    petView->move(way, PET_TIME_SCALE, lifetime_.guard([this, weakPet = std::weak_ptr<PetView>(petView)] {
                      if (const auto pet = weakPet.lock()) onPetHome(pet);
                  }));
}

// Both ends of an outing meet here, the walked one and the one without a way. The start time stays
// as it was, in the past, and the record is journalled before listeners hear of the return.
void MapArrivals::onPetHome(const std::shared_ptr<PetView>& petView) {
    petView->setTimeScale(1);
    if (const auto& petLog = petView->petLog()) {
        petLog->setDuration(PET_HOME_DURATION);
        journalPetLog(petLog);
    }
    petView->dispatchEventWith(PetView::RETURN_HOUSE);
}

bool MapArrivals::isOutingOver(PetView& petView, std::int64_t now) {
    const auto& petLog = petView.petLog();
    // The start has to lie strictly before now: an outing begun at 1000 is not over at 1000 but
    // can be at 1001. A rest just begun fails here too, as its start lies in the future.
    if (!petLog || petView.commander()->isWalking() || petLog->startTime() >= now) return false;
    return petLog->duration() == PET_HOME_DURATION || petLog->duration() == MapView::PET_OUTING_DURATION;
}

// The pet's outing earns the signed-in player what it shows: the coins and experience are credited
// and the pet's new rest journalled in the same step.
void MapArrivals::finishPet(const std::shared_ptr<PetView>& petView) {
    if (!petView || !petView->petLog()) return;
    const auto& petLog = petView->petLog();
    if (!isOutingOver(*petView, now())) {
        platform::logInfo("pet " + petLog->key() + " has no finished outing to reward");
        return;
    }
    Me* me = signedInPlayer();
    // Compares the record itself, not just its key, so a pet seen on another player's farm earns
    // nothing even if the keys are equal.
    if (!me || me->petLogger().find(petLog->key()) != petLog) {
        platform::logWarning("pet " + petLog->key() + " is not the signed-in player's; its outing earns nothing");
        return;
    }
    // Changing the record first closes the outing. At 5000 the start becomes 5600 with duration
    // 10, so a repeated call is refused by isOutingOver and the reward is paid once.
    petLog->setStartTime(now() + PET_REST_SECONDS);
    petLog->setDuration(PET_REST_DURATION);
    const DataQtyList reward{DataQty::make(Param::COIN_KEY, PET_REWARD_COIN), DataQty::make(Param::XP_KEY, PET_REWARD_XP)};
    me->gainItems(reward);
    me->petLogger().add(petLog);
    mapView_.showItemsOut(reward, petView->x(), petView->y());
    petView->dispatchEventWith(PetView::FINISH);
}

// Writes only when the shown player's logger holds this very record, so a record from elsewhere
// can't replace the one stored under the same key.
void MapArrivals::journalPetLog(const std::shared_ptr<PetLog>& petLog) const {
    Player* shown = mapView_.player();
    if (shown && shown->petLogger().find(petLog->key()) == petLog) shown->petLogger().add(petLog);
}

// ---- The travelling salesman ----

void MapArrivals::checkSalesman(int ct) {
    Me* me = signedInPlayer();
    const Player* shown = mapView_.player();
    // The visit belongs to the signed-in player, so nothing happens while another player's farm is
    // shown.
    if (!me || !shown || shown->objectId() != me->objectId()) return;
    VungleAdLog& visit = me->vungleAdLog();
    if (visit.entering == 1) {
        // On the farm by the saved game, but not on the map: not yet in this run, or the farm was
        // built again since (a visit elsewhere and home again takes every view off).
        if (!salesmanOnMap()) {
            // He is put straight on his spot, as his walk in belongs to the start of a visit.
            // While he is still walking in, his view is already on the map and this branch is
            // skipped.
            visit.entered = true;
            addSalesman(mapView_.salesman());
        }
        return;
    }
    if (!visit.isEnterAva(ct)) return;
    visit.entering = 1;
    visit.entered = true;
    // His arrival is kept at once, as his departure is: a restart finds him on the farm.
    me->saveMyLog();
    enterSalesman(mapView_.salesman());
}

bool MapArrivals::salesmanOnMap() const {
    return mapView_.finder().getChildByBlock(*mapView_.salesman()) != nullptr;
}

// The view is made directly instead of through BlockManager, so its asset helper has to be set
// here before it is placed.
std::shared_ptr<SalesmanView> MapArrivals::makeSalesmanView(const std::shared_ptr<Salesman>& salesman) const {
    auto view = std::make_shared<SalesmanView>(salesman);
    view->setAssetHelper(&AssetHelperManager::current().armatureAsset_0());
    return view;
}

void MapArrivals::addSalesman(const std::shared_ptr<Salesman>& salesman) {
    const auto view = makeSalesmanView(salesman);
    mapView_.addBlockView(view, SALESMAN_SPOT.x, SALESMAN_SPOT.y, false);
    view->showRequest();
}

// Up the main road, then two cells aside to his spot; without the road he appears there at once.
void MapArrivals::enterSalesman(const std::shared_ptr<Salesman>& salesman) {
    auto way = route(SALESMAN_FROM, SALESMAN_ROAD_END);
    if (way.empty()) {
        addSalesman(salesman);
        return;
    }
    // The road part ends at (-4, 7); these nodes add (-3, 7) and (-2, 7), his spot. A cell without
    // a node is left out.
    const auto aside = nodesOf({SALESMAN_ROAD_SIDE, SALESMAN_SPOT});
    way.insert(way.end(), aside.begin(), aside.end());
    const auto view = makeSalesmanView(salesman);
    view->setTouchable(false);
    mapView_.addBlockView(view, SALESMAN_FROM.x, SALESMAN_FROM.y, false);
    view->move(way, 1, lifetime_.guard([weakView = std::weak_ptr<SalesmanView>(view)] {
                   if (const auto arrived = weakView.lock()) arrived->showRequest();
               }));
}

void MapArrivals::leaveSalesman() {
    // Only the view is taken off here. While the visit's entering flag stays 1, a later
    // checkSalesman on the player's own farm would put him back.
    const auto view = std::dynamic_pointer_cast<SalesmanView>(mapView_.finder().getChildByBlock(*mapView_.salesman()));
    if (!view) return;
    auto way = nodesOf({SALESMAN_SPOT, SALESMAN_ROAD_SIDE});
    const auto road = route(SALESMAN_ROAD_END, SALESMAN_TO);
    way.insert(way.end(), road.begin(), road.end());
    view->setTouchable(false);
    auto goOff = lifetime_.guard([this, weakView = std::weak_ptr<SalesmanView>(view)] {
        if (const auto gone = weakView.lock()) mapView_.removeBlockView(gone);
    });
    // One node or none is no walk, so he is removed at once. If only the road is missing, the two
    // cells from his spot to the roadside still make a short walk before the removal.
    if (way.size() < 2) {
        goOff();
        return;
    }
    view->move(way, 1, goOff);
}

// ---- Routes ----

std::vector<AStarNode*> MapArrivals::route(GridPoint from, GridPoint to) const {
    return mapView_.mapGrid().findRouteAStarNodes(from.x, from.y, to.x, to.y);
}

std::vector<AStarNode*> MapArrivals::nodesOf(std::initializer_list<GridPoint> cells) const {
    std::vector<AStarNode*> nodes;
    for (const GridPoint& cell : cells) {
        if (AStarNode* node = mapView_.mapGrid().getAStarNode(cell.x, cell.y)) nodes.push_back(node);
    }
    return nodes;
}

}  // namespace orvo
