#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/media/MaxRectsPacker.h"

namespace orvo {

class Icon;
class IconTextureAssetHelper;

// A texture atlas filled while the game runs: pictures and texts are drawn into one render texture so
// that a screen, or the HUD, draws from a single texture. Persistent regions survive a reset;
// temporary ones are erased and their space handed out again when the owner rebuilds its contents.
// A region replaced under the same name keeps its old space taken until the next reset: owners add
// their persistent pictures once, and the packer has no way to free a single rectangle.
class InstantTextureAtlas {
public:
    static constexpr int kDefaultSize = 2048;
    static constexpr int kPadding = 1;

    // A negative size becomes 2048; padding is the free space kept on every side of each picture.
    explicit InstantTextureAtlas(int pw = -1, int ph = -1, int padding = kPadding);

    // Draws the image into a new region; nothing for an image without area. Throws AssetError
    // "Texture Limit Exceed/w/h/name" when there is no room, leaving the atlas unchanged.
    void addImage(const std::string& name, platform::DisplayObject& img, bool isPersistentImage = true);
    void addTexutreToTextureAtlas_1(const platform::AssetManager& assetManager, const std::string& textureName,
                                    bool isPersistentImage);
    // Every glyph with an area of the font's page becomes a region "<fontName>_<id>"; the font comes back
    // drawn over this atlas's texture. Throws AssetError like addImage when a glyph finds no room.
    std::shared_ptr<platform::BitmapFont> addBitmapFont(const std::string& fontName,
                                                        const std::shared_ptr<platform::Texture>& page,
                                                        platform::BitmapFontDescription description,
                                                        bool isPersistentImage = true);
    // The icon's picture from the icon loader, into a temporary region named by the icon's prefix.
    std::shared_ptr<platform::Image> addIcon(const Icon* icon, const IconTextureAssetHelper& icons);
    // Null for empty bounds; throws AssetError "Texture Limit Exceed" when there is no room.
    std::shared_ptr<platform::Image> addTextField(const std::string& name, platform::TextField& tf);

    bool hasName(const std::string& name) const { return ta_->getRegion(name).has_value(); }
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const;

    void clearNotPersistentTextures();
    void clearNotPersistentsAndPacker();
    void purge();

    int width() const { return pw_; }
    int height() const { return ph_; }
    const std::shared_ptr<platform::TextureAtlas>& ta() const { return ta_; }
    const std::shared_ptr<platform::RenderTexture>& renderTexture() const { return renderTexture_; }
    const std::vector<platform::Rectangle>& persistentRects() const { return persistentRects_; }

private:
    // The inner rectangle of a padded reservation, or nothing when the packer has no room.
    std::optional<platform::Rectangle> reserve(int w, int h);
    void place(const std::string& name, platform::DisplayObject& object, const platform::Rectangle& region,
               bool isPersistentImage);

    int pw_;
    int ph_;
    int padding_;
    std::shared_ptr<platform::RenderTexture> renderTexture_;
    std::shared_ptr<platform::TextureAtlas> ta_;
    platform::MaxRectsPacker packer_;
    std::vector<platform::Rectangle> persistentRects_;
    std::vector<platform::Rectangle> temporaryRects_;
};

}  // namespace orvo
