#include "map/MapViewHelper.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Chest.h"
#include "data/block/House.h"
#include "data/block/Salesman.h"
#include "data/block/ShopGuest.h"
#include "data/block/Station.h"
#include "data/meta/MapPreset.h"
#include "event/MapEventType.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "log/object/CoopLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/GarageLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "log/object/StationLog.h"
#include "manager/WindowManager.h"
#include "map/BlockViewContainerStack.h"
#include "map/ChestPickUp.h"
#include "map/dragContainer/GinsengContainer.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/CoopView.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/blockView/StationView.h"
#include "map/blockView/TruckView.h"
#include "map/manager/MapArrivals.h"
#include "map/manager/ShopGuestManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/IMapCamera.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/AnimalViewDetailPanel.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/panel/FieldViewDetailPanel.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/panel/FruitTreeViewDetailPanel.h"
#include "ui/panel/PetFeedPanel.h"
#include "ui/panel/PetHousePanel.h"
#include "ui/panel/PetViewDetailPanel.h"
#include "ui/panel/SkipPanel.h"
#include "ui/panel/SowPanel.h"
#include "ui/factory/FactoryQueue.h"
#include "ui/shop/ShopGuestPanel.h"

namespace orvo {
namespace {

// Where a camera move brings the view: screen fractions across and down, scale over the base
// scale and the duration factor.
struct Aim {
    double globalXRatio, globalYRatio, toScaleRatio, maxDuration;
};
constexpr Aim CLOSE_UP{0.5, 0.5, 1.25, 0.5};
constexpr Aim SALESMAN_AIM{0.25, 0.75, 2, 0.5};
constexpr Aim SHOP_GUEST_AIM{0.5, 0.5, 1.5, 0.5};

// The pop-overs' design sizes, and where the sowing panel stands from its field.
constexpr int GATHER_PANEL_SIZE = 10;
constexpr int SOW_PANEL_SIZE = 100;
constexpr double SOW_PANEL_DX = 90;
constexpr double SOW_PANEL_DY = 120;
constexpr int PET_HOUSE_PANEL_WIDTH = 200;
constexpr int PET_HOUSE_PANEL_HEIGHT = 50;

IGnbContainer* hud() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr; }

IMapCamera* camera() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().mapViewContainer() : nullptr; }

WindowManager& windows() { return SuperManager::windowManager(); }

// Without a camera (a frame that has none) the move is skipped and what waits on it runs at once.
void aimAt(const BlockView& view, const Aim& aim, std::function<void()> compFunc = {}) {
    IMapCamera* mapCamera = camera();
    if (!mapCamera) {
        if (compFunc) compFunc();
        return;
    }
    mapCamera->zoomInTo(view.x(), view.y(), aim.globalXRatio, aim.globalYRatio, aim.toScaleRatio, aim.maxDuration,
                        std::move(compFunc));
}

void showDetailBar(const std::shared_ptr<BlockViewDetailPanel>& bar) {
    if (IGnbContainer* gnb = hud(); gnb && bar) gnb->addDetailPanel(bar);
}

std::int64_t now() { return SuperManager::ticker().currentTime(); }

}  // namespace

void MapViewHelper::selectView(const std::shared_ptr<BlockView>& blockView) {
    if (selectedBefore_) {
        if (IGnbContainer* gnb = hud()) gnb->removeDetailPanel();
    }
    if (!blockView) return;
    Me* me = SuperManager::me();
    if (!me) return;
    const Player& shown = mapView_.player() ? *mapView_.player() : *me;
    selectedView_ = blockView;
    selectedBefore_ = true;
    MapEventType selected(MapEventType::BLOCKVIEW_SELECTED, blockView);
    mapView_.dispatchEvent(selected);
    if (applyFirstMatchRule(blockView, *me)) return;

    const auto& hasBlock = blockView->hasBlock();
    if (auto npcLog = std::dynamic_pointer_cast<NpcLog>(hasBlock)) {
        windows().openNpcWindow(npcLog);
    } else if (auto preset = std::dynamic_pointer_cast<MapPreset>(hasBlock);
               preset && !shown.presetLogger().find(preset->key())) {
        closedPresets_.apply(blockView, preset, shown);
        return;
    }
    mapView_.hidePanels();
    if (applyKindRule(blockView, *me)) {
        closeUp(*blockView);
        showDetailPanel(blockView);
    }
}

