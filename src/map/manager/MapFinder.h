#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/BlockViewContainerStack.h"
#include "map/blockView/BlockView.h"

namespace orvo {

class Block;
class IHasBlock;

// How every part of the game reaches a view on the map: by definition key, record key, record or
// class, front to back over the depth layers. Tiles, panels and effects are never found. Keys are
// compared as plain text, records by identity.
class MapFinder {
public:
    explicit MapFinder(const BlockViewContainerStack& viewStack) : viewStack_(viewStack) {}

    std::shared_ptr<BlockView> getChildByBlockKey(const std::string& blockKey) const;
    std::vector<std::shared_ptr<BlockView>> getChildrenByBlockKey(const std::string& blockKey) const;
    std::shared_ptr<BlockView> getChildByBlock(const Block& block) const;
    std::vector<std::shared_ptr<BlockView>> getChildrenByBlock(const Block& block) const;
    // A preset's view by the preset's key, a placed object's by its map record key.
    std::shared_ptr<BlockView> getChildByHasBlockKey(const std::string& hasBlockKey) const;
    // None for a null record.
    std::shared_ptr<BlockView> getChildByHasBlock(const IHasBlock* hasBlock) const;
    // Views of the class or of a subclass.
    template <class View>
    std::vector<std::shared_ptr<View>> getChildrenByClass() const {
        std::vector<std::shared_ptr<View>> found;
        for (auto& view : viewStack_.getChildrenBy([](const BlockView& v) { return dynamic_cast<const View*>(&v); })) {
            found.push_back(std::static_pointer_cast<View>(view));
        }
        return found;
    }

private:
    const BlockViewContainerStack& viewStack_;
};

}  // namespace orvo
