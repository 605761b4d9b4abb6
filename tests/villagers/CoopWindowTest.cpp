#include <algorithm>
#include <memory>
#include <string>

#include "VillagerTest.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "map/blockView/CoopView.h"
#include "map/manager/BlockManager.h"
#include "ui/coop/CoopNpcSelectSymbol.h"
#include "ui/coop/CoopProgressWindow.h"
#include "ui/coop/CoopRewardWindow.h"
#include "ui/npc/NpcXpPanel.h"

namespace orvo::test {
namespace {

// The co-op windows over the stored farm, whose building "85_1" works until second 2500.
class CoopWindowTest : public VillagerTest {
protected:
    std::shared_ptr<CoopView> coopView(const std::string& key) {
        auto view = std::dynamic_pointer_cast<CoopView>(BlockManager::current().makeByBlock(definition<Coop>(key)));
        if (!view) return nullptr;
        view->setCoopLog(coopLog(key));
        frame.root->addChildAt(view, 0);
        return view;
    }
    bool warned(const std::string& part) const {
        return std::any_of(run.logged.begin(), run.logged.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

// The heartbeat closes the progress window in the second its action ends, but a tap in the frame
// of that second comes before the beat.
TEST_F(CoopWindowTest, ASkipPressedAsTheActionEndsChargesNothingAndBringsTheReward) {
    ScriptedDraws draws;
    draws.hold(0.99);  // the reward's lucky diamonds would blur what the skip charged
    windows().openCoopProgressWindow(coopView("85_1"));
    settle();
    const auto window = topWindowAs<CoopProgressWindow>();
    ASSERT_TRUE(window);
    const auto action = coopLog("85_1");
    while (action->leftTime() > 1) {
        gameClock->advance(1000);
        SuperManager::ticker().tick();
    }
    gameClock->advance(1000);
    ASSERT_TRUE(action->isComplete());
    ASSERT_TRUE(isOpen(window));

    tap(*window->skipBtn());
    EXPECT_EQ(me.dia(), 20);
    settle(1);
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(topWindowAs<CoopRewardWindow>()) << "the finished action's reward";
}

// The first seat names a villager whose definition has gone: it gets no card, and each other card
// moves to its own villager's new favour.
TEST_F(CoopWindowTest, ASeatedVillagerWithoutADefinitionLeavesEachOtherCardItsOwnFavour) {
    nlohmann::json farm = storedFarm();
    farm["coopLog"]["85_1"]["n"] = {{"npc_1", "8_99"}, {"npc_2", "8_5"}, {"npc_3", "8_1"}};
    me.reset(farm);
    coopLog("85_1")->skip(now());
    windows().openCoopRewardWindow(coopView("85_1"));
    settle(3);
    const auto window = topWindowAs<CoopRewardWindow>();
    ASSERT_TRUE(window);
    const auto& cards = window->helperCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->npc()->key(), "8_5");
    EXPECT_EQ(cards[0]->xpGage()->showingValue(), 301);
    EXPECT_EQ(cards[1]->npc()->key(), "8_1");
    EXPECT_EQ(cards[1]->xpGage()->showingValue(), 121);
    EXPECT_TRUE(window->okBtn()->visible());
    EXPECT_TRUE(warned("8_99"));
}

}  // namespace
}  // namespace orvo::test
