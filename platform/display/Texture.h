#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"
#include "platform/display/TextureSource.h"

namespace platform {

// A rectangular region of a texture source. Sub-textures of an atlas share the source. A trimmed
// picture has a frame: its untrimmed size, with the region placed at (-frame.x, -frame.y) inside it.
class Texture {
public:
    virtual ~Texture() = default;

    // keepPixels keeps a CPU copy after upload (for alpha masks and colour filters).
    static std::shared_ptr<Texture> fromBitmapData(BitmapData pixels, bool keepPixels = false,
                                                   TextureFormat format = TextureFormat::Bgra);
    static std::shared_ptr<Texture> fromColor(int width, int height, std::uint32_t argb, bool keepPixels = false);
    // A region of the parent (in the parent's coordinates), with an optional frame.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    // The drawn size: the frame's when there is one.
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    // The region in the source's pixels (an image of an atlas: its place in the atlas).
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    const std::shared_ptr<TextureSource>& source() const { return source_; }
    // Texture coordinates (0..1 of the source) of a point given in region pixels.
    float u(double regionX) const;
    float v(double regionY) const;

    // The region's pixels, when the source kept them (or is a render target); else nothing.
    std::optional<BitmapData> pixels() const;

    // Where a picture of an atlas comes from: the atlas image's name and the region's, so that a
    // check of the screen can name what is drawn. Both empty for a texture of its own.
    const std::string& atlasName() const { return atlasName_; }
    const std::string& regionName() const { return regionName_; }
    void setOrigin(std::string atlasName, std::string regionName) {
        atlasName_ = std::move(atlasName);
        regionName_ = std::move(regionName);
    }

protected:
    Texture(std::shared_ptr<TextureSource> source, const Rectangle& region, std::optional<Rectangle> frame)
        : source_(std::move(source)), region_(region), frame_(frame) {}

private:
    std::shared_ptr<TextureSource> source_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    std::string atlasName_;
    std::string regionName_;
};

}  // namespace platform
