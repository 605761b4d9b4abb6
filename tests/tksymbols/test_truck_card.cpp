/*
 * Checks the card that shows a truck customer's order and rewards. The card builds its backs,
 * picture and grids when it is put on the stage, so the tests add it to frame.root before they
 * read any of these. Its order lines follow the record's list of costs, which the card sorts in
 * place, so record and lines can be compared index by index. Choosing the card switches the lines
 * from real counts to met ones, and that choice has to survive a refresh as well as a trip off the
 * stage and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SymbolTestBase.h"
#include "data/item/Param.h"
#include "log/object/TruckGuestLog.h"
#include "platform/display/TextField.h"
#include "ui/symbol/HorDataQtyLogSymbol.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

// The stored saved game: customer "22_1" orders 2 milk, 12 cattle feed and 3 rice (the player has 2,
// 12 and 10) for 40 coins and 6 experience; "22_2", whose picture the customer atlas lacks, orders
// 5 rice and 1 milk.
class TruckCardTest : public SymbolTestBase {
protected:
    void SetUp() override {
        SymbolTestBase::SetUp();
        restoreSavedGame();
        loadAtlas(garageAtlas, "truck.png");
        loadAtlas(guestAtlas, "truck_guest.png");
        restaurant = me.truckGuestLogger().findAs<TruckGuestLog>("22_1");
        market = me.truckGuestLogger().findAs<TruckGuestLog>("22_2");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // records without checking them again.
        ASSERT_NE(restaurant, nullptr);
        ASSERT_NE(market, nullptr);
    }

    // Adding the card to the root is what makes it build itself, so the grids are ready on return.
    // A test that needs to see the card before that has to call make on its own.
    std::shared_ptr<TruckGuestLogSymbol> cardOnStage(const TruckGuestLogPtr& log) {
        auto card = TruckGuestLogSymbol::make(garageAtlas, guestAtlas, log);
        frame.root->addChild(card);
        return card;
    }

    // A cell of another kind becomes a null entry and keeps its place, so an index here matches
    // the grid's. The pointers are borrowed from the grid: fetch them again after a refresh, which
    // replaces the lines.
    static std::vector<HorDataQtyLogSymbol*> orderLines(const TruckGuestLogSymbol& card) {
        std::vector<HorDataQtyLogSymbol*> lines;
        for (const auto& symbol : card.orderGrid()->symbols()) lines.push_back(dynamic_cast<HorDataQtyLogSymbol*>(symbol.get()));
        return lines;
    }

    // The placeholder turns an unexpected cell into a readable mismatch instead of a null
    // dereference.
    static std::vector<std::string> texts(const TruckGuestLogSymbol& card) {
        std::vector<std::string> shown;
        for (auto* line : orderLines(card)) shown.push_back(line ? line->qtyTF()->text() : "(not an order line)");
        return shown;
    }

    static std::vector<int> qtys(const DataQtyList& list) {
        std::vector<int> found;
        for (const auto& entry : list) found.push_back(entry->qty());
        return found;
    }

    TextureAssetHelper garageAtlas;
    TextureAssetHelper guestAtlas;
    TruckGuestLogPtr restaurant;
    TruckGuestLogPtr market;
};

TEST_F(TruckCardTest, CostsAreSortedInPlaceAsTextGreatestFirst) {
    DataQtyList costs = {qtyOf("a", -12), qtyOf("b", -2), qtyOf("c", -3), qtyOf("d", -20), qtyOf("e", -2)};
    TruckGuestLogSymbol::sortCosts(costs);
    // Compared as text, "-3" is greater than "-20" because '3' comes after '2', and "-20" is
    // greater than "-2" because it goes on after the same start. By number the order would be
    // different, with -20 ahead of -12.
    EXPECT_EQ(qtys(costs), (std::vector<int>{-3, -20, -2, -2, -12}));
    EXPECT_EQ(costs[2]->key(), "b") << "equal quantities keep their order";
    EXPECT_EQ(costs[3]->key(), "e");
}

TEST_F(TruckCardTest, CardIsBuiltOnStageWithItsBacksPictureOrdersAndRewards) {
    auto card = TruckGuestLogSymbol::make(garageAtlas, guestAtlas, restaurant);
    EXPECT_EQ(card->truckGuestLog(), restaurant);
    EXPECT_EQ(card->orderGrid(), nullptr) << "nothing is built before the stage";
    // Still in the stored order: make leaves the record alone, and the sort comes with the build
    // on the stage.
    EXPECT_EQ(qtys(restaurant->costs()), (std::vector<int>{-2, -12, -3}));
    frame.root->addChild(card);

    ASSERT_NE(card->defaultBack(), nullptr);
    ASSERT_NE(card->selectedBack(), nullptr);
    // The default back has to be the lowest child, with the selected back somewhere above it, or
    // showing the latter would not be seen over the former.
    EXPECT_EQ(card->getChildIndex(card->defaultBack().get()), 0);
    EXPECT_GT(card->getChildIndex(card->selectedBack().get()), 0);
    EXPECT_FALSE(card->selectedBack()->visible());
    EXPECT_FALSE(card->isSelected());

    ASSERT_NE(card->guestImg(), nullptr);
    EXPECT_DOUBLE_EQ(card->guestImg()->x(), 108.5);
    EXPECT_DOUBLE_EQ(card->guestImg()->y(), 20);
    EXPECT_DOUBLE_EQ(card->guestImg()->pivotX(), 8) << "the pivot the atlas gives";
    EXPECT_DOUBLE_EQ(card->guestImg()->pivotY(), 14);
    EXPECT_FALSE(card->guestImg()->touchable());

    EXPECT_DOUBLE_EQ(card->orderGrid()->x(), 10);
    EXPECT_DOUBLE_EQ(card->orderGrid()->y(), 40);
    EXPECT_DOUBLE_EQ(card->rewardGrid()->x(), 40);
    EXPECT_DOUBLE_EQ(card->rewardGrid()->y(), 200);

    // The record's own list is sorted, as the card shows it: -3, -2, -12.
    EXPECT_EQ(qtys(restaurant->costs()), (std::vector<int>{-3, -2, -12}));
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"10/3", "2/2", "12/12"}));
    const auto lines = orderLines(*card);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(lines[i], nullptr);
        // Comparing the pointers shows that each line holds the record's own entry and not just an
        // equal one, in the order the sort left.
        EXPECT_EQ(lines[i]->dataQty(), restaurant->costs()[i]);
        EXPECT_EQ(lines[i]->pw(), 217);
        EXPECT_EQ(lines[i]->ph(), 40);
        EXPECT_DOUBLE_EQ(lines[i]->iconScale(), 0.8);
        EXPECT_DOUBLE_EQ(lines[i]->y(), 80.0 * double(i)) << "70 high slots, 10 apart";
    }

    const auto& rewards = card->rewardGrid()->symbols();
    ASSERT_EQ(rewards.size(), 2u);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE(i);
        auto* reward = dynamic_cast<HorDataQtySymbol*>(rewards[i].get());
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->dataQty(), restaurant->gains()[i]);
        EXPECT_EQ(reward->pw(), 200);
        EXPECT_EQ(reward->ph(), 40);
        EXPECT_DOUBLE_EQ(reward->iconScale(), 0.4);
        EXPECT_DOUBLE_EQ(reward->y(), 45.0 * double(i)) << "40 high slots, 5 apart";
    }
}

TEST_F(TruckCardTest, ChosenCardShowsItsGoodsAsCoveredAndUnchosenTheRealCounts) {
    auto card = cardOnStage(market);  // 10 rice against 5, 2 milk against 1
    // Setting 8 of the 10 rice aside leaves 2 against 5, while milk stays at 2 against 1. One line
    // is therefore short and the other has more than it needs, and the chosen look has to change
    // both.
    me.keepItemLogger().addDataQty("70_1", -8);
    card->refresh();
    ASSERT_EQ(texts(*card), (std::vector<std::string>{"2/5", "2/1"}));

    card->toggleSelected();
    EXPECT_TRUE(card->isSelected());
    EXPECT_TRUE(card->selectedBack()->visible());
    // Each line now shows its need on both sides, so the surplus is hidden too: "2/1" turns into
    // "1/1".
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"5/5", "1/1"}));
    for (auto* line : orderLines(*card)) {
        EXPECT_TRUE(line->checkImg()->visible());
        EXPECT_EQ(line->qtyTF()->format().color, UIConfig::DEFAULT_FONT_COLOR());
    }

    // A refresh puts new lines in the grid, so the chosen look has to be given to them again.
    card->refresh();
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"5/5", "1/1"})) << "a refresh keeps the chosen look";

    card->toggleSelected();
    EXPECT_FALSE(card->isSelected());
    EXPECT_FALSE(card->selectedBack()->visible());
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"2/5", "2/1"}));
    EXPECT_FALSE(orderLines(*card)[0]->checkImg()->visible());
    EXPECT_EQ(orderLines(*card)[0]->qtyTF()->format().color, OwnedNeededSymbol::kShortColor);
}

TEST_F(TruckCardTest, RefreshRebuildsTheOrderLinesFromANewOrderAndLeavesTheRewards) {
    auto card = cardOnStage(market);
    // This copies the list of pointers, so the comparison at the end proves that the very same
    // reward cells are still in place.
    const auto rewardCells = card->rewardGrid()->symbols();
    // Holding the old line keeps it alive after the grid drops it, so its parent can still be
    // asked for.
    const auto oldLine = card->orderGrid()->symbols()[0];

    // The record's own list is replaced here, and the card finds the new order through the record
    // it holds. Sorted, it is 3 rice, 2 cattle feed and 12 milk against a stock of 10, 12 and 2.
    market->costs() = {qtyOf("19_1", -12), qtyOf("19_3", -2), qtyOf("70_1", -3)};
    card->refresh();

    EXPECT_EQ(qtys(market->costs()), (std::vector<int>{-3, -2, -12})) << "sorted again";
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"10/3", "12/2", "2/12"}));
    EXPECT_EQ(oldLine->parent(), nullptr) << "the old lines are gone";
    EXPECT_EQ(card->rewardGrid()->symbols(), rewardCells);
}

TEST_F(TruckCardTest, CardShownAgainListsItsOrderOnceMore) {
    auto card = cardOnStage(market);
    card->toggleSelected();
    // The local pointer keeps the card, and with it the choice, while it has no parent.
    frame.root->removeChild(card);
    EXPECT_TRUE(card->orderGrid()->symbols().empty()) << "a grid empties itself off the stage";

    frame.root->addChild(card);
    // Two lines and not four: coming back to the stage must fill the emptied grid once.
    EXPECT_EQ(card->orderGrid()->symbols().size(), 2u);
    EXPECT_EQ(card->rewardGrid()->symbols().size(), 2u);
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"5/5", "1/1"})) << "still chosen";
    // A second set of backs or grids, built on the return to the stage, would raise this number.
    EXPECT_EQ(card->numChildren(), 4) << "two backs and two grids: no picture for this customer";
}

TEST_F(TruckCardTest, CardWithoutItsPicturesOrRecordIsBuiltWithoutThem) {
    auto missingPicture = cardOnStage(market);
    EXPECT_EQ(missingPicture->guestImg(), nullptr);
    EXPECT_NE(missingPicture->defaultBack(), nullptr);

    TextureAssetHelper emptyAtlas;
    // Even without a record the order grid exists and is merely empty, so it can be read without a
    // null check.
    auto bare = TruckGuestLogSymbol::make(emptyAtlas, emptyAtlas, nullptr);
    frame.root->addChild(bare);
    EXPECT_EQ(bare->defaultBack(), nullptr);
    EXPECT_EQ(bare->selectedBack(), nullptr);
    EXPECT_TRUE(bare->orderGrid()->symbols().empty());
    bare->toggleSelected();
    EXPECT_TRUE(bare->isSelected()) << "without its back a card still knows it is chosen";
}

}  // namespace
}  // namespace orvo::test
