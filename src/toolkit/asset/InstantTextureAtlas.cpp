/*
 * Draws pictures, glyphs and texts into one render texture while the packer hands out the space.
 * Each addition first reserves a padded spot, then place registers the name, draws the object and
 * records the rectangle as persistent or temporary. Those two lists drive the resets: temporary
 * rectangles are erased, persistent ones are reserved again in a fresh packer.
 */
#include "toolkit/asset/InstantTextureAtlas.h"

#include "data/meta/Icon.h"
#include "platform/display/Matrix.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/asset/MissingArt.h"
#include "toolkit/asset/TextureNames.h"

namespace orvo {
namespace {

// Only negative sizes are replaced; 0 is passed on as it is.
int sizeOrDefault(int size) { return size < 0 ? InstantTextureAtlas::kDefaultSize : size; }

}  // namespace

// The initialisers rely on the members' declaration order: pw_ and ph_ must stay declared before
// the render texture and the packer, and renderTexture_ before ta_.
InstantTextureAtlas::InstantTextureAtlas(int pw, int ph, int padding)
    : pw_(sizeOrDefault(pw)),
      ph_(sizeOrDefault(ph)),
      padding_(padding),
      renderTexture_(std::make_shared<platform::RenderTexture>(pw_, ph_)),
      ta_(std::make_shared<platform::TextureAtlas>(renderTexture_)),
      packer_(pw_, ph_) {}

// With padding 1, a 10 x 20 picture takes 12 x 22 in the packer; a spot at (0, 0) then gives the
// inner rectangle (1, 1, 10, 20).
std::optional<platform::Rectangle> InstantTextureAtlas::reserve(int w, int h) {
    const auto spot = packer_.insert(w + 2 * padding_, h + 2 * padding_);
    if (!spot) return std::nullopt;
    return platform::Rectangle{double(spot->x + padding_), double(spot->y + padding_), double(w), double(h)};
}

// Moves the caller's object to the region's corner, since the render texture draws it at its own
// position; the old position is not restored.
void InstantTextureAtlas::place(const std::string& name, platform::DisplayObject& object,
                                const platform::Rectangle& region, bool isPersistentImage) {
    ta_->addRegion(name, region);
    object.setPosition(region.x, region.y);
    renderTexture_->draw(object);
    (isPersistentImage ? persistentRects_ : temporaryRects_).push_back(region);
}

// Fractions are cut off, so a width of 10.7 reserves 10. Space is reserved before anything is
// registered or drawn, which is why a failure changes nothing.
void InstantTextureAtlas::addImage(const std::string& name, platform::DisplayObject& img, bool isPersistentImage) {
    const int w = int(img.width());
    const int h = int(img.height());
    if (w <= 0 || h <= 0) return;
    const auto region = reserve(w, h);
    if (!region) {
        throw AssetError("Texture Limit Exceed/" + std::to_string(w) + "/" + std::to_string(h) + "/" + name);
    }
    place(name, img, *region, isPersistentImage);
}

// The region keeps the source texture's name; an unknown name adds nothing. The Image serves only
// to draw the texture once, so it is disposed straight away.
void InstantTextureAtlas::addTexutreToTextureAtlas_1(const platform::AssetManager& assetManager,
                                                     const std::string& textureName, bool isPersistentImage) {
    const auto texture = assetManager.getTexture(textureName);
    if (!texture) return;
    auto image = std::make_shared<platform::Image>(texture);
    addImage(textureName, *image, isPersistentImage);
    image->dispose();
}

// Copies the glyphs one by one and rewrites their coordinates from the page to this atlas: glyph
// 65 of font "num" becomes region "num_65", and its x and y become that region's corner. The
// description is taken by value, so the caller's own copy keeps the page coordinates.
std::shared_ptr<platform::BitmapFont> InstantTextureAtlas::addBitmapFont(
    const std::string& fontName, const std::shared_ptr<platform::Texture>& page,
    platform::BitmapFontDescription description, bool isPersistentImage) {
    for (auto& [id, glyph] : description.chars) {
        // Glyphs without area, such as a space, need no region but stay in the description.
        if (glyph.width * glyph.height == 0) continue;
        const std::string regionName = fontName + "_" + std::to_string(id);
        const platform::Rectangle place{double(glyph.x), double(glyph.y), double(glyph.width), double(glyph.height)};
        platform::Image picture(platform::Texture::fromTexture(page, place));
        addImage(regionName, picture, isPersistentImage);
        // Read back from the atlas, because addImage returns no position.
        const auto region = ta_->getRegion(regionName);
        glyph.x = int(region->x);
        glyph.y = int(region->y);
    }
    return std::make_shared<platform::BitmapFont>(renderTexture_, std::move(description));
}

// A null icon is stored under "0_". The returned image draws from this atlas, not from the icon
// loader's, and is null if the name cannot be found afterwards.
std::shared_ptr<platform::Image> InstantTextureAtlas::addIcon(const Icon* icon, const IconTextureAssetHelper& icons) {
    const std::string prefix = icon ? icon->assetName() : "0_";
    // A missing icon gets the loader's placeholder, so the cell still shows that something is wrong.
    auto picture = icons.makeIconImageByIcon(icon);
    addImage(prefix, *picture, false);
    auto texture = getTexture(prefix);
    if (texture && picture->texture() && MissingArt::isStandIn(*picture->texture()))
        texture->setOrigin(MissingArt::STAND_IN_ATLAS, prefix);
    return texture ? std::make_shared<platform::Image>(texture) : nullptr;
}

// The size comes from the field's bounds in its own coordinates, cut to whole pixels. The text is
// drawn as it looks now, into a temporary region; later changes to the field do not reach the
// image.
std::shared_ptr<platform::Image> InstantTextureAtlas::addTextField(const std::string& name, platform::TextField& tf) {
    const auto bounds = tf.getBounds(&tf);
    const int w = int(bounds.width);
    const int h = int(bounds.height);
    if (w <= 0 || h <= 0) return nullptr;
    const auto region = reserve(w, h);
    if (!region) throw AssetError("Texture Limit Exceed");
    place(name, tf, *region, false);
    return std::make_shared<platform::Image>(ta_->getTexture(name));
}

// Candidates are tried in the order TextureNames gives them, and the last fallback only when all
// of those fail.
std::shared_ptr<platform::Texture> InstantTextureAtlas::getTexture(const std::string& name) const {
    for (const auto& candidate : TextureNames::fallbacksBeforePrefixSearch(name)) {
        if (auto texture = ta_->getTexture(candidate)) return texture;
    }
    return ta_->getTexture(TextureNames::lastFallback(name));
}

// Erases pixels only: the packer still counts the space as taken until
// clearNotPersistentsAndPacker resets it.
void InstantTextureAtlas::clearNotPersistentTextures() {
    for (auto it = temporaryRects_.rbegin(); it != temporaryRects_.rend(); ++it) renderTexture_->eraseRect(*it);
    temporaryRects_.clear();
}

// Erasing comes first, while the temporary rectangles are still listed.
void InstantTextureAtlas::clearNotPersistentsAndPacker() {
    clearNotPersistentTextures();
    packer_.reset(pw_, ph_);
    // The packer places the same sizes at the same spots, so the persistent regions get their places back.
    for (const auto& rect : persistentRects_) {
        // The padding is added exactly as in reserve, and the rectangles go in by order of
        // addition; both must stay in step with reserve for the spots to match.
        packer_.insert(int(rect.width) + 2 * padding_, int(rect.height) + 2 * padding_);
    }
}

void InstantTextureAtlas::purge() {
    clearNotPersistentsAndPacker();
    renderTexture_->clear();
}

}  // namespace orvo
