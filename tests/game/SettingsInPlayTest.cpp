// The settings window in the running game: what the player switches there is what the rest of the
// run follows, also when the window comes back to the front.
#include "GameSession.h"
#include "manager/SoundManager.h"
#include "platform/display/Stage.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/window/SettingWindow.h"

namespace orvo::test {
namespace {

class SettingsInPlayTest : public GameServerTest {
protected:
    SettingWindow& openSettings(GameSession& game) {
        game.tap(*game.game().gnbContainer()->settingBtn());
        EXPECT_TRUE(game.runUntil([&] { return game.isStarted<SettingWindow>(); }, 5));
        return *game.top<SettingWindow>();
    }
    static void closeSettings(GameSession& game, SettingWindow& window) {
        game.tap(*window.closeButton());
        EXPECT_TRUE(game.runUntil([&] { return game.top<SettingWindow>() == nullptr; }, 5));
    }
    // The application comes back to the front, as the window manager reports a regained focus.
    static void regainFocus(GameSession& game) {
        game.app().display().stage().dispatchEventWith(platform::AppRuntime::ACTIVATE);
        game.runFor(1);
    }
};

TEST_F(SettingsInPlayTest, MusicSwitchedOffStaysOffWhenTheWindowRegainsFocus) {
    GameSession& game = startInFreePlay();
    SoundManager& sound = SuperManager::soundManager();
    regainFocus(game);
    ASSERT_DOUBLE_EQ(sound.musicChannelVolume(), 1) << "the stored setting plays the music";

    SettingWindow& window = openSettings(game);
    game.tap(*window.bgmSwitch()->onBtn());
    game.runFor(1);
    ASSERT_DOUBLE_EQ(sound.musicChannelVolume(), 0);
    closeSettings(game, window);

    regainFocus(game);
    EXPECT_DOUBLE_EQ(sound.musicChannelVolume(), 0) << "the music the player switched off stays off";
    EXPECT_EQ(SuperManager::localStoreManager().data(LocalStoreManager::SETTING_KEY)["bgmVolume"], 0);

    // The switch opens ON whatever is stored: off once more, then on.
    SettingWindow& again = openSettings(game);
    game.tap(*again.bgmSwitch()->onBtn());
    game.step();
    game.tap(*again.bgmSwitch()->offBtn());
    game.runFor(1);
    closeSettings(game, again);
    regainFocus(game);
    EXPECT_DOUBLE_EQ(sound.musicChannelVolume(), 1) << "and comes back once switched on";
}

}  // namespace
}  // namespace orvo::test
