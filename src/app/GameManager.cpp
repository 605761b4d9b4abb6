/*
 * Runs the game from the root's start to its end: it builds the layers and the player, waits for
 * the start-up queue, then plays the intro and hands over to a tutorial or to free play. Control
 * moves through callbacks: start leads to finishPreload, checkAttendance, startRoutine and
 * checkTutorialWhenStart, each begun when the step before reports back. Afterwards events on the
 * root and requests from the experience gauge drive tutorials and level-ups. These phases share
 * the switches useSave_, useLevelUp_, touched_, readyToLevelUp_ and levelingUp_, so a change to
 * one has to be followed through the tutorial, level-up and saving code.
 */
#include "app/GameManager.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "app/MyGameRoutine.h"
#include "app/Orvo.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/NativeBridge.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "data/HttpTableFetcher.h"
#include "data/item/Param.h"
#include "data/meta/Level.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "eventType/EventType.h"
#include "eventType/InventoryEventType.h"
#include "log/Me.h"
#include "manager/AttendanceManager.h"
#include "manager/ConnectionAlert.h"
#include "manager/GameGoalManager.h"
#include "manager/LogManager.h"
#include "net/trade/TradeService.h"
#include "manager/PreloadManager.h"
#include "manager/QuestManager.h"
#include "manager/SoundManager.h"
#include "manager/TutorialManager.h"
#include "manager/UIManager.h"
#include "manager/KeyboardManager.h"
#include "manager/WindowManager.h"
#include "map/MapData.h"
#include "map/manager/ShopGuestManager.h"
#include "net/AdminManager.h"
#include "net/IOEventType.h"
#include "net/LocalStoreManager.h"
#include "net/MapPresetAdmin.h"
#include "net/StoreRestoreHost.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "toolkit/sound/SoundObject.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/panel/DragSymbolPanel.h"

