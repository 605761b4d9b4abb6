#include "demo/ProductionDemo.h"

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "demo/FactoryScreenshot.h"
#include "demo/GarageTripShot.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"
#include "log/object/CoopLog.h"
#include "log/object/NpcLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/IMapViewHelper.h"
#include "map/manager/MapFinder.h"
#include "map/blockView/CoopView.h"
#include "ui/factory/FactoryWindow.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/StationView.h"

namespace orvo {
namespace {

// The demo farm's production buildings and villagers, by their records: a bakery, a garage with its
// truck at home and one still without a truck, the station, a co-op not yet set up and one whose
// work is done; a villager with orders and one whose wheel can be spun.
constexpr const char* FACTORY = "m_221";
constexpr const char* GARAGE = "16_767";
constexpr const char* GARAGE_WITHOUT_TRUCK = "16_765";
constexpr const char* STATION = "16_725";
constexpr const char* NEW_COOP = "16_771";
constexpr const char* DONE_COOP = "16_772";
constexpr const char* VILLAGER = "8_1";
constexpr const char* WHEEL_VILLAGER = "8_10";
// The trip's two customers, and how long it has been under way.
constexpr const char* FIRST_CUSTOMER = "22_1";
constexpr const char* SECOND_CUSTOMER = "22_4";
constexpr std::int64_t TRIP_SECONDS_PASSED = 100;
// The station's cycle: a while into the train's stay, and a while into the wait for the next, of a
// stay of four hours.
constexpr std::int64_t STATION_BOARD_SECONDS = 600;
constexpr std::int64_t STATION_WAIT_SECONDS = 4 * 3600 + 99;

GameManager& game() { return SuperManager::gameManager(); }
WindowManager& windows() { return SuperManager::windowManager(); }
Me& me() { return game().localPlayer(); }

template <typename V>
std::shared_ptr<V> as(const std::shared_ptr<BlockView>& view) {
    return std::dynamic_pointer_cast<V>(view);
}

}  // namespace

ProductionDemo::ProductionDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
                                 Options options)
    : GameTour(display, pictures, loop, std::move(options), "production demo", false) {}

// The screens in the order they are shown, each over the farm alone.
const std::vector<ProductionDemo::Shot>& ProductionDemo::shots() {
    static const std::vector<Shot> table{
        {"factory", &ProductionDemo::openFactory, FactoryScreenshot::SETTLE_SECONDS + SETTLE_SECONDS},
        {"garage", &ProductionDemo::openGarageOrders},
        {"garage-progress", &ProductionDemo::openGarageTrip},
        {"station", &ProductionDemo::openStationBoard},
        {"station-wait", &ProductionDemo::openStationWait},
        {"villager", &ProductionDemo::openVillagerOrder},
        {"villager-wheel", &ProductionDemo::openVillagerWheel},
        {"villager-list", &ProductionDemo::openVillagerList},
        {"villager-picker", &ProductionDemo::openVillagerPicker},
        {"coop", &ProductionDemo::openCoopSetup},
        {"coop-progress", &ProductionDemo::openCoopProgress},
        {"coop-reward", &ProductionDemo::openCoopReward},
        {"build-shop", &ProductionDemo::openBuildShop},
        {"truck-shop", &ProductionDemo::openTruckShop},
    };
    return table;
}

std::vector<GameTour::Screen> ProductionDemo::screens() {
    std::vector<Screen> list;
    for (const Shot& shot : shots()) {
        list.push_back({shot.name,
                        [this, &shot] {
                            windows().removeAllWindows();
                            (this->*shot.open)();
                        },
                        shot.settleSeconds});
    }
    return list;
}

std::shared_ptr<BlockView> ProductionDemo::viewOf(const std::string& hasBlockKey) const {
    auto* map = game().mapView();
    auto view = map ? map->finder().getChildByHasBlockKey(hasBlockKey) : nullptr;
    if (!view) logWarning("the demo farm has no object " + hasBlockKey);
    return view;
}

void ProductionDemo::tap(const std::string& hasBlockKey) const {
    if (auto view = viewOf(hasBlockKey)) game().mapView()->mapViewHelper().selectView(view);
}

