/*
 * Checks the shop's rules on plain data, without opening a window. Entries are built from short
 * tier lists through the same string maps that create() takes, then asked for a tier by count or
 * by level. An offer combines such an entry with counts and a player level into the card's verdict
 * and texts. Most tests are tables of cases, each traced by its name or numbers so that a failure
 * points to its row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "ui/blockSale/BlockSaleOffer.h"

namespace orvo::test {
namespace {

struct Tier {
    // The player level from which the tier is open.
    int lv;
    // The number of copies the tier allows in total, not in addition to the tier before it.
    int qty;
    // ocID and omID together name the block that must already stand; left at 0 they name none, and
    // oQty then has no effect.
    int ocID = 0;
    int omID = 0;
    int oQty = 0;
};

// An entry of the given tiers, in order, numbered from 1.
std::shared_ptr<BlockSale> entryOf(const std::vector<Tier>& tiers) {
    auto sale = BlockSale::create({{"id", "7"}, {"cID", "11"}, {"mID", "1"}, {"type", "1"}, {"lv", "1"}});
    int id = 0;
    for (const Tier& tier : tiers) {
        // Numbered by position, so an expected tier can be written as a plain number.
        ++id;
        sale->addOption(BlockSaleOption::create({{"id", std::to_string(id)},
                                                 {"blockSaleID", "7"},
                                                 {"lv", std::to_string(tier.lv)},
                                                 {"seq", "1"},
                                                 {"qty", std::to_string(tier.qty)},
                                                 {"ocID", std::to_string(tier.ocID)},
                                                 {"omID", std::to_string(tier.omID)},
                                                 {"oQty", std::to_string(tier.oQty)}}));
    }
    // Sorted once all tiers are in, before the lookups that depend on their order.
    sale->sortOptions();
    return sale;
}

// The tier's number (1 for the first), 0 for none.
int tierNumber(const BlockSaleOptionPtr& option) { return option ? option->id() : 0; }

// The bound is exclusive: with 7 owned the tier of 8 still applies, with 8 the next one does. From
// 28 on no bound is higher, so the last tier stays. Level plays no part: the single tier of level
// 3 is returned without one being given.
TEST(BlockSaleTiers, ByQtyTakesTheFirstBoundAboveTheCountElseTheLast) {
    const auto three = entryOf({{1, 8}, {4, 16}, {8, 28}});
    const auto single = entryOf({{3, 2}});
    const auto none = entryOf({});
    struct Case {
        // A reference into the entries above, which stay alive for the whole test.
        const BlockSale& sale;
        int owned;
        int tier;
    };
    const Case cases[] = {
        {*three, 0, 1}, {*three, 7, 1},  {*three, 8, 2},  {*three, 27, 3},
        {*three, 28, 3}, {*three, 500, 3}, {*single, 0, 1}, {*single, 40, 1},
        {*none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("owned " + std::to_string(c.owned));
        EXPECT_EQ(tierNumber(c.sale.getOptionByQty(c.owned)), c.tier);
    }
}

// A tier holds from its own level until the next one starts: levels 1 to 3 give the first, 4 to 7
// the second. Below the first tier there is no result, whereas the lookup by count falls back on a
// tier whenever the entry has one.
TEST(BlockSaleTiers, ByLvTakesTheLastTierOpenAtTheLevel) {
    const auto three = entryOf({{1, 8}, {4, 16}, {8, 28}});
    const auto late = entryOf({{6, 2}});
    const auto none = entryOf({});
    struct Case {
        const BlockSale& sale;
        int lv;
        int tier;
    };
    const Case cases[] = {{*three, 0, 0}, {*three, 1, 1}, {*three, 3, 1}, {*three, 4, 2},
                          {*three, 20, 3}, {*late, 5, 0}, {*late, 6, 1}, {*none, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.lv));
        EXPECT_EQ(tierNumber(c.sale.getOptionByLv(c.lv)), c.tier);
    }
}

// The card's verdict from the counts and the level: buildable, the allowance shown, the copies of
// the prerequisite still missing and the locked note.
TEST(BlockSaleOffers, BuildableAllowanceAndNotesFollowTheTiers) {
    struct Case {
        const char* name;
        std::vector<Tier> tiers;
        // The first two numbers add up to the copies owned, the first being those under
        // construction; the third counts the prerequisite blocks placed. So {1, 5, 0} uses up an
        // allowance of 6.
        BlockSaleCounts counts;
        int lv;
        // Overrides level and count in the verdict, but leaves the allowance, the missing copies
        // and the note as they were.
        bool skipCheck;
        bool buildable;
        int allowance;
        // Worked out apart from the verdict: with 3 needed and 1 placed, 2 are missing and the
        // offer still counts as buildable. Whoever shows the card has to look at both.
        int missing;
        // Filled in even when the offer is buildable. It names the level of the next tier above
        // the player's, or says that no more can be made when there is none.
        const char* locked;
    };
    // With no tier open yet the allowance reads 1, but the offer is not buildable even with
    // nothing owned.
    const Case cases[] = {
        {"below the first tier", {{3, 6}, {8, 12}}, {}, 1, false, false, 1, 0, "<font color='#FF3300'>lv.3</font>에 열림"},
        {"room left at the level", {{1, 6}, {8, 12}}, {0, 4, 0}, 5, false, true, 6, 0, "<font color='#FF3300'>lv.8</font>에 열림"},
        {"allowance used up, more later", {{1, 6}, {8, 12}}, {1, 5, 0}, 5, false, false, 6, 0,
         "<font color='#FF3300'>lv.8</font>에 열림"},
        {"last tier used up", {{1, 6}, {8, 12}}, {0, 12, 0}, 9, false, false, 12, 0, "더이상 만들 수 없음"},
        {"every copy under construction", {{1, 1}}, {1, 0, 0}, 5, false, false, 1, 0, "더이상 만들 수 없음"},
        {"unlimited", {{1, 9999}}, {3, 400, 0}, 1, false, true, 9999, 0, "더이상 만들 수 없음"},
        {"three of a block needed, one placed", {{1, 4, 6, 4, 3}}, {0, 0, 1}, 1, false, true, 4, 2,
         "더이상 만들 수 없음"},
        {"the prerequisite with the switch on", {{1, 4, 6, 4, 3}}, {0, 0, 1}, 1, true, true, 4, 2,
         "더이상 만들 수 없음"},
        {"a count of a block that is not named", {{1, 4, 0, 0, 2}}, {}, 1, false, true, 4, 0, "더이상 만들 수 없음"},
        {"the switch opens a locked card", {{3, 6}}, {}, 1, true, true, 1, 0, "<font color='#FF3300'>lv.3</font>에 열림"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockSaleOffer offer(entryOf(c.tiers), c.counts, c.lv, false, c.skipCheck);
        EXPECT_EQ(offer.isBuildable(), c.buildable);
        EXPECT_EQ(offer.allowance(), c.allowance);
        EXPECT_EQ(offer.missingPrerequisites(), c.missing);
        EXPECT_EQ(offer.lockedText(), c.locked);
    }
}

TEST(BlockSaleOffers, PrerequisiteNoteCountsTheCopiesStillMissing) {
    const BlockSaleOffer offer(entryOf({{1, 4, 6, 4, 3}}), {0, 0, 1}, 1, false, false);
    // The key joins ocID and omID with an underscore.
    EXPECT_EQ(offer.prerequisiteKey(), "6_4");
    // The text opens with a Korean subject particle, so it reads on from whatever stands for the
    // block in front of it.
    EXPECT_EQ(offer.prerequisiteText(), "가 2개 필요합니다.");
}

// Marks by the stored shop level: an entry is new when its tier at the stored level starts exactly
// there and the player has reached it. No tier starts at level 0.
TEST(BlockSaleMarks, NewByTheTierAtTheStoredShopLevel) {
    const auto fromOne = entryOf({{1, 8}, {4, 16}});
    const auto fromTwo = entryOf({{2, 1}});
    struct Case {
        int shopLv;
        int playerLv;
        bool fromOneNew;
        bool fromTwoNew;
    };
    // At stored level 3 the first entry is in its tier of level 1, which does not start at 3, so
    // it is not new; at 4 its second tier starts and it is new again. With 1 stored, a player at
    // level 2 does not yet see the entry that starts at 2 as new.
    const Case cases[] = {{0, 1, false, false}, {1, 1, true, false}, {1, 2, true, false},
                          {2, 2, false, true},  {3, 4, false, false}, {4, 4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shop level " + std::to_string(c.shopLv) + ", player level " + std::to_string(c.playerLv));
        EXPECT_EQ(fromOne->isNewOpenedAt(c.shopLv, c.playerLv), c.fromOneNew);
        EXPECT_EQ(fromTwo->isNewOpenedAt(c.shopLv, c.playerLv), c.fromTwoNew);
    }
}

TEST(BlockSaleTabs, NineTabsInScreenOrderAndMonumentsOnTheFirst) {
    // Position and type number are different things: the sixth tab, index 5, has type 11. Code
    // going from a type to a tab has to use tabIndexOf.
    std::vector<int> types;
    for (const auto& tab : BlockSaleCatalog::tabs()) types.push_back(tab.type);
    EXPECT_EQ(types, (std::vector<int>{1, 6, 2, 7, 8, 11, 9, 5, 10}));
    EXPECT_EQ(BlockSaleCatalog::tabs()[1].iconPicture(), "shop_menu_factory_icon.png");
    EXPECT_EQ(BlockSaleCatalog::tabs()[5].captionPicture(), "shop_menu_flower_text.png");
    EXPECT_EQ(BlockSaleCatalog::tabs()[0].caption, "밭/과수");
    EXPECT_EQ(BlockSaleCatalog::tabIndexOf(BlockSale::CAGE), 8u);
    // Monuments have no tab of their own and fall back on index 0, so an entry of that type still
    // leads to a valid tab.
    EXPECT_EQ(BlockSaleCatalog::tabIndexOf(BlockSale::MONUMENT), 0u);
}

}  // namespace
}  // namespace orvo::test
