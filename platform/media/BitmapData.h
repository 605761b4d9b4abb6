#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/media/PixelRect.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// One colour stop of a gradient: ratio 0 is the start of the gradient, 1 its end.
struct GradientStop {
    double ratio = 0.0;
    std::uint32_t argb = 0;
};

// A software bitmap of 32-bit pixels 0xAARRGGBB with straight (not premultiplied) alpha, stored row by
// row without padding. An opaque bitmap (transparent() false) keeps every alpha at 0xFF.
class BitmapData {
public:
    BitmapData() = default;
    // A negative size counts as 0. An opaque bitmap forces the fill colour's alpha to 0xFF.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0x00000000);

    // Decodes a PNG or JPEG file. Throws MediaError naming the file when it cannot be read or decoded.
    static BitmapData load(const std::string& file);
    // Decodes PNG or JPEG bytes; sourceName only serves the error message.
    static BitmapData loadFromMemory(std::span<const std::uint8_t> bytes, const std::string& sourceName = "memory");
    // The width and height that decoding the bytes would give, read from their header alone (so a
    // picture too large to decode can be refused first); nothing when the bytes are no known picture.
    static std::optional<PixelSize> sizeOf(std::span<const std::uint8_t> bytes);
    // Writes the bitmap as a PNG with alpha. Throws MediaError naming the file on failure.
    void savePng(const std::string& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    PixelRect rect() const { return {0, 0, width_, height_}; }

    // Pixels outside the bitmap read as 0 and ignore writes.
    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0x00FFFFFFu; }
    void setPixel32(int x, int y, std::uint32_t argb);
    // Sets the colour and keeps the pixel's alpha.
    void setPixel(int x, int y, std::uint32_t rgb);
    // The smallest rectangle holding every pixel whose alpha is at least minimumAlpha; empty when none is.
    PixelRect visibleBounds(std::uint32_t minimumAlpha) const;

    // Replaces the pixels of the rectangle (clipped to the bitmap) with the colour, alpha included.
    void fillRect(const PixelRect& rect, std::uint32_t argb);
    // Blends a filled rectangle with rounded corners of the given radius over the pixels.
    void drawRoundRect(const PixelRect& rect, int radius, std::uint32_t argb);
    // Replaces the pixels of the rectangle with a gradient along the direction angleRadians (0 runs
    // left to right, pi/2 top to bottom). Stops are sorted by ratio; outside them the end colours hold.
    void fillLinearGradient(const PixelRect& rect, std::span<const GradientStop> stops, double angleRadians = 0.0);
    // Replaces the pixels of the rectangle with a gradient from its centre (ratio 0) to the ellipse
    // touching its edges (ratio 1); the corners beyond it take the last colour.
    void fillRadialGradient(const PixelRect& rect, std::span<const GradientStop> stops);

    // Blends the whole source over this bitmap with its top-left corner at (x, y).
    void draw(const BitmapData& source, int x, int y);
    // Copies a rectangle of the source to (destX, destY); with mergeAlpha it blends instead of replacing.
    void copyPixels(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                    bool mergeAlpha = false);

    // Raw access for fast paths: width() * height() pixels, row after row.
    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    std::span<std::uint32_t> row(int y) { return std::span(pixels_).subspan(std::size_t(y) * width_, width_); }
    std::span<const std::uint32_t> row(int y) const {
        return std::span(pixels_).subspan(std::size_t(y) * width_, width_);
    }

    bool operator==(const BitmapData&) const = default;

    // Straight-alpha "source over destination" of two ARGB pixels.
    static std::uint32_t blend(std::uint32_t destination, std::uint32_t source);

private:
    std::uint32_t stored(std::uint32_t argb) const { return transparent_ ? argb : (argb | 0xFF000000u); }
    // Blends colour over one pixel, its alpha first scaled by coverage (0..255).
    void blendPixel(int x, int y, std::uint32_t argb, unsigned coverage);
    PixelRect clipped(const PixelRect& rect) const;

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
