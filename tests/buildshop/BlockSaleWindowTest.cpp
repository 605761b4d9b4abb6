/*
 * Runs the build shop window on a test frame and looks at what the player would see. The fixture
 * supplies the player, the HUD and helpers to open, switch and close the shop; settle() lets
 * pending work finish before anything is checked. Purchases show up as placements recorded by the
 * frame or as an alert on top. The level stored when the shop closes is carried into the next
 * visit, which the test of the new marks relies on.
 */
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "BuildShopTest.h"
#include "log/MyInfo.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "ui/dialog/AlertWindow.h"

namespace orvo::test {
namespace {

bool holdsLiveText(const platform::DisplayObjectContainer& card) {
    // Looks at direct children only. A text drawn into the atlas is no TextField, so finding one
    // means the card fell back on a live text.
    return std::any_of(card.children().begin(), card.children().end(), [](const auto& child) {
        return dynamic_cast<const platform::TextField*>(child.get()) != nullptr;
    });
}

TEST_F(BuildShopTest, OpensOnTheFirstTabWithTheEntriesThatHaveABlockAndATier) {
    // Opened directly, not through openShop, so that the listeners are in place before settle()
    // lets the shop finish and send its events.
    SuperManager::windowManager().openBlockSaleWindow(nullptr);
    const auto shop = WindowTestTools::topWindowAs<BlockSaleWindow>(frame);
    ASSERT_TRUE(shop);
    std::vector<std::string> heard;
    shop->addEventListener(BlockSaleWindow::COMPLETE, [&heard](platform::Event&) { heard.push_back("complete"); });
    shop->addEventListener(BlockSaleWindow::TYPE_SELECTED, [&heard](platform::Event& event) {
        // The event has to carry exactly an int; any_cast throws on another type.
        heard.push_back("type " + std::to_string(std::any_cast<int>(event.data())));
    });
    settle();

    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "type 1"}));
    EXPECT_EQ(shop->type(), BlockSale::FIELD);
    EXPECT_EQ(cardKeys(*shop), (std::vector<std::string>{"1", "2", "90", "93", "3"}))
        << "by level, then seq; the entry without a tier (91) and the one without a block (92) are left out";
    EXPECT_TRUE(shop->closeBtn()->enabled());
    // Without a cell chosen beforehand both coordinates hold the marker for none.
    EXPECT_EQ(shop->toGridPoint(), (GridPoint{BlockSaleWindow::NO_COORDINATE, BlockSaleWindow::NO_COORDINATE}));
    // The shop borrows the HUD's own gauges instead of making copies, so closing has to give back
    // both parent and position.
    EXPECT_EQ(hud.coin->parent(), shop.get());
    EXPECT_EQ(hud.coin->x(), 240);
    EXPECT_EQ(hud.dia->x(), 820);
    EXPECT_EQ(hud.dia->y(), -34) << "on a screen 720 high the gauges come down to its top edge";

    closeShop(shop);
    EXPECT_TRUE(WindowTestTools::windowsOn(frame).empty());
    EXPECT_EQ(hud.coin->parent(), hud.body.get()) << "the gauges go back to the HUD";
    EXPECT_EQ(hud.coin->x(), 100);
    EXPECT_EQ(hud.dia->parent(), hud.body.get());
    EXPECT_EQ(me.myInfo().shopLv(), 5) << "no rise in level since the last visit";
}

