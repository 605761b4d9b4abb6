// The level-30 farm that the map and HUD demos show, and that the level-up, map and save tests and
// benchmarks load, is what a level-30 player of the game's own content has: it restores whole in the
// records' current layout, nothing on it stands where something else stands, and its counts keep the
// rules of its level.
#include <map>
#include <string>

#include "data/DataManager.h"
#include "data/meta/BlockSale.h"
#include "data/meta/CoopAction.h"
#include "data/meta/Level.h"
#include "log/Me.h"
#include "log/PlacementCheck.h"
#include "log/SavedGameCheck.h"
#include "log/object/CoopLog.h"
#include "log/object/GarageLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/ShopGuestLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "test_player_core_fixture.h"
#include "ui/blockSale/BlockSaleOffer.h"

namespace orvo::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The game's content tables instead of the small ones of the other player tests, for this test only.
class Level30FarmTest : public GameClockTest {
protected:
    void SetUp() override {
        GameClockTest::SetUp();
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(),
                                               std::filesystem::path(FARM_SOURCE_DIR) / "content" / "tables"),
                  "");
        me.setLocalStore(&store);
        me.reset(saved);
    }
    void TearDown() override {
        DataManager::current().clear();
        GameClockTest::TearDown();
    }

    const nlohmann::json saved = readJsonFixture("level30-farm.json");
    LocalStoreManager store;  // in memory: nothing reaches a store on the disk
    Me me{"level30"};
};

TEST_F(Level30FarmTest, RestoresWholeInTheCurrentLayoutWithEveryObjectOnCellsOfItsOwn) {
    EXPECT_EQ(joined(SavedGameCheck::check(saved).unread), "");
    EXPECT_EQ(joined(PlacementCheck::sharedCells(me)), "");
    EXPECT_GT(me.mapLogger().size(), 250u) << "a farm as full as a level-30 player's";
}

TEST_F(Level30FarmTest, KeepsTheRulesOfItsLevel) {
    ASSERT_EQ(me.lv(), 30);
    EXPECT_LT(me.xp(), DataManager::current().getLevel(30)->xpGap()) << "the experience within the level's span";
    EXPECT_LE(me.siloQty(), me.maxSiloQty());

    std::map<std::string, std::int64_t> placed;
    for (const auto& record : me.mapLogger().allAs<MapLog>()) ++placed[record->blockKey()];
    for (const auto& [blockKey, count] : placed) EXPECT_EQ(me.blockLogger().findQty(blockKey), count) << blockKey;
    for (const auto& sale : DataManager::current().getAllDataAs<BlockSale>()) {
        const BlockSaleOffer offer = BlockSaleOffer::of(sale, me, false);
        if (offer.isUnlimited()) continue;
        EXPECT_LE(offer.owned(), offer.allowance()) << sale->key();
    }
}

// Every order, trip and action names what it is for, as the windows that show them read it.
TEST_F(Level30FarmTest, OrdersTripsAndActionsNameTheirDefinitions) {
    ASSERT_EQ(me.garageLogger().size(), 3u);
    for (const auto& garage : me.garageLogger().allAs<GarageLog>()) {
        EXPECT_NE(garage->truck(), nullptr) << garage->key();
        for (const auto& key : garage->truckGuestKeys()) EXPECT_NE(me.truckGuestLogger().find(key), nullptr) << key;
    }
    for (const auto& station : me.stationLogger().allAs<StationLog>()) EXPECT_EQ(station->orders().size(), 6u);
    for (const auto& customer : me.truckGuestLogger().allAs<TruckGuestLog>()) {
        EXPECT_NE(customer->truckGuest(), nullptr) << customer->key();
        EXPECT_FALSE(customer->costs().empty()) << customer->key();
    }
    for (const auto& guest : me.shopGuestLogger().allAs<ShopGuestLog>()) {
        EXPECT_NE(guest->shopGuest(), nullptr) << guest->key();
        EXPECT_FALSE(guest->costs().empty()) << guest->key();
    }
    for (const auto& villager : me.npcLogger().allAs<NpcLog>()) EXPECT_NE(villager->npc(), nullptr) << villager->key();
    for (const auto& coop : me.coopLogger().allAs<CoopLog>()) {
        if (coop->actionKey().empty()) continue;
        EXPECT_NE(DataManager::current().getDataByKeyAs<CoopAction>(coop->actionKey()), nullptr) << coop->key();
        for (const auto& [seat, npcKey] : coop->npcSelection().items())
            EXPECT_NE(me.npcLogger().find(npcKey.get<std::string>()), nullptr) << seat;
    }
}

}  // namespace
}  // namespace orvo::test
