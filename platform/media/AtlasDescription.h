#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The untrimmed frame of a trimmed region: where the region's pixels sit inside the original picture.
struct AtlasFrame {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const AtlasFrame&) const = default;
};

// One named region of an atlas image.
struct AtlasSubTexture {
    std::string name;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::optional<AtlasFrame> frame;  // present when the description gives frameWidth and frameHeight
    std::optional<float> pivotX;      // anchor point in the region's own pixels
    std::optional<float> pivotY;
    bool rotated = false;
    bool operator==(const AtlasSubTexture&) const = default;
};

// An atlas description: a "TextureAtlas" root naming its image and its "SubTexture" regions.
class AtlasDescription {
public:
    // Both throw MediaError naming the source on unreadable or malformed XML or a bad region.
    static AtlasDescription loadFile(const std::string& file);
    static AtlasDescription parse(const std::string& xml, const std::string& sourceName);

    const std::string& imagePath() const { return imagePath_; }
    // The regions in document order (owners that keep per-name tables rely on the order).
    const std::vector<AtlasSubTexture>& subTextures() const { return subTextures_; }
    // The first region of that exact name, or nullptr.
    const AtlasSubTexture* find(const std::string& name) const;

private:
    std::string imagePath_;
    std::vector<AtlasSubTexture> subTextures_;
};

}  // namespace platform