// Level 5: 6 chickens of 6 allowed, 8 fields of 16, a field tier that needs 3 feed mills (1 stands),
// a tier counting 2 of no block, ginseng fields from level 16; the feed mill and the bakery (one under
// construction) are used up.
TEST_F(BuildShopTest, CardsShowTheirCountPricePrerequisiteOrLock) {
    struct Case {
        int type;
        int id;
        int owned;
        // The tier's limit on the total owned. Entry 3 has no open tier at level 5 and shows 1 all
        // the same.
        int allowance;
        // Exactly one of the three flags is set in each row: a card shows its price, its missing
        // prerequisite or its lock. Entry 90 has room left, 8 of 99, but lacks two mills and so
        // shows no price.
        bool price;
        bool prerequisite;
        bool locked;
    };
    const Case cases[] = {
        {BlockSale::FIELD, 1, 6, 6, false, false, true},     {BlockSale::FIELD, 2, 8, 16, true, false, false},
        {BlockSale::FIELD, 90, 8, 99, false, true, false},    {BlockSale::FIELD, 93, 0, 5, true, false, false},
        {BlockSale::FIELD, 3, 0, 1, false, false, true},     {BlockSale::FACTORY, 4, 1, 1, false, false, true},
        {BlockSale::FACTORY, 5, 1, 1, false, false, true},   {BlockSale::FACTORY, 6, 0, 1, true, false, false},
    };
    const auto shop = openShop();
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.id));
        // The rows are grouped by tab, and the tab is changed only where the type differs from the
        // one shown.
        if (shop->type() != c.type) showTab(*shop, c.type);
        const BlockSaleSymbol* shown = card(*shop, c.id);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->offer().owned(), c.owned);
        EXPECT_EQ(shown->offer().allowance(), c.allowance);
        EXPECT_TRUE(shown->countText());
        EXPECT_EQ(shown->showsPrice(), c.price);
        EXPECT_EQ(shown->buildBtn()->visible(), c.price) << "the build button comes with the price";
        EXPECT_EQ(bool(shown->prerequisiteIcon()), c.prerequisite);
        EXPECT_EQ(bool(shown->lockedNote()), c.locked);
        // Only a lock dims the icon; a card waiting for its prerequisite keeps it at full
        // strength.
        EXPECT_EQ(shown->iconImg()->alpha(), c.locked ? 0.5 : 1.0);
    }
    // Makes sure the loop ended on the factory tab before the bakery's card is read from it.
    ASSERT_EQ(shop->type(), BlockSale::FACTORY);
    // The bakery has no further tier, while the chickens have one at level 6, so the same lock
    // carries two different notes.
    EXPECT_EQ(card(*shop, 5)->offer().lockedText(), "더이상 만들 수 없음");
    showTab(*shop, BlockSale::FIELD);
    EXPECT_EQ(card(*shop, 1)->offer().lockedText(), "<font color='#FF3300'>lv.6</font>에 열림");
    EXPECT_EQ(card(*shop, 90)->offer().prerequisiteText(), "가 2개 필요합니다.");
}

// 150 coins for the next field with 100 held; the chickens are at the level's allowance.
TEST_F(BuildShopTest, BuyingIsRefusedWithTheReasonOverTheShop) {
    struct Case {
        int id;
        const char* alert;
    };
    // The first alert says that there are not enough items, the second that no more can be placed
    // at this level.
    const Case cases[] = {{2, "아이템이 부족합니다"}, {1, "지금 레벨에선 더 설치할 수 없습니다."}};
    const auto shop = openShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        // A tutorial step may press a hidden button: the shop checks all the same.
        card(*shop, c.id)->buildBtn()->dispatchEventWith(platform::Button::kTriggered);
        settle();
        const auto alert = WindowTestTools::topWindowAs<AlertWindow>(frame);
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->text(), c.alert);
        EXPECT_TRUE(shop->visible());
        EXPECT_TRUE(frame.placements.empty());
        // Meant to put the alert away, since the next round expects its own alert to be the top
        // window.
        WindowTestTools::tapAt(frame, 10, 10);
        settle();
    }
    EXPECT_EQ(me.coin(), 100);
}

