#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/media/AtlasDescription.h"

namespace platform {

// One big texture with named regions. Regions come from an atlas description ("SubTexture" rows) or
// are added at run time (an atlas filled from a render texture).
class TextureAtlas {
public:
    struct Region {
        Rectangle rect;
        std::optional<Rectangle> frame;
        std::optional<Point> pivot;
    };

    explicit TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    // Every "SubTexture" of a parsed description becomes a region.
    static std::shared_ptr<TextureAtlas> fromDescription(std::shared_ptr<Texture> texture,
                                                         const AtlasDescription& description);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The atlas image's name (a description's image path); the pictures made from it carry it.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Replaces a region of the same name.
    void addRegion(const std::string& name, const Rectangle& rect, std::optional<Rectangle> frame = std::nullopt,
                   std::optional<Point> pivot = std::nullopt);
    void removeRegion(const std::string& name);

    // Null for an unknown name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every region whose name starts with the prefix, in ascending name order, letter case ignored
    // (the frames of a clip: walk0000, walk0001, ...).
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> getNames(const std::string& prefix = {}) const;
    std::optional<Rectangle> getRegion(const std::string& name) const;
    std::optional<Rectangle> getFrame(const std::string& name) const;
    // The anchor declared for the picture ("pivotX"/"pivotY"), in its own pixels.
    std::optional<Point> getPivot(const std::string& name) const;
    int numRegions() const { return int(regions_.size()); }

private:
    std::shared_ptr<Texture> texture_;
    std::string name_;
    std::map<std::string, Region> regions_;
    // Sub-textures are made once per region and shared by every image of it.
    mutable std::map<std::string, std::shared_ptr<Texture>> made_;
};

}  // namespace platform
