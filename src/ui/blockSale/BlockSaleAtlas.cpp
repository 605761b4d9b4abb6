/*
 * Draws display objects into a run-time atlas and gives back images of the copies, or the objects
 * themselves once adding has failed. Each tab begins with startTab(), which frees the last tab's
 * space and lifts the overflow; its draw() calls follow. The two name sets decide what texture()
 * finds.
 */
#include "ui/blockSale/BlockSaleAtlas.h"

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "toolkit/asset/AssetError.h"

namespace orvo {

BlockSaleAtlas::BlockSaleAtlas(int width, int height) : atlas_(width, height) {}

std::shared_ptr<platform::DisplayObject> BlockSaleAtlas::draw(const std::string& name,
                                                              const std::shared_ptr<platform::DisplayObject>& object,
                                                              bool persistent) {
    // After one failure nothing more is tried until startTab(), not even a small or persistent
    // piece that might fit, which also keeps the warning to one per tab.
    if (!object || overflowed_) return object;
    try {
        atlas_.addImage(name, *object, persistent);
    } catch (const AssetError& full) {
        overflowed_ = true;
        platform::logWarning(std::string("build shop: the run-time atlas is full (") + full.what() +
                             "); the rest of this tab is drawn from its source pictures");
        return object;
    }
    (persistent ? persistentNames_ : tabNames_).insert(name);
    const auto drawn = texture(name);
    if (!drawn) return object;
    object->setPosition(0, 0);
    return std::make_shared<platform::Image>(drawn);
}

std::shared_ptr<platform::Texture> BlockSaleAtlas::texture(const std::string& name) const {
    return hasName(name) ? atlas_.ta()->getTexture(name) : nullptr;
}

void BlockSaleAtlas::startTab() {
    atlas_.clearNotPersistentsAndPacker();
    tabNames_.clear();
    overflowed_ = false;
}

void BlockSaleAtlas::purge() {
    atlas_.purge();
    persistentNames_.clear();
    tabNames_.clear();
}

}  // namespace orvo
