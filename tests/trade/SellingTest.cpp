/*
 * Checks how a slot-market slot is filled by a random draw, when it counts as sold or expired, and
 * how it is written to and read from JSON. The fixture loads the full tables into the shared
 * DataManager before each test, then empties it and resets the random source. One test fixes the
 * draw and works out the expected goods for itself; the other moves the test clock across the
 * expiry.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/DataQty.h"
#include "data/block/Station.h"
#include "data/item/Param.h"
#include "data/meta/Shopping.h"
#include "helper/OrderHelper.h"
#include "helper/RandomGenerator.h"
#include "log/Selling.h"
#include "tests/player/test_player_core_fixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;

// The slot-market slot on the game's real tables (the market station's wishes are its catalogue).
class SellingSlots : public GameClockTest {
protected:
    void SetUp() override {
        GameClockTest::SetUp();
        DataManager::current().clear();
        StoredTableFetcher fetcher(std::string(FARM_SOURCE_DIR) + "/content/tables");
        DataLoader loader(fetcher, "", DataManager::current(), DataClassRegistry::standard());
        // The callback writes to this local, so loading has to finish before SetUp returns; the
        // assertion after deliverAll makes sure of that.
        bool loaded = false;
        loader.start({}, [&] { loaded = true; }, [](const std::string& message) { ADD_FAILURE() << message; });
        fetcher.deliverAll();
        ASSERT_TRUE(loaded);
        market = DataManager::current().getDataByKeyAs<Station>(Station::MARKET_STATION_KEY);
        ASSERT_NE(market, nullptr);
    }
    void TearDown() override {
        RandomGenerator::setSource({});
        DataManager::current().clear();  // the other tests load their own small tables
        GameClockTest::TearDown();
    }

    std::shared_ptr<Station> market;
};

TEST_F(SellingSlots, MakeSellingOffersTenOfAWishOpenAtTheLevelForTenTimesItsWorth) {
    advanceSeconds(77);
    for (const std::int64_t lv : {1, 5, 20}) {
        std::vector<std::shared_ptr<Shopping>> open;
        for (const auto& wish : market->shoppings()) {
            // The draw is an index into this list, so it has to hold the same wishes in the same
            // order as the choice under test.
            if (wish->goods() && wish->lv() <= lv) open.push_back(wish);
        }
        ASSERT_FALSE(open.empty());
        for (const double draw : {0.0, 0.5, 0.999999}) {
            SCOPED_TRACE(std::to_string(lv) + " " + std::to_string(draw));
            // The draw is captured by value because the source stays set after this iteration,
            // until the next one or TearDown replaces it.
            RandomGenerator::setSource([draw] { return draw; });
            Selling slot;
            OrderHelper::makeSelling(lv, slot);
            // With 8 open wishes the draws 0.0, 0.5 and 0.999999 give the indices 0, 4 and 7: the
            // first, a middle and the last one.
            const auto goods = open[static_cast<std::size_t>(draw * static_cast<double>(open.size()))]->goods();
            ASSERT_NE(slot.gain(), nullptr);
            EXPECT_EQ(slot.gain()->key(), goods->key());
            EXPECT_EQ(slot.gain()->qty(), 10);
            EXPECT_EQ(slot.cost()->key(), Param::COIN_KEY);
            // A cost is a negative quantity: ten goods worth 5 each cost -50 coins.
            EXPECT_EQ(slot.cost()->qty(), -10 * goods->coin());
            EXPECT_EQ(slot.startTime(), 77);
            EXPECT_TRUE(slot.isSelling());
        }
    }
}

TEST_F(SellingSlots, ASlotExpiresAfterTwelveHoursAndKeepsItsStartWhenSold) {
    const auto slot = Selling::makeByGainCost(DataQty::make("19_7", 3), DataQty::make(Param::COIN_KEY, 20));
    // The limit itself still belongs to the slot's life; it expires one second later, and from
    // then on it counts as sold as well.
    advanceSeconds(Selling::EXPIRE_SECONDS);
    EXPECT_FALSE(slot->isExpired());
    EXPECT_FALSE(slot->isSold());
    advanceSeconds(1);
    EXPECT_TRUE(slot->isExpired());
    EXPECT_TRUE(slot->isSold());

    const auto bought = Selling::makeByGainCost(DataQty::make("19_7", 3), DataQty::make(Param::COIN_KEY, 20));
    // The clock has not moved since this slot was made, so isSold comes from the sale alone and
    // isExpired tells the two endings apart.
    bought->sold();
    EXPECT_TRUE(bought->isSold());
    EXPECT_FALSE(bought->isExpired()) << "a slot another player bought pays its price";

    bought->complete();
    EXPECT_EQ(bought->toJSON(), (json{{"g", nullptr}, {"c", nullptr}, {"s", 0}, {"p", Selling::EMPTY_PHASE}}));
    const auto read = Selling::create(json{{"g", {{"k", "19_7"}, {"q", 3}}}, {"c", nullptr}, {"s", 9}, {"p", 2}},
                                      Selling::LOCKED_PHASE, 5);
    EXPECT_TRUE(read->isLocked()) << "the phase comes from the seller, not the slot's \"p\"";
    EXPECT_EQ(read->idx(), 5);
    EXPECT_EQ(read->gain()->qty(), 3);
    EXPECT_EQ(read->cost(), nullptr);
}

}  // namespace
}  // namespace orvo::test