// ---- Table 1: chests, the salesman, shop guests ----

bool MapViewHelper::applyFirstMatchRule(const std::shared_ptr<BlockView>& view, Me& me) {
    const auto& block = view->block();
    if (auto chest = std::dynamic_pointer_cast<Chest>(block)) {
        // Chests of the tutorial have no record.
        if (auto mapLog = std::dynamic_pointer_cast<MapLog>(view->hasBlock())) me.mapLogger().remove(mapLog);
        ChestPickUp::pickUp(mapView_, me, view, *chest);
        return true;
    }
    if (std::dynamic_pointer_cast<Salesman>(block)) {
        showSalesman(view);
        return true;
    }
    if (std::dynamic_pointer_cast<ShopGuest>(block)) {
        showShopGuest(view);
        return true;
    }
    return false;
}

// The offer opens once the camera has arrived, also when a later move replaced this one.
void MapViewHelper::showSalesman(const std::shared_ptr<BlockView>& view) {
    aimAt(*view, SALESMAN_AIM, [] { windows().openSalesmanWindow(); });
}

void MapViewHelper::showShopGuest(const std::shared_ptr<BlockView>& view) {
    const auto guest = std::dynamic_pointer_cast<ShopGuestView>(view);
    if (!guest) return;
    mapView_.shopGuestManager().showOrders(guest);
    aimAt(*guest, SHOP_GUEST_AIM);
    showDetailBar(ShopGuestPanel::make(guest, guest->shopGuestLog()));
}

// ---- Table 3: by kind ----

bool MapViewHelper::applyKindRule(const std::shared_ptr<BlockView>& view, Me& me) {
    if (std::dynamic_pointer_cast<House>(view->block())) {
        openHouseWindow(view);
    } else if (auto pet = std::dynamic_pointer_cast<PetView>(view)) {
        selectPet(pet, me);
    } else if (auto petHouse = std::dynamic_pointer_cast<PetHouseView>(view)) {
        selectPetHouse(petHouse, me);
    } else if (auto station = std::dynamic_pointer_cast<StationView>(view)) {
        selectStation(station, me);
    } else if (auto coop = std::dynamic_pointer_cast<CoopView>(view)) {
        selectCoop(coop);
    } else if (std::dynamic_pointer_cast<GarageView>(view) || std::dynamic_pointer_cast<TruckView>(view)) {
        selectGarage(view, me);
    } else if (auto factory = std::dynamic_pointer_cast<FactoryView>(view)) {
        selectFactory(factory, me);
    } else if (auto animal = std::dynamic_pointer_cast<AnimalView>(view)) {
        return selectAnimal(animal);
    } else if (auto tree = std::dynamic_pointer_cast<FruitTreeView>(view)) {
        addPanelAt(std::make_shared<FruitTreeGatherPanel>(GATHER_PANEL_SIZE, GATHER_PANEL_SIZE, tree), *tree);
        return true;
    } else if (auto field = std::dynamic_pointer_cast<FieldView>(view)) {
        return selectField(field);
    } else if (auto ginseng = std::dynamic_pointer_cast<GinsengFieldView>(view)) {
        selectGinsengField(ginseng);
    }
    return false;
}

// Table 4: the houses by key; any other house opens nothing.
void MapViewHelper::openHouseWindow(const std::shared_ptr<BlockView>& view) {
    const std::string key = view->blockKey();
    if (key == House::SHOP) {
        windows().openShopWindow(view);
    } else if (key == House::SILO) {
        windows().openInvenWindow(view);
    } else if (key == House::HOME) {
        windows().openNpcListWindow();
    } else if (key == House::MARKET) {
        windows().openAdverWindow();
    } else if (key == House::POST_BOX) {
        windows().openSellingWindow();
    } else if (key == House::GACHA) {
        windows().openGachaWindow();
    }
}

