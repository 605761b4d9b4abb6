#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/SettingAtlasWindow.h"

namespace orvo {

class LevelSelector;

// The developer save-and-load tool, opened from the settings window in a developer run only. It backs
// the running game up under its level on the realtime database, replaces the saved game in the local
// store by a backup (the player's own, the dummy farm's) or by the mayor's ranch, copies a dummy
// backup into the player's own backups, and wipes the local store.
//
// A loaded game takes effect at the next start: the game still running is hidden and saving is
// switched off for the rest of the run, so neither the journal, a save nor the exit save can write
// the old game back over the loaded one. A downloaded game is stored only when it restores with the
// record classes. It also opens the map-preset editor, in either of its modes. Every request ends by an answer, an error or a time-out, and the window's status
// line says how it ended.
class AdminWindow : public SettingAtlasWindow {
public:
    static constexpr int WIDTH = 1120;
    static constexpr int HEIGHT = 640;
    static constexpr double BACK_TOP = 48;

    static constexpr const char* CLOSE = "X";
    static constexpr const char* SAVE = "SAVE";
    static constexpr const char* LOAD = "LOAD";
    static constexpr const char* LOAD_DUMMY = "LOAD DUMMY";
    static constexpr const char* MOVE_DUMMY = "MOVE DUMMY";
    static constexpr const char* RESET = "초기화";
    static constexpr const char* SAVE_MAYOR = "이장목장 저장";
    static constexpr const char* LOAD_MAYOR = "이장목장 불러오기";
    static constexpr const char* RESET_QUESTION = "정말 초기화";
    static constexpr const char* EDIT_PRESETS = "프리셋 편집";
    static constexpr const char* EDIT_TILES = "타일 편집";

    AdminWindow(int pw = WIDTH, int ph = HEIGHT);
    ~AdminWindow() override;

    void start() override;

    // The button of that label; null until the window has started.
    platform::Button* button(const std::string& label) const;
    // What the last action came to; null until the window has started.
    platform::TextField* statusField() const { return statusField_.get(); }
    // The open level selector; null while none is open.
    LevelSelector* levelSelector() const { return levelSelector_.get(); }

private:
    using SavedGameAction = std::function<void(const nlohmann::json& savedGame)>;

    void addButton(const std::string& label, double x, double y, double width, std::function<void()> action);
    void showStatus(const std::string& text);
    void showFailure(const std::string& label, const nlohmann::json& error);
    // The error function of a request made for that label, kept while this window lives.
    std::function<void(const nlohmann::json&)> failureOf(const std::string& label);

    void save();
    void saveMayor();
    // Backs the running game up under the record key and the player's level; onDone after it is stored.
    void backupRunningGame(const std::string& label, const std::string& recordKey, std::function<void()> onDone);
    // Lists the backups of the record key and hands the chosen one's saved game to the action.
    void chooseBackup(const std::string& label, const std::string& recordKey, SavedGameAction action);
    void openSelector(std::vector<nlohmann::json> levelDatas, SavedGameAction action);
    // Stores the backup unchanged under the player's key, once it restores whole.
    void loadBackup(const std::string& label, const nlohmann::json& savedGame);
    void copyToOwnBackups(const nlohmann::json& savedGame);
    void loadMayor();
    void askReset();
    // The editor needs the farm in view: every window closes first.
    static void openPresetEditor(const std::string& mode);
    static void resetLocalStore();
    // Stores the game under the player's key, flushes, and ends the run's saving and play.
    void replaceStoredGame(const nlohmann::json& savedGame);
    bool refusesUnreadable(const std::string& label, const std::vector<std::string>& unread);

    std::map<std::string, std::shared_ptr<platform::Button>> buttons_;
    std::shared_ptr<platform::TextField> statusField_;
    std::shared_ptr<LevelSelector> levelSelector_;
    // One backup list at a time: a second tap while one is on its way or shown does nothing.
    bool listing_ = false;
};

}  // namespace orvo