namespace orvo {
namespace {

// The camera's bounds grow with the farm: a player's level opens more of the map.
const platform::Rectangle& viewportFor(std::int64_t lv) {
    // The limits are exclusive: level 9 still gets VIEWPORT_1, levels 10 and 11 get VIEWPORT_2, 12
    // and 13 get VIEWPORT_3, and 14 and above VIEWPORT_4.
    if (lv < 10) return MapData::VIEWPORT_1;
    if (lv < 12) return MapData::VIEWPORT_2;
    if (lv < 14) return MapData::VIEWPORT_3;
    return MapData::VIEWPORT_4;
}

}  // namespace

// Defined here and not in the header, because the header only forward-declares types such as Me
// and PreloadManager, which the unique_ptr members need complete.
GameManager::GameManager() = default;

// Withdraws what start gave to the global services while the members they refer to still live,
// since members are destroyed after this body. Each step tests its own field first, so an object
// that was never started passes through as well.
GameManager::~GameManager() {
    if (heartbeat_) heartbeat_->stop();
    if (firstScreenListener_) SuperManager::windowManager().removeEventListener(WindowManager::WINDOW_START, firstScreenListener_);
    // Another GameManager may have installed itself since; its frame must stay.
    if (SuperManager::hasGameFrame() && &SuperManager::gameFrame() == this) SuperManager::installGameFrame(nullptr);
    if (restoreHost_) SuperManager::installLogManager(nullptr);
    // The trade service works on *me_, so it has to go before me_ does; one that belongs to
    // another player is left alone.
    if (TradeService::current() && &TradeService::current()->context().me() == me_.get()) TradeService::install(nullptr);
    stopListeningToKeys();
    // presetAdmin_ is set only in installDeveloperTools, so it also tells whether the remote save
    // and the administrator commands were installed.
    if (presetAdmin_) {
        SuperManager::keyboardManager().setRemoteSave(nullptr);
        AdminManager::install(nullptr);
    }
}

// ---- Start sequence ----

void GameManager::start(const std::shared_ptr<Main>& main) {
    // A null root leaves started_ false, so a later call with a real one can still start the game.
    if (started_ || !main) return;
    started_ = true;
    main_ = main;
    juggler_ = main->juggler();
    // createLayers sizes and scales the layers from gameHeight_ and ratio_, so both must be known
    // first.
    setLogicalScreen();
    SuperManager::nativeBridge().checkNetworkInfo();
    createLayers();
    SuperManager::installGameFrame(this);
    SuperManager::windowManager().start(*this);
    listenOnRoot();
    useSave_ = true;
    useLevelUp_ = true;
    mapView_ = std::make_shared<MapView>(isDeveloperRun());
    mapViewContainer_->addContent(mapView_);
    SuperManager::soundManager().start(START_BGM_VOLUME, START_EFFECT_VOLUME);
    startClock();
    gameRoutine_ = std::make_shared<MyGameRoutine>();
    // Comes after the sound manager's start, so that stored volumes replace the start-up ones and
    // are not overwritten by them.
    readSetting();
    // installServices hands *me_ to the restore host, so the player has to exist before it.
    createMe();
    installServices();
    if (isDeveloperRun()) installDeveloperTools();
    // The listener must be in place before the start-up queue runs, or a screen the queue opens
    // would be missed.
    reportFirstScreen();
    preloadManager_ = std::make_unique<PreloadManager>(*this);
    preloadManager_->start(lifetime_.guard([this] { finishPreload(); }));
}

// How long the player looks at nothing: the running time when the first start-up screen is shown.
void GameManager::reportFirstScreen() {
    WindowManager& windows = SuperManager::windowManager();
    // Fires once: the handler removes itself and sets the id back to 0, which tells the destructor
    // that there is nothing left to remove.
    firstScreenListener_ = windows.addEventListener(
        WindowManager::WINDOW_START, lifetime_.guard([this](platform::Event&) {
            platform::logInfo("first screen shown after " + std::to_string(platform::AppRuntime::current().getTimer()) +
                              " ms");
            SuperManager::windowManager().removeEventListener(WindowManager::WINDOW_START, firstScreenListener_);
            firstScreenListener_ = 0;
        }));
}

// The viewport is the stage the display framework was given: the window, or the headless size.
void GameManager::setLogicalScreen() {
    // The logical width is fixed and the height follows the stage's shape. A stage of 1920 x 1200
    // gives 1280 * 1200 / 1920 = 800 logical units of height and a ratio of 1.5; without a stage
    // the size is 1280 x 720 and the ratio 1. The height is cut to a whole number.
    const platform::Stage* stage = main_->stage();
    const double viewportWidth = stage ? stage->stageWidth() : GAME_WIDTH;
    const double viewportHeight = stage ? stage->stageHeight() : GAME_WIDTH * 9 / 16;
    gameHeight_ = unsigned(GAME_WIDTH * viewportHeight / viewportWidth);
    ratio_ = viewportWidth / GAME_WIDTH;
}

void GameManager::createLayers() {
    // Back from logical units to stage pixels. As gameHeight_ was cut to a whole number, the
    // result can be less than one logical unit short of the stage's height.
    const double viewportWidth = GAME_WIDTH * ratio_;
    const double viewportHeight = gameHeight_ * ratio_;
    mapViewContainer_ =
        std::make_shared<MapViewContainer>(*juggler_, viewportWidth, viewportHeight, viewportWidth, isDeveloperRun());
    gnbContainer_ = std::make_shared<GNBContainer>(gameHeight_, lifetime_.guard([this] { checkLevelUp(); }));
    // Stays hidden until the intro's zoom has ended; startRoutine shows it then.
    gnbContainer_->setVisible(false);
    windowContainer_ = std::make_shared<platform::Sprite>();
    // The order of adding is the order of drawing: the map lies lowest, the HUD above it, the
    // windows on top.
    main_->addChild(mapViewContainer_);
    main_->addChild(gnbContainer_);
    main_->addChild(windowContainer_);
    // Only the HUD and the windows are laid out in logical units and scaled here. The map
    // container was built in stage pixels and takes the ratio as an argument where it needs it.
    gnbContainer_->setScale(ratio_);
    windowContainer_->setScale(ratio_);
}

void GameManager::listenOnRoot() {
    Main& root = *main_;
    // Only marks the wish; the level-up itself follows at the next touch end or from
    // checkLevelUp's delayed call.
    root.addEventListener(READY_TO_LEVEL_UP, lifetime_.guard([this](platform::Event&) { readyToLevelUp_ = true; }));
    // The volume the player chose last, also in this run's settings window.
    root.addEventListener(Orvo::ACTIVATE, lifetime_.guard([this](platform::Event&) {
        SuperManager::soundManager().fadeBGM(setting().bgmVolume);
    }));
    root.addEventListener(DragSymbolPanel::TOUCH_BEGAN, lifetime_.guard([this](platform::Event& e) { onTouchBegan(e); }));
    // A touch can end on a symbol panel or on the map itself, and either must clear touched_, or
    // level-ups would stay held back.
    for (const char* touchEnd : {DragSymbolPanel::TOUCH_ENDED, MapView::TOUCH_ENDED})
        root.addEventListener(touchEnd, lifetime_.guard([this](platform::Event& e) { onTouchEnded(e); }));
    root.addEventListener(InventoryEventType::CHANGE, lifetime_.guard([this](platform::Event&) { onInventoryChange(); }));
    root.addEventListener(IOEventType::ERROR, lifetime_.guard([this](platform::Event&) { showError(); }));
    root.addEventListener(EventType::MAP_PRESET_OPEN, lifetime_.guard([this](platform::Event& e) { onMapPresetOpen(e); }));
    root.addEventListener(EventType::QUEST_COMPLETE, lifetime_.guard([this](platform::Event& e) { onQuestComplete(e); }));
}

// The heartbeat runs from here to the end of the run, so whatever registers early is ticked at once.
void GameManager::startClock() {
    SuperManager::ticker().start(std::int32_t(GameConfig::D_20150301));
    heartbeat_ = std::make_unique<platform::Timer>(HEARTBEAT_MS, 0, platform::AppRuntime::current());
    heartbeat_->addEventListener(platform::Timer::TIMER, lifetime_.guard([this](platform::Event&) { onBeat(); }));
    heartbeat_->start();
}

void GameManager::onBeat() {
    // With a beat of one second this holds at counts 5, 10, 15 and so on, so the network state is
    // read every five seconds.
    if (heartbeat_->currentCount() % NETWORK_INFO_BEATS == 0) {
        NativeBridge& bridge = SuperManager::nativeBridge();
        bridge.checkNetworkInfo();
        // Early beats come before the HUD has started; gnbContainer() is null then and only the
        // bridge is refreshed.
        if (GNBContainer* hud = gnbContainer()) hud->showNetworkInfo(bridge.hasWIFI(), bridge.hasMobile());
    }
    SuperManager::ticker().tick();
}

// A stored setting sets both volumes before anything plays. Without one, the default for the device's
// language (or the one asked for) is stored, to be flushed with the next save, and the music keeps its
// start-up volume.
void GameManager::readSetting() {
    LocalStoreManager& store = localStore();
    const AppSettings& settings = SuperManager::appSettings();
    // Has to be asked before gameSetting below, which puts a default into the store when there is
    // none; afterwards a first start could not be told from a later one.
    const bool stored = store.has(LocalStoreManager::SETTING_KEY);
    const std::string firstStartLanguage =
        settings.language.empty() ? platform::AppRuntime::current().language() : settings.language;
    const GameSetting& setting = store.gameSetting(firstStartLanguage);
    if (stored) {
        SuperManager::soundManager().setBgmVolume(setting.bgmVolume);
        SuperManager::soundManager().setEffectVolume(setting.effectVolume);
    }
    // A language asked for on the command line holds for this run only; the stored one stays.
    language_ = settings.language.empty() ? setting.lang : settings.language;
    platform::logInfo("setting " + setting.toJSON().dump() + ", language " + language_);
}

const GameSetting& GameManager::setting() const { return SuperManager::localStoreManager().gameSetting(); }

void GameManager::createMe() {
    // An id that is missing or not a string gives a player with an empty id.
    const nlohmann::json id = localStore().data(LocalStoreManager::ID_KEY);
    me_ = std::make_unique<Me>(id.is_string() ? id.get<std::string>() : "");
    player_ = me_.get();
    me_->onRefreshGauges = [] { SuperManager::uiManager().refreshGNBGages(); };
    // What the player reports by name is dispatched on the root, where the listeners of
    // listenOnRoot and other parts of the game can hear it.
    me_->onRootEvent = lifetime_.guard([this](const std::string& type) { onRootEvent(type); });
}

void GameManager::onRootEvent(const std::string& type) { main_->dispatchEventWith(type); }

// The database client writes only as this player, and a refused save is shown; the restore queue
// fills this player from the local store or the database.
void GameManager::installServices() {
    NetManager& net = netManager();
    // The id is looked up at each request and not copied here, so the client follows the current
    // player and gets an empty id when there is none.
    net.setMyIdSource([] {
        const Me* me = SuperManager::me();
        return me ? me->objectId() : std::string();
    });
    net.setDuplicateHandler(lifetime_.guard([] { SuperManager::windowManager().openAlert(DUPLICATE_ALERT); }));
    tableFetcher_ = std::make_unique<HttpTableFetcher>(net.http());
    // The log manager is built on the restore host, so the host comes first here and goes last in
    // the destructor.
    restoreHost_ = std::make_unique<StoreRestoreHost>(localStore(), *me_);
    SuperManager::installLogManager(std::make_unique<LogManager>(net, *juggler_, *restoreHost_));
}

// ---- End of start-up and the intro ----

void GameManager::finishPreload() {
    main_->dispatchEventWith(NativeBridge::START_MANAGER, false, me_->objectId());
    // Trades whose outcome the last run did not learn settle now (a purchase's costs or a post's
    // goods set aside, a collection's coins not yet credited).
    TradeService::install(std::make_unique<TradeService>(*me_, localStore(), netManager()));
    TradeService::current()->settlePending({});
    // Opens save(), which until now returned at once without calling its resultFunc. It has to be
    // set before the attendance check and the intro, whose steps may save.
    preloadComplete_ = true;
    checkAttendance();
}

void GameManager::checkAttendance() {
    // First, because gnbContainer() gives null until the HUD has started, and the quest column and
    // goal badge below belong to it.
    gnbContainer_->start(*me_);
    SuperManager::questManager().setQuestColumn(gnbContainer_->gnbQuestPanel());
    SuperManager::gameGoalManager().start();
    gnbContainer_->updateGameGoalBadgeCount();
    prepareMap();
    // The intro waits for the answer of this check, so the daily reward is dealt with before the
    // camera moves.
    SuperManager::attendanceManager().check(lifetime_.guard([this] { startRoutine(); }));
}

void GameManager::prepareMap() {
    const MapData mapData(100, 50, -10, -20, 48, 48);
    SuperManager::soundManager().playBGM(SoundObject::BGM);
    SuperManager::tutorialManager().reset();
    mapView_->setVisible(true);
    mapViewContainer_->addMountains(ratio_);
    mapViewContainer_->setVisible(true);
    const bool limits = !isDeveloperRun();
    mapViewContainer_->start(limits, limits, ratio_);
    mapView_->start(mapData);
    // Move mode comes with the started scene.
    if (presetAdmin_) mapView_->setPresetAdmin(presetAdmin_);
    showMap(*me_);
}

void GameManager::showMap(Player& player) {
    // A plain pointer to either *me_ or *visited_; it must be moved to the other before visited_
    // is freed. The views do not change here: startRoutine builds them for player_.
    player_ = &player;
    mapViewContainer_->setViewport(viewportFor(player.lv()));
    if (GNBContainer* hud = gnbContainer()) hud->setVisible(false);
}

platform::Point GameManager::viewportCentre() const {
    const platform::Rectangle& viewport = mapViewContainer_->viewport();
    // The cast cuts towards zero: a viewport from x = -201 to 100 has its middle at -50.5 and
    // gives -50.
    return platform::Point(double(int((viewport.x + viewport.right()) / 2)),
                           double(int((viewport.y + viewport.bottom()) / 2)));
}

// The zoom's scale argument is 0.75 x ratio, which the camera multiplies by its ratio once more.
void GameManager::startRoutine() {
    // Taken once and used for both the first placing and the zoom, so the camera zooms onto the
    // point it already looks at.
    const platform::Point centre = viewportCentre();
    // The old views go before visited_ is freed on the next line, because they hold that player's
    // records.
    mapView_->clear();
    // On the way home player_ is me_, so the visited farm is freed; during a visit both pointers
    // are equal and it stays.
    if (player_ != visited_.get()) visited_.reset();
    mapView_->setScale(INTRO_SCALE * ratio_);
    mapViewContainer_->moveToCenter(centre.x, centre.y);
    mapView_->show(player_);
    mapView_->resizeAll();
    // The zoom begins after 2 s and lasts at most 2 s; the HUD appears when it ends, and the
    // tutorial check follows 1 s later, so about 5 s after the start at the latest.
    juggler_->delayCall(lifetime_.guard([this, centre] {
                            mapViewContainer_->zoomInTo(centre.x, centre.y, 0.5, 0.5, INTRO_ZOOM_SCALE * ratio_,
                                                        INTRO_ZOOM_MAX_DURATION, lifetime_.guard([this] {
                                                            if (GNBContainer* hud = gnbContainer()) hud->setVisible(true);
                                                            juggler_->delayCall(
                                                                lifetime_.guard([this] { checkTutorialWhenStart(); }),
                                                                TUTORIAL_CHECK_DELAY_SECONDS);
                                                        }));
                        }),
                        INTRO_ZOOM_DELAY_SECONDS);
}

void GameManager::checkTutorialWhenStart() {
    // The key is the one that levelUp, onMapPresetOpen and onQuestComplete set before they save.
    const std::string key = me_->tutorialKey().value_or("");
    if (TutorialPtr tutorial = SuperManager::tutorialManager().getTutorialByTriggerKey(key)) {
        startTutorial(tutorial);
        return;
    }
    finishTutorial();
}

// ---- Tutorial and free play ----

void GameManager::startTutorial(const TutorialPtr& tutorial) {
    // Switches off what finishTutorial switches on: the game routine, the journal, saving,
    // level-ups and free touch on the map. Callers that want their change stored must save before
    // this call, because save() writes nothing while useSave_ is false.
    SuperManager::ticker().remove(gameRoutine_);
    me_->setSaveLocalStore(false);
    useSave_ = false;
    useLevelUp_ = false;
    mapView_->useEmptyTouch = false;
    mapView_->useSelectedLockedArea = false;
    mapView_->setChildrenTouchable(false);
    SuperManager::tutorialManager().start(tutorial);
}

void GameManager::checkNextTutorial() {
    TutorialPtr next = SuperManager::tutorialManager().getNextTutorial();
    // Lifts the HUD's locks left by the finished tutorial, also when another one follows at once.
    if (GNBContainer* hud = gnbContainer()) hud->setChildrenTouchable(true);
    if (next) {
        startTutorial(next);
        return;
    }
    finishTutorial();
}

void GameManager::finishTutorial() {
    // The counterpart of startTutorial; a switch added there needs its opposite here, or free play
    // would begin with it still off.
    makeAllTouchable();
    me_->setSaveLocalStore(true);
    me_->skipGainCheck = false;
    useSave_ = true;
    useLevelUp_ = true;
    mapView_->useEmptyTouch = true;
    mapView_->useSelectedLockedArea = true;
    me_->saveMyLog();
    SuperManager::tutorialManager().removeTapTarget();
    SuperManager::tutorialManager().releaseTouchLocks();
    SuperManager::ticker().add(gameRoutine_, true);
    saveLocal();
    if (GNBContainer* hud = gnbContainer()) hud->showBottomUI(true);
    SuperManager::questManager().addNewQuests();
    gnbContainer_->gnbQuestPanel()->showQuestSymbols();
}

// What the tutorial locks: the HUD's gauges and buttons, the layers, the map's layers and views. The
// objects that never take touches (labels, effects, the pointer) stay as they are.
void GameManager::makeAllTouchable() {
    gnbContainer_->setChildrenTouchable(true);
    // The root is among them, so this also lifts the lock that checkLevelUp puts on it while a
    // level-up waits.
    for (platform::DisplayObject* layer :
         std::initializer_list<platform::DisplayObject*>{main_.get(), mapViewContainer_.get(), gnbContainer_.get(),
                                                         windowContainer_.get(), mapView_.get()})
        layer->setTouchable(true);
    mapView_->setChildrenTouchable(true);
}

// ---- Root events ----

void GameManager::onTouchBegan(platform::Event& event) {
    event.stopImmediatePropagation();
    // While this is true, checkLevelUp only notes the wish, so no level-up breaks into a drag.
    touched_ = true;
}

void GameManager::onTouchEnded(platform::Event& event) {
    event.stopImmediatePropagation();
    touched_ = false;
    // A level-up asked for during the touch was held back by checkLevelUp and is made up for here.
    if (readyToLevelUp_) levelUp();
}

void GameManager::onInventoryChange() {
    SuperManager::uiManager().refreshGNBGages();
    // The gauges change at once, the orders 0.03 s and the quest logs 0.06 s later, which spreads
    // the work. No id is kept, so several changes in a row each bring their own pair of calls.
    juggler_->delayCall(lifetime_.guard([this] { mapView_->shopGuestManager().showOrders(); }),
                        ORDERS_REFRESH_DELAY_SECONDS);
    juggler_->delayCall(lifetime_.guard([] { SuperManager::questManager().updaetAllQuestLogs(); }),
                        QUESTS_REFRESH_DELAY_SECONDS);
}

void GameManager::onMapPresetOpen(platform::Event& event) {
    const auto* preset = event.dataAs<std::shared_ptr<MapPreset>>();
    // An event with other data, or with a null preset, is ignored.
    if (!preset || !*preset) return;
    const std::string key = (*preset)->key();
    TutorialPtr tutorial = SuperManager::tutorialManager().getTutorialByTriggerKey(key);
    if (!tutorial) return;
    // The key and the quest logs are brought up to date first, then saved while useSave_ is still
    // on; startTutorial turns it off.
    me_->setTutorialKey(key);
    SuperManager::questManager().updaetAllQuestLogs();
    save();
    startTutorial(tutorial);
}

void GameManager::onQuestComplete(platform::Event& event) {
    const auto* quest = event.dataAs<std::shared_ptr<Quest>>();
    if (!quest || !*quest) return;
    const std::string key = (*quest)->key();
    TutorialPtr tutorial = SuperManager::tutorialManager().getTutorialByTriggerKey(key);
    if (!tutorial) return;
    // Windows are cleared only when a tutorial follows; a quest without one returns above and
    // leaves the screen as it is.
    SuperManager::windowManager().removeAllWindows();
    me_->setTutorialKey(key);
    // Must stay ahead of startTutorial, which stops save() from writing.
    save();
    startTutorial(tutorial);
}

// ---- Level-up ----

void GameManager::checkLevelUp() {
    // A request during a tutorial or a running level-up is dropped and not remembered.
    if (!useLevelUp_ || levelingUp_) return;
    readyToLevelUp_ = true;
    // With a finger down, onTouchEnded does the level-up; with a call already waiting, that one is
    // enough.
    if (touched_ || levelUpCall_) return;
    // Locks the whole game for the 0.2 s of the delay. The ways out of levelUp must unlock it: its
    // early returns do so themselves, otherwise openLevelUpWindow does.
    main_->setTouchable(false);
    levelUpCall_ = juggler_->delayCall(lifetime_.guard([this] {
                                           levelUpCall_ = 0;
                                           if (readyToLevelUp_) levelUp();
                                       }),
                                       LEVEL_UP_DELAY_SECONDS);
}

void GameManager::levelUp() {
    readyToLevelUp_ = false;
    // When a touch end got here first, the delayed call is still waiting and would run a second
    // time.
    if (levelUpCall_) juggler_->removeByID(levelUpCall_);
    levelUpCall_ = 0;
    DataManager& data = DataManager::current();
    const std::shared_ptr<Level> oldLevel = data.getLevel(int(me_->lv()));
    const std::shared_ptr<Level> newLevel = data.getLevel(int(me_->lv()) + 1);
    // The level table ends here: the registry gives the last row again, so there is no level to reach.
    if (!oldLevel || !newLevel || newLevel->lv() <= oldLevel->lv()) {
        platform::logWarning("level " + std::to_string(me_->lv()) + " is the last of the level table; no level-up");
        main_->setTouchable(true);
        return;
    }
    // One level per span gathered: a level-up already under way, or a request that comes when the
    // experience no longer fills the span (it was spent on the level before), levels nothing.
    if (levelingUp_) return;
    // Example: with a span of 100, 99 points level nothing, while 130 points raise the player one
    // level and leave 30.
    if (me_->xp() < std::int64_t(oldLevel->xpGap())) {
        main_->setTouchable(true);
        return;
    }
    levelingUp_ = true;
    // In this class only finishTutorial adds the routine again.
    SuperManager::ticker().remove(gameRoutine_);
    me_->setLv(me_->lv() + 1);
    // The span is paid from the experience, as a negative quantity: 130 - 100 leaves 30 for the
    // new level.
    me_->itemLogger().addDataQty(Param::XP_KEY, -std::int64_t(oldLevel->xpGap()));
    if (GNBContainer* hud = gnbContainer()) {
        MinMaxGageController& xp = hud->xpGage().controller();
        // The shown and the current value both take what is left, 30 in that example, and the end
        // of the gauge becomes the new level's span.
        xp.showingValue = double(me_->xp());
        xp.setCurrentValue(double(me_->xp()));
        xp.setMax(newLevel->xpGap());
    }
    me_->gainItems(newLevel->gains(), false);
    // The new level's key becomes the tutorial key before the saves below, so they are made with
    // it.
    me_->setTutorialKey(newLevel->key());
    me_->saveMyLog();
    // The journal switch is on just for this full save and then off again, until finishTutorial
    // turns it on for good.
    me_->setSaveLocalStore(true);
    saveLocal();
    me_->setSaveLocalStore(false);
    if (!savingStopped_) netManager().save({}, {}, me_->objectId(), me_->toJSON());
    // The lambda holds the level by shared pointer, so it lives until the last window has closed
    // and the new one opens.
    SuperManager::windowManager().closeAllAndThen(lifetime_.guard([this, newLevel] { openLevelUpWindow(newLevel); }));
}

void GameManager::openLevelUpWindow(const std::shared_ptr<Level>& level) {
    // Ends the lock set in checkLevelUp; the player must be able to close the window opened below.
    main_->setTouchable(true);
    mapView_->hidePanels();
    if (GNBContainer* hud = gnbContainer()) hud->removeDetailPanelAndShowBottom();
    auto window = std::make_shared<LevelUpWindow>(int(gameWidth()), int(gameHeight()), level);
    SuperManager::windowManager().openWindow(window, true, "", std::nullopt, "",
                                             lifetime_.guard([this, level] { afterLevelUpWindow(level); }));
}

void GameManager::afterLevelUpWindow(const std::shared_ptr<Level>& level) {
    // Cleared before the gauge resumes: if the rest still fills the next span, the gauge asks
    // checkLevelUp again, which would drop the request while this is true.
    levelingUp_ = false;
    if (GNBContainer* hud = gnbContainer()) {
        hud->xpGage().resume();
        hud->reset();
    }
    SuperManager::tutorialManager().checkLevelTrigger(*level);
    SuperManager::gameGoalManager().levelUp();
}

// ---- Saving ----

void GameManager::save(const std::function<void()>& resultFunc) {
    // Before start-up has finished nothing is written and resultFunc is not called.
    if (!preloadComplete_) return;
    // Both are tested because finishTutorial turns useSave_ on again, while savingStopped_ stays
    // set.
    if (useSave_ && !savingStopped_) saveLocal();
    // Called even when saving is off, so it tells the caller to go on, not that something was
    // written.
    if (resultFunc) resultFunc();
}

void GameManager::saveLocal() {
    // Two steps: the player's state goes into the store's image, then the store is flushed. A
    // flush alone would write the older image.
    me_->saveOnLocalStore();
    localStore().save();
}

void GameManager::stopSaving() {
    savingStopped_ = true;
    useSave_ = false;
}

void GameManager::saveRemote(NetManager::Done successFunc, NetManager::Failure errorFunc) {
    // Neither callback is called in this case, so a caller must not wait for one.
    if (savingStopped_) return;
    const nlohmann::json param{{"user", me_->playerInfo().toJSON()}, {"data", me_->toJSON()}};
    netManager().updateMe(std::move(successFunc), std::move(errorFunc), me_->objectId(), param);
}

void GameManager::exit() { save(); }

// ---- Other flows ----

void GameManager::showError() {
    SuperManager::uiManager().hideProgress();
    SuperManager::windowManager().openAlert(ConnectionAlert::TEXT);
}

void GameManager::login(BridgeCallback successFunc, BridgeCallback errorFunc) {
    NativeBridge& bridge = SuperManager::nativeBridge();
    // Three steps in a row: the login, the profile, then the social key. The callbacks capture
    // successFunc and not this object, so they do not depend on its lifetime.
    bridge.loginFacebook(
        [successFunc](const nlohmann::json&) {
            SuperManager::nativeBridge().getMe(
                [successFunc](const nlohmann::json& profile) {
                    if (!profile.is_object() || !profile.contains("id")) return;
                    // An id may come as text or as a number: "123" and 123 both become fb_123.
                    // dump() on the text would have kept its quotes.
                    const std::string id = profile["id"].is_string() ? profile["id"].get<std::string>()
                                                                     : profile["id"].dump();
                    SuperManager::netManager().updateSocialKey("fb_" + id, successFunc, {});
                },
                {});
        },
        std::move(errorFunc));
}

void GameManager::logout(BridgeCallback successFunc, BridgeCallback errorFunc) {
    SuperManager::nativeBridge().logout(std::move(successFunc), std::move(errorFunc));
}

void GameManager::leaveSalesman() {
    VungleAdLog& visits = me_->vungleAdLog();
    visits.entering = 0;
    visits.entered = false;
    // This time lies in the future: a departure at clock 1000 stores 1600.
    visits.lastTime = SuperManager::ticker().currentTime() + SALESMAN_AWAY_SECONDS;
    me_->saveMyLog();
    mapView_->leaveSalesman();
}

// A failed load takes the busy overlay away, says so and brings the player home. The map lets go of
// the farm it shows before a farm visited before goes: its views hold that player's records, its
// walkers and heartbeat read that player.
void GameManager::loadAndGo(const std::string& playerID) {
    if (playerID.empty()) return;
    // The map is paused and cleared before the assignment below frees the farm of an earlier
    // visit.
    mapView_->pause();
    mapView_->clear();
    visited_ = std::make_unique<Player>(playerID);
    Player* visited = visited_.get();
    player_ = visited;
    SuperManager::uiManager().showProgress();
    netManager().getPlayer(
        lifetime_.guard([this, visited] {
            // The pointer serves as the mark of this visit and is compared before it is used. If
            // the player went home or on to another farm meanwhile, visited_ has changed and the
            // late answer is ignored.
            if (visited != visited_.get()) return;
            showMap(*visited);
            SuperManager::uiManager().hideProgress();
            startRoutine();
        }),
        lifetime_.guard([this, visited](const nlohmann::json& error) {
            if (visited != visited_.get()) return;
            platform::logWarning("the farm of the visited player could not be loaded: " + FirebaseManager::errorText(error));
            SuperManager::uiManager().hideProgress();
            SuperManager::windowManager().openAlert(ConnectionAlert::TEXT);
            // Also frees the farm that failed to load, as startRoutine finds player_ back at me_.
            goHome();
        }),
        playerID, lifetime_.guard([this, visited](const nlohmann::json& savedGame) {
            if (visited == visited_.get()) visited->reset(savedGame);
        }));
}

void GameManager::goHome() {
    // Sets player_ back to me_ first; startRoutine relies on that to free the visited farm.
    showMap(*me_);
    startRoutine();
}

void GameManager::setBlockSaleWindowVisible(bool visible) {
    auto* shop = getChildByClass<BlockSaleWindow>(*windowContainer_);
    // With no build shop among the windows there is nothing to show or hide.
    if (!shop) return;
    shop->setVisible(visible);
    if (shop->black()) shop->black()->setVisible(visible);
}

// The administrator commands go through the database client's connection, which the main loop polls.
void GameManager::installDeveloperTools() {
    AdminManager::Config config = AdminManager::configFrom(SuperManager::appSettings());
    // The run's own developer flag decides, as it does for every other developer tool.
    config.developer = true;
    AdminManager::install(std::make_unique<AdminManager>(netManager().sharedHttp(), std::move(config)));
    // Only made here, as the map scene has not started; prepareMap hands it to the map view.
    presetAdmin_ = std::make_shared<MapPresetAdmin>();
    SuperManager::keyboardManager().setRemoteSave(lifetime_.guard([this] { saveRemote({}, {}); }));
    platform::Stage* stage = main_->stage();
    // A run without a stage keeps the tools above but gets no key shortcuts.
    if (!stage) return;
    // Held weakly, so the listener can be removed later without keeping the stage alive.
    keyStage_ = stage->shared_from_this();
    keyUpListener_ = stage->addEventListener(
        platform::KeyboardEvent::kKeyUp, lifetime_.guard([](platform::Event& event) {
            if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&event))
                SuperManager::keyboardManager().applykeyUp(KeyboardManager::gameKeyCode(key->keyCode()));
        }));
}

