#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {

class Icon;
class IHasIcon;

// The loader of the icon atlas. Icons are asked for by their prefix (the id and "_", as "12_"); the
// region behind it carries a readable name after the prefix ("12_carrot").
class IconTextureAssetHelper : public TextureAssetHelper {
public:
    static constexpr std::uint32_t kPlaceholderColor = 0xFF3300;
    static constexpr int kPlaceholderSize = 100;

    explicit IconTextureAssetHelper(bool verbose = false) : TextureAssetHelper(Options{verbose, true, false}) {}

    // Builds the prefix map from the loaded description "icon"; nothing when it is gone.
    void resetTextureNames();
    // Null for an unknown prefix.
    std::shared_ptr<platform::Texture> getTexture(const std::string& prefix) const override;
    std::shared_ptr<platform::Texture> getTextureByIcon(const Icon* icon) const;
    // Missing icons show a plain placeholder so that a screen never lacks its picture.
    std::shared_ptr<platform::Image> makeIconImageByIcon(const Icon* icon) const;
    std::shared_ptr<platform::Image> makeIconImageByHasIcon(const IHasIcon* hasIcon) const;

    static std::string prefixOf(const std::string& regionName);

private:
    std::map<std::string, std::string> fullNameByPrefix_;
};

}  // namespace orvo
