/*
 * Binds the class path texts used by table descriptors to the C++ record classes, one add call for
 * each pair, so that a table's rows can become records of the right class. The text and the
 * template argument are independent, and the compiler does not check that they agree. The caller
 * hands in the registry, and nothing is kept here.
 */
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

namespace orvo {

// The game's own record classes, by the class path the table descriptors name.
void registerGameRecordClasses(DataClassRegistry& registry) {
    // Map blocks.
    registry.add<Factory>("data.block.Factory");
    // The paths are data: renaming a C++ class leaves its path as it is, while changing a path
    // cuts off the tables that still name the old one.
    registry.add<Deco>("data.block.Deco");
    registry.add<Field>("data.block.Field");
    registry.add<House>("data.block.House");
    registry.add<Pet>("data.block.Pet");
    registry.add<Tile>("data.block.Tile");
    registry.add<Station>("data.block.Station");
    registry.add<Fence>("data.block.Fence");
    registry.add<Cage>("data.block.Cage");
    // LockedArea derives from Block, yet its path sits directly under "data" without the "block"
    // part.
    registry.add<LockedArea>("data.LockedArea");
    // GinsengField and the Ginseng item further down are separate classes with separate paths, as
    // are FruitField, FruitTree and Fruit. Swapping two of them would still compile.
    registry.add<GinsengField>("data.block.GinsengField");
    registry.add<FruitTree>("data.block.FruitTree");
    registry.add<Animal>("data.block.Animal");
    registry.add<Coop>("data.block.Coop");
    registry.add<FruitField>("data.block.FruitField");
    registry.add<Chest>("data.block.Chest");
    registry.add<Ware>("data.block.Ware");
    registry.add<Obstacle>("data.block.Obstacle");
    registry.add<Garage>("data.block.Garage");
    registry.add<PetHouse>("data.block.PetHouse");
    registry.add<Rent>("data.block.Rent");
    // Villagers, customers and vehicles.
    registry.add<Npc>("data.block.Npc");
    registry.add<Truck>("data.block.Truck");
    registry.add<ShopGuest>("data.block.ShopGuest");
    // Goods, shop and production.
    registry.add<TruckGuest>("data.meta.TruckGuest");
    registry.add<Recipe>("data.meta.Recipe");
    registry.add<Coupon>("data.item.Coupon");
    registry.add<Param>("data.item.Param");
    // DataManager's typed getters use dynamic_pointer_cast, so a record made under the wrong class
    // comes back from getData<T> as nullptr and is left out of getAllDataAs<T> without an error.
    registry.add<Product>("data.item.Product");
    registry.add<Gacha>("data.item.Gacha");
    registry.add<Level>("data.meta.Level");
    registry.add<ItemSale>("data.meta.ItemSale");
    registry.add<Upgrade>("data.meta.Upgrade");
    registry.add<Ginseng>("data.item.Ginseng");
    registry.add<Fruit>("data.item.Fruit");
    registry.add<BlockSale>("data.meta.BlockSale");
    registry.add<BlockSaleOption>("data.meta.BlockSaleOption");
    registry.add<GachaGroup>("data.meta.GachaGroup");
    registry.add<GachaMachine>("data.meta.GachaMachine");
    // CoopAction is a record class of its own, apart from the Coop block above.
    registry.add<CoopAction>("data.meta.CoopAction");
    // Like LockedArea, this path has no middle part.
    registry.add<Attendance>("data.Attendance");
    // Goals, quests and achievements.
    registry.add<GameGoal>("data.meta.GameGoal");
    registry.add<GameGoalGroup>("data.meta.GameGoalGroup");
    registry.add<Quest>("data.meta.Quest");
    registry.add<QuestGoal>("data.meta.QuestGoal");
    // Story and layout.
    registry.add<MapPreset>("data.meta.MapPreset");
    registry.add<Word>("data.meta.Word");
    // The header lies in the data/tutorial folder but the path says "data.meta", so a path cannot
    // be worked out from the include.
    registry.add<Tutorial>("data.meta.Tutorial");
}

}  // namespace orvo