void GameManager::stopListeningToKeys() {
    // If the stage has gone, its listeners went with it. The id is set to 0 afterwards, so a
    // second call does nothing.
    if (const auto stage = keyStage_.lock(); stage && keyUpListener_)
        stage->removeEventListener(platform::KeyboardEvent::kKeyUp, keyUpListener_);
    keyUpListener_ = 0;
}

// ---- Frame and host ----

platform::DisplayObjectContainer& GameManager::main() { return *main_; }

bool GameManager::isDeveloperRun() const { return platform::AppRuntime::current().isDeveloperBuild(); }

GNBContainer* GameManager::gnbContainer() {
    // Null from createLayers until checkAttendance starts the HUD, so callers that may run early
    // have to test the result.
    return gnbContainer_ && gnbContainer_->started() ? gnbContainer_.get() : nullptr;
}

std::string GameManager::gameServer() const { return SuperManager::appSettings().gameServer; }
WindowManager& GameManager::windowManager() { return SuperManager::windowManager(); }
LocalStoreManager& GameManager::localStore() { return SuperManager::localStoreManager(); }
NetManager& GameManager::netManager() { return SuperManager::netManager(); }
LogManager& GameManager::logManager() { return SuperManager::logManager(); }
// Valid only once installServices has made the fetcher; before that there is nothing to refer to.
TableFetcher& GameManager::tableFetcher() { return *tableFetcher_; }

}  // namespace orvo