// A pet home from its outing is rewarded; a pet at home shows its bar; a pet that has only come to
// its house is asked to stay. A pet on its way does nothing.
void MapViewHelper::selectPet(const std::shared_ptr<PetView>& view, Me& me) {
    if (!view->petLog()) {
        askToAdopt(view, me);
        return;
    }
    if (view->commander()->isWalking()) return;
    if (MapArrivals::isOutingOver(*view, now())) {
        mapView_.finishPet(view);
        return;
    }
    closeUp(*view);
    showDetailBar(PetViewDetailPanel::make(view));
}

// Only the pet its house called, once it has arrived, and only while the house has no pet: a pet
// sent away or a second question would give the house a second pet.
void MapViewHelper::askToAdopt(const std::shared_ptr<PetView>& view, Me& me) {
    const auto house = view->petHouseView();
    if (!house || house->petView() != view || view->commander()->isWalking()) return;
    if (me.petLogger().find(house->hasBlockKey())) return;
    windows().openPetSelectWindow(house, view);
}

// A house without a pet calls one (unless one is on its way); a pet at home can be fed; a pet that
// is out does nothing.
void MapViewHelper::selectPetHouse(const std::shared_ptr<PetHouseView>& view, Me& me) {
    const auto petLog = me.petLogger().findAs<PetLog>(view->hasBlockKey());
    if (!petLog) {
        if (!view->petView()) mapView_.addPanel(std::make_shared<PetFeedPanel>(view));
    } else if (petLog->pet() && !petLog->isComplete()) {
        mapView_.addPanel(std::make_shared<PetHousePanel>(PET_HOUSE_PANEL_WIDTH, PET_HOUSE_PANEL_HEIGHT, view));
    }
}

// The cycle's phases are open intervals at their ends: a tap on a boundary second, or before the
// start, does nothing.
void MapViewHelper::selectStation(const std::shared_ptr<StationView>& view, Me& me) {
    const auto& stationLog = view->stationLog();
    if (!stationLog) return;
    if (stationLog->isIng()) {
        windows().openStationWindow(view);
    } else if (stationLog->isWaiting()) {
        windows().openStationProgressWindow(view);
    } else if (stationLog->isNextIng()) {
        // The next train came while nobody looked: its cycle runs, with the orders kept.
        stationLog->next_2();
        me.stationLogger().add(stationLog);
        windows().openStationWindow(view);
    } else if (stationLog->isOutdated()) {
        if (const auto station = view->station()) stationLog->update(now(), station->duration(), station->delay());
        me.stationLogger().add(stationLog);
        if (stationLog->isWaiting()) {
            windows().openStationProgressWindow(view);
        } else {
            windows().openStationWindow(view);
        }
    }
}

void MapViewHelper::selectCoop(const std::shared_ptr<CoopView>& view) {
    const auto& coopLog = view->coopLog();
    if (!coopLog || coopLog->isReady()) {
        windows().openCoopWindow(view);
    } else if (coopLog->isComplete()) {
        windows().openCoopRewardWindow(view);
    } else {
        windows().openCoopProgressWindow(view);
    }
}

// A truck answers for its garage.
void MapViewHelper::selectGarage(const std::shared_ptr<BlockView>& view, Me& me) {
    auto garageView = std::dynamic_pointer_cast<GarageView>(view);
    std::shared_ptr<GarageLog> garageLog;
    if (garageView) {
        garageLog = garageView->garageLog();
    } else if (auto truck = std::dynamic_pointer_cast<TruckView>(view)) {
        garageLog = truck->garageLog();
        if (garageLog) garageView = std::dynamic_pointer_cast<GarageView>(garageLog->garageView());
    }
    if (!garageLog) return;
    if (!garageLog->truck()) {
        windows().openGarageCarWindow(garageView);
    } else if (garageLog->isWaiting()) {
        windows().openGarageWindow(garageView);
    } else if (garageLog->isComplete()) {
        if (garageLog->isRewarded()) {
            windows().openGarageWindow(garageView);
        } else {
            collectDelivery(view, garageView, garageLog, me);
        }
    } else {
        windows().openGarageProgressWindow(garageView);
    }
}

