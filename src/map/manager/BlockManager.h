#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace orvo {

class Block;
class BlockView;
class IHasBlock;
class Upgrade;
class UpgradeLog;

// The view factory: turns a definition or a placing record into the right map view, with its
// picture set (the shared loader of the definition's asset key) and asset name. Definition classes
// with a view of their own get it; every other class is drawn by its helperType.
class BlockManager {
public:
    BlockManager();
    BlockManager(const BlockManager&) = delete;
    BlockManager& operator=(const BlockManager&) = delete;

    // The one factory of the game, made on first use.
    static BlockManager& current();

    // The view of a placing record, its record set: a building under construction always gets the
    // 3 x 3 construction site; a map record or preset with an upgrade record of the shown player is
    // drawn in the upgrade's look; a map record gives its facing. None when no view can be made.
    std::shared_ptr<BlockView> makeByHasBlock(const std::shared_ptr<IHasBlock>& hasBlock) const;
    // The view of a bare definition, drawn as upgradeAssetName when that is not "". None without a
    // view class or without a loader under the definition's asset key.
    std::shared_ptr<BlockView> makeByBlock(const std::shared_ptr<Block>& block,
                                           const std::string& upgradeAssetName = "") const;
    // The block's next upgrade after the one upgradeLog records (none yet: the first). Sorts the
    // registry's own upgrade list by seq on the way, as the inventory's silo upgrade expects.
    std::shared_ptr<Upgrade> getUpgrade(const Block& block, const UpgradeLog* upgradeLog) const;

private:
    using Make = std::function<std::shared_ptr<BlockView>(const std::shared_ptr<Block>&)>;

    // The view maker of the definition's own class, or of its helperType.
    const Make* makerFor(const Block& block) const;
    static const Make* makerByHelperType(int helperType);
    // Hands the view its loader and asset name as its body kind takes them.
    static void equip(BlockView& view, const Block& block, const std::string& assetName);
    std::string upgradeAssetNameOf(const IHasBlock& hasBlock) const;

    std::unordered_map<std::type_index, Make> viewByDefinitionClass_;
};

}  // namespace orvo
