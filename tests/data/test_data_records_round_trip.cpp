// Every record class of the game builds from a definition row (values as text, members missing) and
// writes the same row back, by the class path the table descriptors name.
#include "data/Attendance.h"
#include "data/DataClassRegistry.h"
#include "data/LockedArea.h"
#include "data/block/Animal.h"
#include "data/block/Cage.h"
#include "data/block/Chest.h"
#include "data/block/Coop.h"
#include "data/block/Deco.h"
#include "data/block/Factory.h"
#include "data/block/Fence.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/Garage.h"
#include "data/block/GinsengField.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/block/Obstacle.h"
#include "data/block/Pet.h"
#include "data/block/PetHouse.h"
#include "data/block/Rent.h"
#include "data/block/ShopGuest.h"
#include "data/block/Station.h"
#include "data/block/Tile.h"
#include "data/block/Truck.h"
#include "data/block/Ware.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Gacha.h"
#include "data/item/Ginseng.h"
#include "data/item/Param.h"
#include "data/item/Product.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/CoopAction.h"
#include "data/meta/GachaGroup.h"
#include "data/meta/GachaMachine.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/ItemSale.h"
#include "data/meta/Level.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "data/meta/TruckGuest.h"
#include "data/meta/Upgrade.h"
#include "data/meta/Word.h"
#include "data/tutorial/Tutorial.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <typeindex>
#include <vector>

namespace orvo {
namespace {

// Reads one JSON file from the records fixtures, with the path built on the source root so the
// working directory of the test run does not matter.
nlohmann::json loadFixture(const std::string& name) {
    std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/data/records/" + name);
    // A file that cannot be opened gives the parser empty input, which makes it throw a parse
    // error. The test then fails at this point instead of carrying on with an empty document.
    return nlohmann::json::parse(in);
}

// Drives the registry from stored cases. Each case holds four members: "case" (a label), "class"
// (a path), "row" (the input) and "json" (the expected output). All four must be present, because
// reading a missing key from a const JSON object is not allowed.
TEST(DataRecordsRoundTrip, EachRowIsWrittenBackWithItsClassRules) {
    const nlohmann::json cases = loadFixture("round_trips.json");
    // With no cases the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(cases.empty());
    for (const auto& testCase : cases) {
        // Puts the case's label into every failure message of this iteration, since the assertions
        // share the same lines for all cases.
        SCOPED_TRACE(testCase["case"].get<std::string>());
        const RecordClass* cls = DataClassRegistry::standard().findByPath(testCase["class"].get<std::string>());
        // Fatal because the next line dereferences the pointer. It ends the whole test, so the
        // cases after an unknown path are not run.
        ASSERT_NE(cls, nullptr);
        DataPtr record = cls->create(testCase["row"]);
        ASSERT_NE(record, nullptr);
        const Data& made = *record;
        // typeid on the base reference gives the type of the object actually built, so a factory
        // that returns another class fails here even if its JSON happens to match.
        EXPECT_EQ(std::type_index(typeid(made)), cls->type);
        // The expectation is the case's "json", not its "row", so the two may differ where a class
        // normalises values. The comparison ignores member order but not the kind of value: the
        // text "5" does not equal the number 5.
        EXPECT_EQ(record->toJSON(), testCase["json"]);
        // Writing back is stable: the written row builds the same record again.
        EXPECT_EQ(cls->create(record->toJSON())->toJSON(), testCase["json"]);
    }
}

TEST(DataRecordsRoundTrip, RegistryNamesEveryGameClassByPath) {
    // Paths need not follow the header folders: Tutorial is included from data/tutorial but listed
    // under data.meta. The loop runs from this list to the registry, so a newly registered class
    // is checked here only once it has a row.
    const std::vector<std::pair<std::string, std::type_index>> classes{
        {"data.block.Factory", typeid(Factory)},        {"data.block.Deco", typeid(Deco)},
        {"data.block.Field", typeid(Field)},            {"data.block.House", typeid(House)},
        {"data.block.Pet", typeid(Pet)},                {"data.block.Tile", typeid(Tile)},
        {"data.block.Station", typeid(Station)},        {"data.block.Fence", typeid(Fence)},
        {"data.block.Cage", typeid(Cage)},              {"data.LockedArea", typeid(LockedArea)},
        {"data.block.GinsengField", typeid(GinsengField)}, {"data.block.FruitTree", typeid(FruitTree)},
        {"data.block.Animal", typeid(Animal)},          {"data.block.Coop", typeid(Coop)},
        {"data.block.FruitField", typeid(FruitField)},  {"data.block.Chest", typeid(Chest)},
        {"data.block.Ware", typeid(Ware)},              {"data.block.Obstacle", typeid(Obstacle)},
        {"data.block.Garage", typeid(Garage)},          {"data.block.PetHouse", typeid(PetHouse)},
        {"data.block.Rent", typeid(Rent)},              {"data.block.Npc", typeid(Npc)},
        {"data.block.Truck", typeid(Truck)},            {"data.block.ShopGuest", typeid(ShopGuest)},
        {"data.meta.TruckGuest", typeid(TruckGuest)},   {"data.meta.Recipe", typeid(Recipe)},
        {"data.item.Coupon", typeid(Coupon)},           {"data.item.Param", typeid(Param)},
        {"data.item.Product", typeid(Product)},         {"data.item.Gacha", typeid(Gacha)},
        {"data.meta.Level", typeid(Level)},             {"data.meta.ItemSale", typeid(ItemSale)},
        {"data.meta.Upgrade", typeid(Upgrade)},         {"data.item.Ginseng", typeid(Ginseng)},
        {"data.item.Fruit", typeid(Fruit)},             {"data.meta.BlockSale", typeid(BlockSale)},
        {"data.meta.BlockSaleOption", typeid(BlockSaleOption)}, {"data.meta.GachaGroup", typeid(GachaGroup)},
        {"data.meta.GachaMachine", typeid(GachaMachine)}, {"data.meta.CoopAction", typeid(CoopAction)},
        {"data.Attendance", typeid(Attendance)},        {"data.meta.GameGoal", typeid(GameGoal)},
        {"data.meta.GameGoalGroup", typeid(GameGoalGroup)}, {"data.meta.Quest", typeid(Quest)},
        {"data.meta.QuestGoal", typeid(QuestGoal)},     {"data.meta.MapPreset", typeid(MapPreset)},
        {"data.meta.Word", typeid(Word)},               {"data.meta.Tutorial", typeid(Tutorial)},
    };
    const DataClassRegistry& registry = DataClassRegistry::standard();
    for (const auto& [path, type] : classes) {
        SCOPED_TRACE(path);
        // This lookup takes the full name, prefix included, whereas findByPath takes the path
        // alone: the row "data.item.Fruit" is looked up as "com.kq.orvo.data.item.Fruit".
        const RecordClass* cls = registry.find("com.kq.orvo." + path);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->type, type);
        // Compares addresses, so the lookups by name and by type must lead to the same registry
        // entry, not merely to equal ones.
        EXPECT_EQ(registry.findByType(type), cls);
    }
    // A class is found only under the path it is registered at.
    EXPECT_EQ(registry.findByPath("data.block.LockedArea"), nullptr);
    // The tail of a registered path, here "data.block.Npc" without its first part, must not match
    // either.
    EXPECT_EQ(registry.findByPath("block.Npc"), nullptr);
}

}  // namespace
}  // namespace orvo
