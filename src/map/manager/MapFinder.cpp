/*
 * Turns each lookup into a test that the view stack runs over its views. Nothing is cached, so an
 * answer reflects the map at the moment of the call.
 */
#include "map/manager/MapFinder.h"

#include "data/IHasBlock.h"
#include "data/block/Block.h"

namespace orvo {

std::shared_ptr<BlockView> MapFinder::getChildByBlockKey(const std::string& blockKey) const {
    return viewStack_.getChildBy([&blockKey](const BlockView& view) { return view.blockKey() == blockKey; });
}

std::vector<std::shared_ptr<BlockView>> MapFinder::getChildrenByBlockKey(const std::string& blockKey) const {
    return viewStack_.getChildrenBy([&blockKey](const BlockView& view) { return view.blockKey() == blockKey; });
}

// Matches by key, so a different definition object with an equal key finds the same view.
std::shared_ptr<BlockView> MapFinder::getChildByBlock(const Block& block) const {
    return getChildByBlockKey(block.key());
}

std::vector<std::shared_ptr<BlockView>> MapFinder::getChildrenByBlock(const Block& block) const {
    return getChildrenByBlockKey(block.key());
}

std::shared_ptr<BlockView> MapFinder::getChildByHasBlockKey(const std::string& hasBlockKey) const {
    return viewStack_.getChildBy(
        [&hasBlockKey](const BlockView& view) { return view.hasBlockKey() == hasBlockKey; });
}

std::shared_ptr<BlockView> MapFinder::getChildByHasBlock(const IHasBlock* hasBlock) const {
    // Without this check a null argument would match a view that has no record.
    if (!hasBlock) return nullptr;
    return viewStack_.getChildBy([hasBlock](const BlockView& view) { return view.hasBlock().get() == hasBlock; });
}

}  // namespace orvo
