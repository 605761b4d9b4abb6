/*
 * Drives the developer's save-and-load tool through real button taps, with a farm server process
 * as its database and a store folder on disk. SetUp turns the developer flag on and installs a
 * NetManager whose HTTP client the fixture keeps, so that pumpNetwork can run requests to their
 * end. Most tests put backups on the server with writeNode, open the tool, press a button and pick
 * a level. They then compare three places: the server's nodes, the store manager's data and what
 * onDisk reads. Loading and resetting must also stop the running game from saving over the result,
 * which runningGameTriesToSave puts to the test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "log/SavedGameCheck.h"
#include "net/NetManager.h"
#include "platform/net/HttpClient.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/DatabaseNode.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/ScreenProbe.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/symbol/LevelCell.h"
#include "ui/window/AdminWindow.h"
#include "ui/window/PresetWindow.h"
#include "ui/window/LevelSelector.h"
#include "ui/window/RestartNotice.h"

namespace orvo::test {
namespace {

// What the database keeps of a written value: it stores no empty objects.
nlohmann::json asStored(const nlohmann::json& value) {
    // Arrays and plain values come back as they are; nothing inside an array is looked at.
    if (!value.is_object()) return value;
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, member] : value.items()) {
        nlohmann::json stored = asStored(member);
        // The member is cleaned before it is tested, so emptiness spreads upwards: in
        // {"a":{"b":{}},"c":1} b is dropped, which leaves a empty and drops it too, and {"c":1}
        // remains. Only members are dropped, so an empty outermost object still comes back as {}.
        if (!(stored.is_object() && stored.empty())) kept[key] = std::move(stored);
    }
    return kept;
}

// The save-and-load tool of a developer run against a farm-server on loopback. Answers arrive within
// the frame in which they are asked for.
class AdminWindowTest : public SettingsTest {
protected:
    // The base class comes first because it prepares what the next lines change. The server member
    // is already constructed by then, so its address and secret can go into the client's
    // configuration.
    void SetUp() override {
        SettingsTest::SetUp();
        frame.developer = true;
        installClient();
    }

    void installClient() {
        NetManager::Config config;
        config.database.baseUrl = server.baseUrl();
        config.database.secret = server.secret();
        NetManager::install(std::make_unique<NetManager>(http, config));
    }

    // A failed ASSERT leaves only this function; the test is marked as failed but runs on.
    void pumpNetwork() override { ASSERT_TRUE(http->runUntilIdle(20000)) << "requests still pending"; }

    // A failed EXPECT does not stop the function, so the reference is valid only if the window
    // really opened. It must not be used once the tool has closed.
    AdminWindow& openTool() {
        EXPECT_TRUE(windows().openAdminWindow());
        AdminWindow* window = startedTop<AdminWindow>();
        EXPECT_TRUE(window);
        return *window;
    }
    void press(AdminWindow& window, const std::string& label) {
        platform::Button* button = window.button(label);
        ASSERT_TRUE(button) << label;
        frame.tap(*button);
        // Two frames follow the tap so that callers can look at the status text, the selector or
        // the server's node directly after press.
        step();
        step();
    }
    std::string status(AdminWindow& window) { return window.statusField()->text(); }
    // The level keys of the open selector's cells, in their order.
    std::vector<std::string> cellLabels(AdminWindow& window) {
        std::vector<std::string> labels;
        // A missing selector and one without cells both give an empty list. Tests that need to
        // tell them apart ask levelSelector() itself.
        if (!window.levelSelector()) return labels;
        for (const auto& cell : window.levelSelector()->cells())
            labels.push_back(std::static_pointer_cast<LevelCell>(cell)->lv());
        return labels;
    }
    void pick(AdminWindow& window, const std::string& lv) {
        ASSERT_TRUE(window.levelSelector());
        for (const auto& cell : window.levelSelector()->cells()) {
            auto levelCell = std::static_pointer_cast<LevelCell>(cell);
            if (levelCell->lv() != lv) continue;
            frame.tap(levelCell->button());
            step();
            // Choosing a level can close the selector that owns these cells, so the loop must not
            // go on after the tap.
            return;
        }
        FAIL() << "no cell " << lv;
    }

    nlohmann::json readNode(const std::string& path) { return test::readNode(server, path); }
    void writeNode(const std::string& path, const nlohmann::json& value) { test::writeNode(server, path, value); }
    // The player's saved game made at another level and by another name, to tell backups apart.
    static nlohmann::json savedGameAt(int lv, const std::string& nick) {
        // Everything but the level and the name stays as in the fixture, so the result is still a
        // game that restores.
        nlohmann::json saved = readSettingsFixture("player.json");
        saved["playerInfo"]["lv"] = lv;
        saved["playerInfo"]["nick"] = nick;
        return saved;
    }

    LocalStoreManager& store() { return SuperManager::localStoreManager(); }
    // Opens the store in storeDir for the read instead of asking store(), so a test can tell what
    // was flushed from what the manager holds in memory.
    nlohmann::json onDisk(const std::string& key) { return platform::KeyValueStore::open("orvo", storeDir)->get(key); }
    // Hidden means both: a root that is invisible but still takes touches does not count.
    bool gameIsHidden() { return !frame.root->visible() && !frame.root->touchable(); }
    bool noticeShown() {
        // Only direct children of the stage are searched, so a notice placed deeper in the tree
        // would not be found.
        for (const auto& child : frame.window.stage().children())
            if (std::dynamic_pointer_cast<RestartNotice>(child)) return true;
        return false;
    }
    // What the game still running would write on its way: the journal, a whole-image save and the
    // exit save's flush.
    void runningGameTriesToSave() {
        // The item and the name make the running game differ from any stored image, so a write
        // that slips through shows up in the comparison afterwards.
        me->gainItem("18_1", 5, false);
        me->playerInfo().setNick("옛 게임");
        // The qualified name calls IGameFrame's own saveLocal, bypassing any override in the
        // test's frame.
        frame.IGameFrame::saveLocal();
        store().saveBeforeExit(*clock);
    }

    FarmServerProcess server;
    // Shared with the NetManager made in installClient; running this client until idle is what
    // completes the tool's requests.
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
};

TEST_F(AdminWindowTest, SaveBacksTheRunningGameUpUnderTheOwnKeyAndLevelAndStaysDisabled) {
    AdminWindow& window = openTool();
    const platform::BitmapData shot = frame.shot("admin-window");
    for (const char* label : {AdminWindow::CLOSE, AdminWindow::SAVE, AdminWindow::LOAD, AdminWindow::LOAD_DUMMY,
                              AdminWindow::MOVE_DUMMY, AdminWindow::RESET, AdminWindow::EDIT_PRESETS,
                              AdminWindow::EDIT_TILES, AdminWindow::SAVE_MAYOR, AdminWindow::LOAD_MAYOR}) {
        // Each button must be really drawn, with more than 1000 busy pixels inside its bounds, and
        // must end at 1200 or earlier, which leaves 80 free at the right of a 1280 wide screen.
        const platform::Rectangle b = window.button(label)->getBounds(nullptr);
        EXPECT_GT(busyPixels(shot, {int(b.x), int(b.y), int(b.width), int(b.height)}, 0, 0), 1000) << label;
        EXPECT_LE(b.right(), 1280 - 80) << label;
    }

    // Tapped directly instead of through press, because the button has to be seen disabled before
    // the next frame runs.
    frame.tap(*window.button(AdminWindow::SAVE));
    EXPECT_FALSE(window.button(AdminWindow::SAVE)->enabled()) << "disabled at once";
    step();
    step();
    // The slot's name comes from the running player's level, 7. The expected value goes through
    // asStored because the database drops the game's empty objects.
    EXPECT_EQ(readNode("/backup/" + std::string(kPlayerId) + "/lv7.json"), asStored(me->toJSON()));
    EXPECT_FALSE(window.button(AdminWindow::SAVE)->visible());
    EXPECT_NE(status(window).find("lv7"), std::string::npos) << status(window);
}

TEST_F(AdminWindowTest, LoadListsTheOwnBackupsAsTextAndStoresTheChosenOneUnchangedThenStopsSaving) {
    const std::string own = "/backup/" + std::string(kPlayerId);
    for (int lv : {2, 3, 10}) {
        const std::string key = "lv" + std::to_string(lv);
        writeNode(own + "/" + key + ".json", savedGameAt(lv, key));
    }
    AdminWindow& window = openTool();
    press(window, AdminWindow::LOAD);
    // Keys are ordered as text, not by number: "lv10" comes before "lv2" because '1' sorts before
    // '2'.
    EXPECT_EQ(cellLabels(window), (std::vector<std::string>{"lv10", "lv2", "lv3"}));
    frame.shot("admin-selector");

    pick(window, "lv2");
    EXPECT_FALSE(window.levelSelector());
    // Read back from the server, not taken from savedGameAt, since the stored node may lack empty
    // objects that the written value had.
    const nlohmann::json chosen = readNode(own + "/lv2.json");
    EXPECT_EQ(store().data(kPlayerId), chosen) << "as it came, although it was made at another level";
    EXPECT_EQ(onDisk(kPlayerId), chosen) << "and flushed";
    EXPECT_EQ(store().data(LocalStoreManager::ID_KEY), kPlayerId) << "the player's key stays";
    // The stop has to hold in the store manager and in the frame, which counts it once; the chosen
    // backup would otherwise last only until the running game's next save.
    EXPECT_TRUE(store().isSavingGameStopped());
    EXPECT_EQ(frame.savingStops, 1);
    EXPECT_TRUE(gameIsHidden());
    EXPECT_TRUE(noticeShown());
    frame.shot("admin-loaded");

    runningGameTriesToSave();
    EXPECT_EQ(onDisk(kPlayerId), chosen) << "nothing of the old game comes back before the next start";
}

TEST_F(AdminWindowTest, ABackupThatDoesNotRestoreIsRefusedAndTheStoreStays) {
    writeNode("/backup/" + std::string(kPlayerId) + "/lv4.json", readSettingsFixture("corrupt-backup.json"));
    // Taken before the tool opens, so the comparison below covers everything the refused load did.
    const nlohmann::json before = store().data(kPlayerId);
    AdminWindow& window = openTool();
    press(window, AdminWindow::LOAD);
    pick(window, "lv4");
    // The text looked for means "unreadable". A refusal must stop neither saving nor the game, as
    // the player goes on with the old one.
    EXPECT_NE(status(window).find("읽을 수 없는"), std::string::npos) << status(window);
    EXPECT_EQ(store().data(kPlayerId), before);
    EXPECT_FALSE(store().isSavingGameStopped());
    EXPECT_FALSE(gameIsHidden());
    frame.shot("admin-refused");
}

TEST_F(AdminWindowTest, TheEmptySelectorSaysSoAndItsCloseButtonLeadsBackToTheTool) {
    // No backup is written for this test, so the list comes back empty. That counts as an answer,
    // not a failure: the selector opens and says there is nothing to choose.
    AdminWindow& window = openTool();
    press(window, AdminWindow::LOAD);
    ASSERT_TRUE(window.levelSelector());
    EXPECT_TRUE(window.levelSelector()->cells().empty());
    EXPECT_TRUE(shows(*window.levelSelector(), LevelSelector::EMPTY_TEXT));
    ASSERT_TRUE(window.levelSelector()->closeButton());
    frame.shot("admin-empty-selector");
    frame.tap(*window.levelSelector()->closeButton());
    step();
    EXPECT_FALSE(window.levelSelector());

    // A second list request proves that closing the selector without a choice does not leave the
    // tool waiting.
    press(window, AdminWindow::LOAD_DUMMY);
    EXPECT_TRUE(window.levelSelector()) << "the tool answers again";
}

TEST_F(AdminWindowTest, LoadDummyStoresTheDummyBackupUnderThePlayersOwnKey) {
    const nlohmann::json dummy = savedGameAt(12, "더미");
    writeNode("/backup/" + std::string(AppSettings::DEFAULT_DUMMY_ID) + "/lv12.json", dummy);
    AdminWindow& window = openTool();
    press(window, AdminWindow::LOAD_DUMMY);
    EXPECT_EQ(cellLabels(window), std::vector<std::string>{"lv12"});
    pick(window, "lv12");
    // The content comes from the dummy's slot but lands under kPlayerId, so the next start finds
    // it under the player's usual key.
    EXPECT_EQ(onDisk(kPlayerId), readNode("/backup/" + std::string(AppSettings::DEFAULT_DUMMY_ID) + "/lv12.json"));
    EXPECT_TRUE(gameIsHidden());
}

TEST_F(AdminWindowTest, MoveDummyOverwritesTheOwnBackupOfTheLevelItHoldsAndLeavesTheGameAlone) {
    const std::string own = "/backup/" + std::string(kPlayerId) + "/lv5.json";
    writeNode(own, savedGameAt(5, "내 것"));
    // The slot's name and the level inside differ on purpose: lv9 holds a game of level 5, so the
    // copy must land in the player's own lv5, replacing the entry written above, and not in lv9.
    writeNode("/backup/" + std::string(AppSettings::DEFAULT_DUMMY_ID) + "/lv9.json", savedGameAt(5, "더미"));
    const nlohmann::json stored = store().data(kPlayerId);
    AdminWindow& window = openTool();
    press(window, AdminWindow::MOVE_DUMMY);
    pick(window, "lv9");
    step();
    EXPECT_EQ(readNode(own)["playerInfo"]["nick"], "더미") << "copied under the level of its own playerInfo";
    // Moving is purely a matter between server nodes: the local store, saving and the visible game
    // all stay as they were.
    EXPECT_EQ(store().data(kPlayerId), stored);
    EXPECT_FALSE(store().isSavingGameStopped());
    EXPECT_FALSE(gameIsHidden());
    EXPECT_TRUE(window.button(AdminWindow::LOAD)) << "the tool stays usable";
}

TEST_F(AdminWindowTest, TheMayorsRecordIsStoredAsTheRecordClassesWriteItAndAMissingOneChangesNothing) {
    const nlohmann::json stored = store().data(kPlayerId);
    AdminWindow& window = openTool();
    // No mayor's record exists on the server yet, so this press meets a missing node and must
    // report a failure, which is what the text looked for means.
    press(window, AdminWindow::LOAD_MAYOR);
    EXPECT_NE(status(window).find("실패"), std::string::npos) << status(window);
    EXPECT_EQ(store().data(kPlayerId), stored);
    EXPECT_FALSE(gameIsHidden());

    nlohmann::json ranch = savedGameAt(25, "이장");
    // A section the record classes do not know would be lost on restoring, so the whole record is
    // refused instead of being stored in part.
    ranch["unknownSection"] = {{"a", 1}};
    // The game sits under "json" beside startTime. Only that inner part may reach the player's
    // store.
    writeNode("/players/" + std::string(AppSettings::DEFAULT_MAYOR_ID) + ".json", {{"json", ranch}, {"startTime", 1}});
    press(window, AdminWindow::LOAD_MAYOR);
    EXPECT_NE(status(window).find("읽을 수 없는"), std::string::npos) << "a record that does not restore whole";
    EXPECT_EQ(store().data(kPlayerId), stored);

    ranch.erase("unknownSection");
    writeNode("/players/" + std::string(AppSettings::DEFAULT_MAYOR_ID) + ".json", {{"json", ranch}, {"startTime", 1}});
    press(window, AdminWindow::LOAD_MAYOR);
    // Compared with what SavedGameCheck would write, not with ranch itself. This differs from the
    // player's own backups, which are stored exactly as they came.
    EXPECT_EQ(onDisk(kPlayerId), SavedGameCheck::check(ranch).written);
    EXPECT_EQ(onDisk(kPlayerId)["playerInfo"]["nick"], "이장");
    EXPECT_TRUE(gameIsHidden());
    // Loading changes only the stored data; the player object in memory keeps its own id until the
    // restart.
    EXPECT_EQ(me->objectId(), kPlayerId) << "the running player stays who it was";
}

TEST_F(AdminWindowTest, TheMayorSaveHidesSaveButStaysItselfAndSavesAgain) {
    AdminWindow& window = openTool();
    press(window, AdminWindow::SAVE_MAYOR);
    const std::string slot = "/backup/" + std::string(AppSettings::DEFAULT_MAYOR_BACKUP_ID) + "/lv7.json";
    EXPECT_EQ(readNode(slot), asStored(me->toJSON()));
    // Saving to the mayor's slot also takes the ordinary SAVE away, while SAVE_MAYOR stays ready
    // for more.
    EXPECT_FALSE(window.button(AdminWindow::SAVE)->visible());
    EXPECT_TRUE(window.button(AdminWindow::SAVE_MAYOR)->visible());
    EXPECT_TRUE(window.button(AdminWindow::SAVE_MAYOR)->enabled());
    // The level is still 7, so the second save goes to the same slot, and the new name shows that
    // it replaced the first.
    me->playerInfo().setNick("이장 둘째");
    press(window, AdminWindow::SAVE_MAYOR);
    EXPECT_EQ(readNode(slot)["playerInfo"]["nick"], "이장 둘째");
}

TEST_F(AdminWindowTest, ResetAsksFirstThenWipesTheStoreAndQuits) {
    AdminWindow& window = openTool();
    press(window, AdminWindow::RESET);
    ConfirmWindow* confirm = startedTop<ConfirmWindow>();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(shows(*confirm, AdminWindow::RESET_QUESTION));
    frame.tap(*confirm->noBtn());
    // The dialog needs some frames to close, so the test waits until it is no longer on top.
    ASSERT_TRUE(runUntil([this] { return top<ConfirmWindow>() == nullptr; }));
    EXPECT_EQ(onDisk(kPlayerId), store().data(kPlayerId)) << "no leaves the store as it was";
    EXPECT_FALSE(onDisk(LocalStoreManager::SETTING_KEY).is_null());
    EXPECT_EQ(frame.quits, 0);

    press(window, AdminWindow::RESET);
    // The first dialog is gone and its pointer with it, so the new one has to be fetched before
    // its button is tapped.
    confirm = startedTop<ConfirmWindow>();
    ASSERT_TRUE(confirm);
    frame.tap(*confirm->yesBtn());
    step();
    EXPECT_EQ(onDisk(LocalStoreManager::ID_KEY), "");
    EXPECT_TRUE(onDisk(LocalStoreManager::SETTING_KEY).is_null());
    // Removed entries read as null, which sets them apart from entries that still hold a value.
    EXPECT_TRUE(onDisk(kPlayerId).is_null());
    EXPECT_EQ(frame.quits, 1);
    // Quitting still runs the exit save, so a reset must stop saving as well as wipe; if it did
    // not, this call would put the old game back.
    runningGameTriesToSave();
    EXPECT_TRUE(onDisk(kPlayerId).is_null()) << "the old game is not written back on the way out";
}

TEST_F(AdminWindowTest, RequestsThatFailSayWhyAndLeaveSaveDisabled) {
    AdminWindow& window = openTool();
    // Killed only after the tool is open, so the failure falls on the button's own request.
    server.kill9();
    press(window, AdminWindow::SAVE);
    EXPECT_NE(status(window).find("SAVE 실패"), std::string::npos) << status(window);
    // A failed SAVE stays visible but disabled, whereas a successful one disappears.
    EXPECT_FALSE(window.button(AdminWindow::SAVE)->enabled());
    EXPECT_TRUE(window.button(AdminWindow::SAVE)->visible());

    press(window, AdminWindow::LOAD);
    EXPECT_NE(status(window).find("LOAD 실패"), std::string::npos) << status(window);
    EXPECT_FALSE(window.levelSelector());
    frame.shot("admin-failed");
    // The client was given the server's address once, in SetUp, so the server has to return on the
    // same port to be reached again.
    server.restartOnSamePort();
    press(window, AdminWindow::LOAD);
    EXPECT_TRUE(window.levelSelector()) << "a failed list leaves the button working";
}

TEST_F(AdminWindowTest, TheEditorButtonsCloseTheToolAndOpenTheEditorInTheirMode) {
    for (const auto& [label, mode] : std::vector<std::pair<std::string, std::string>>{
             {AdminWindow::EDIT_PRESETS, PresetWindow::PRESET_MODE}, {AdminWindow::EDIT_TILES, PresetWindow::TILE_MODE}}) {
        // Each round opens a new tool because the button closes it, and the returned reference is
        // used for this one press only.
        press(openTool(), label);
        PresetWindow* editor = startedTop<PresetWindow>();
        ASSERT_TRUE(editor) << label;
        EXPECT_EQ(editor->mode(), mode);
        // The type of the top window is what top checks, so a tool left above the editor would be
        // caught here.
        EXPECT_EQ(top<AdminWindow>(), nullptr) << "the tool closed first";
        frame.tap(*editor->button(PresetWindow::CLOSE));
        // The editor must be gone before the next round, where openTool expects its own window on
        // top.
        EXPECT_TRUE(runUntil([this] { return top<PresetWindow>() == nullptr; }, 5));
    }
}

TEST_F(AdminWindowTest, NothingOfTheToolOpensInANormalRun) {
    // Switched off after SetUp, so the flag is read when the window is asked for, not only at the
    // start. The extra frame would reveal a window that opens late despite the false answer.
    frame.developer = false;
    EXPECT_FALSE(windows().openAdminWindow());
    step();
    EXPECT_FALSE(top<AdminWindow>());
}

}  // namespace
}  // namespace orvo::test
