/*
 * Gives the whole game one place to reach its managers. Some live in slots here and are made when
 * first asked for; others keep their own current instance and are only passed on. The settings,
 * the restore queue and the game frame can be installed from outside, and the last two throw when
 * used too early. Making one manager may make others or read the settings, so the first call to an
 * accessor can fix the order in which things come to life.
 */
#include "app/SuperManager.h"

#include <memory>
#include <stdexcept>

#include "app/AppSettings.h"
#include "app/GameManager.h"
#include "app/Ticker.h"
#include "bridge/NativeBridge.h"
#include "conf/GameConfig.h"
#include "manager/AssetHelperManager.h"
#include "manager/AttendanceManager.h"
#include "manager/FileManager.h"
#include "manager/GameGoalManager.h"
#include "manager/KeyboardManager.h"
#include "manager/LocalNotificationManager.h"
#include "manager/LogManager.h"
#include "manager/TutorialManager.h"
#include "manager/SoundManager.h"
#include "manager/UIManager.h"
#include "map/manager/BlockManager.h"
#include "manager/WindowManager.h"
#include "net/NetManager.h"
#include "net/parse/ParseManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "platform/core/AppRuntime.h"
#include "data/DataManager.h"
#include "manager/OrderManager.h"
#include "manager/QuestManager.h"
#include "net/LocalStoreManager.h"

