/*
 * Lays out developer buttons, each bound to a network request or a local action, above one status
 * line that reports progress and outcome. Loading a backup runs in stages: the list is fetched, a
 * selector opens over the window, and the chosen game goes to an action that replaces the stored
 * game or copies it to another record. Callbacks that touch the window are tied to its lifetime,
 * as an answer may come after it has closed. Replacing and wiping both flush the store before they
 * switch saving off, and that order must stay.
 */
#include "ui/window/AdminWindow.h"

#include <climits>
#include <optional>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "log/LogJson.h"
#include "log/Me.h"
#include "log/SavedGameCheck.h"
#include "manager/WindowManager.h"
#include "net/FirebaseManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "ui/dialog/DialogParts.h"
#include "ui/window/LevelSelector.h"
#include "ui/window/PresetWindow.h"
#include "ui/window/RestartNotice.h"

namespace orvo {
namespace {

constexpr double kButtonHeight = 80;
constexpr int kSmallestLabelSize = 24;
constexpr double kLabelInset = 12;
constexpr double kLeft = 50;
constexpr double kGap = 20;
constexpr double kWideButton = 240;
constexpr double kMayorButton = 360;
constexpr double kCloseWidth = 90;
constexpr double kCloseTop = 64;
// Rows begin at 160, 275 and 390, so the third ends at 470, 35 short of the status line at 505. A
// fourth row would run over that line.
constexpr double kFirstRowY = 160;
constexpr double kRowPitch = 115;
constexpr double kStatusY = 505;
constexpr double kStatusHeight = 80;
constexpr int kStatusSize = 26;
constexpr std::uint32_t kStatusColor = 0x5A3A1E;
// How many unread members a refusal names; the log names all of them.
constexpr std::size_t kNamedUnread = 2;

// Level 12 gives "lv12". The text is used for status lines only; the backup requests take the
// level as a number.
std::string levelKey(std::int64_t lv) { return "lv" + std::to_string(lv); }

}  // namespace

AdminWindow::AdminWindow(int pw, int ph) : SettingAtlasWindow(pw, ph, BACK_TOP) {}

AdminWindow::~AdminWindow() = default;

void AdminWindow::start() {
    SettingAtlasWindow::start();
    addButton(CLOSE, pw() - kCloseWidth - kLeft, kCloseTop, kCloseWidth, [this] { dispatchCloseEvent(); });
    // One step is 240 + 20 = 260, so the columns begin at 50, 310, 570 and 830. The last ends at
    // 1070, which leaves a right margin of 50 at the default width of 1120.
    const double step = kWideButton + kGap;
    addButton(SAVE, kLeft, kFirstRowY, kWideButton, [this] { save(); });
    // The record key is read at the tap, not when the window opens. The inner action can hold a
    // bare this because openSelector runs it only from within a lifetime-guarded callback.
    addButton(LOAD, kLeft + step, kFirstRowY, kWideButton, [this] {
        chooseBackup(LOAD, SuperManager::me() ? SuperManager::me()->objectId() : "",
                     [this](const nlohmann::json& savedGame) { loadBackup(LOAD, savedGame); });
    });
    addButton(LOAD_DUMMY, kLeft + 2 * step, kFirstRowY, kWideButton, [this] {
        chooseBackup(LOAD_DUMMY, SuperManager::appSettings().dummyId,
                     [this](const nlohmann::json& savedGame) { loadBackup(LOAD_DUMMY, savedGame); });
    });
    addButton(MOVE_DUMMY, kLeft + 3 * step, kFirstRowY, kWideButton, [this] {
        chooseBackup(MOVE_DUMMY, SuperManager::appSettings().dummyId,
                     [this](const nlohmann::json& savedGame) { copyToOwnBackups(savedGame); });
    });
    addButton(RESET, kLeft, kFirstRowY + kRowPitch, kWideButton, [this] { askReset(); });
    addButton(EDIT_PRESETS, kLeft + 2 * step, kFirstRowY + kRowPitch, kWideButton,
              [] { openPresetEditor(PresetWindow::PRESET_MODE); });
    addButton(EDIT_TILES, kLeft + 3 * step, kFirstRowY + kRowPitch, kWideButton,
              [] { openPresetEditor(PresetWindow::TILE_MODE); });
    addButton(SAVE_MAYOR, kLeft, kFirstRowY + 2 * kRowPitch, kMayorButton, [this] { saveMayor(); });
    addButton(LOAD_MAYOR, kLeft + kMayorButton + kGap, kFirstRowY + 2 * kRowPitch, kMayorButton,
              [this] { loadMayor(); });

    statusField_ = DialogParts::makeText(pw() - 2 * kLeft, kStatusHeight, "", kStatusSize, kStatusColor);
    statusField_->setPosition(kLeft, kStatusY);
    addChild(statusField_);
}

void AdminWindow::addButton(const std::string& label, double x, double y, double width, std::function<void()> action) {
    auto button = Helper::displayObjectHelper().createDummyButton(int(width), int(kButtonHeight), label);
    // One line each: a label wider than its button is set smaller rather than broken in two.
    platform::TextFormat format = button->textFormat();
    format.wordWrap = false;
    format.autoScale = true;
    format.minimumScaledSize = kSmallestLabelSize;
    button->setTextFormat(format);
    button->setTextBounds({kLabelInset, 0, width - 2 * kLabelInset, kButtonHeight});
    button->setPosition(x, y);
    onTriggered(*button, std::move(action));
    addChild(button);
    // Labels are the keys, so each must be unique: a second button with the same label would
    // replace the first for button() and save(), though both were added as children.
    buttons_[label] = button;
}

platform::Button* AdminWindow::button(const std::string& label) const {
    const auto found = buttons_.find(label);
    return found == buttons_.end() ? nullptr : found->second.get();
}

void AdminWindow::showStatus(const std::string& text) {
    platform::logInfo("save-and-load tool: " + text);
    if (statusField_) statusField_->setText(text);
}

void AdminWindow::showFailure(const std::string& label, const nlohmann::json& error) {
    showStatus(label + " 실패: " + FirebaseManager::errorText(error));
}

std::function<void(const nlohmann::json&)> AdminWindow::failureOf(const std::string& label) {
    return lifetime().guard([this, label](const nlohmann::json& error) { showFailure(label, error); });
}

// The button stays disabled after an answer of either kind; a new opening of the window brings it back.
void AdminWindow::save() {
    buttons_[SAVE]->setEnabled(false);
    Me* me = SuperManager::me();
    backupRunningGame(SAVE, me ? me->objectId() : "", [this] { buttons_[SAVE]->setVisible(false); });
}

// Hides "SAVE", not its own button: the mayor's backup is made again and again as the ranch grows.
void AdminWindow::saveMayor() {
    backupRunningGame(SAVE_MAYOR, SuperManager::appSettings().mayorBackupId,
                      [this] { buttons_[SAVE]->setVisible(false); });
}

void AdminWindow::backupRunningGame(const std::string& label, const std::string& recordKey,
                                    std::function<void()> onDone) {
    Me* me = SuperManager::me();
    if (!me) {
        showStatus(label + ": 플레이어가 없습니다");
        return;
    }
    // The level is read once, so the status texts and the backup's level agree even if the player
    // levels up while the request is on its way.
    const std::int64_t lv = me->lv();
    showStatus(label + ": " + levelKey(lv) + " 백업 중…");
    SuperManager::netManager().backup(
        lifetime().guard([this, label, lv, onDone = std::move(onDone)](const nlohmann::json&) {
            showStatus(label + ": " + levelKey(lv) + " 백업을 저장했습니다");
            onDone();
        }),
        failureOf(label), recordKey, int(lv), me->toJSON());
}

void AdminWindow::chooseBackup(const std::string& label, const std::string& recordKey, SavedGameAction action) {
    // The flag is set before the request and stays set after a successful answer, while the
    // selector is open. A request error, a choice or the selector's removal clears it; a new way
    // out must clear it too, or the three buttons that list backups stop responding.
    if (listing_) return;
    listing_ = true;
    showStatus(label + ": 백업 목록을 불러오는 중…");
    SuperManager::netManager().getBackupData(
        lifetime().guard([this, label, action = std::move(action)](std::vector<nlohmann::json> levelDatas) {
            showStatus(label + ": 백업 " + std::to_string(levelDatas.size()) + "개");
            openSelector(std::move(levelDatas), action);
        }),
        recordKey, lifetime().guard([this, label](const nlohmann::json& error) {
            listing_ = false;
            showFailure(label, error);
        }));
}

void AdminWindow::openSelector(std::vector<nlohmann::json> levelDatas, SavedGameAction action) {
    levelSelector_ = std::make_shared<LevelSelector>(
        pw(), ph(), std::move(levelDatas), lifetime().guard([this, action](const nlohmann::json& savedGame) {
            // The selector and the flag are cleared before the action runs, so the action itself
            // could start a new listing.
            levelSelector_.reset();
            listing_ = false;
            action(savedGame);
        }));
    // The empty selector's close button hands nothing on: the selector only goes away.
    levelSelector_->addEventListener("removedFromStage", lifetime().guard([this](platform::Event&) {
        levelSelector_.reset();
        listing_ = false;
    }));
    addChild(levelSelector_);
}

void AdminWindow::loadBackup(const std::string& label, const nlohmann::json& savedGame) {
    // Only the list of unread members is taken from the check. The backup is stored as it came,
    // whereas loadMayor stores the rewritten game.
    if (refusesUnreadable(label, SavedGameCheck::check(savedGame).unread)) return;
    replaceStoredGame(savedGame);
}

// Replaces the player's own backup of the level the dummy game holds; store and game stay as they are.
void AdminWindow::copyToOwnBackups(const nlohmann::json& savedGame) {
    // value() throws on JSON that is not an object, so anything else is turned into null first.
    const nlohmann::json playerInfo = savedGame.is_object() ? savedGame.value("playerInfo", nlohmann::json()) : nullptr;
    const std::int64_t lv = LogJson::readInteger(playerInfo, "lv");
    // The level is narrowed to int for the backup call. Levels 1 to 2147483647 pass; 2147483648
    // would not fit, and the cast would file the game under a wrong level.
    if (lv <= 0 || lv > INT_MAX) {
        showStatus(std::string(MOVE_DUMMY) + ": 백업에 레벨이 없어 복사하지 않았습니다");
        return;
    }
    Me* me = SuperManager::me();
    showStatus(std::string(MOVE_DUMMY) + ": " + levelKey(lv) + " 복사 중…");
    SuperManager::netManager().backup(lifetime().guard([this, lv](const nlohmann::json&) {
                                          showStatus(std::string(MOVE_DUMMY) + ": " + levelKey(lv) +
                                                     " 백업으로 복사했습니다");
                                      }),
                                      failureOf(MOVE_DUMMY), me ? me->objectId() : "", int(lv), savedGame);
}

// The mayor's record is read into a player of its own, never the running one; the game the record
// classes write back from it is what the store gets.
void AdminWindow::loadMayor() {
    showStatus(std::string(LOAD_MAYOR) + ": 불러오는 중…");
    // Two callbacks that outlive this call share the holder: the last one passed fills it from the
    // downloaded game, the first reads it on success. If it is still empty then, nothing is
    // stored. The filling callback needs no lifetime guard because it touches only the holder.
    auto checked = std::make_shared<std::optional<SavedGameCheck::Result>>();
    SuperManager::netManager().getPlayer(
        lifetime().guard([this, checked] {
            if (!*checked || refusesUnreadable(LOAD_MAYOR, (*checked)->unread)) return;
            replaceStoredGame((*checked)->written);
        }),
        failureOf(LOAD_MAYOR), SuperManager::appSettings().mayorId,
        [checked](const nlohmann::json& savedGame) { *checked = SavedGameCheck::check(savedGame); });
}

void AdminWindow::openPresetEditor(const std::string& mode) {
    WindowManager& windows = SuperManager::windowManager();
    // This window is among those being closed, so the callback captures a copy of the mode and
    // nothing of the window.
    windows.closeAllAndThen([mode] { SuperManager::windowManager().openPresetWindow(mode); });
}

void AdminWindow::askReset() {
    // The wipe is only handed over here as a callback. It captures nothing, so it does not depend
    // on this window still being open.
    SuperManager::windowManager().openConfirmWindow(RESET_QUESTION, [] { resetLocalStore(); });
}

// The next start finds no player and no settings and begins as a new player.
void AdminWindow::resetLocalStore() {
    LocalStoreManager& store = SuperManager::localStoreManager();
    store.dispose();
    store.data(LocalStoreManager::ID_KEY, "");
    store.save();
    // The game still running must not write itself back into the wiped store on its way out.
    store.stopSavingGame();
    platform::logInfo("local store wiped; the game quits");
    if (!SuperManager::hasGameFrame()) return;
    SuperManager::gameFrame().stopSaving();
    SuperManager::gameFrame().quit();
}

void AdminWindow::replaceStoredGame(const nlohmann::json& savedGame) {
    Me* me = SuperManager::me();
    // The key is the running player's, whatever record the game came from, so a dummy or mayor's
    // game takes the place of this player's own. Without a key nothing is written and saving stays
    // on.
    const std::string id = me ? me->objectId() : "";
    if (id.empty()) {
        showStatus("플레이어 키가 없어 불러오지 않았습니다");
        return;
    }
    LocalStoreManager& store = SuperManager::localStoreManager();
    store.data(id, savedGame);
    store.save();
    store.stopSavingGame();
    platform::logInfo("a saved game was loaded under " + id + "; saving is off until the next start");
    if (!SuperManager::hasGameFrame()) return;
    IGameFrame& game = SuperManager::gameFrame();
    game.stopSaving();
    RestartNotice::showOver(game.main(), game.ratio());
}

// Returns true when the caller must stop. Three unread members a, b and c are shown as "a, b …",
// while exactly two are shown without the dots; each one gets its own warning in the log.
bool AdminWindow::refusesUnreadable(const std::string& label, const std::vector<std::string>& unread) {
    if (unread.empty()) return false;
    std::string named;
    for (std::size_t i = 0; i < unread.size() && i < kNamedUnread; ++i) named += (i ? ", " : "") + unread[i];
    if (unread.size() > kNamedUnread) named += " …";
    for (const auto& member : unread) platform::logWarning("the chosen saved game cannot restore " + member);
    showStatus(label + ": 읽을 수 없는 저장 게임이라 불러오지 않았습니다 (" + named + ")");
    return true;
}

}  // namespace orvo
