/*
 * Checks the arithmetic and bookkeeping of a coop building's run, from seating villagers through a
 * paid skip to the reward. CoopSetup turns the seated villagers into a level sum S that scales the
 * chances and, on a successful start, hands back a CoopLog; CoopPayout then works on such a log
 * together with the player's holdings. The tests share the fixture's player, me. Where persistence
 * matters, journal() comes before the changes and restarted() afterwards supplies the game that
 * the last expectations read.
 */
#include <string>
#include <vector>

#include "VillagerTest.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "data/meta/CoopAction.h"
#include "ui/coop/CoopPayout.h"
#include "ui/coop/CoopSetup.h"

namespace orvo::test {
namespace {

class CoopRulesTest : public VillagerTest {
protected:
    std::shared_ptr<Npc> villager(const std::string& key) { return definition<Npc>(key); }
    // Lets each seat name through, so an empty result from seatNames comes from the building and
    // not from the filter.
    static bool anySlot(const std::string&) { return true; }
};

TEST_F(CoopRulesTest, SAddsEachVillagersLevelTimesItsLikingCutAtEachAddition) {
    const struct {
        const char* name;
        std::vector<std::string> seated;
        std::vector<std::int64_t> favours;
        int levelSum;
    } cases[] = {
        // 두레 is best at the farm (2), 오르보 good at it (1.5): level 3 each gives 6 + 4.
        {"the example", {"8_5", "8_1"}, {120, 120}, 10},
        {"liked neither", {"8_4"}, {120}, 3},
        {"1.5 x 1 cut to 1 before the next", {"8_1", "8_1"}, {0, 0}, 2},
        {"without a record nothing", {"8_3"}, {}, 0},
    };
    const auto coop = definition<Coop>("85_1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        me.reset(storedFarm());
        std::vector<std::shared_ptr<Npc>> seated;
        for (std::size_t i = 0; i < c.seated.size(); ++i) {
            seated.push_back(villager(c.seated[i]));
            // A villager with no entry in favours gets no favour set here, which the last case
            // relies on.
            if (i < c.favours.size()) npcLog(c.seated[i])->setFavor(c.favours[i]);
        }
        EXPECT_EQ(CoopSetup::levelSum(*coop, seated, me.npcLogger()), c.levelSum);
    }
    // The chance is the base times S: 0.05 x 10 = 0.5.
    EXPECT_DOUBLE_EQ(CoopSetup::chanceOf(0.05, 10), 0.5);
}

TEST_F(CoopRulesTest, TheStartChecksCostsThenSeatsAndStoresTheChancesCappedAtOne) {
    journal();
    const auto coop = definition<Coop>("85_2");
    CoopSetup setup(coop);
    ASSERT_TRUE(setup.action());
    EXPECT_EQ(setup.seatNames(anySlot), (std::vector<std::string>{"npc_1", "npc_2", "npc_3"}));
    EXPECT_EQ(setup.seatNames([](const std::string& name) { return name != "npc_2"; }),
              (std::vector<std::string>{"npc_1", "npc_3"}));
    std::shared_ptr<CoopLog> log;
    EXPECT_EQ(setup.start(me, log), CoopSetup::Start::NobodySeated);
    EXPECT_FALSE(log);

    // Level 4 times a liking of 2 gives 8, so a base chance above 0.125 would pass 1 if it were
    // not capped.
    npcLog("8_21")->setFavor(300);  // level 4, best at the workshop: S = 8
    EXPECT_EQ(setup.seat("npc_1", villager("8_21")), CoopSetup::SeatChoice::Seated);
    EXPECT_EQ(setup.seat("npc_2", villager("8_21")), CoopSetup::SeatChoice::AlreadySeated);
    // The holdings are noted before the start, in the order of costs(), so that index i pairs each
    // with its cost below.
    std::vector<std::int64_t> held;
    for (const auto& cost : setup.action()->costs()) held.push_back(me.findQty(cost->key()));
    EXPECT_EQ(setup.start(me, log), CoopSetup::Start::Started);
    ASSERT_TRUE(log);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const auto& cost = setup.action()->costs()[i];
        // The cost's qty is added, not subtracted: it carries its own sign.
        EXPECT_EQ(me.findQty(cost->key()), held[i] + cost->qty()) << cost->key();
    }
    EXPECT_EQ(log->leftTime(), 600);
    // These are the chances stored in the log at the start, already scaled by S.
    for (const auto& gain : log->gains()) EXPECT_LE(gain->prob(), 1.0);
    const auto kept = restarted();
    // The refused second seating left no trace: only npc_1 is stored.
    EXPECT_EQ(kept->coopLogger().findAs<CoopLog>("85_2")->npcSelection(), (nlohmann::json{{"npc_1", "8_21"}}));
}

TEST_F(CoopRulesTest, ABuildingWithoutAnActionOffersNoSeatsAndItsStartTakesNothing) {
    CoopSetup setup(definition<Coop>("85_3"));
    EXPECT_FALSE(setup.action());
    EXPECT_TRUE(setup.seatNames(anySlot).empty());
    const auto before = me.toJSON();
    std::shared_ptr<CoopLog> log;
    EXPECT_EQ(setup.start(me, log), CoopSetup::Start::NobodySeated);
    EXPECT_FALSE(log);
    // Comparing the whole game catches a change to any record, not just to the costs.
    EXPECT_EQ(me.toJSON(), before);
}

TEST_F(CoopRulesTest, ASkipCostsADiamondPerStartedMinuteAndIsJournalledWithItsPayment) {
    const struct {
        std::int64_t left, price;
    } prices[] = {{59, 1}, {60, 2}, {3600, 61}, {1, 1}, {0, 0}, {-30, 0}};
    // A positive time costs left / 60 in whole minutes plus one, so 59 gives 1 but an exact 60
    // gives 2; zero or less is free.
    for (const auto& p : prices) EXPECT_EQ(CoopPayout::skipPrice(p.left), p.price) << p.left;

    journal();
    const auto log = coopLog("85_1");  // 1500 s left: 26 diamonds, 20 held
    EXPECT_FALSE(CoopPayout::skip(me, log, now()));
    EXPECT_FALSE(log->isComplete());
    log->startAt(now() - 1790, 1800);  // 10 s left
    EXPECT_TRUE(CoopPayout::skip(me, log, now()));
    EXPECT_TRUE(log->isComplete());
    const auto kept = restarted();
    // 20 - 1 = 19: the refused skip took nothing, and the second paid one diamond for its 10
    // seconds.
    EXPECT_EQ(kept->findQty("18_3"), 19);
    EXPECT_TRUE(kept->coopLogger().findAs<CoopLog>("85_1")->isComplete()) << "the skip is not paid twice";
}

TEST_F(CoopRulesTest, TheRewardRollsEachChanceRaisesTheFavoursAndResetsAllInOneJournalledStep) {
    journal();
    const auto log = coopLog("85_1");
    // Ends the run on the log itself, without CoopPayout::skip and its price. The balances are
    // read afterwards, so the differences below come from the reward alone.
    log->skip(now());
    const std::int64_t coins = me.findQty("18_2"), diamonds = me.findQty("18_3");
    // The draws are used up in the order of the gains, and a draw must be strictly below its
    // chance to win: with "at most", 0.0 would win against 0.
    ScriptedDraws draws({0.99, 0.29, 0.0});  // chance 1 wins; 0.3 beats 0.29; 0 never wins
    const auto reward = CoopPayout::collect(me, log);
    ASSERT_EQ(reward.won.size(), 2u);
    // The villagers are still named in the result although the same call empties the log's
    // selection.
    EXPECT_EQ(reward.npcKeys, (std::vector<std::string>{"8_5", "8_1"}));
    EXPECT_EQ(me.findQty("18_2"), coins + 120);
    EXPECT_EQ(me.findQty("18_3"), diamonds + 2);
    EXPECT_EQ(me.findQty("19_7"), 5);
    EXPECT_EQ(npcLog("8_5")->favor(), 301);
    EXPECT_EQ(npcLog("8_1")->favor(), 121);
    EXPECT_TRUE(log->isReady());
    EXPECT_TRUE(log->npcSelection().empty());

    // A restart after the reward finds it given once: an idle building and the favours raised.
    const auto kept = restarted();
    EXPECT_EQ(kept->findQty("18_2"), coins + 120);
    EXPECT_TRUE(kept->coopLogger().findAs<CoopLog>("85_1")->isReady());
    EXPECT_EQ(kept->npcLogger().findAs<NpcLog>("8_5")->favor(), 301);
    EXPECT_EQ(kept->npcLogger().findAs<NpcLog>("8_1")->favor(), 121);
}

}  // namespace
}  // namespace orvo::test
