#include "demo/MapDemo.h"

#include <fstream>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "demo/WindowsDemo.h"
#include "manager/AssetHelperManager.h"
#include "manager/WindowManager.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "data/meta/MapPreset.h"
#include "log/object/StationLog.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/TrainView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/MovingPanel.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "tester/ScreenPictures.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo {
namespace {

// Where the camera looks: the farm's yard in front of the home, at three quarters of the full size.
constexpr int LOOK_AT_X = 6;
constexpr int LOOK_AT_Y = 8;
constexpr double LOOK_SCALE = 0.75;
// The station picture is centred a little above its train, so that both show.
constexpr double STATION_LOOK_ABOVE = 100;
constexpr std::int64_t STATION_PERIOD = 14400;

}  // namespace

MapDemo::MapDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::Scheduler& juggler,
                 platform::HttpClient& http, Options options)
    : display_(display), pictures_(pictures), juggler_(juggler), http_(http), options_(std::move(options)) {}

MapDemo::~MapDemo() {
    if (WindowManager::current().frame() == this) WindowManager::current().stop();
    if (map_) map_->clear();
    if (SuperManager::hasGameFrame() && &SuperManager::gameFrame() == this) SuperManager::installGameFrame(nullptr);
}

unsigned MapDemo::gameWidth() const { return unsigned(display_.stage().stageWidth()); }
unsigned MapDemo::gameHeight() const { return unsigned(display_.stage().stageHeight()); }
IMapCamera* MapDemo::mapViewContainer() { return camera_.get(); }
platform::DisplayObjectContainer* MapDemo::mapView() { return map_.get(); }

void MapDemo::buildScene() {
    main_ = std::make_shared<platform::Sprite>();
    windowLayer_ = std::make_shared<platform::Sprite>();
    const double width = gameWidth();
    const double height = gameHeight();
    camera_ = std::make_shared<MapViewContainer>(juggler_, width, height, width, options_.developer);
    map_ = std::make_shared<MapView>(options_.developer);
    camera_->addContent(map_);
    main_->addChild(camera_);
    main_->addChild(windowLayer_);
    display_.stage().addChild(main_);
    SuperManager::installGameFrame(this);
    // The tap actions' alerts and cost dialogs open on the demo's window layer.
    WindowManager::current().start(*this);
    me_ = std::make_unique<Me>("demo");
    me_->setSaveLocalStore(false);

    AssetFolder::setPath(options_.assetDir.string());
    AssetHelperManager::current().start({}, [this] { onPartLoaded(); });
    loadDefinitions();
}

void MapDemo::loadDefinitions() {
    definitions_.load(http_, options_.gameServer, "the map shows no farm", [this](bool loaded) {
        definitionsLoaded_ = loaded;
        if (!loaded) failed_ = true;
        onPartLoaded();
    });
}

void MapDemo::onPartLoaded() {
    if (--partsPending_ > 0) return;
    map_->start(MapData(100, 50, -10, -20, 48, 48));
    camera_->addMountains(ratio());
    camera_->start(!options_.developer, !options_.developer, ratio());
    if (!definitionsLoaded_) {
        finished_ = true;
        return;
    }
    tour();
}

void MapDemo::tour() { showStartingFarm(); }

void MapDemo::showFarm(Player& player) {
    shown_ = &player;
    map_->clear();
    camera_->setViewport(player.lv() < 10 ? MapData::VIEWPORT_1 : MapData::VIEWPORT_4);
    map_->show(&player);
    // The game's clock beats once a second and each beat shows a field's crop stage and a tree's fruit;
    // the demo's pictures come sooner, so they take that first beat now.
    SuperManager::ticker().tick();
    map_->setScale(LOOK_SCALE * ratio());
    const platform::Point yard = map_->mapData().toViewPoint(LOOK_AT_X, LOOK_AT_Y);
    camera_->moveToCenter(yard.x, yard.y);
    map_->resizeAll();
}

void MapDemo::showStartingFarm() {
    me_->initStartingValues();
    showFarm(*me_);
    juggler_.delayCall(
        [this] {
            capture("start");
            if (!options_.screenshotBase.empty()) showMoveMode();
        },
        SHOW_SECONDS);
}

// A field of the starting farm lifted and dragged one cell on, under its moving panel; cancelled
// once its picture is taken.
void MapDemo::showMoveMode() {
    const auto fields = map_->finder().getChildrenByClass<FieldView>();
    if (fields.empty()) {
        showLevel30Farm();
        return;
    }
    const auto field = fields.front();
    map_->startMoving(field);
    map_->viewStack().addBlockViewGrid(field, field->gridX() + 1, field->gridY());
    if (const auto panel = map_->movingPanel()) panel->stickAndResize();
    juggler_.delayCall(
        [this] {
            capture("moving");
            if (const auto panel = map_->movingPanel()) {
                panel->stopBuyBlockBtn()->dispatchEventWith(platform::Button::kTriggered);
            }
            showLevel30Farm();
        },
        SHOW_SECONDS);
}

void MapDemo::showLevel30Farm() {
    std::ifstream in(options_.level30SavedGame);
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    if (!in || saved.is_discarded()) {
        platform::logError("the level-30 farm " + options_.level30SavedGame.string() + " cannot be read; it is left out");
        finished_ = true;
        return;
    }
    Ticker::setInitialTime(LEVEL30_FARM_TIME);
    visited_ = std::make_unique<Player>("level30");
    visited_->reset(saved);
    showFarm(*visited_);
    juggler_.delayCall(
        [this] {
            capture("level30");
            showStation();
        },
        SHOW_SECONDS);
}

// The same farm while a train's order period runs: the train stands at its station.
void MapDemo::showStation() {
    const auto stationLog = visited_->stationLogger().findAs<StationLog>(MapPreset::STATION_KEY);
    if (!stationLog) {
        finished_ = true;
        return;
    }
    stationLog->startNowWithDelay(STATION_PERIOD, STATION_PERIOD);
    showFarm(*visited_);
    if (const auto train = map_->trainView()) {
        camera_->moveToCenter(train->x(), train->y() - STATION_LOOK_ABOVE);
        // Views the camera did not see were culled; the new look shows them again.
        map_->resizeAll();
    }
    juggler_.delayCall(
        [this] {
            capture("station");
            finished_ = true;
        },
        SHOW_SECONDS);
}

void MapDemo::capture(const std::string& name) {
    if (options_.screenshotBase.empty()) return;
    if (!pictures_.take(WindowsDemo::screenshotFile(options_.screenshotBase, name))) failed_ = true;
}

}  // namespace orvo
