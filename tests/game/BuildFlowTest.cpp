#include "GameSession.h"

#include <limits>

#include "app/BuildFlow.h"
#include "data/block/Block.h"
#include "data/item/Param.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "log/Me.h"
#include "log/object/BuildLog.h"
#include "log/object/FieldLog.h"
#include "log/object/MapLog.h"
#include "manager/WindowManager.h"
#include "map/MapGrid.h"
#include "map/manager/BlockManager.h"
#include "map/manager/MapFinder.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/FloatingTextPanel.h"

namespace orvo::test {
namespace {

constexpr int FIELD_SALE = 2;      // a field: no construction time
constexpr int FACTORY_SALE = 4;    // the feed factory: 30 s of construction, 5 experience
constexpr int LAWN_PATH_SALE = 20; // a path tile sold without limit
constexpr int NONE = std::numeric_limits<int>::min();

// The build shop as it opens: it shows itself, then hides while the bought block is placed.
class ShownShop : public BlockSaleWindow {
public:
    ShownShop() : BlockSaleWindow(800, 500) {}

protected:
    void addedToStage() override { ready(); }
};

class BuildFlowTest : public GameServerTest {
protected:
    std::shared_ptr<BlockSale> sale(int id) {
        for (const auto& offer : DataManager::current().getAllDataAs<BlockSale>())
            if (offer->id() == id) return offer;
        ADD_FAILURE() << "no build-shop offer " << id;
        return nullptr;
    }
    std::shared_ptr<BlockSaleOption> firstOption(const BlockSale& offer) { return offer.options().front(); }

    // The build shop opened and hidden, as it leaves itself when the player has bought.
    std::shared_ptr<ShownShop> openHiddenShop(GameSession& game) {
        auto shop = std::make_shared<ShownShop>();
        SuperManager::windowManager().openWindow(shop);
        EXPECT_TRUE(game.runUntil([&] { return shop->phase() == Window::Phase::Started; }, 2));
        shop->setVisible(false);
        shop->black()->setVisible(false);
        return shop;
    }

    // The floating texts the map shows now.
    static std::vector<std::string> floatingTexts(MapView& map) {
        std::vector<std::string> texts;
        for (const auto& child : map.children())
            if (auto text = std::dynamic_pointer_cast<FloatingTextPanel>(child)) texts.push_back(text->message());
        return texts;
    }
    static std::shared_ptr<MapLog> placedAt(Me& me, int gridX, int gridY) {
        for (const auto& mapLog : me.mapLogger().allAs<MapLog>())
            if (mapLog->gridX() == gridX && mapLog->gridY() == gridY) return mapLog;
        return nullptr;
    }
    static platform::Point below(const BlockView& view) { return platform::Point(view.gridX(), view.gridY() + view.h()); }
    static void spendAllCoins(Me& me) { me.itemLogger().addDataQty(Param::COIN_KEY, -me.coin()); }
};

struct TargetCase {
    const char* name;
    std::optional<GridPoint> given;
    bool centre;
};

// The preview stands on the given cell, or on the cell under the screen's centre when none is given
// (or a coordinate is the smallest integer); it ticks nothing and is the one view to touch.
TEST_F(BuildFlowTest, PreviewStandsOnTheGivenCellOrUnderTheScreensCentre) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    MapView& map = *manager.mapView();
    const platform::Point centre = map.getGlobalCenterToViewHolder();
    const GridPoint centreCell = map.mapGrid().toGridPoint(centre.x, centre.y);
    const auto field = sale(FIELD_SALE);
    const TargetCase cases[] = {{"none", std::nullopt, true},
                                {"both not given", GridPoint{NONE, NONE}, true},
                                {"x not given", GridPoint{NONE, 5}, true},
                                {"a cell", GridPoint{2, 20}, false}};
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto preview = manager.build(field, firstOption(*field), c.given);
        ASSERT_TRUE(preview);
        const GridPoint expected = c.centre ? centreCell : *c.given;
        EXPECT_EQ(preview->gridX(), expected.x);
        EXPECT_EQ(preview->gridY(), expected.y);
        EXPECT_FALSE(preview->occupiedArea()) << "a preview occupies no cells";
        EXPECT_FALSE(SuperManager::ticker().contains(dynamic_cast<ITickable*>(preview.get())));
        EXPECT_TRUE(preview->touchable());
        EXPECT_FALSE(map.finder().getChildByHasBlockKey("m_1")->touchable()) << "the farm's views are locked";
        manager.buildFlow().cancel(preview);
        EXPECT_EQ(preview->parent(), nullptr);
        EXPECT_TRUE(map.finder().getChildByHasBlockKey("m_1")->touchable());
    }
}

