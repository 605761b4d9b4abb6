// The item shop: its tabs and their offers, purchases through a tap on any part of a card (flushed to
// the device at once), silent refusals, the row that does not scroll and the backdrop that closes it.
#include <string>
#include <vector>

#include "SocialScreenTest.h"
#include "bridge/IAdBridge.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/itemSale/ItemSaleSymbol.h"
#include "ui/itemSale/ItemSaleWindow.h"

namespace orvo::test {
namespace {

class ItemSaleWindowTest : public SocialScreenTest {
protected:
    // As the HUD's "+" buttons open it: the whole screen, the coin offers first.
    std::shared_ptr<ItemSaleWindow> openShop() {
        return open(std::make_shared<ItemSaleWindow>(1280, 720, ItemSaleWindow::COIN_OFFERS));
    }
    static std::vector<std::string> offerKeys(const ItemSaleWindow& shop) {
        std::vector<std::string> keys;
        for (const auto& cell : shop.gridContainer()->symbols())
            keys.push_back(dynamic_cast<ItemSaleSymbol&>(*cell).itemSale()->key());
        return keys;
    }
    static ItemSaleSymbol& cell(const ItemSaleWindow& shop, std::size_t index) {
        return dynamic_cast<ItemSaleSymbol&>(*shop.gridContainer()->symbols().at(index));
    }
    std::int64_t coins() const { return me->findQty("18_2"); }
    std::int64_t dias() const { return me->findQty("18_3"); }
};

TEST_F(ItemSaleWindowTest, EachTabListsItsAvailableOffersInTableOrderAndMarksItself) {
    const auto shop = openShop();
    EXPECT_EQ(offerKeys(*shop), (std::vector<std::string>{"40_1", "40_2", "40_3"}));
    struct Case {
        int tab;
        std::vector<std::string> offers;
    };
    const std::vector<Case> cases{
        {ItemSaleWindow::SPECIAL_OFFERS, {"40_4", "40_5"}},
        // The bundle no longer sold ("40_14") is left out.
        {ItemSaleWindow::BUNDLE_OFFERS, {"40_6", "40_7", "40_8", "40_9", "40_10", "40_11", "40_12", "40_13"}},
        {ItemSaleWindow::BUNDLE_OFFERS, {"40_6", "40_7", "40_8", "40_9", "40_10", "40_11", "40_12", "40_13"}},
        {ItemSaleWindow::COIN_OFFERS, {"40_1", "40_2", "40_3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const auto firstBefore = shop->gridContainer()->symbols().empty() ? nullptr : shop->gridContainer()->symbols()[0];
        tapOn(*shop->tabButton(c.tab));
        EXPECT_EQ(shop->shopType(), c.tab);
        EXPECT_EQ(offerKeys(*shop), c.offers);
        EXPECT_NE(shop->gridContainer()->symbols()[0], firstBefore) << "the list is built anew, also for the same tab";
        for (int type : {ItemSaleWindow::COIN_OFFERS, ItemSaleWindow::SPECIAL_OFFERS, ItemSaleWindow::BUNDLE_OFFERS})
            EXPECT_EQ(shop->tabButton(type)->textFormat().color,
                      type == c.tab ? ItemSaleWindow::SELECTED_TAB_COLOR : ItemSaleWindow::TAB_COLOR);
        EXPECT_EQ(shop->offerBtn()->textFormat().color, ItemSaleWindow::TAB_COLOR);
    }
}

// Each part of a card is the card: its white back, its name and its price line buy the offer, and
// the purchase is on the device before the shop is left.
TEST_F(ItemSaleWindowTest, ATapOnAnyPartOfACardBuysItAndFlushesTheGame) {
    me->gainItem("18_3", 18, false);  // 30 diamonds: three coin offers of 10
    const auto shop = openShop();
    ItemSaleSymbol& card = cell(*shop, 0);
    const std::vector<std::pair<const char*, platform::Point>> parts{
        {"white back", card.localToGlobal({90, 150})},
        {"name line", card.localToGlobal({90, 25})},
        {"price line", card.priceTag()->localToGlobal({20, 20})},
    };
    std::int64_t expectedCoins = coins();
    for (const auto& [part, at] : parts) {
        SCOPED_TRACE(part);
        tap(at);
        expectedCoins += 1000;
        EXPECT_EQ(coins(), expectedCoins);
        const nlohmann::json onDisk = gameOnDisk();
        EXPECT_EQ(onDisk["itemLog"]["18_2"], expectedCoins) << "flushed with the purchase";
        EXPECT_EQ(onDisk["itemLog"]["18_3"], dias());
    }
    EXPECT_EQ(dias(), 0);
    EXPECT_EQ(windowCount(), 1) << "the shop stays open and opens nothing";
    EXPECT_EQ(offerKeys(*shop), (std::vector<std::string>{"40_1", "40_2", "40_3"}));
}

// A price that cannot be paid does nothing: no charge, no gain, no write, no message. The second of
// two taps is refused once the first used up the diamonds; the administrator's purchases always pass.
TEST_F(ItemSaleWindowTest, APriceThatCannotBePaidIsRefusedSilently) {
    struct Case {
        const char* name;
        std::int64_t diamonds;
        bool admin;
        int bought;  // of two taps on the coin offer of 10 diamonds
    };
    const std::vector<Case> cases{
        {"enough for one", 12, false, 1},
        {"enough for none", 9, false, 0},
        {"enough for two", 20, false, 2},
        {"administrator", 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me->gainItem("18_3", c.diamonds - dias(), false);
        me->skipCostCheck = c.admin;
        const auto shop = openShop();
        const std::int64_t coinsBefore = coins();
        const nlohmann::json diskBefore = gameOnDisk();
        tapOn(*cell(*shop, 0).nameTF());
        tapOn(*cell(*shop, 0).nameTF());
        advance(0.5);
        EXPECT_EQ(coins(), coinsBefore + 1000 * c.bought);
        EXPECT_EQ(dias(), c.diamonds - 10 * c.bought) << "an administrator may go below zero";
        if (c.bought > 0) {
            EXPECT_EQ(gameOnDisk()["itemLog"]["18_3"], dias()) << "the device holds what the player holds";
        } else {
            EXPECT_EQ(gameOnDisk(), diskBefore) << "a refusal writes nothing";
        }
        EXPECT_EQ(windowCount(), 1) << "no alert";
        SuperManager::windowManager().removeAllWindows();
    }
    EXPECT_FALSE(warned("item")) << "a refusal logs nothing either";
}

// More offers than fit run on past the screen's right edge; a swipe over them moves nothing.
TEST_F(ItemSaleWindowTest, TheRowOfOffersDoesNotScroll) {
    const auto shop = openShop();
    tapOn(*shop->tabButton(ItemSaleWindow::BUNDLE_OFFERS));
    const auto& cells = shop->gridContainer()->symbols();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_GT(cells.back()->getBounds(frame.stage.get()).x, 1280) << "the last card lies past the right edge";
    const double gridX = shop->gridContainer()->getBounds(frame.stage.get()).x;
    drag(cells[2]->localToGlobal({90, 150}), -400);
    advance(0.5);
    EXPECT_DOUBLE_EQ(shop->gridContainer()->getBounds(frame.stage.get()).x, gridX);
    EXPECT_EQ(coins(), 500) << "a swipe is no tap";
}

TEST_F(ItemSaleWindowTest, TheBackdropClosesTheShopAndTheButtonsDoNot) {
    const auto shop = openShop();
    tapOn(*shop->tabButton(ItemSaleWindow::SPECIAL_OFFERS));
    tapOn(*cell(*shop, 1).nameTF());
    advance(0.5);
    EXPECT_EQ(openWindowOf<ItemSaleWindow>(), shop);
    tap({640, 690});
    advance(0.5);
    EXPECT_EQ(openWindowOf<ItemSaleWindow>(), nullptr);
}

// "Offer" hands the player to the advertiser's offer wall, and does nothing without an advertiser.
class CountingAdBridge : public IAdBridge {
public:
    void showRewardedVideo(const std::string&, BridgeCallback, BridgeCallback) override {}
    void showOfferWall() override { ++offerWalls; }
    int offerWalls = 0;
};

TEST_F(ItemSaleWindowTest, OfferOpensTheOfferWallOnly) {
    const auto shop = openShop();
    tapOn(*shop->offerBtn());
    auto ads = std::make_shared<CountingAdBridge>();
    SuperManager::nativeBridge().adManager(ads);
    tapOn(*shop->offerBtn());
    EXPECT_EQ(ads->offerWalls, 1);
    EXPECT_EQ(offerKeys(*shop), (std::vector<std::string>{"40_1", "40_2", "40_3"}));
    EXPECT_EQ(windowCount(), 1);
    SuperManager::nativeBridge().adManager(nullptr);
}

}  // namespace
}  // namespace orvo::test
