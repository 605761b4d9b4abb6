/*
 * Gathers the trade screen's icons in an atlas of its own and falls back to the shared icon atlas
 * once that one is full. iconOf asks regionOf for a texture, and regionOf draws a picture the
 * first time and afterwards finds it in regions_ by its asset name. The atlas, regions_ and full_
 * describe one state, so clear and purge reset all three together.
 */
#include "ui/selling/TradeIconAtlas.h"

#include "data/IHasIcon.h"
#include "data/meta/Icon.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/AssetError.h"

namespace orvo {

namespace {

// The name under which the atlas keeps a picture: the icon's asset name, "0_" for the placeholder.
std::string assetNameOf(const Icon* icon) { return icon ? icon->assetName() : "0_"; }

std::shared_ptr<platform::Image> centred(std::shared_ptr<platform::Image> image) {
    // An image without a texture keeps its pivot.
    if (const auto& texture = image->texture()) image->setPivot(texture->width() / 2, texture->height() / 2);
    return image;
}

}  // namespace

TradeIconAtlas::TradeIconAtlas(int width, int height) : atlas_(width, height) {}

std::shared_ptr<platform::Image> TradeIconAtlas::iconOf(const IHasIcon* hasIcon) {
    if (auto region = regionOf(hasIcon)) return centred(std::make_shared<platform::Image>(std::move(region)));
    return centred(AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(hasIcon));
}

std::shared_ptr<platform::Texture> TradeIconAtlas::regionOf(const IHasIcon* hasIcon) {
    const auto icon = hasIcon ? hasIcon->icon() : nullptr;
    const std::string name = assetNameOf(icon.get());
    // Looked up before full_ is tested, so pictures drawn earlier still come from this atlas when
    // it is full.
    if (const auto drawn = regions_.find(name); drawn != regions_.end()) return drawn->second;
    if (full_) return nullptr;
    try {
        auto image = atlas_.addIcon(icon.get(), AssetHelperManager::current().iconAsset());
        if (!image || !image->texture()) return nullptr;
        // Only the texture is kept; iconOf makes a separate image from it for each call.
        return regions_[name] = image->texture();
    } catch (const AssetError& error) {
        // Logged once per rebuild: the cells after this one draw from the icon atlas.
        full_ = true;
        platform::logInfo(std::string("trade screen: its atlas is full, further icons come from the icon atlas: ") +
                          error.what());
        return nullptr;
    }
}

void TradeIconAtlas::clear() {
    atlas_.clearNotPersistentsAndPacker();
    // A region left here would point to a place in the atlas that another picture may take.
    regions_.clear();
    full_ = false;
}

void TradeIconAtlas::purge() {
    atlas_.purge();
    regions_.clear();
    full_ = false;
}

}  // namespace orvo