// Confirming what the player can no longer pay says "No costs", takes the preview away and brings the
// shop back; nothing is spent or placed.
TEST_F(BuildFlowTest, ConfirmWithoutTheCoinsSaysNoCostsAndReturnsToTheShop) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const auto shop = openHiddenShop(game);
    const auto field = sale(FIELD_SALE);
    const auto preview = manager.build(field, firstOption(*field));
    spendAllCoins(me);
    const nlohmann::json before = me.toJSON();
    manager.buildFlow().confirm(preview, field, firstOption(*field), below(*preview));
    EXPECT_EQ(floatingTexts(*manager.mapView()), std::vector<std::string>{BuildFlow::NO_COSTS});
    EXPECT_EQ(preview->parent(), nullptr);
    EXPECT_TRUE(shop->visible());
    EXPECT_TRUE(shop->black()->visible());
    EXPECT_EQ(me.toJSON(), before);
}

// A block without construction time stands at once with its state record, is counted, grants no
// experience whatever its offer says, and the game is saved.
TEST_F(BuildFlowTest, BlockWithoutConstructionTimeStandsAtOnceWithItsRecord) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const auto shop = openHiddenShop(game);
    nlohmann::json row = sale(FIELD_SALE)->toJSON();
    row["xp"] = "50";
    const auto field = BlockSale::create(row);
    const auto option = firstOption(*sale(FIELD_SALE));
    const std::string fieldKey = field->block()->key();
    const std::int64_t fields = me.blockQty(fieldKey);
    const std::int64_t coins = me.coin();
    const std::size_t placed = me.mapLogger().size();

    const auto preview = manager.build(field, option, GridPoint{2, 20});
    manager.buildFlow().confirm(preview, field, option, below(*preview));
    ASSERT_EQ(me.mapLogger().size(), placed + 1);
    const auto mapLog = placedAt(me, 2, 20);
    ASSERT_TRUE(mapLog);
    EXPECT_EQ(mapLog->blockKey(), fieldKey);
    EXPECT_EQ(me.blockQty(fieldKey), fields + 1);
    EXPECT_TRUE(me.fieldLogger().findAs<FieldLog>(mapLog->key())) << "a new field gets its empty field record";
    EXPECT_LT(me.coin(), coins);
    EXPECT_EQ(me.xp(), 0);
    const auto view = manager.mapView()->finder().getChildByHasBlockKey(mapLog->key());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->gridX(), 2);
    EXPECT_TRUE(view->occupiedArea());
    EXPECT_TRUE(shop->isClosing()) << "the shop closes after the purchase";
    EXPECT_TRUE(LocalStoreManager("orvo", dataDir).data(RETURNING_ID)["mapLog"].contains(mapLog->key()))
        << "the purchase is saved";
}

// An offer sold without limit offers its next copy right below the one placed until the player cancels.
TEST_F(BuildFlowTest, UnlimitedOfferPlacesCopyAfterCopyBelowTheLastUntilCancelled) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const auto shop = openHiddenShop(game);
    const auto path = sale(LAWN_PATH_SALE);
    const auto option = firstOption(*path);
    ASSERT_EQ(option->qty(), BlockSaleOption::UNLIMITED_QTY);
    const std::size_t placed = me.mapLogger().size();

    auto preview = manager.build(path, option, GridPoint{-4, 20});
    for (int copy = 0; copy < 2; ++copy) {
        const platform::Point next = below(*preview);
        manager.buildFlow().confirm(preview, path, option, next);
        EXPECT_FALSE(shop->visible()) << "the shop stays hidden between copies";
        std::shared_ptr<BlockView> following;
        for (const auto& child : manager.mapView()->tileContainer().children())
            if (auto view = std::dynamic_pointer_cast<BlockView>(child); view && !view->hasBlock()) following = view;
        ASSERT_TRUE(following) << copy;
        EXPECT_EQ(following->gridX(), int(next.x));
        EXPECT_EQ(following->gridY(), int(next.y));
        preview = following;
    }
    EXPECT_EQ(me.mapLogger().size(), placed + 2);
    manager.buildFlow().cancel(preview);
    EXPECT_TRUE(shop->visible());
}

