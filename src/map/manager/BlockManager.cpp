/*
 * Makes the view for a block definition or for a record that stands on the map. A record is first
 * resolved to its block and, where it can be upgraded, to the upgrade's asset name; the block then
 * selects a maker, by its exact class or else by its helper type, and the new view is given its
 * art helper and name. The maker tables are filled once and only read afterwards. An unusable
 * input yields null rather than a partly equipped view, so callers must check the result.
 */
#include "map/manager/BlockManager.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/IHasBlock.h"
#include "data/LockedArea.h"
#include "data/block/Animal.h"
#include "data/block/Block.h"
#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/block/Fence.h"
#include "data/block/Field.h"
#include "data/block/FruitTree.h"
#include "data/block/Garage.h"
#include "data/block/GinsengField.h"
#include "data/block/Npc.h"
#include "data/block/Pet.h"
#include "data/block/PetHouse.h"
#include "data/block/ShopGuest.h"
#include "data/block/Station.h"
#include "data/block/Train.h"
#include "data/block/Truck.h"
#include "data/block/Ware.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Upgrade.h"
#include "log/Player.h"
#include "platform/core/Log.h"
#include "log/object/BuildLog.h"
#include "log/object/MapLog.h"
#include "log/object/UpgradeLog.h"
#include "manager/AssetHelperManager.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "map/blockView/ArmatureBodyBlockView.h"
#include "map/blockView/BlockViewType.h"
#include "map/blockView/CoopView.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/FenceView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FrameClipBodyView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/ImageBodyView.h"
#include "map/blockView/LockedAreaBlockView.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/blockView/StationView.h"
#include "map/blockView/TileView.h"
#include "map/blockView/TrainView.h"
#include "map/blockView/TruckView.h"
#include "map/blockView/WareView.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

// Gives every view class the same signature, so that makers for different views fit in one table;
// the view class must be constructible from a shared block.
template <class View>
std::shared_ptr<BlockView> make(const std::shared_ptr<Block>& block) {
    return std::make_shared<View>(block);
}

// Pairs a definition class with the maker of its view. The key is the exact class, so a class
// derived from a listed one is not found under its base and needs an entry of its own.
template <class Definition, class View>
std::pair<std::type_index, std::function<std::shared_ptr<BlockView>(const std::shared_ptr<Block>&)>> entry() {
    return {std::type_index(typeid(Definition)), &make<View>};
}

// The player whose farm is shown: the one whose upgrades the views wear.
Player* shownPlayer() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().player() : nullptr; }

}  // namespace

// A new definition class with a view of its own needs a line here; without one its blocks fall
// back to the view of their helper type.
BlockManager::BlockManager()
    : viewByDefinitionClass_{
          entry<Animal, AnimalView>(),         entry<Coop, CoopView>(),
          entry<Factory, FactoryView>(),       entry<Fence, FenceView>(),
          entry<FruitTree, FruitTreeView>(),   entry<Field, FieldView>(),
          entry<GinsengField, GinsengFieldView>(), entry<ShopGuest, ShopGuestView>(),
          entry<Pet, PetView>(),               entry<Garage, GarageView>(),
          entry<Train, TrainView>(),           entry<Truck, TruckView>(),
          entry<Npc, NpcView>(),               entry<Station, StationView>(),
          entry<Ware, WareView>(),             entry<LockedArea, LockedAreaBlockView>(),
          entry<PetHouse, PetHouseView>(),
      } {}

// Built on the first call and shared from then on; the language makes that first construction
// happen once even when threads race for it.
BlockManager& BlockManager::current() {
    static BlockManager manager;
    return manager;
}

// Two stages: the class table for blocks that qualify, then the helper type for the rest,
// including a qualifying block whose class is not listed. A truck has no table but still gets
// TruckView, while a coop without a table would be drawn by its helper type alone. Null means that
// neither stage knows the block.
const BlockManager::Make* BlockManager::makerFor(const Block& block) const {
    // A class counts only through its table; the train and the truck, made in code, have none.
    const bool tabled = DataManager::current().getDataDefByData(block) != nullptr;
    const bool drivenInCode = dynamic_cast<const Truck*>(&block) || dynamic_cast<const Train*>(&block);
    if (tabled || drivenInCode) {
        // typeid on a reference to a polymorphic object gives its real class, not Block, which is
        // what the keys of the table hold.
        const auto found = viewByDefinitionClass_.find(std::type_index(typeid(block)));
        if (found != viewByDefinitionClass_.end()) return &found->second;
    }
    return makerByHelperType(block.helperType());
}

// The pointer returned leads into a static table that is not changed after it is filled, so it
// stays valid for callers to keep.
const BlockManager::Make* BlockManager::makerByHelperType(int helperType) {
    static const std::unordered_map<int, Make> byType{
        {BlockViewType::IMAGE, &make<ImageBodyView>},
        {BlockViewType::FRAME_CLIP, &make<FrameClipBodyView>},
        {BlockViewType::ARMATURE, &make<ArmatureBodyBlockView>},
        {BlockViewType::ANIMATABLE_ARMATURE, &make<AnimatableArmatureBodyBlockView>},
        {BlockViewType::MAP_TILE, &make<TileView>},
    };
    const auto found = byType.find(helperType);
    return found == byType.end() ? nullptr : &found->second;
}

