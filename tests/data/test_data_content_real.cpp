/*
 * Loads the game's real content tables from a local server process over HTTP and checks that the
 * rows which code names by key exist with the expected record class. The fixture's load() fills
 * the shared DataManager and keeps an error message in failure_ if loading stops. The test then
 * checks the key list, some rows found by class and id, the block keys behind three presets, and
 * the first level. All look-ups depend on load() having completed, so the test asserts that first.
 */
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/HttpTableFetcher.h"
#include "data/block/Animal.h"
#include "data/block/Chest.h"
#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/block/Fence.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/block/Pet.h"
#include "data/block/PetHouse.h"
#include "data/block/ShopGuest.h"
#include "data/block/Station.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "data/item/Product.h"
#include "data/meta/Icon.h"
#include "data/meta/Level.h"
#include "data/meta/MapPreset.h"
#include "platform/net/HttpClient.h"
#include "tests/support/FarmServerProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orvo;

namespace {

// The cast also yields null for a null record, so a missing row simply answers false. A class
// derived from T passes as well.
template <class T>
bool isA(const DataPtr& record) {
    return std::dynamic_pointer_cast<T>(record) != nullptr;
}

struct WellKnownKey {
    const char* key;
    std::function<bool(const DataPtr&)> ofClass;
};

// The rows that code names by key, with the class each must have.
const std::vector<WellKnownKey>& wellKnownKeys() {
    // Built on the first call and then shared by reference. Each entry uses a different
    // instantiation of isA, and std::function gives them one common type so that they fit in a
    // single list.
    static const std::vector<WellKnownKey> keys = {
        {"18_1", isA<Param>},      {"18_2", isA<Param>},        {"18_3", isA<Param>},       {"18_13", isA<Param>},
        {"17_20", isA<Coupon>},    {"19_7", isA<Product>},      {"19_11", isA<Product>},    {"19_14", isA<Product>},
        {"19_78", isA<Product>},   {"70_1", isA<Fruit>},        {"70_24", isA<Fruit>},      {"70_32", isA<Fruit>},
        {"11_1", isA<Field>},      {"67_18", isA<FruitTree>},   {"68_1", isA<Animal>},      {"68_2", isA<Animal>},
        {"13_1", isA<House>},      {"13_13", isA<House>},       {"13_22", isA<House>},      {"13_26", isA<House>},
        {"13_27", isA<House>},     {"13_34", isA<House>},       {"6_4", isA<Factory>},      {"6_5", isA<Factory>},
        {"6_30", isA<Factory>},    {"15_12", isA<Pet>},         {"29_2", isA<PetHouse>},    {"30_1", isA<Station>},
        {"30_2", isA<Station>},    {"85_2", isA<Coop>},         {"91_1", isA<Chest>},       {"91_2", isA<Chest>},
        {"91_3", isA<Chest>},      {"91_4", isA<Chest>},        {"34_1", isA<ShopGuest>},   {"34_3", isA<ShopGuest>},
        {"8_1", isA<Npc>},         {"8_2", isA<Npc>},           {"8_3", isA<Npc>},          {"8_4", isA<Npc>},
        {"8_5", isA<Npc>},         {"8_6", isA<Npc>},           {"8_7", isA<Npc>},          {"8_8", isA<Npc>},
        {"8_10", isA<Npc>},        {"8_11", isA<Npc>},          {"8_12", isA<Npc>},         {"8_14", isA<Npc>},
        {"8_15", isA<Npc>},        {"8_19", isA<Npc>},          {"8_20", isA<Npc>},         {"21_1", isA<Level>},
        {"21_10", isA<Level>},     {"16_764", isA<MapPreset>},  {"16_679", isA<MapPreset>}, {"16_767", isA<MapPreset>},
        {"16_765", isA<MapPreset>}, {"16_693", isA<MapPreset>}, {"16_725", isA<MapPreset>}, {"16_691", isA<MapPreset>},
        {"16_771", isA<MapPreset>}, {"16_1083", isA<MapPreset>},
    };
    return keys;
}

class RealContentFromServer : public testing::Test {
protected:
    // The manager is shared by the whole process, so rows loaded here would otherwise still be
    // there for the next test.
    void TearDown() override { DataManager::current().clear(); }

    // Loads the game's own content folder from a farm-server on loopback, as the game starts.
    bool load() {
        // The order of these locals matters: the loader refers to the fetcher and the fetcher to
        // the client, and destruction runs in reverse. The loaded records outlive them all because
        // they are held by the shared DataManager.
        FarmServerProcess server;
        platform::HttpClient client(5000);
        HttpTableFetcher fetcher(client);
        DataLoader loader(fetcher, server.baseUrl() + "/0.1/json/", DataManager::current(), DataClassRegistry::standard());
        bool completed = false;
        // The empty first argument is the progress callback, which is not needed here. The other
        // two set the flags that end the loop below.
        loader.start({}, [&] { completed = true; }, [&](const std::string& message) { failure_ = message; });
        // Each answer asks for the next table, so the client may go idle between tables.
        for (int round = 0; round < 200 && !completed && failure_.empty(); ++round) client.runUntilIdle(2000);
        // False after an error, and also when the 200 rounds run out first; in that second case
        // failure_ is still empty.
        return completed;
    }

    std::string failure_;
};

TEST_F(RealContentFromServer, EveryWellKnownKeyIsARowOfItsClass) {
    ASSERT_TRUE(load()) << failure_;
    DataManager& manager = DataManager::current();
    for (const auto& [key, ofClass] : wellKnownKeys()) {
        DataPtr record = manager.getDataByKey(key);
        EXPECT_NE(record, nullptr) << key;
        // A missing row fails this check too, since isA answers false for null. Both checks are
        // EXPECTs, so one run reports every bad key instead of stopping at the first.
        EXPECT_TRUE(ofClass(record)) << key << " has the wrong class";
    }
    // Rows found by class and id in tables whose id the descriptor file chooses.
    EXPECT_NE(manager.getData<FruitField>(1), nullptr);
    EXPECT_NE(manager.getData<Fence>(7), nullptr);
    for (int icon : {83, 292, 534}) EXPECT_NE(manager.getData<Icon>(icon), nullptr) << "icon " << icon;
    // The home and silo rules look their blocks up through these presets.
    EXPECT_EQ(manager.getDataByKeyAs<MapPreset>(MapPreset::HOUSE_KEY)->blockKey(), "13_1");
    EXPECT_EQ(manager.getDataByKeyAs<MapPreset>(MapPreset::SILO_KEY)->blockKey(), "13_13");
    EXPECT_EQ(manager.getDataByKeyAs<MapPreset>(MapPreset::SHOP_KEY)->blockKey(), "13_26");
    // An ASSERT, because the next line dereferences the level.
    ASSERT_NE(manager.getLevel(1), nullptr);
    EXPECT_EQ(manager.getLevel(1)->key(), Level::FIRST_LEVEL_KEY);
}

}  // namespace
