// The seller window as a player meets it: opened by the window manager, goods listed into an empty
// slot through the silo's selector, sold and sold-off slots collected once each (the coins journalled
// in the same step as the slot's change), and other sellers' slots shown read-only; all with taps
// through the display tree on the manual clock.
#include <string>
#include <vector>

#include "MarketTest.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "helper/DummyHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/market/MarketSellerWindow.h"
#include "ui/market/MySellingSymbol.h"
#include "ui/selling/InvenSelectEventType.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/window/InvenWindow.h"

namespace orvo::test {
namespace {

using nlohmann::json;

// The tests act through taps and call settle() where a window has to finish sliding. A slot's
// change is checked on three sides: the Selling record, the player's goods and coins, and the data
// of the SLOT_CHANGE events, kept in the order they arrive.
class MarketSellerWindowTest : public MarketTest {
protected:
    std::shared_ptr<MarketSellerWindow> openSeller(const SellerPtr& seller) {
        windows().openMarketSellerWindow(seller);
        settle();
        auto window = topWindowAs<MarketSellerWindow>();
        // The listener is added only when a seller window is on top; otherwise null goes back and
        // the test's own ASSERT stops it.
        if (window) {
            window->addEventListener(MarketSellerWindow::SLOT_CHANGE, [this](platform::Event& event) {
                changes.push_back(*event.dataAs<json>());
            });
        }
        return window;
    }
    // Slots are numbered from 1 and symbols from 0. A number past the end, or a symbol of another
    // type, throws and so fails the test. The cell is looked up on each call, so a test sees the
    // one shown now, after a redraw too.
    static MySellingSymbol& cell(const MarketSellerWindow& window, int idx) {
        return dynamic_cast<MySellingSymbol&>(*window.gridContainer()->symbols().at(idx - 1));
    }
    static std::string stateText(const MySellingSymbol& cell) { return cell.stateTF() ? cell.stateTF()->text() : ""; }

    // A tap on an empty slot opens the silo in selling mode; gives it once its slide has ended.
    std::shared_ptr<InvenWindow> tapEmptySlot(const MarketSellerWindow& window, int idx) {
        tap(cell(window, idx));
        settle();
        auto silo = topWindowAs<InvenWindow>();
        // Null both when another window is on top and when a silo is open without its selector.
        return silo && silo->invenSelectPanel() ? silo : nullptr;
    }
    // A tap on the goods of that key in the silo's list hands them to the selector.
    void tapGoods(const InvenWindow& silo, const std::string& key) {
        for (const auto& symbol : silo.grid()->symbols()) {
            // The symbol's referer must hold a DataLogPtr, or the cast throws; one holding a null
            // record is passed over. The first match is tapped and ends the search, so the failure
            // below is reached only if no symbol has the key.
            const auto record = std::any_cast<DataLogPtr>(symbol->referer());
            if (record && record->key() == key) return tap(*symbol);
        }
        ADD_FAILURE() << key << " is not in the silo";
    }
    // Lists the goods of that key into the empty slot as the player does: the slot, the goods, and
    // "등록" with the quantity lowered by the number of "-" taps.
    void listInto(const MarketSellerWindow& window, int idx, const std::string& key, int minusTaps = 0) {
        // The order matters: the slot's tap opens the silo, and the goods' tap fills the selector
        // before its quantity can be lowered. A failed ASSERT leaves only this helper, and the
        // test itself runs on.
        const auto silo = tapEmptySlot(window, idx);
        ASSERT_TRUE(silo);
        tapGoods(*silo, key);
        for (int i = 0; i < minusTaps; ++i) tap(*silo->invenSelectPanel()->qtySelector()->minusBtn());
        tap(*silo->invenSelectPanel()->okBtn());
        settle();
    }
    // Read from the journal's image and not from the player in memory, so it shows what was
    // written down. A key missing from the item log counts as 0. The tests that use it call
    // journal() first.
    std::int64_t journalled(const std::string& key) const { return image().at("itemLog").value(key, std::int64_t{0}); }