// A block with construction time becomes a site of the offer's time (10 s in a developer run) with
// its panel; it is counted only when opened.
TEST_F(BuildFlowTest, ConstructionTakesTheOffersTimeOrTenSecondsInADeveloperRun) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer run" : "release run");
        std::filesystem::remove_all(dataDir);
        GameSession& game = startInFreePlay("game/free-play-farm.json", {developer});
        GameManager& manager = game.game();
        Me& me = manager.localPlayer();
        const auto factory = sale(FACTORY_SALE);
        const std::string factoryKey = factory->block()->key();
        const auto preview = manager.build(factory, firstOption(*factory), GridPoint{2, 20});
        manager.buildFlow().confirm(preview, factory, firstOption(*factory), below(*preview));
        const auto site = me.buildLogger().findAs<BuildLog>(BuildLog::siteKey(2, 20));
        ASSERT_TRUE(site);
        EXPECT_EQ(site->duration(), developer ? BuildFlow::DEVELOPER_BUILD_SECONDS : factory->duration());
        EXPECT_EQ(site->xp(), factory->xp());
        EXPECT_EQ(me.blockQty(factoryKey), 0);
        const auto view = manager.mapView()->finder().getChildByHasBlockKey(site->key());
        ASSERT_TRUE(view);
        bool panelShown = false;
        for (const auto& panel : manager.mapView()->panelContainer().children())
            panelShown = panelShown || std::dynamic_pointer_cast<BuildProgressPanel>(panel) != nullptr;
        EXPECT_TRUE(panelShown);
        session.reset();
    }
}

// Opening a finished site makes the block at the same cell, counts it and grants the site's
// experience; a site already opened gives nothing more.
TEST_F(BuildFlowTest, OpeningAConstructionGrantsItsExperienceOnce) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const std::string factoryKey = sale(FACTORY_SALE)->block()->key();
    const auto site = BuildLog::make(SuperManager::ticker().currentTime(), 0, factoryKey, 2, 20, 50);
    me.buildLogger().add(site);
    const auto siteView = SuperManager::blockManager().makeByHasBlock(site);
    manager.mapView()->addBlockView(siteView, 2, 20);
    const std::size_t placed = me.mapLogger().size();

    manager.openBuildBlockView(site, siteView);
    EXPECT_EQ(me.xp(), 50);
    EXPECT_EQ(me.blockQty(factoryKey), 1);
    EXPECT_FALSE(me.buildLogger().find(site->key()));
    ASSERT_EQ(me.mapLogger().size(), placed + 1);
    EXPECT_EQ(siteView->parent(), nullptr);
    const auto mapLog = placedAt(me, 2, 20);
    ASSERT_TRUE(mapLog);
    EXPECT_EQ(mapLog->blockKey(), factoryKey);
    EXPECT_TRUE(manager.mapView()->finder().getChildByHasBlockKey(mapLog->key()));
    game.runFor(0.3);
    EXPECT_EQ(manager.gnbContainer()->xpGage().controller().currentValue(), 50) << "the HUD follows";

    manager.openBuildBlockView(site, siteView);
    EXPECT_EQ(me.xp(), 50);
    EXPECT_EQ(me.mapLogger().size(), placed + 1);
}

// The monument window buys without checking the price first: the game manager checks it.
TEST_F(BuildFlowTest, BuyingWhatThePlayerCannotPayPlacesNothing) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const auto field = sale(FIELD_SALE);
    const auto plot = SuperManager::blockManager().makeByBlock(field->block());
    manager.mapView()->addBlockView(plot, 2, 20, false);
    spendAllCoins(me);
    const nlohmann::json before = me.toJSON();
    manager.buyBlockView(plot, field, firstOption(*field));
    EXPECT_EQ(floatingTexts(*manager.mapView()), std::vector<std::string>{BuildFlow::NO_COSTS});
    EXPECT_EQ(me.toJSON(), before);
    EXPECT_NE(plot->parent(), nullptr) << "the plot's view stays";
}

}  // namespace
}  // namespace orvo::test
