// The developers' keyboard shortcuts in the whole game: key releases on the stage reach the keyboard
// manager in a developer run only, each key does its one thing, Home opens and closes the map's debug
// overlay once per press, and key 2 opens nothing when no attendance reward is due.
#include <algorithm>

#include "GameSession.h"
#include "log/Me.h"
#include "manager/KeyboardManager.h"
#include "map/MapDebugContainer.h"
#include "platform/display/KeyCodes.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/attendance/AttendanceWindow.h"
#include "ui/window/SettingWindow.h"

namespace orvo::test {
namespace {

using Keys = KeyboardManager;

class ShortcutsTest : public GameServerTest {
protected:
    void releaseKey(GameSession& game, std::int32_t platformKeyCode) {
        platform::KeyboardEvent key(platform::KeyboardEvent::kKeyUp, platformKeyCode);
        game.app().display().stage().dispatchEvent(key);
        game.step();
    }

    static MapDebugContainer* overlay(GameSession& game) {
        for (const auto& child : game.game().main().children()) {
            if (auto* shown = dynamic_cast<MapDebugContainer*>(child.get())) return shown;
        }
        return nullptr;
    }
    static int windowCount(GameSession& game) { return int(game.game().windowContainer().numChildren()); }
    static void closeWindows(GameSession& game) {
        SuperManager::windowManager().closeAll();
        EXPECT_TRUE(game.runUntil([&] { return game.game().windowContainer().numChildren() == 0; }, 5));
    }
    nlohmann::json storedNick() {
        return readNode("/players/" + std::string(RETURNING_ID) + ".json")["json"]["playerInfo"]["nick"];
    }
};

TEST_F(ShortcutsTest, EachKeyOfADeveloperRunDoesItsOneThing) {
    GameSession& game = startInFreePlay();
    GNBContainer& hud = *game.game().gnbContainer();
    Me& me = game.game().localPlayer();

    // Screens.
    struct ScreenKey {
        std::int32_t key;
        std::function<bool()> opened;
    };
    const std::vector<ScreenKey> screens = {
        {Keys::KEY_1, [&] { return game.isStarted<SettingWindow>(); }},
        {Keys::KEY_3, [&] { return game.isStarted<LevelUpWindow>(); }},
    };
    for (const ScreenKey& screen : screens) {
        releaseKey(game, screen.key);
        EXPECT_TRUE(game.runUntil(screen.opened, 3)) << "key " << char(screen.key);
        closeWindows(game);
    }

    // No attendance reward is due at level 1: key 2 opens nothing.
    releaseKey(game, Keys::KEY_2);
    game.runFor(1);
    EXPECT_EQ(windowCount(game), 0);
    EXPECT_EQ(game.top<AttendanceWindow>(), nullptr);

    // The HUD hides and shows again.
    releaseKey(game, Keys::KEY_4);
    EXPECT_FALSE(hud.visible());
    releaseKey(game, Keys::KEY_4);
    EXPECT_TRUE(hud.visible());

    // Only the gauges move, never the counts.
    const std::int64_t coins = me.coin();
    const std::int64_t dias = me.dia();
    const double coinShown = hud.coinGage().showingValue;
    const double diaShown = hud.diaGage().showingValue;
    releaseKey(game, Keys::KEY_5);
    releaseKey(game, Keys::KEY_6);
    game.runFor(1);
    EXPECT_DOUBLE_EQ(hud.coinGage().showingValue, coinShown + Keys::GAGE_STEP);
    EXPECT_DOUBLE_EQ(hud.diaGage().showingValue, diaShown + Keys::GAGE_STEP);
    EXPECT_EQ(me.coin(), coins);
    EXPECT_EQ(me.dia(), dias);

    // Keys 7 and 0 send the game to the database at once.
    for (const auto& [key, nick] : std::vector<std::pair<std::int32_t, std::string>>{{Keys::KEY_7, "일곱"},
                                                                                      {Keys::KEY_0, "영"}}) {
        me.playerInfo().setNick(nick);
        releaseKey(game, key);
        game.step();
        EXPECT_EQ(storedNick(), nick) << "key " << char(key);
    }

    // The HUD's atlas at a quarter of its size; a tap on it takes it away.
    releaseKey(game, Keys::KEY_8);
    const auto atlas = SuperManager::keyboardManager().atlasPreview();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->parent(), &game.game().main());
    EXPECT_DOUBLE_EQ(atlas->scaleX(), Keys::ATLAS_SCALE);
    game.tap(*atlas);
    EXPECT_EQ(SuperManager::keyboardManager().atlasPreview(), nullptr);
    EXPECT_EQ(atlas->parent(), nullptr);
}

TEST_F(ShortcutsTest, HomeOpensTheMapOverlayOncePerPressAndClosesItOnTheNext) {
    GameSession& game = startInFreePlay();
    releaseKey(game, platform::KeyCodes::kHome);
    ASSERT_NE(overlay(game), nullptr);
    EXPECT_DOUBLE_EQ(overlay(game)->scaleX(), game.game().ratio());
    releaseKey(game, platform::KeyCodes::kHome);
    EXPECT_EQ(overlay(game), nullptr);
    // A "$" where the keyboard has it is no Home.
    releaseKey(game, Keys::HOME);
    EXPECT_EQ(overlay(game), nullptr);
}

TEST_F(ShortcutsTest, ANormalRunHasNoShortcuts) {
    GameSession::Options normal;
    normal.developer = false;
    GameSession& game = startInFreePlay("game/free-play-farm.json", normal);
    GNBContainer& hud = *game.game().gnbContainer();
    const double coinShown = hud.coinGage().showingValue;
    for (const std::int32_t key : {Keys::KEY_1, Keys::KEY_3, Keys::KEY_4, Keys::KEY_5, Keys::KEY_8,
                                   platform::KeyCodes::kHome}) {
        releaseKey(game, key);
    }
    game.runFor(1);
    EXPECT_EQ(windowCount(game), 0);
    EXPECT_TRUE(hud.visible());
    EXPECT_DOUBLE_EQ(hud.coinGage().showingValue, coinShown);
    EXPECT_EQ(SuperManager::keyboardManager().atlasPreview(), nullptr);
    EXPECT_EQ(overlay(game), nullptr);

    // Asked directly, the manager refuses too.
    SuperManager::keyboardManager().applykeyUp(Keys::HOME);
    SuperManager::keyboardManager().applykeyUp(Keys::KEY_1);
    game.step();
    EXPECT_EQ(overlay(game), nullptr);
    EXPECT_EQ(windowCount(game), 0);
}

}  // namespace
}  // namespace orvo::test
