/*
 * Keeps named rectangles of one texture and turns each into a sub-texture when it is first asked
 * for. regions_ holds the declarations and made_ the textures built from them, so a change to a
 * region must also drop its entry in made_. The prefix lookups go through getNames(), which sets
 * the order of a clip's frames.
 */
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::string lowered(const std::string& text) {
    std::string out = text;
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which bytes above 127 can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::fromDescription(std::shared_ptr<Texture> texture,
                                                            const AtlasDescription& description) {
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    atlas->setName(description.imagePath());
    for (const AtlasSubTexture& sub : description.subTextures()) {
        if (sub.rotated) {
            // Our packer never rotates; a rotated region would show turned on its side.
            logWarning("atlas region " + sub.name + " is stored rotated, which is not supported; it shows unrotated");
        }
        std::optional<Rectangle> frame;
        if (sub.frame) frame = Rectangle(sub.frame->x, sub.frame->y, sub.frame->width, sub.frame->height);
        std::optional<Point> pivot;
        // One declared coordinate is enough for a pivot; the other then counts as 0.
        if (sub.pivotX || sub.pivotY) pivot = Point(sub.pivotX.value_or(0), sub.pivotY.value_or(0));
        atlas->addRegion(sub.name, {sub.x, sub.y, sub.width, sub.height}, frame, pivot);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& rect, std::optional<Rectangle> frame,
                             std::optional<Point> pivot) {
    regions_[name] = Region{rect, frame, pivot};
    // Without this, getTexture() would go on returning the old rectangle. Images that already hold
    // the old texture keep it.
    made_.erase(name);
}

void TextureAtlas::removeRegion(const std::string& name) {
    regions_.erase(name);
    made_.erase(name);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    const auto found = regions_.find(name);
    if (found == regions_.end() || !texture_) return nullptr;
    // Reached only for a known region, so unknown names leave no empty entries behind.
    auto& made = made_[name];
    if (!made) {
        made = Texture::fromTexture(texture_, found->second.rect, found->second.frame);
        made->setOrigin(name_, name);
    }
    return made;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, region] : regions_) {
        // The prefix match does respect letter case, unlike the sort below. An empty prefix
        // matches every name.
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    // The map yields byte order, with "B" before "a"; the sort puts "a" first. Being stable, it
    // leaves names that differ only in case in byte order, "Walk1" before "walk1".
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& name : getNames(prefix)) textures.push_back(getTexture(name));
    return textures;
}

std::optional<Rectangle> TextureAtlas::getRegion(const std::string& name) const {
    const auto found = regions_.find(name);
    if (found == regions_.end()) return std::nullopt;
    return found->second.rect;
}

std::optional<Rectangle> TextureAtlas::getFrame(const std::string& name) const {
    const auto found = regions_.find(name);
    if (found == regions_.end()) return std::nullopt;
    // Empty for an unknown name and also for a region without a frame; getPivot() answers the same
    // way for a missing pivot.
    return found->second.frame;
}

std::optional<Point> TextureAtlas::getPivot(const std::string& name) const {
    const auto found = regions_.find(name);
    if (found == regions_.end()) return std::nullopt;
    return found->second.pivot;
}

}  // namespace platform