// The view's own class decides which half of the helper it receives: texture for pictures and
// clips, armature for armatures. The tests run as a chain, so a view gets one kind of art at most,
// and a view of none of these kinds is left as it was made.
void BlockManager::equip(BlockView& view, const Block& block, const std::string& assetName) {
    const AssetHelperRef helper = AssetHelperManager::current().getHelper(block.assetHelperKey());
    if (auto* image = dynamic_cast<ImageBodyView*>(&view)) {
        image->setAssetHelper(helper.texture);
        image->setAssetName(assetName);
    } else if (auto* armature = dynamic_cast<ArmatureBodyBlockView*>(&view)) {
        armature->setAssetHelper(helper.armature);
        armature->setAssetName(assetName);
    } else if (auto* clip = dynamic_cast<FrameClipBodyView*>(&view)) {
        // A clip takes its frame names from the definition itself.
        clip->setAssetHelper(helper.texture);
    }
}

std::shared_ptr<BlockView> BlockManager::makeByBlock(const std::shared_ptr<Block>& block,
                                                     const std::string& upgradeAssetName) const {
    if (!block) return nullptr;
    const Make* maker = makerFor(*block);
    // The helper is checked before the maker runs, so no view is constructed for a block whose art
    // cannot be resolved.
    if (!maker || !AssetHelperManager::current().getHelper(block->assetHelperKey())) return nullptr;
    std::shared_ptr<BlockView> view = (*maker)(block);
    // An upgrade's name replaces the definition's own; an empty one means no upgrade applies.
    equip(*view, *block, upgradeAssetName.empty() ? block->assetName() : upgradeAssetName);
    return view;
}

// Follows the shown player's upgrade record for this key to the upgrade and its asset name. With
// no player, no record, no upgrade, or an upgrade of another block the result is empty, which
// makeByBlock reads as the plain look.
std::string BlockManager::upgradeAssetNameOf(const IHasBlock& hasBlock) const {
    Player* player = shownPlayer();
    if (!player) return {};
    const auto upgradeLog = player->upgradeLogger().findAs<UpgradeLog>(hasBlock.key());
    const auto upgrade = upgradeLog ? upgradeLog->upgrade() : nullptr;
    if (!upgrade) return {};
    // A record can outlive what stood on its cell: a house's upgrade kept under the key a chicken
    // now has would dress the chicken as that house, with pictures that do not exist for it.
    const auto block = hasBlock.block();
    if (!block || upgrade->belongToKey() != block->key()) {
        platform::logWarning("the upgrade " + upgrade->key() + " of " + hasBlock.key() + " belongs to " +
                             upgrade->belongToKey() + ", not to " + (block ? block->key() : std::string("nothing")) +
                             "; it is drawn without it");
        return {};
    }
    return upgrade->assetName();
}

std::shared_ptr<BlockView> BlockManager::makeByHasBlock(const std::shared_ptr<IHasBlock>& hasBlock) const {
    if (!hasBlock) return nullptr;
    // Tested before the block is looked at, so a build record is drawn as a construction site and
    // not as the building to come; it takes no upgrade and no direction.
    if (std::dynamic_pointer_cast<BuildLog>(hasBlock)) {
        auto site = makeByBlock(Block::makeConstructionSite());
        if (site) site->setHasBlock(hasBlock);
        return site;
    }
    const auto mapLog = std::dynamic_pointer_cast<MapLog>(hasBlock);
    // Placed records and presets can wear upgrades, so the upgrade journal is searched for these
    // two kinds only.
    const bool upgradable = mapLog || std::dynamic_pointer_cast<MapPreset>(hasBlock);
    auto view = makeByBlock(hasBlock->block(), upgradable ? upgradeAssetNameOf(*hasBlock) : std::string());
    if (!view) return nullptr;
    // Only a map record carries a direction; a preset's view keeps the one it was made with.
    if (mapLog) view->setDirX(mapLog->dirX());
    view->setHasBlock(hasBlock);
    return view;
}

// Finds the next upgrade for a block: the one with the lowest seq above the seq already done,
// where no record counts as 0. With upgrades of seq 3, 1 and 2 and a record at 1, sorting gives 1,
// 2, 3 and the answer is 2. With the record at 3 nothing is higher, and the result is null.
std::shared_ptr<Upgrade> BlockManager::getUpgrade(const Block& block, const UpgradeLog* upgradeLog) const {
    const auto done = upgradeLog ? upgradeLog->upgrade() : nullptr;
    const int doneSeq = done ? done->seq() : 0;
    DataList& upgrades = DataManager::current().getAllData<Upgrade>();
    // The list is held by reference and sorted in place, so its order changes for whoever else
    // reads that same list. Equal seq values keep their relative order, and an entry that is not
    // an upgrade sorts as 0 and is skipped by the loop.
    std::stable_sort(upgrades.begin(), upgrades.end(), [](const DataPtr& a, const DataPtr& b) {
        const auto* left = dynamic_cast<const Upgrade*>(a.get());
        const auto* right = dynamic_cast<const Upgrade*>(b.get());
        return (left ? left->seq() : 0) < (right ? right->seq() : 0);
    });
    for (const DataPtr& record : upgrades) {
        auto upgrade = std::dynamic_pointer_cast<Upgrade>(record);
        // The list mixes the upgrades of different blocks, so the owner is tested as well; thanks
        // to the sorting the first match is the lowest step left.
        if (upgrade && upgrade->belongToKey() == block.key() && upgrade->seq() > doneSeq) return upgrade;
    }
    return nullptr;
}

}  // namespace orvo
