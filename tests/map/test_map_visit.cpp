// Taps on another player's farm: a chest gives to the visitor and changes no record, two houses
// open the visitor's own screens, and nothing else answers but the selection event.
#include "TapTest.h"
#include "data/block/Chest.h"
#include "event/MapEventType.h"
#include "map/OtherMapViewHelper.h"
#include "ui/effect/EffectSprite.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/selling/MySellingWindow.h"

namespace orvo::test {
namespace {

// The taps' farm again, this time as the farm of "p2", visited by the signed-in "p1" (who owns
// the same farm at home).
class SelectionsOnAVisitedFarm : public TapTest {
protected:
    void SetUp() override {
        TapTest::SetUp();
        std::ifstream in(mapFixture("taps-farm.json"));
        host.reset(nlohmann::json::parse(in));
        map->clear();
        map->show(&host);
        map->addEventListener(MapEventType::BLOCKVIEW_SELECTED, [this](platform::Event&) { ++selections; });
    }

    Player host{"p2"};
    int selections = 0;
};

TEST_F(SelectionsOnAVisitedFarm, AChestGivesTheVisitorItsGainsAndLeavesBothPlayersRecordsAsTheyWere) {
    ASSERT_TRUE(dynamic_cast<OtherMapViewHelper*>(&map->mapViewHelper()));
    const auto chestView = viewOf("m_12");
    std::dynamic_pointer_cast<Chest>(chestView->block())->setGains({DataQty::make("18_2", 300)});
    const auto hostRecords = host.toJSON();
    const auto ownMapRecords = me.mapLogger().toJSON();
    const auto coins = me.coin();

    select(chestView);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(me.coin(), coins + 300);
    EXPECT_FALSE(map->finder().getChildByHasBlockKey("m_12"));
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{{"18_2", 300}}));
    bool sparkled = false;
    for (const auto& child : map->children()) sparkled |= std::dynamic_pointer_cast<EffectSprite>(child) != nullptr;
    EXPECT_TRUE(sparkled);
    EXPECT_EQ(host.toJSON(), hostRecords);
    EXPECT_EQ(me.mapLogger().toJSON(), ownMapRecords);
}

TEST_F(SelectionsOnAVisitedFarm, TheHomeAndThePostBoxOpenTheVisitorsScreensAndNothingElseAnswers) {
    select("16_764");
    const auto shown = shownWindows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameGoalWindow>(shown.front())) << "the home opens the achievements";
    windows().removeAllWindows();
    select("16_773");
    EXPECT_TRUE(std::dynamic_pointer_cast<MySellingWindow>(takeAskedWindow()));

    // The market, a ripe field, a hungry chicken, the factory with finished goods, a closed obstacle.
    for (const char* key : {"16_770", "m_1", "m_6", "m_10", "16_900"}) {
        SCOPED_TRACE(key);
        select(key);
        EXPECT_FALSE(windows().takePendingWindow());
        EXPECT_TRUE(shownWindows().empty());
    }
    EXPECT_TRUE(panels().empty());
    EXPECT_TRUE(popped().empty());
    EXPECT_TRUE(camera.moves.empty());
    EXPECT_FALSE(hud.bar);
    EXPECT_EQ(hud.removals, 0);
    EXPECT_EQ(selections, 7);

    selectNothing();
    EXPECT_EQ(selections, 7);
    EXPECT_EQ(hud.removals, 0);
}

TEST_F(SelectionsOnAVisitedFarm, BackHomeTapsGoToTheOwnFarmsActionsAgain) {
    map->clear();
    map->show(&me);
    select("16_764");
    EXPECT_TRUE(windows().hasWindowOfClass<NpcListWindow>())
        << "at home the house opens the villager list";
}

}  // namespace
}  // namespace orvo::test
