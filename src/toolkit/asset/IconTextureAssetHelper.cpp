/*
 * Finds icon textures by prefix through a map built from the loaded atlas description, and makes
 * images that fall back to a placeholder. resetTextureNames has to run after the atlas has loaded
 * and before its description is removed; until then every prefix is unknown.
 */
#include "toolkit/asset/IconTextureAssetHelper.h"

#include "data/IHasIcon.h"
#include "data/meta/Icon.h"
#include "toolkit/asset/MissingArt.h"

namespace orvo {

// "12_carrot" gives "12_"; a name without an underscore is taken whole, so "12" gives "12_" too.
std::string IconTextureAssetHelper::prefixOf(const std::string& regionName) {
    return regionName.substr(0, regionName.find('_')) + "_";
}

void IconTextureAssetHelper::resetTextureNames() {
    const auto* description = assetManager().getAtlasDescription("icon");
    if (!description) return;
    // When two regions share a prefix, the later one in the description wins.
    for (const auto& region : description->subTextures()) fullNameByPrefix_[prefixOf(region.name)] = region.name;
}

std::shared_ptr<platform::Texture> IconTextureAssetHelper::getTexture(const std::string& prefix) const {
    const auto it = fullNameByPrefix_.find(prefix);
    if (it == fullNameByPrefix_.end()) return nullptr;
    // The region name is tried as it stands, then with ".png", then with the frame number "0000";
    // the first hit is returned.
    for (const auto& candidate : {it->second, it->second + ".png", it->second + "0000"}) {
        if (auto texture = assetManager().getTexture(candidate)) return texture;
    }
    return nullptr;
}

std::shared_ptr<platform::Texture> IconTextureAssetHelper::getTextureByIcon(const Icon* icon) const {
    if (!icon) return nullptr;
    return getTexture(icon->assetName());
}

std::shared_ptr<platform::Image> IconTextureAssetHelper::makeIconImageByIcon(const Icon* icon) const {
    auto texture = getTextureByIcon(icon);
    if (!texture) {
        // The colour constant has no alpha, so full opacity is added here: 0xFF3300 becomes
        // 0xFFFF3300.
        texture = MissingArt::standIn(kPlaceholderSize, kPlaceholderSize, 0xFF000000u | kPlaceholderColor,
                                      icon ? icon->assetName() : "no icon");
    }
    return std::make_shared<platform::Image>(texture);
}

// A null owner takes the same placeholder path as a null icon.
std::shared_ptr<platform::Image> IconTextureAssetHelper::makeIconImageByHasIcon(const IHasIcon* hasIcon) const {
    if (!hasIcon) return makeIconImageByIcon(nullptr);
    const auto icon = hasIcon->icon();
    return makeIconImageByIcon(icon.get());
}

}  // namespace orvo