namespace orvo {
namespace {

// One slot per manager. The holder is never destroyed, so no manager dies in the static
// destruction at exit while another one (or a late callback) may still reach it.
struct Managers {
    // Once filled, this slot stays as it is for the run: references to the settings are handed
    // out, and replacing them would leave those dangling.
    std::unique_ptr<AppSettings> appSettings;
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<Ticker> ticker;
    std::unique_ptr<OrderManager> orderManager;
    std::unique_ptr<QuestManager> questManager;
    std::unique_ptr<GameGoalManager> gameGoalManager;
    std::unique_ptr<AttendanceManager> attendanceManager;
    std::unique_ptr<LocalStoreManager> localStoreManager;
    std::unique_ptr<FileManager> fileManager;
    std::unique_ptr<NativeBridge> nativeBridge;
    std::unique_ptr<LocalNotificationManager> localNotificationManager;
    std::unique_ptr<LogManager> logManager;
    std::unique_ptr<KeyboardManager> keyboardManager;
    // Shared: its requests reach it through a weak reference.
    std::shared_ptr<ParseManager> parseManager;
    // Not owned. Whoever installs the frame must take it back with installGameFrame(nullptr)
    // before destroying it.
    IGameFrame* gameFrame = nullptr;
};

Managers& managers() {
    static auto* holder = new Managers();
    return *holder;
}

// The slot is filled only after make() has returned. If making throws, the slot stays empty and
// the next call tries again; a manager's constructor must not ask for that same manager here,
// since it would find the slot empty and start over without end.
template <typename Slot, typename Make>
auto& madeOnFirstUse(Slot& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

}  // namespace

const AppSettings& SuperManager::appSettings() {
    return madeOnFirstUse(managers().appSettings, [] {
        // Without a command line there is nothing to refuse, so settings always come back.
        return std::make_unique<AppSettings>(std::move(*AppSettings::load({}).settings));
    });
}

void SuperManager::installAppSettings(AppSettings settings) {
    // Any earlier call to appSettings() has already filled the slot with defaults, and others may
    // hold a reference to them. The local store, the file manager and the parse manager read the
    // settings when made, so asking for one of those first also closes this door. A second install
    // is refused in the same way.
    if (managers().appSettings) throw std::logic_error("the settings are installed after the game has read them");
    managers().appSettings = std::make_unique<AppSettings>(std::move(settings));
}

GameManager& SuperManager::gameManager() {
    return madeOnFirstUse(managers().gameManager, [] { return std::make_unique<GameManager>(); });
}

Ticker& SuperManager::ticker() {
    return madeOnFirstUse(managers().ticker, [] { return std::make_unique<Ticker>(); });
}

OrderManager& SuperManager::orderManager() {
    return madeOnFirstUse(managers().orderManager, [] { return std::make_unique<OrderManager>(); });
}

QuestManager& SuperManager::questManager() {
    return madeOnFirstUse(managers().questManager, [] { return std::make_unique<QuestManager>(); });
}

GameGoalManager& SuperManager::gameGoalManager() {
    return madeOnFirstUse(managers().gameGoalManager, [] { return std::make_unique<GameGoalManager>(); });
}

AttendanceManager& SuperManager::attendanceManager() {
    return madeOnFirstUse(managers().attendanceManager, [] { return std::make_unique<AttendanceManager>(); });
}

DataManager& SuperManager::dataManager() { return DataManager::current(); }

LocalStoreManager& SuperManager::localStoreManager() {
    return madeOnFirstUse(managers().localStoreManager, [] {
        return std::make_unique<LocalStoreManager>(GameConfig::SO_KEY, appSettings().dataFolder());
    });
}

FileManager& SuperManager::fileManager() {
    return madeOnFirstUse(managers().fileManager, [] {
        return std::make_unique<FileManager>(appSettings().dataFolder(),
                                             platform::AppRuntime::current().isDeveloperBuild());
    });
}

NetManager& SuperManager::netManager() { return NetManager::current(); }

ParseManager& SuperManager::parseManager() {
    return madeOnFirstUse(managers().parseManager, [] {
        // Uses the net manager's own HTTP client, which the main loop polls each frame, so these
        // requests need no polling of their own.
        return std::make_shared<ParseManager>(netManager().sharedHttp(), appSettings().parseServer);
    });
}

NativeBridge& SuperManager::nativeBridge() {
    return madeOnFirstUse(managers().nativeBridge, [] {
        return std::make_unique<NativeBridge>(platform::AppRuntime::current().isDeveloperBuild());
    });
}

LocalNotificationManager& SuperManager::localNotificationManager() {
    // Makes the native bridge first if nothing has asked for it yet.
    return madeOnFirstUse(managers().localNotificationManager,
                          [] { return std::make_unique<LocalNotificationManager>(nativeBridge()); });
}

KeyboardManager& SuperManager::keyboardManager() {
    return madeOnFirstUse(managers().keyboardManager, [] { return std::make_unique<KeyboardManager>(); });
}

WindowManager& SuperManager::windowManager() { return WindowManager::current(); }
SoundManager& SuperManager::soundManager() { return SoundManager::current(); }
UIManager& SuperManager::uiManager() { return UIManager::current(); }
AssetHelperManager& SuperManager::assetHelperManager() { return AssetHelperManager::current(); }
EventManager& SuperManager::eventManager() { return EventManager::current(); }

BlockManager& SuperManager::blockManager() { return BlockManager::current(); }
TutorialManager& SuperManager::tutorialManager() { return TutorialManager::current(); }

LogManager& SuperManager::logManager() {
    // Unlike the slots above, this one cannot be filled on demand. Installing a null manager
    // empties it again, and the next use throws.
    if (!managers().logManager) throw std::logic_error("the restore queue is used before start-up installed it");
    return *managers().logManager;
}

void SuperManager::installLogManager(std::unique_ptr<LogManager> manager) { managers().logManager = std::move(manager); }

IGameFrame& SuperManager::gameFrame() {
    if (!managers().gameFrame) throw std::logic_error("the game frame is used before start-up installed it");
    return *managers().gameFrame;
}

// Makes nothing, so start-up code and error reports can ask before they touch the window manager.
bool SuperManager::hasGameFrame() { return managers().gameFrame != nullptr; }

// Gives null while no frame is installed, where gameFrame() would throw, so callers must test the
// result.
Me* SuperManager::me() { return managers().gameFrame ? managers().gameFrame->me() : nullptr; }

// The frame that leaves is handed back whole: the game's window manager stops on it and the
// facade's helpers made from it go, so nothing keeps reaching it after its owner has gone.
void SuperManager::installGameFrame(IGameFrame* frame) {
    IGameFrame* leaving = managers().gameFrame;
    // Installing the frame that already stands changes nothing; without this test its window
    // manager would be stopped under it.
    if (leaving == frame) return;
    if (leaving) {
        // The window manager is stopped only if it is running on the leaving frame, so one that
        // has moved to another frame is left alone.
        if (WindowManager::current().frame() == leaving) WindowManager::current().stop();
        Helper::releaseGameFrame();
    }
    // Stored last: while the window manager stops and the helpers are released, gameFrame() still
    // answers with the frame that is leaving.
    managers().gameFrame = frame;
}

void SuperManager::resetForTests() {
    // The frame is taken out while the managers still exist, so stopping its windows can still
    // reach them.
    installGameFrame(nullptr);
    // The game manager goes first: on its way it hands back what it installed in the other slots.
    managers().gameManager.reset();
    // Move assignment replaces the slots one by one in the order they are declared, so the old
    // managers go from top to bottom, not in reverse as a destructor would have it. It also
    // empties the settings slot, so a test can install its own again.
    managers() = Managers();
    // These keep their state outside the slots, so clearing the holder does not reach them.
    TutorialManager::resetForTests();
    NetManager::install(nullptr);
    Helper::resetForTests();
}

}  // namespace orvo
