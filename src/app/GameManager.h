#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/BuildFlow.h"
#include "bridge/BridgeCallback.h"
#include "data/tutorial/Tutorial.h"
#include "helper/LifetimeToken.h"
#include "manager/IStartupHost.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "net/NetManager.h"
#include "object/GameSetting.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {

class BlockSale;
class BlockSaleOption;
class BuildLog;
class HttpTableFetcher;
class Level;
class Main;
class MapPresetAdmin;
class Me;
class MyGameRoutine;
class Player;
class PreloadManager;
class StoreRestoreHost;

// The one central controller of the game, from the root's start to the end of the run. It fixes the
// logical screen (1280 wide) and the three layers on the root (the map, the HUD, the windows), runs
// the one-second heartbeat of the game clock, carries out the start sequence and the intro of the
// farm, and switches the game between tutorial, free play and level-up. It is the toolkit's game
// frame and the start-up's host, the place of the build flow, the level-up and the saving rules, and
// listens to the game-wide events on the root.
//
// The game's phases are no single state: they are useSave and useLevelUp, the player's journal switch
// and whether the game routine stands in the tick registry.
class GameManager : public platform::EventDispatcher, public IGameFrame, public IStartupHost {
public:
    static constexpr const char* READY_TO_LEVEL_UP = "readyToLevelUp";
    static constexpr const char* DUPLICATE_ALERT = "duplicate";
    static constexpr unsigned GAME_WIDTH = 1280;
    static constexpr std::int64_t HEARTBEAT_MS = 1000;
    // Every fifth beat refreshes the network information.
    static constexpr int NETWORK_INFO_BEATS = 5;
    // The music of a player without a stored setting starts at half volume.
    static constexpr double START_BGM_VOLUME = 0.5;
    static constexpr double START_EFFECT_VOLUME = 1;
    // The intro: the farm from afar, 2 s later a zoom of at most 2 s, then 1 s before the tutorial check.
    static constexpr double INTRO_SCALE = 0.25;
    static constexpr double INTRO_ZOOM_DELAY_SECONDS = 2;
    static constexpr double INTRO_ZOOM_SCALE = 0.75;
    static constexpr double INTRO_ZOOM_MAX_DURATION = 2;
    static constexpr double TUTORIAL_CHECK_DELAY_SECONDS = 1;
    static constexpr double LEVEL_UP_DELAY_SECONDS = 0.2;
    static constexpr double ORDERS_REFRESH_DELAY_SECONDS = 0.03;
    static constexpr double QUESTS_REFRESH_DELAY_SECONDS = 0.06;
    // The salesman's next visit, counted from his departure.
    static constexpr std::int32_t SALESMAN_AWAY_SECONDS = 600;

    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // ---- Start-up, intro, tutorial and free play ----

    // The start sequence, once: logical screen, layers, window manager, root listeners, the map, the
    // sound, the clock and its heartbeat, the setting, the player, then the start-up queue.
    void start(const std::shared_ptr<Main>& main);
    // The end of the start-up queue: bridges, saving allowed, then checkAttendance.
    void finishPreload();
    // Builds the HUD and the farm, then the intro once the daily reward (if one is due) has been taken.
    void checkAttendance();
    void prepareMap();
    // Makes the player's farm the one shown; the camera's bounds follow the player's level.
    void showMap(Player& player);
    // The intro: the farm from afar, the zoom onto it, the HUD, then the tutorial check.
    void startRoutine();
    // The tutorial bound to the player's tutorial key starts, else free play.
    void checkTutorialWhenStart();
    void startTutorial(const TutorialPtr& tutorial);
    // After a completed tutorial: its next one, else free play.
    void checkNextTutorial();
    // Free play: touch, saving, level-ups and the game routine on; a local save.
    void finishTutorial();

    // ---- Level-up and saving ----

    // Asked by the experience gauge once its tween has passed the level's span.
    void checkLevelUp();
    void levelUp();
    // After start-up, and while saving is on: saveLocal; then resultFunc in any case after start-up.
    void save(const std::function<void()>& resultFunc = {});
    // The whole saved game into the local store's image, then flushed.
    void saveLocal() override;
    // The screens' save: save().
    void saveGame() override { save(); }
    // A developer load has replaced the stored game: this run writes nothing more, locally or
    // remotely, until the next start.
    void stopSaving() override;
    bool savingStopped() const { return savingStopped_; }
    // The player's profile and saved game to the database, under the single-writer check.
    void saveRemote(NetManager::Done successFunc, NetManager::Failure errorFunc = {});
    // The runtime exits.
    void exit();

    // ---- Other flows ----

    // The connection alert; closing it lets the game go on.
    void showError();
    void login(BridgeCallback successFunc, BridgeCallback errorFunc) override;
    void logout(BridgeCallback successFunc, BridgeCallback errorFunc) override;
    // The salesman goes and comes back no earlier than 601 s later.
    void leaveSalesman();
    // Shows another player's farm; no screen offers it.
    void loadAndGo(const std::string& playerID);
    void goHome() override;
    // The topmost child of the container that is a T, searched from the last child back; null if none.
    template <typename T>
    T* getChildByClass(const platform::DisplayObjectContainer& container) const {
        return ContainerHelper(*juggler_).getChildByClass<T>(container);
    }

    // ---- The build flow ----