    // Filled by each window openSeller() opens, so tests that loop over cases and check it clear
    // it at the start of a case.
    std::vector<json> changes;
};

TEST_F(MarketSellerWindowTest, TheWindowManagerOpensTheSellerOverTheScreenAndItsCloseButtonClosesIt) {
    const auto window = openSeller(storedSeller("mine"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isMySeller());
    EXPECT_EQ(window->width(), 1280);
    EXPECT_EQ(window->gridContainer()->symbols().size(), 12u);
    for (int idx = 1; idx <= 12; ++idx) {
        EXPECT_FALSE(cell(*window, idx).readOnly());
        EXPECT_EQ(cell(*window, idx).selling(), window->seller()->sellings()[idx - 1]) << "slot order";
    }
    // The window is on the ticker for as long as it is open; the check after its closing shows
    // that it has left it.
    EXPECT_TRUE(SuperManager::ticker().contains(window.get()));
    const auto first = window->gridContainer()->symbols().front();
    SuperManager::ticker().tick();
    // The same symbol object after a tick means the cells were not built anew.
    EXPECT_EQ(window->gridContainer()->symbols().front(), first) << "no store: the fetch of the own seller brings nothing";

    tap(*window->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_FALSE(SuperManager::ticker().contains(window.get()));
}

TEST_F(MarketSellerWindowTest, GoodsChosenInTheSiloAreListedIntoTheEmptySlotOnce) {
    journal();
    const auto window = openSeller(storedSeller("mine"));
    ASSERT_TRUE(window);
    const auto silo = tapEmptySlot(*window, 1);
    ASSERT_TRUE(silo);
    // The window remembers which slot was tapped until a choice arrives or the silo closes; the
    // silo itself knows only goods and price.
    EXPECT_EQ(window->selectedSymbol(), &cell(*window, 1));
    tapGoods(*silo, "70_1");
    const auto panel = silo->invenSelectPanel();
    tap(*panel->qtySelector()->minusBtn());
    ASSERT_EQ(panel->dataQty()->qty(), 9) << "ten of 25 rice offered, one taken off";
    ASSERT_EQ(panel->cost()->qty(), 36) << "twice rice's worth of 2 a unit";
    // The clock is read right before the tap, so the slot's start time can be compared exactly.
    const std::int64_t listedAt = now();
    tap(*panel->okBtn());

    // No settle() yet: the listing is complete within the tap, while the silo is still on its way
    // out. 9 rice are taken from 25, which leaves 16.
    const auto slot = window->seller()->sellings()[0];
    EXPECT_TRUE(slot->isSelling());
    EXPECT_EQ(slot->startTime(), listedAt);
    EXPECT_EQ(slot->gain()->key(), "70_1");
    EXPECT_EQ(slot->gain()->qty(), 9);
    EXPECT_EQ(slot->cost()->key(), Param::COIN_KEY);
    EXPECT_EQ(slot->cost()->qty(), 36);
    EXPECT_EQ(me.findQty("70_1"), 16);
    EXPECT_EQ(journalled("70_1"), 16) << "the goods go with the listing";
    ASSERT_EQ(changes.size(), 1u);
    // One event carries both entries, the slot's goods and its phase, so whoever stores it never
    // gets one without the other.
    EXPECT_EQ(changes[0], (json{{"selling_1", slot->toJSON()}, {"slot_1", Selling::SELLING_PHASE}}));
    EXPECT_EQ(window->selectedSymbol(), nullptr);

    // The selector's own goods and price move on with its controls; the slot keeps what was listed.
    panel->qtySelector()->resetQty(2, 0, 10);
    panel->refresh();
    EXPECT_EQ(slot->gain()->qty(), 9);
    EXPECT_EQ(slot->cost()->qty(), 36);
    // A second "등록" before the silo has gone lists nothing more.
    panel->dispatchEventWith(InvenSelectEventType::SELECTED, true, InvenSelection{panel->dataQty(), panel->cost()});
    // The slot was deselected by the first listing, and the repeated choice changes nothing: the
    // rice stays at 16 and no second event is sent.
    EXPECT_EQ(me.findQty("70_1"), 16);
    EXPECT_EQ(changes.size(), 1u);

    settle();
    EXPECT_FALSE(isOpen(silo)) << "the silo closes after the listing";
    EXPECT_EQ(topWindowAs<MarketSellerWindow>(), window);
    // The cell is looked up only now, after the silo has closed, to see what the listing drew.
    const MySellingSymbol& listed = cell(*window, 1);
    EXPECT_EQ(stateText(listed), "") << "drawn selling";
    ASSERT_TRUE(listed.iconImg());
    EXPECT_EQ(listed.qtyTF()->text(), "9");
    ASSERT_TRUE(listed.priceTag());
    EXPECT_EQ(listed.priceTag()->costs().front()->qty(), 36);
}

TEST_F(MarketSellerWindowTest, ASiloClosedWithoutAChoiceListsNothing) {
    const auto window = openSeller(storedSeller("mine"));
    ASSERT_TRUE(window);
    // "닫기" of the selector closes the silo.
    auto silo = tapEmptySlot(*window, 1);
    ASSERT_TRUE(silo);
    tap(*silo->invenSelectPanel()->cancelBtn());
    settle();
    EXPECT_FALSE(isOpen(silo));
    // The remembered slot must be let go on this way out too, or a later choice could still land
    // in it.
    EXPECT_EQ(window->selectedSymbol(), nullptr);

    // A tap beside the silo closes it too; goods chosen in a silo opened afterwards for something
    // else are not the slot's.
    silo = tapEmptySlot(*window, 1);
    ASSERT_TRUE(silo);
    // A point of the screen outside the silo.
    tapAt(100, 360);
    settle();
    EXPECT_FALSE(isOpen(silo));
    EXPECT_EQ(window->selectedSymbol(), nullptr);
    // This silo is opened by the window manager and not by a slot, with the seller window still
    // open below it. Its choice of 19_7 must leave slot 1 empty and all 12 of those goods with the
    // player.
    const auto elsewhere = windows().openInvenSelectWindow();
    settle();
    tapGoods(*elsewhere, "19_7");
    tap(*elsewhere->invenSelectPanel()->okBtn());
    settle();

    EXPECT_TRUE(window->seller()->sellings()[0]->isEmpty());
    EXPECT_EQ(me.findQty("19_7"), 12);
    EXPECT_TRUE(changes.empty());
}

TEST_F(MarketSellerWindowTest, ASoldOrSoldOffSlotIsCollectedOnceAndTakesTouchesAgain) {
    struct Case {
        int idx;
        const char* what;
        std::int64_t coins;
        bool collected;
    };
    // The coins are what the tap adds. Sold goods pay the price asked, sold-off goods only their
    // worth, and the last two slots must come through the tap unchanged.
    const Case cases[] = {
        {3, "eggs bought by another player pay their price of 30", 30, true},
        {4, "three corn sold off pay their worth, 3 x 5", 15, true},
        {2, "rice still on sale pays nothing yet", 0, false},
        {5, "a locked slot", 0, false},
    };
    journal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changes.clear();
        const auto window = openSeller(storedSeller("mine"));
        ASSERT_TRUE(window);
        // The record is kept across the tap because it is emptied in place; the same object is
        // then asked for its phase, start time and goods.
        const auto slot = window->seller()->sellings()[c.idx - 1];
        const json before = slot->toJSON();
        // Read afresh in each case, since the coins of earlier cases stay with the player: after
        // the eggs' 30, the corn's 15 come on top.
        const std::int64_t coins = me.coin();

        tap(cell(*window, c.idx));
        EXPECT_EQ(me.coin(), coins + c.coins);
        // Holds for the slots that pay nothing as well: their journalled coins are still the sum
        // from before the tap.
        EXPECT_EQ(journalled(Param::COIN_KEY), coins + c.coins) << "the coins are journalled with the slot's change";
        EXPECT_EQ(topWindowAs<MarketSellerWindow>(), window) << "no silo opens";
        if (c.collected) {
            EXPECT_TRUE(slot->isEmpty());
            EXPECT_EQ(slot->startTime(), 0);
            EXPECT_EQ(slot->gain(), nullptr);
            const std::string n = std::to_string(c.idx);
            ASSERT_EQ(changes.size(), 1u);
            // An emptied slot is reported with null for its goods beside the new phase, so a
            // stored entry is cleared and not merely left out.
            EXPECT_EQ(changes[0], (json{{"selling_" + n, nullptr}, {"slot_" + n, Selling::EMPTY_PHASE}}));
            const MySellingSymbol& collected = cell(*window, c.idx);
            EXPECT_TRUE(collected.touchable());
            EXPECT_EQ(stateText(collected), MySellingSymbol::EMPTY_TEXT) << "redrawn empty";
            EXPECT_EQ(collected.iconImg(), nullptr);

            // The emptied slot takes the next tap as an empty one: the silo opens, no coins again.
            const auto silo = tapEmptySlot(*window, c.idx);
            EXPECT_TRUE(silo);
            EXPECT_EQ(me.coin(), coins + c.coins);
            // The silo has to go before the close button of the seller window below is tapped.
            if (silo) tap(*silo->invenSelectPanel()->cancelBtn());
            settle();
        } else {
            // The slot is compared as a whole, so a changed start time or price would be noticed
            // as well as a changed phase.
            EXPECT_EQ(slot->toJSON(), before);
            EXPECT_TRUE(changes.empty());
        }
        tap(*window->closeBtn());
        settle();
    }
}

TEST_F(MarketSellerWindowTest, TheQuantityChosenIsListedAsItStandsNoneIncluded) {
    // Rice: 25 held, offered 10 at most, at twice its worth of 2 a unit; sold off at its worth.
    struct Case {
        int minusTaps;
        int listed;
        int price;
    };
    // At 2 x 2 = 4 coins a unit, 10 rice ask 40 and 7 ask 28. Ten taps on "-" bring the quantity
    // down to 0, and the price with it.
    const Case cases[] = {{0, 10, 40}, {3, 7, 28}, {10, 0, 0}};
    journal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        const auto window = openSeller(storedSeller("mine"));
        ASSERT_TRUE(window);
        // Both baselines are read in each case because the cases use up the same stock: after 10
        // and then 7 rice, 25 have become 8.
        const std::int64_t rice = me.findQty("70_1");
        const std::int64_t coins = me.coin();
        listInto(*window, 1, "70_1", c.minusTaps);
        const auto slot = window->seller()->sellings()[0];
        ASSERT_TRUE(slot->isSelling()) << "a listing of no goods is a listing too";
        EXPECT_EQ(slot->gain()->qty(), c.listed);
        EXPECT_EQ(slot->cost()->qty(), c.price);
        EXPECT_EQ(me.findQty("70_1"), rice - c.listed);
        EXPECT_EQ(journalled("70_1"), rice - c.listed);
        // The quantity is drawn even when it is 0.
        EXPECT_EQ(cell(*window, 1).qtyTF()->text(), std::to_string(c.listed));

        // One second past the limit, since a listing still sells at the limit itself. Collecting
        // then empties slot 1 for the next case.
        passSeconds(Selling::EXPIRE_SECONDS + 1);
        tap(cell(*window, 1));
        EXPECT_TRUE(slot->isEmpty());
        // Worth, not price: the 7 rice that asked 28 coins bring 14. A listing of nothing brings
        // nothing but still empties the slot.
        EXPECT_EQ(me.coin(), coins + 2 * c.listed);
        EXPECT_EQ(journalled(Param::COIN_KEY), coins + 2 * c.listed);
        tap(*window->closeBtn());
        settle();
    }
}

TEST_F(MarketSellerWindowTest, AListingSellsForTwelveHoursAndIsThenCollectedAtItsWorth) {
    const auto window = openSeller(storedSeller("mine"));
    ASSERT_TRUE(window);
    listInto(*window, 1, "70_1");  // ten rice at 4 coins each
    const auto slot = window->seller()->sellings()[0];
    ASSERT_TRUE(slot->isSelling());
    // Taken after the listing, so only the collection can move it.
    const std::int64_t coins = me.coin();

    // Exactly the limit. The tick gives the window its chance to redraw and the tap its chance to
    // collect, and neither may do so yet.
    passSeconds(Selling::EXPIRE_SECONDS);
    SuperManager::ticker().tick();
    tap(cell(*window, 1));
    EXPECT_TRUE(slot->isSelling()) << "at 43200 s it still sells";
    EXPECT_EQ(stateText(cell(*window, 1)), "");
    EXPECT_EQ(me.coin(), coins);

    passSeconds(1);
    // The drawing follows the clock through the tick; no tap is needed for the cell to change.
    SuperManager::ticker().tick();
    const MySellingSymbol& soldOff = cell(*window, 1);
    EXPECT_EQ(stateText(soldOff), "판매완료\n(떠리처리)") << "drawn sold off as soon as it is, broken before the parenthesis";
    EXPECT_FALSE(soldOff.qtyTF()->visible());
    // The tag changes along with the text: it showed the asked 40 while the rice was selling.
    EXPECT_EQ(soldOff.priceTag()->costs().front()->qty(), 20) << "the coins due, 10 rice x 2";
    tap(cell(*window, 1));
    EXPECT_EQ(me.coin(), coins + 20) << "not the asked 40";
    EXPECT_TRUE(slot->isEmpty());
}

TEST_F(MarketSellerWindowTest, OtherSellersShowTheirSlotsReadOnly) {
    struct Case {
        const char* what;
        SellerPtr seller;
        std::size_t cells;
    };
    const Case cases[] = {
        {"another player's seller", storedSeller("other"), 12},
        {"the NPC stall", me.getDefaultSeller(), 9},
        {"a dummy seller", DummyHelper::makeDummyPlayerSeller(10, "dummy-3", NOW), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changes.clear();
        // A seller that could not be made stops the test here, before it is read below.
        ASSERT_TRUE(c.seller);
        const json before = c.seller->toJSON();
        // The item log holds the coins beside the goods, so this one comparison covers both.
        const json goods = me.toJSON().at("itemLog");
        const auto window = openSeller(c.seller);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->isMySeller());
        ASSERT_EQ(window->gridContainer()->symbols().size(), c.cells);
        // Each slot is tapped whatever its phase, so a sold one that paid out its coins to the
        // wrong player would show in the item log afterwards.
        for (std::size_t idx = 1; idx <= c.cells; ++idx) {
            MySellingSymbol& shown = cell(*window, int(idx));
            EXPECT_TRUE(shown.readOnly());
            tap(shown);
            // A silo opened by mistake would have finished sliding in by now and be the top
            // window.
            settle();
            EXPECT_EQ(topWindowAs<MarketSellerWindow>(), window) << "slot " << idx << " opens nothing";
        }
        EXPECT_EQ(c.seller->toJSON(), before);
        EXPECT_EQ(me.toJSON().at("itemLog"), goods);
        EXPECT_TRUE(changes.empty());
        tap(*window->closeBtn());
        settle();
        EXPECT_FALSE(isOpen(window));
    }

    // What the other player's cells say: goods on sale, sold, an empty slot without the own seller's
    // "tap to list", and locked ones.
    const auto window = openSeller(storedSeller("other"));
    EXPECT_EQ(stateText(cell(*window, 1)), "");
    EXPECT_EQ(cell(*window, 1).qtyTF()->text(), "2");
    // The slot stays sold in this view, since only its own seller's window collects it.
    EXPECT_EQ(stateText(cell(*window, 2)), MySellingSymbol::SOLD_TEXT);
    EXPECT_EQ(stateText(cell(*window, 3)), "");
    // Slots 1 and 3 both lack a state text; the missing icon is what tells the empty slot from
    // goods on sale.
    EXPECT_EQ(cell(*window, 3).iconImg(), nullptr);
    EXPECT_EQ(stateText(cell(*window, 4)), MySellingSymbol::LOCKED_TEXT);
}

}  // namespace
}  // namespace orvo::test
