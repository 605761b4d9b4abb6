/*
 * Drives the villager directory and the villager picker as a player would, over the stored farm
 * that the fixture loads afresh for each test. A test opens its window through the window manager,
 * lets it settle, then reads the grid's cards back as keys, texts or stars. The countdown test
 * moves time by advancing the game clock first and beating the ticker second, so that the beat
 * sees the new second.
 */
#include <map>
#include <string>
#include <vector>

#include "VillagerTest.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/npc/NpcListSymbol.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/npc/NpcSelectSymbol.h"
#include "ui/npc/NpcSelectWindow.h"
#include "ui/npc/NpcWindow.h"

namespace orvo::test {
namespace {

class NpcListTest : public VillagerTest {
protected:
    template <typename Card>
    static std::vector<std::string> keysOf(const GridContainer& grid) {
        // The cast is to a reference, so a cell of another kind throws std::bad_cast and fails the
        // test instead of being skipped.
        std::vector<std::string> keys;
        for (const auto& cell : grid.symbols()) keys.push_back(dynamic_cast<Card&>(*cell).npcKey());
        return keys;
    }
    std::shared_ptr<NpcListWindow> openList() {
        windows().openNpcListWindow();
        settle(1);
        return topWindowAs<NpcListWindow>();
    }
};

TEST_F(NpcListTest, TheDirectoryListsEveryVillagerBySeqAndATapOpensItsOrderOverTheList) {
    const auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(keysOf<NpcListSymbol>(*list->gridContainer()),
              (std::vector<std::string>{"8_22", "8_1", "8_2", "8_4", "8_5", "8_21"}));
    // Index 2 is "8_2" only through the order asserted just above; a change of that order moves
    // the index too.
    const auto& mother = dynamic_cast<NpcListSymbol&>(*list->gridContainer()->symbols()[2]);
    EXPECT_EQ(textsOf(mother), (std::vector<std::string>{"엄마", "0/30", "별명 : 살림꾼", "취미 : 요리",
                                                         "아는 사이", "58분20초"}));
    tap(mother);
    settle();
    const auto order = topWindowAs<NpcWindow>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->npcLog()->key(), "8_2");
    EXPECT_TRUE(isOpen(list)) << "the list stays open below";
}

TEST_F(NpcListTest, TheCountdownRunsFromTheStartPlusTheLuckyDelayAndIsClearedAtZero) {
    // The stored rest began at 900, so 60 s would have ended at 960, before the present 1000. The
    // card still counts to 4500: 3500 s, or 58 min 20 s.
    npcLog("8_2")->setDuration(60);  // a first rest shorter than the lucky delay
    const auto list = openList();
    ASSERT_TRUE(list);
    const auto& mother = dynamic_cast<NpcListSymbol&>(*list->gridContainer()->symbols()[2]);
    EXPECT_EQ(mother.luckyTF()->text(), "58분20초");
    // Stops one second short of 4500, so that the single beat after the loop is the one that
    // clears the text.
    while (now() < 4499) {  // the rest of 3600 s from 900
        gameClock->advance(1000);
        SuperManager::ticker().tick();
    }
    EXPECT_EQ(mother.luckyTF()->text(), "1초");
    gameClock->advance(1000);
    SuperManager::ticker().tick();
    EXPECT_EQ(mother.luckyTF()->text(), "");
}

TEST_F(NpcListTest, ThePickerListsVillagersOfFifteenOrYoungerWithTheirStarsAndHandsOverTheTapped) {
    // The callback fills this through a reference, so it has to outlive the picker.
    std::vector<std::string> chosen;
    const auto coop = definition<Coop>("85_2");
    ASSERT_TRUE(coop);
    windows().openNpcSelectWindow(coop, [&chosen](const std::shared_ptr<Npc>& npc) { chosen.push_back(npc->key()); });
    settle(1);
    const auto picker = topWindowAs<NpcSelectWindow>();
    ASSERT_TRUE(picker);
    const auto& grid = *picker->gridContainer();
    // 엄마 (38) and 길동이 (16) are too old; 복순이 (15) helps. The cards come in the records' order.
    std::map<std::string, int> stars;
    for (const auto& cell : grid.symbols()) {
        const auto& card = dynamic_cast<NpcSelectSymbol&>(*cell);
        // Keyed by villager, which keeps the comparison below free of the order of the cards.
        stars[card.npcKey()] = card.litStars();
    }
    // Best at the building (two stars) whatever the good ones hold; good at it: one.
    EXPECT_EQ(stars, (std::map<std::string, int>{{"8_1", 2}, {"8_21", 2}, {"8_4", 1}, {"8_5", 1}}));
    EXPECT_GT(picker->scroller()->x(), 0) << "a short row stands in the middle";

    ASSERT_TRUE(grid.getSymbolByKey("8_21"));
    tap(*grid.getSymbolByKey("8_21"));
    EXPECT_EQ(chosen, std::vector<std::string>{"8_21"});
    EXPECT_TRUE(isOpen(picker)) << "closing is the caller's";
    tap(*picker->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(picker));
}

}  // namespace
}  // namespace orvo::test