// The window slides in first; then its first recipe is chosen, as a player's next tap would.
void ProductionDemo::openFactory() {
    tap(FACTORY);
    game().juggler().delayCall(
        [] {
            if (const auto window = FactoryScreenshot::topFactoryWindow()) FactoryScreenshot::selectFirstRecipe(*window);
        },
        FactoryScreenshot::SETTLE_SECONDS);
}

void ProductionDemo::openGarageOrders() { tap(GARAGE); }

void ProductionDemo::openGarageTrip() {
    startGarageTrip();
    tap(GARAGE);
}

void ProductionDemo::openStationBoard() { openStationAt(STATION_BOARD_SECONDS); }

void ProductionDemo::openStationWait() { openStationAt(STATION_WAIT_SECONDS); }

// The stored station's cycle is long over; it is set to have begun that many seconds ago, and tapped.
void ProductionDemo::openStationAt(std::int64_t secondsSinceStart) const {
    const auto station = as<StationView>(viewOf(STATION));
    if (!station || !station->stationLog() || !station->station())
        return logWarning("the station has no train to show");
    const auto& stationLog = station->stationLog();
    stationLog->setStartTime(SuperManager::ticker().currentTime() - secondsSinceStart);
    me().stationLogger().add(stationLog);
    tap(STATION);
}

void ProductionDemo::openVillagerOrder() { windows().openNpcWindow(me().npcLogger().findAs<NpcLog>(VILLAGER)); }

void ProductionDemo::openVillagerWheel() {
    windows().openNpcWheelWindow(me().npcLogger().findAs<NpcLog>(WHEEL_VILLAGER));
}

void ProductionDemo::openVillagerList() { windows().openNpcListWindow(); }

void ProductionDemo::openVillagerPicker() {
    if (const auto coop = as<CoopView>(viewOf(NEW_COOP)))
        windows().openNpcSelectWindow(coop->coop(), [](const std::shared_ptr<Npc>&) {});
}

void ProductionDemo::openCoopSetup() { tap(NEW_COOP); }

// The finished co-op's villagers set to the same work again, just begun.
void ProductionDemo::openCoopProgress() {
    const auto coopLog = coopLogOf(DONE_COOP);
    if (!coopLog) return;
    coopLog->startCoop(coopLog->npcSelection(), coopLog->duration(), coopLog->gains());
    me().coopLogger().add(coopLog);
    tap(DONE_COOP);
}

// That work ended at once, as the progress window's skip ends it.
void ProductionDemo::openCoopReward() {
    const auto coopLog = coopLogOf(DONE_COOP);
    if (!coopLog) return;
    coopLog->skip(SuperManager::ticker().currentTime());
    me().coopLogger().add(coopLog);
    tap(DONE_COOP);
}

std::shared_ptr<CoopLog> ProductionDemo::coopLogOf(const std::string& hasBlockKey) const {
    const auto coop = as<CoopView>(viewOf(hasBlockKey));
    if (!coop || !coop->coopLog()) logWarning("the co-op " + hasBlockKey + " has no work to show");
    return coop ? coop->coopLog() : nullptr;
}

void ProductionDemo::openBuildShop() { windows().openBlockSaleWindow(nullptr); }

void ProductionDemo::openTruckShop() { tap(GARAGE_WITHOUT_TRUCK); }

// The garage's truck out to two customers, some way along.
void ProductionDemo::startGarageTrip() const {
    const auto garage = as<GarageView>(viewOf(GARAGE));
    if (!garage) return;
    const KeyLogger& customers = me().truckGuestLogger();
    const std::vector<std::shared_ptr<TruckGuestLog>> chosen{customers.findAs<TruckGuestLog>(FIRST_CUSTOMER),
                                                            customers.findAs<TruckGuestLog>(SECOND_CUSTOMER)};
    if (!GarageTripShot::start(me(), garage->garageLog(), chosen,
                               SuperManager::ticker().currentTime() - TRIP_SECONDS_PASSED))
        logWarning("the garage's trip did not start");
}

}  // namespace orvo