    // The build shop's build button hands its entry over this way.
    std::shared_ptr<BlockView> build(const std::shared_ptr<BlockSale>& blockSale,
                                     const std::shared_ptr<BlockSaleOption>& currentOption,
                                     std::optional<GridPoint> toGridPoint = {}) override {
        return buildFlow_.build(blockSale, currentOption, toGridPoint);
    }
    // The monument window buys onto its rented plot's view this way.
    void buyBlockView(const std::shared_ptr<BlockView>& blockView, const std::shared_ptr<BlockSale>& blockSale,
                      const std::shared_ptr<BlockSaleOption>& blockSaleOption) override {
        if (blockSale && blockSaleOption) buildFlow_.buyBlockView(blockView, *blockSale, *blockSaleOption);
    }
    void openBuildBlockView(const std::shared_ptr<BuildLog>& buildLog,
                            const std::shared_ptr<BlockView>& blockView) override {
        buildFlow_.openBuildBlockView(buildLog, blockView);
    }
    // The build shop that hides while a bought block is placed, with its backdrop.
    void setBlockSaleWindowVisible(bool visible);
    BuildFlow& buildFlow() { return buildFlow_; }

    // ---- IGameFrame ----

    platform::DisplayObjectContainer& main() override;
    platform::DisplayObjectContainer& windowContainer() override { return *windowContainer_; }
    unsigned gameWidth() const override { return GAME_WIDTH; }
    unsigned gameHeight() const override { return gameHeight_; }
    platform::Scheduler& juggler() override { return *juggler_; }
    bool isDeveloperRun() const override;
    double ratio() const override { return ratio_; }
    // The HUD once start-up has built it; null before.
    GNBContainer* gnbContainer() override;
    MapViewContainer* mapViewContainer() override { return mapViewContainer_.get(); }
    MapView* mapView() override { return mapView_.get(); }
    Me* me() override { return me_.get(); }
    Player* player() override { return player_; }

    // ---- IStartupHost ----

    Me& localPlayer() override { return *me_; }
    // The setting's language, unless the run was started in another one (--lang).
    std::string language() const override { return language_; }
    std::string gameServer() const override;
    WindowManager& windowManager() override;
    LocalStoreManager& localStore() override;
    NetManager& netManager() override;
    LogManager& logManager() override;
    TableFetcher& tableFetcher() override;

    // ---- State ----

    const std::shared_ptr<MyGameRoutine>& gameRoutine() const { return gameRoutine_; }
    // The run's one game setting, which the settings window changes too (the local store holds it).
    const GameSetting& setting() const;
    bool useSave() const { return useSave_; }
    void setUseSave(bool on) { useSave_ = on; }
    bool useLevelUp() const { return useLevelUp_; }
    void setUseLevelUp(bool on) { useLevelUp_ = on; }
    bool preloadComplete() const { return preloadComplete_; }
    bool readyToLevelUp() const { return readyToLevelUp_; }
    bool touched() const { return touched_; }
    // The beats of the heartbeat so far.
    int beatCount() const { return heartbeat_ ? heartbeat_->currentCount() : 0; }
    PreloadManager* preloadManager() { return preloadManager_.get(); }

private:
    void setLogicalScreen();
    void createLayers();
    void listenOnRoot();
    void startClock();
    void readSetting();
    void createMe();
    void installServices();
    // Developer runs: the administrator commands, the presets moved in move mode and the shortcuts.
    void installDeveloperTools();
    void stopListeningToKeys();
    void reportFirstScreen();
    void onBeat();
    void onTouchBegan(platform::Event& event);
    void onTouchEnded(platform::Event& event);
    void onInventoryChange();
    void onQuestComplete(platform::Event& event);
    void onMapPresetOpen(platform::Event& event);
    void onRootEvent(const std::string& type);
    void makeAllTouchable();
    void openLevelUpWindow(const std::shared_ptr<Level>& level);
    void afterLevelUpWindow(const std::shared_ptr<Level>& level);
    platform::Point viewportCentre() const;

    std::shared_ptr<platform::Scheduler> juggler_;
    std::shared_ptr<Main> main_;
    unsigned gameHeight_ = 0;
    double ratio_ = 1;
    std::shared_ptr<MapViewContainer> mapViewContainer_;
    std::shared_ptr<GNBContainer> gnbContainer_;
    std::shared_ptr<platform::Sprite> windowContainer_;
    std::shared_ptr<MapView> mapView_;
    std::unique_ptr<Me> me_;
    Player* player_ = nullptr;
    // The farm of another player while it is shown.
    std::unique_ptr<Player> visited_;
    std::shared_ptr<MyGameRoutine> gameRoutine_;
    std::string language_;
    std::unique_ptr<platform::Timer> heartbeat_;
    std::unique_ptr<HttpTableFetcher> tableFetcher_;
    std::unique_ptr<StoreRestoreHost> restoreHost_;
    std::unique_ptr<PreloadManager> preloadManager_;
    BuildFlow buildFlow_{*this};

    bool started_ = false;
    bool useSave_ = true;
    bool useLevelUp_ = true;
    bool readyToLevelUp_ = false;
    bool touched_ = false;
    bool preloadComplete_ = false;
    bool savingStopped_ = false;
    // From levelUp until its window has closed: a second overflow then asks for nothing.
    bool levelingUp_ = false;
    platform::ScheduleId levelUpCall_ = 0;
    platform::ListenerId firstScreenListener_ = 0;
    std::shared_ptr<MapPresetAdmin> presetAdmin_;
    // The stage the key releases come from in a developer run.
    std::weak_ptr<platform::DisplayObject> keyStage_;
    platform::ListenerId keyUpListener_ = 0;
    // Delayed calls, answers and handlers given to longer-lived services hold this.
    LifetimeToken lifetime_;
};

}  // namespace orvo