// The delivery's reward, without a silo test; the truck stands by its garage again, mirrored as a
// ready truck stands when the farm is built: on the cell two to the garage's right, in that cell's
// layer, so the garage no longer covers it, and turned by its facing, so its next drive is not
// mirrored.
void MapViewHelper::collectDelivery(const std::shared_ptr<BlockView>& tapped, const std::shared_ptr<GarageView>& garageView,
                                    const std::shared_ptr<GarageLog>& garageLog, Me& me) {
    const BlockView& from = garageView ? *garageView : *tapped;
    const DataQtyList gains = garageLog->gains();
    garageLog->finish();
    me.garageLogger().add(garageLog);
    me.gainItems(gains);
    mapView_.showItemsOut(gains, from.x(), from.y());
    auto truck = std::dynamic_pointer_cast<TruckView>(garageLog->truckView());
    if (!truck) return;
    if (garageView) mapView_.addBlockView(truck, garageView->gridX() + MapArrivals::TRUCK_BESIDE_GARAGE, garageView->gridY(), true);
    truck->walkFront(-1);
}

// One job per tap; without a finished job, or without room in the silo, the factory's screen opens.
void MapViewHelper::selectFactory(const std::shared_ptr<FactoryView>& view, Me& me) {
    const auto& factoryLog = view->factoryLog();
    const FactoryQueue::Result collected =
        factoryLog ? FactoryQueue(factoryLog, me).collect() : FactoryQueue::Outcome::NothingFinished;
    if (collected.done()) {
        mapView_.showItemsOut(collected.gains, view->x(), view->y());
        view->tick();
        return;
    }
    closeUp(*view);
    windows().openFactoryWindow(view);
    if (collected.outcome == FactoryQueue::Outcome::SiloFull) mapView_.showAlert(SILO_FULL_ALERT, view->x(), view->y());
}

bool MapViewHelper::selectAnimal(const std::shared_ptr<AnimalView>& view) {
    const auto& animalLog = view->animalLog();
    if (!animalLog) return false;
    if (animalLog->isHungry()) {
        addPanelAt(std::make_shared<AnimalFeedPanel>(view), *view);
    } else {
        addPanelAt(std::make_shared<AnimalGatherPanel>(view), *view);
    }
    return true;
}

bool MapViewHelper::selectField(const std::shared_ptr<FieldView>& view) {
    const auto& fieldLog = view->fieldLog();
    if (!fieldLog) return false;
    if (fieldLog->hasGatherFruit()) {
        addPanelAt(std::make_shared<FieldGatherPanel>(GATHER_PANEL_SIZE, GATHER_PANEL_SIZE, view), *view);
    } else if (fieldLog->hasSowed()) {
        addPanelAt(std::make_shared<FieldProgressPanel>(0, 0, view), *view);
    } else {
        addPanelAt(std::make_shared<SowPanel>(SOW_PANEL_SIZE, SOW_PANEL_SIZE, view), *view, SOW_PANEL_DX, SOW_PANEL_DY);
    }
    return true;
}

void MapViewHelper::selectGinsengField(const std::shared_ptr<GinsengFieldView>& view) {
    const auto& ginsengLog = view->ginsengLog();
    if (ginsengLog && ginsengLog->isComplete()) {
        windows().openGinsengWindow(view);
        return;
    }
    if (ginsengLog && !ginsengLog->isReady()) {
        mapView_.addPanel(SkipPanel::make(view, ginsengLog));
        return;
    }
    GinsengContainer::open(mapView_, view);
}

void MapViewHelper::showDetailPanel(const std::shared_ptr<BlockView>& view) {
    if (auto field = std::dynamic_pointer_cast<FieldView>(view)) {
        showDetailBar(FieldViewDetailPanel::make(field));
    } else if (auto animal = std::dynamic_pointer_cast<AnimalView>(view)) {
        showDetailBar(AnimalViewDetailPanel::make(animal));
    } else if (auto tree = std::dynamic_pointer_cast<FruitTreeView>(view)) {
        showDetailBar(FruitTreeViewDetailPanel::make(tree));
    }
}

// ---- Shared steps ----

void MapViewHelper::closeUp(const BlockView& view) { aimAt(view, CLOSE_UP); }

void MapViewHelper::addPanelAt(const std::shared_ptr<Panel>& panel, const BlockView& view, double dx, double dy) {
    mapView_.addPanel(panel);
    panel->setPosition(view.x() + dx, view.y() + dy);
}

}  // namespace orvo
