/*
 * Makes textures as regions over a shared pixel source and converts between a parent's
 * coordinates, source pixels and the 0..1 range. fromBitmapData() creates a new source, while
 * fromTexture() reuses its parent's, so a region of a region refers straight to the source and no
 * chain of parents is kept.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

std::shared_ptr<Texture> Texture::fromBitmapData(BitmapData pixels, bool keepPixels, TextureFormat format) {
    // Measured before the pixels are moved into the source.
    const Rectangle region(0, 0, pixels.width(), pixels.height());
    auto source = std::make_shared<TextureSource>(std::move(pixels), keepPixels, format);
    return std::shared_ptr<Texture>(new Texture(std::move(source), region, std::nullopt));
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, std::uint32_t argb, bool keepPixels) {
    return fromBitmapData(BitmapData(width, height, true, argb), keepPixels);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    // A region is given in the parent's frame; a trimmed parent's region starts at -frame.x inside it.
    Rectangle inSource = region;
    // With the parent's region at x 100 and its frame at x -5, a region asked for at x 8 starts at
    // source pixel 100 + 8 - 5 = 103.
    inSource.x += parent->region_.x + (parent->frame_ ? parent->frame_->x : 0);
    inSource.y += parent->region_.y + (parent->frame_ ? parent->frame_->y : 0);
    // A region reaching past its parent (a broken atlas description) would sample its neighbours.
    const Rectangle clipped = inSource.intersection(parent->region_);
    if (clipped != inSource) {
        logWarning("texture region " + std::to_string(int(region.x)) + "," + std::to_string(int(region.y)) + " " +
                   std::to_string(int(region.width)) + "x" + std::to_string(int(region.height)) +
                   " lies outside its parent texture; cut to fit");
        inSource = clipped;
    }
    return std::shared_ptr<Texture>(new Texture(parent->source_, inSource, frame));
}

float Texture::u(double regionX) const {
    const int w = source_->width();
    // An empty source gives 0 instead of a division by zero.
    return w > 0 ? float((region_.x + regionX) / w) : 0.0f;
}

float Texture::v(double regionY) const {
    const int h = source_->height();
    return h > 0 ? float((region_.y + regionY) / h) : 0.0f;
}

std::optional<BitmapData> Texture::pixels() const {
    auto all = source_->pixels();
    if (!all) return std::nullopt;
    const PixelRect area{int(region_.x), int(region_.y), int(region_.width), int(region_.height)};
    // A region that covers the whole source needs no cutting out.
    if (area == all->rect()) return all;
    BitmapData part(area.width, area.height);
    part.copyPixels(*all, area, 0, 0);
    return part;
}

}  // namespace platform