TEST_F(BuildShopTest, TheAdministratorSwitchSkipsLevelCountAndPriceButNotThePrerequisite) {
    // Switched on before the shop opens, so the cards are built with it.
    me.skipCostCheck = true;
    const auto shop = openShop();
    EXPECT_TRUE(card(*shop, 1)->buildBtn()->visible()) << "the chickens' allowance is skipped";
    EXPECT_TRUE(card(*shop, 3)->buildBtn()->visible()) << "so is the ginseng field's level";
    // Two feed mills are still missing, and the switch does not make up for them.
    EXPECT_FALSE(card(*shop, 90)->buildBtn()->visible());
    EXPECT_TRUE(card(*shop, 90)->prerequisiteIcon());
    tap(*card(*shop, 2)->buildBtn());
    // The field costs 150 with 100 coins held, yet the tap goes straight through to a placement.
    ASSERT_EQ(frame.placements.size(), 1u) << "nor is the price checked";
    EXPECT_EQ(frame.placements[0].sale->id(), 2);
}

// A path tile of no limit, 5 coins: the count is hidden, the shop and its backdrop hide and the entry,
// its tier by count and the placement cell go to the placement.
TEST_F(BuildShopTest, BuyingHidesTheShopAndHandsTheEntryToThePlacement) {
    const auto shop = openShop();
    showTab(*shop, BlockSale::TILE);
    // The cell is kept by the shop and passed on with the purchase, as checked on the placement
    // below.
    shop->setToGridPoint({10, 1});
    const BlockSaleSymbol* lawn = card(*shop, 20);
    ASSERT_TRUE(lawn);
    EXPECT_FALSE(lawn->countText());
    tap(*lawn->buildBtn());
    EXPECT_FALSE(shop->visible());
    EXPECT_FALSE(shop->black()->visible());
    ASSERT_EQ(frame.placements.size(), 1u);
    EXPECT_EQ(frame.placements[0].sale->id(), 20);
    // The tier handed over is the one found by count, not by level.
    EXPECT_EQ(frame.placements[0].option, lawn->optionByQty());
    EXPECT_EQ(frame.placements[0].toGridPoint, (GridPoint{10, 1}));
    EXPECT_FALSE(shop->isClosing()) << "the placement closes the shop once bought";
}

TEST_F(BuildShopTest, AGivenEntryOpensItsTabWithItsCardInTheMiddleAgainAndAgain) {
    const auto shop = openShop(entry(9));
    EXPECT_EQ(shop->type(), BlockSale::FACTORY);
    // Looks the card up on every call, as the tab is left and shown again between the two
    // measurements.
    const auto centred = [&] {
        const auto bounds = card(*shop, 9)->getBounds(nullptr);
        return bounds.x + bounds.width / 2;
    };
    EXPECT_NEAR(centred(), 640, 134) << "the sixth of ten factory cards, the scroll stopping on a card step";
    showTab(*shop, BlockSale::ANIMAL);
    EXPECT_LT(card(*shop, 14)->getBounds(nullptr).x, 100) << "another tab starts at its first card";
    showTab(*shop, BlockSale::FACTORY);
    // The given entry is remembered: coming back to its tab centres the card again instead of
    // starting at the first one.
    EXPECT_NEAR(centred(), 640, 134);
}

TEST_F(BuildShopTest, AMonumentOpensTheShopOnItsFirstTab) {
    const auto shop = openShop(entry(45));
    ASSERT_TRUE(shop);
    // Follows from the catalogue's fallback to the first tab for types without one.
    EXPECT_EQ(shop->type(), BlockSale::FIELD);
    // The tab still has to be filled with its own entries, although the given one is not a field.
    EXPECT_FALSE(cardKeys(*shop).empty());
}

