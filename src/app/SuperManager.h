#pragma once

#include <memory>

namespace orvo {

class AppSettings;
class AssetHelperManager;
class AttendanceManager;
class BlockManager;
class DataManager;
class EventManager;
class FileManager;
class GameGoalManager;
class GameManager;
class IGameFrame;
class KeyboardManager;
class OrderManager;
class QuestManager;
class LocalStoreManager;
class LocalNotificationManager;
class LogManager;
class Me;
class NativeBridge;
class NetManager;
class ParseManager;
class SoundManager;
class Ticker;
class TutorialManager;
class UIManager;
class WindowManager;

// The service locator: every long-lived manager of the game is reached here. Each one is made on
// first use and lives until the process ends. The header only names the managers, so including
// it pulls in none of them and no include cycle can form.
//
// Adding a manager: declare the class above, add its accessor here, and add its slot and a
// one-line accessor in SuperManager.cpp.
class SuperManager {
public:
    SuperManager() = delete;

    // The one settings object of the run (settings file, environment, command line). Start-up
    // installs the resolved settings before anything reads them; without that they are made on
    // first use from the settings file and the environment. Installing after a read throws
    // std::logic_error: the managers made from the earlier settings would not follow.
    static const AppSettings& appSettings();
    static void installAppSettings(AppSettings settings);

    // The one central controller: the root's layers, the start sequence, the game's phases.
    static GameManager& gameManager();
    static Ticker& ticker();
    // The definition registry; records reach the same one through DataManager::current().
    static DataManager& dataManager();
    // The order maker of shop and truck customers.
    static OrderManager& orderManager();
    // The rules of quests, achievements and daily attendance.
    static QuestManager& questManager();
    static GameGoalManager& gameGoalManager();
    static AttendanceManager& attendanceManager();
    // The local store "orvo" in the settings' data folder, opened on first use.
    static LocalStoreManager& localStoreManager();
    // The developer dump of the saved game into the application's folder.
    static FileManager& fileManager();
    // The database client, made from the settings on first use.
    static NetManager& netManager();
    // The run's Parse client on the settings' service, sharing the database client's HTTP polling;
    // made unstarted on first use. Only the developer harness starts it.
    static ParseManager& parseManager();
    static NativeBridge& nativeBridge();
    static LocalNotificationManager& localNotificationManager();
    // The modal window stack, the music and effects, and the tap and button wiring.
    static WindowManager& windowManager();
    static SoundManager& soundManager();
    // The visual effects: flying rewards, pop-outs, the tutorial pointer and the busy overlay.
    static UIManager& uiManager();
    // The shared texture and armature loaders by asset key, and the start-up asset queue.
    static AssetHelperManager& assetHelperManager();
    static EventManager& eventManager();
    // The developers' keyboard shortcuts.
    static KeyboardManager& keyboardManager();
    // The map's view factory: the one BlockManager.
    static BlockManager& blockManager();
    // The tutorial's runner.
    static TutorialManager& tutorialManager();
    // The restore queue needs the local store and the player, so start-up installs it; asking
    // before that is a programming error and throws std::logic_error.
    static LogManager& logManager();
    static void installLogManager(std::unique_ptr<LogManager> manager);

    // The root, layers, screen size, scheduler, HUD, camera and player that the toolkit reads of the
    // game manager. Start-up installs it (tests install their own); asking before that throws
    // std::logic_error. Installing null uninstalls. The owner uninstalls its frame before the frame
    // goes; uninstalling or replacing a frame stops the game's window manager when it runs on it.
    static IGameFrame& gameFrame();
    static bool hasGameFrame();
    static void installGameFrame(IGameFrame* frame);
    // The signed-in player of the installed frame; null while there is no frame or no player yet.
    static Me* me();

    // Drops every manager so the next use makes a fresh one. Only tests call this: in the game the
    // managers must outlive everything that holds on to them.
    static void resetForTests();
};

}  // namespace orvo
