/*
 * Opens the settings window on the headless display, taps its controls and looks for the effect in
 * the live objects, in the setting held in memory and in the store on disk. The two stored copies
 * are checked apart because a volume change stays in memory until a flush, while a language or
 * nickname change is flushed at once. Requests to quit, save or sign in show up as counters on the
 * frame, so a test can go on after them.
 */
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/TextEntryEvents.h"
#include "toolkit/display/NativeInputText.h"
#include "ui/window/AdminWindow.h"
#include "ui/window/SettingWindow.h"

namespace orvo::test {
namespace {

// The selected look is the orange button back; the plain look is a greyish brown.
bool looksSelected(const platform::BitmapData& shot, const platform::DisplayObject& button) {
    // One pixel, 12 in from the left edge and halfway down, stands for the whole face. A colour
    // like (240, 130, 30) passes; (150, 140, 125) fails on its red.
    const platform::Rectangle bounds = button.getBounds(nullptr);
    const Rgb face = rgbAt(shot, int(bounds.x + 12), int(bounds.y + bounds.height / 2));
    return face.r > 200 && face.g < 160;
}

// The drawn pixels inside what the object shows.
int busyPixelsOf(const platform::BitmapData& shot, const platform::DisplayObject& object) {
    const platform::Rectangle b = object.getBounds(nullptr);
    return busyPixels(shot, {int(b.x), int(b.y), int(b.width), int(b.height)}, int(b.x), int(b.y));
}

class SettingWindowTest : public SettingsTest {
protected:
    // Waits until the window has started, so the caller can tap it straight away. The reference is
    // good only while the window stays open.
    SettingWindow& openSettings(bool closeByBackdrop = true) {
        windows().openSettingWindow(closeByBackdrop);
        SettingWindow* window = startedTop<SettingWindow>();
        EXPECT_TRUE(window);
        return *window;
    }
    // One frame follows the tap, so that work left for the next frame has run before the test
    // looks.
    void tapAndSettle(const platform::DisplayObject& control) {
        frame.tap(control);
        step();
    }
    // The visible one of a switch's two buttons.
    static const platform::DisplayObject& shownButton(const ToggleButton& toggle) {
        // Ask again before each tap: a flip changes which of the two buttons is showing, and the
        // tap has to land on that one.
        return toggle.isOn() ? *toggle.onBtn() : *toggle.offBtn();
    }
    // The setting as the device keeps it: only a flush puts it there.
    nlohmann::json settingOnDisk() {
        // Opens the store anew on each call instead of asking LocalStoreManager, whose copy may be
        // ahead of the disk.
        return platform::KeyValueStore::open("orvo", storeDir)->get(LocalStoreManager::SETTING_KEY);
    }
    nlohmann::json gameOnDisk() { return platform::KeyValueStore::open("orvo", storeDir)->get(kPlayerId); }
};

TEST_F(SettingWindowTest, APlayerSeesTheirOwnSettingsAndNoDeveloperTool) {
    SettingWindow& window = openSettings();
    EXPECT_EQ(window.pw(), 800);
    EXPECT_EQ(window.ph(), 680);
    EXPECT_EQ(window.nickLabel()->text(), "농부");
    for (const char* text : {"별명", "배경음", "효과음", "언어", "EDIT", "ON", "ENG", "KOR", "LOGOUT"})
        EXPECT_TRUE(shows(window, text)) << text;
    EXPECT_FALSE(window.saveLoadButton());
    EXPECT_FALSE(window.adminSwitch());
    EXPECT_FALSE(shows(window, "SAVE/LOAD"));
    EXPECT_FALSE(shows(window, "ADMIN OFF"));
    // Hiding the button is not enough: the window manager itself has to refuse a player.
    EXPECT_FALSE(windows().openAdminWindow()) << "nor can the tool be opened some other way";

    const platform::BitmapData shot = frame.shot("window-player");
    EXPECT_TRUE(looksSelected(shot, *window.korButton())) << "the stored language";
    EXPECT_FALSE(looksSelected(shot, *window.engButton()));
    EXPECT_TRUE(looksSelected(shot, shownButton(*window.bgmSwitch()))) << "ON although the stored music volume is 0";
    EXPECT_FALSE(looksSelected(shot, shownButton(*window.facebookSwitch())));
    EXPECT_GT(busyPixelsOf(shot, *window.nickLabel()), 300) << "the nickname is drawn";
}

TEST_F(SettingWindowTest, DeveloperRunAddsTheSaveAndLoadToolAndTheAdministratorSwitch) {
    frame.developer = true;
    PlusButtonHud hud;
    // Hidden beforehand, so that its later appearance can only come from the administrator switch.
    hud.plusXp->setVisible(false);
    frame.gnb = &hud;
    SettingWindow& window = openSettings();
    ASSERT_TRUE(window.saveLoadButton());
    ASSERT_TRUE(window.adminSwitch());
    EXPECT_FALSE(window.adminSwitch()->isOn()) << "off after every start";
    const platform::BitmapData shot = frame.shot("window-developer");
    EXPECT_GT(busyPixelsOf(shot, *window.facebookSwitch()), 300);
    EXPECT_LE(window.facebookSwitch()->getBounds(&window).bottom(), window.ph()) << "every row inside the window";

    tapAndSettle(shownButton(*window.adminSwitch()));
    EXPECT_TRUE(me->isAdmin());
    EXPECT_TRUE(me->skipCostCheck);
    EXPECT_TRUE(hud.plusXp->visible());
    EXPECT_TRUE(shows(window, "ADMIN ON"));
    // Compares what a save would write now with what the store holds; an administrator flag in
    // toJSON() without a save would make them differ.
    EXPECT_EQ(me->toJSON(), SuperManager::localStoreManager().data(kPlayerId)) << "the switch is saved nowhere";
    tapAndSettle(shownButton(*window.adminSwitch()));
    EXPECT_FALSE(me->isAdmin());
    EXPECT_FALSE(me->skipCostCheck);
    EXPECT_FALSE(hud.plusXp->visible());

    tapAndSettle(*window.saveLoadButton());
    EXPECT_TRUE(startedTop<AdminWindow>()) << "the tool opens";
    // The settings may still be closing when the tool has started, hence the wait instead of a
    // direct check.
    EXPECT_TRUE(runUntil([this] { return top<SettingWindow>() == nullptr; })) << "and the settings close";
    // The frame holds a raw pointer to the local HUD and outlives it, so the pointer is taken back
    // here, before TearDown() uses the frame again.
    frame.gnb = nullptr;
}

TEST_F(SettingWindowTest, SoundSwitchesOpenOnAndStoreTheirVolumeWithoutAFlush) {
    // Member pointers let one loop run the same steps on both switches: which button to tap, which
    // volume to read and which key to look up.
    struct Case {
        const char* name;
        ToggleButton* (SettingWindow::*toggle)() const;
        double (SoundManager::*volume)() const;
        const char* key;
    };
    const Case cases[] = {
        {"music", &SettingWindow::bgmSwitch, &SoundManager::bgmVolume, "bgmVolume"},
        {"effects", &SettingWindow::effectSwitch, &SoundManager::effectVolume, "effectVolume"},
    };
    SoundManager& sound = SuperManager::soundManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json onDisk = settingOnDisk();
        // The first opening leaves the volume at 0. The second must still show ON, goes off again
        // and then back on, which gives 1, so both directions are covered.
        for (int opening = 0; opening < 2; ++opening) {
            SettingWindow& window = openSettings();
            ToggleButton& toggle = *(window.*c.toggle)();
            EXPECT_TRUE(toggle.isOn()) << "ON whatever the stored volume";
            tapAndSettle(shownButton(toggle));
            EXPECT_FALSE(toggle.isOn());
            EXPECT_EQ((sound.*c.volume)(), 0);
            EXPECT_EQ(storedSetting()[c.key], 0);
            if (opening == 1) {
                tapAndSettle(shownButton(toggle));
                EXPECT_EQ((sound.*c.volume)(), 1);
                EXPECT_EQ(storedSetting()[c.key], 1);
            }
            EXPECT_EQ(storedSetting()["lang"], "ko") << "the rest of the setting stays";
            tapAndSettle(*window.closeButton());
            // The old window has to be gone before the next round, or startedTop() could return it
            // instead of the new one.
            ASSERT_TRUE(runUntil([this] { return top<SettingWindow>() == nullptr; }));
        }
        // For the music this is a real difference: memory ends at 1 while the disk still holds the
        // 0 from SetUp().
        EXPECT_EQ(settingOnDisk(), onDisk) << "the device's copy waits for the next flush";
    }
}

TEST_F(SettingWindowTest, ALanguageButtonStoresFlushesAndQuitsAlsoForTheLanguageInUse) {
    // With ENG first, each round has to change the stored value: "ko" to "en", then "en" back to
    // "ko".
    const std::pair<const char*, const char*> cases[] = {{"ENG", "en"}, {"KOR", "ko"}};
    for (const auto& [label, lang] : cases) {
        SCOPED_TRACE(label);
        const int quitsBefore = frame.quits;
        SettingWindow& window = openSettings();
        tapAndSettle(std::string(label) == "ENG" ? *window.engButton() : *window.korButton());
        EXPECT_EQ(storedSetting()["lang"], lang);
        EXPECT_EQ(settingOnDisk()["lang"], lang) << "flushed at once";
        EXPECT_EQ(settingOnDisk()["bgmVolume"], 0) << "the volumes stay as stored";
        // The counter runs on through both rounds, so the check is on the difference.
        EXPECT_EQ(frame.quits, quitsBefore + 1);
        // The frame only counts the quit, so the windows are cleared by hand before the next
        // round.
        windows().removeAllWindows();
    }
}

TEST_F(SettingWindowTest, EditStoresTheTypedNicknameEvenAnEmptyOneAndSavesTheWholeGame) {
    SettingWindow& window = openSettings();
    // The empty string comes second, when a nickname is stored, so treating an empty entry as "no
    // change" would be noticed.
    for (const std::string expected : {"새 농부", ""}) {
        SCOPED_TRACE(expected);
        const int savesBefore = frame.localSaves;
        tapAndSettle(*window.editButton());
        auto overlay = std::dynamic_pointer_cast<NativeInputText>(frame.window.stage().children().back());
        ASSERT_TRUE(overlay && overlay->field());
        EXPECT_EQ(overlay->text(), window.nickLabel()->text()) << "the entry starts from the shown nickname";
        // Replaces the whole text, where typed events would add to the nickname already in the
        // field.
        overlay->field()->setText(expected);
        overlay->field()->handleEvent(enterKey());
        EXPECT_EQ(window.nickLabel()->text(), expected);
        EXPECT_EQ(me->playerInfo().nick(), expected);
        EXPECT_EQ(frame.localSaves, savesBefore + 1);
        // The label, the player and the disk are checked one after another; the last proves that
        // the save was flushed.
        EXPECT_EQ(gameOnDisk()["playerInfo"]["nick"], expected) << "the whole game, flushed";
    }
}

TEST_F(SettingWindowTest, TheFacebookSwitchShowsTheSessionOnceTheAnswerHasCome) {
    SettingWindow& window = openSettings();
    ToggleButton& toggle = *window.facebookSwitch();
    tapAndSettle(shownButton(toggle));
    EXPECT_EQ(frame.logins, 1);
    EXPECT_FALSE(toggle.isOn()) << "without a Facebook bridge nothing answers and the switch stays";

    auto facebook = std::make_shared<FakeFacebook>();
    // Installed while the window is open, so the next tap has to find a bridge that was not there
    // when the window was built.
    SuperManager::nativeBridge().facebookManager(facebook);
    tapAndSettle(shownButton(toggle));
    EXPECT_FALSE(toggle.isOn()) << "no flip before the answer";
    // The answer runs the waiting callback directly, so no frame is needed before the next check.
    facebook->answerLogin(false);
    EXPECT_FALSE(toggle.isOn()) << "a failed sign-in leaves it off";
    tapAndSettle(shownButton(toggle));
    facebook->answerLogin(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(shows(window, "LOGIN"));
    tapAndSettle(shownButton(toggle));
    // The fake answers a sign-out within the call, so the switch is already off after the tap.
    EXPECT_EQ(frame.logouts, 1);
    EXPECT_FALSE(toggle.isOn());

    // Opened without running a callback, so only a window that reads the session while opening can
    // show it.
    facebook->open = true;
    windows().removeAllWindows();
    EXPECT_TRUE(openSettings().facebookSwitch()->isOn()) << "an open session shows as LOGIN";
}

TEST_F(SettingWindowTest, TheBackdropClosesTheHudsOpeningButNotTheShortcutsOne) {
    openSettings();
    frame.tap(10, 10);
    EXPECT_TRUE(runUntil([this] { return top<SettingWindow>() == nullptr; }));

    openSettings(false);
    frame.tap(10, 10);
    // There is no event to wait for when nothing should happen, so a second of frames passes
    // before the check.
    runFor(1);
    EXPECT_TRUE(top<SettingWindow>());
}

}  // namespace
}  // namespace orvo::test