// Marks lag a level: they are looked up by the level at which the shop was last closed.
TEST_F(BuildShopTest, NewMarksOverTheFirstTwoLevels) {
    struct Visit {
        int lv;
        // Tabs are marked only on the third visit, when the player's level 2 is above the stored
        // 1. On the second, both are 1 and four cards carry a badge without any tab being marked.
        std::vector<int> markedTabs;
        int tab;
        // Looked up by the stored level: the third visit still badges the entries of level 1, and
        // the bakery, entry 5, gets its badge only on the fourth, with 2 stored.
        std::vector<int> badged;
        int shopLvAfter;
    };
    const std::vector<Visit> visits = {
        {1, {}, BlockSale::FIELD, {}, 1},
        {1, {}, BlockSale::FIELD, {1, 2, 90, 93}, 1},
        {2, {1, 6, 2, 7, 8, 11, 9, 10}, BlockSale::FIELD, {1, 2, 90, 93}, 2},
        {2, {}, BlockSale::FACTORY, {5}, 2},
    };
    // Starts as a player who has not closed the shop before. No tier starts at level 0, so the
    // first visit shows no marks.
    me.myInfo().setShopLv(0);
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Visit& visit = visits[i];
        SCOPED_TRACE("visit " + std::to_string(i + 1));
        me.setLv(visit.lv);
        const auto shop = openShop();
        if (shop->type() != visit.tab) showTab(*shop, visit.tab);
        std::vector<int> marked;
        // Collected in the order of the tabs on screen, which is the order the expected lists use.
        for (const auto& tab : BlockSaleCatalog::tabs())
            if (shop->tabNewMark(tab.type)) marked.push_back(tab.type);
        EXPECT_EQ(marked, visit.markedTabs);
        std::vector<int> badged;
        for (const auto& cell : shop->gridContainer()->symbols())
            if (auto* shown = dynamic_cast<BlockSaleSymbol*>(cell.get()); shown->newBadge()) badged.push_back(shown->id());
        EXPECT_EQ(badged, visit.badged);
        // Closing stores the player's level, and the next visit reads it, so the rows only work in
        // this sequence.
        closeShop(shop);
        EXPECT_EQ(me.myInfo().shopLv(), visit.shopLvAfter);
    }
}

// Once the atlas is full, the rest of the tab's cards show their texts and icons as they are.
TEST_F(BuildShopTest, ATabThatDoesNotFitTheAtlasDrawsTheRestFromItsSources) {
    // The first tab is drawn while there is still room; the atlas is filled up only afterwards, so
    // the shortage hits the factory cards.
    const auto shop = openShop();
    InstantTextureAtlas& atlas = shop->assetHelper().atlas();
    EXPECT_EQ(atlas.width(), 2048);
    EXPECT_EQ(atlas.height(), 1024);
    // Large blocks first, then ever smaller ones into the gaps they leave.
    int fillers = 0;
    for (const int size : {250, 60, 12}) {
        // The inner loop has no end of its own: it adds blocks until addImage throws for lack of
        // room, and the next smaller size then takes over. The running number gives each block its
        // own name.
        try {
            for (;;) {
                auto block = std::make_shared<platform::Image>(platform::Texture::fromColor(size, size, 0xFF808080));
                atlas.addImage("filler_" + std::to_string(++fillers), *block, true);
            }
        } catch (const AssetError&) {
        }
    }
    showTab(*shop, BlockSale::FACTORY);
    EXPECT_TRUE(loggedSomething("run-time atlas is full"));
    ASSERT_EQ(cardKeys(*shop).size(), 10u) << "every card is shown";
    for (const auto& cell : shop->gridContainer()->symbols()) {
        auto* shown = dynamic_cast<BlockSaleSymbol*>(cell.get());
        // The picture has to be there whether or not it found a place in the atlas.
        EXPECT_TRUE(shown->iconImg());
    }
    // The last card is checked because the ones before it may still use up small gaps.
    EXPECT_TRUE(holdsLiveText(*shop->gridContainer()->symbols().back())) << "its name is a live text";
    // An enabled close button shows that the shop got through the tab despite the full atlas.
    EXPECT_TRUE(shop->closeBtn()->enabled());
}

}  // namespace
}  // namespace orvo::test
