#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Matrix.h"
#include "platform/display/Texture.h"

namespace platform {

class DisplayObject;
class Renderer;

// A texture that display objects are drawn into; it keeps what was drawn until cleared or erased.
// Used like any texture: as the base of a run-time atlas or of a bitmap font.
// Alpha blends straight (not premultiplied): half-transparent pixels drawn over transparent ones come
// out darker than the same pixels drawn over an opaque background.
class RenderTexture : public Texture {
public:
    // Without a renderer the current one is used; with none at all the texture stays empty. Once that
    // renderer is gone, drawing does nothing and the pixels read as transparent.
    RenderTexture(int width, int height, Renderer* renderer = nullptr);

    // Draws the object with the given matrix (its own transformation when none is given), only
    // within the clip (texture pixels) when one is given.
    void draw(DisplayObject& object, std::optional<Matrix> matrix = std::nullopt, double alpha = 1.0,
              std::optional<Rectangle> clip = std::nullopt);
    // Fills everything with one colour (transparent by default).
    void clear(std::uint32_t argb = 0);
    // Makes the rectangle transparent.
    void eraseRect(const Rectangle& rect);
    // The drawn pixels.
    BitmapData readPixels() const;

private:
    // The renderer that still holds the pixels, or null.
    Renderer* liveRenderer() const;
};

}  // namespace platform
