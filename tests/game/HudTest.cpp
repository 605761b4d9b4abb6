#include "GameSession.h"

#include "log/Me.h"
#include "platform/display/Quad.h"

namespace orvo::test {
namespace {

class HudTest : public GameServerTest {};

// Before free play the HUD shows the build-shop and friends buttons of the bottom row (the others by
// level); free play shows all six, whatever the level.
TEST_F(HudTest, BottomButtonsFollowTheLevelGatesUntilFreePlayShowsThemAll) {
    storeSavedGame(RETURNING_ID, readFixture("game/free-play-farm.json"));
    GameSession& game = startSession({true});
    GameManager& manager = game.game();
    ASSERT_TRUE(game.runUntil([&] { return manager.preloadComplete(); }, 30));
    GNBContainer& hud = *manager.gnbContainer();
    std::vector<bool> shown;
    for (const auto& button : hud.bottomButtons()) shown.push_back(button->visible());
    // build shop, friends, my guild, NPC, guild, achievements
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_FALSE(hud.badge()->visible()) << "no achievement waits";
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 10));
    for (const auto& button : hud.bottomButtons()) EXPECT_TRUE(button->visible());
    int called = 0;
    hud.showBottomUI(false, [&] { ++called; });
    EXPECT_EQ(called, 1);
    for (const auto& button : hud.bottomButtons()) EXPECT_FALSE(button->visible());
}

// A detail bar slides up from below the screen over the hidden bottom buttons; a second one replaces
// it at once; closing it brings the buttons back.
TEST_F(HudTest, DetailBarSlidesInFromBelowAndReplacesTheOneShown) {
    GameSession& game = startInFreePlay();
    GNBContainer& hud = *game.game().gnbContainer();
    const double bottom = game.game().gameHeight();
    auto first = std::make_shared<platform::Quad>(600, 120, 0x336699);
    hud.addDetailPanel(first);
    EXPECT_DOUBLE_EQ(first->y(), bottom + GNBContainer::DETAIL_START_BELOW);
    EXPECT_DOUBLE_EQ(first->x(), (1280 - 600) / 2.0);
    EXPECT_FALSE(hud.buildBtn()->visible());
    game.runFor(0.1);
    EXPECT_DOUBLE_EQ(first->y(), bottom - 120 - GNBContainer::DETAIL_MARGIN);

    auto second = std::make_shared<platform::Quad>(400, 100, 0x996633);
    hud.addDetailPanel(second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(hud.detailPanel(), second);
    hud.removeDetailPanelAndShowBottom();
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(hud.detailPanel(), nullptr);
    EXPECT_TRUE(hud.buildBtn()->visible());
}

// A silo whose capacity grew shows the new capacity though its quantity stayed.
TEST_F(HudTest, SiloGaugeShowsANewCapacityWithTheSameQuantity) {
    GameSession& game = startInFreePlay();
    GNBContainer& hud = *game.game().gnbContainer();
    const std::int64_t quantity = game.game().localPlayer().siloQty();
    EXPECT_EQ(hud.invenGageBody().labelTF()->text(), std::to_string(quantity) + "/25");
    hud.invenGage().setMax(50);
    hud.refreshInvenGage(quantity);
    EXPECT_EQ(hud.invenGageBody().labelTF()->text(), std::to_string(quantity) + "/50");
}

}  // namespace
}  // namespace orvo::test
