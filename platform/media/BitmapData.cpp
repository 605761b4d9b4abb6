/*
 * Stores an image as one row-by-row array of 32-bit ARGB values with straight alpha, and loads,
 * saves, fills and blends it. Drawing calls first cut their rectangle to the bitmap with clipped,
 * then index the array without further checks. Pixel writes go through stored, so the bitmap's own
 * rule for stored values is applied in one place. File problems throw MediaError, while
 * coordinates outside the bitmap are ignored.
 */
#include "platform/media/BitmapData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/media/MediaError.h"

namespace platform {

namespace {

// The shifts used throughout are 24 for alpha, 16 for red, 8 for green and 0 for blue.
unsigned channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

std::uint32_t packArgb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

std::uint32_t lerpArgb(std::uint32_t from, std::uint32_t to, double t) {
    auto mix = [&](int shift) {
        const double a = channel(from, shift);
        const double b = channel(to, shift);
        return unsigned(std::lround(a + (b - a) * t));
    };
    return packArgb(mix(24), mix(16), mix(8), mix(0));
}

// Colour of a gradient at t; the stops must be sorted by ratio.
std::uint32_t sampleGradient(const std::vector<GradientStop>& stops, double t) {
    // Values outside the stops take the nearest end colour. The list must not be empty; the
    // gradient fills return early in that case.
    if (t <= stops.front().ratio) return stops.front().argb;
    if (t >= stops.back().ratio) return stops.back().argb;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStop& next = stops[i];
        // Two stops with one ratio make a hard edge: with A and B both at 0.5, t = 0.5 still gives
        // A, and anything just above it starts from B.
        if (t <= next.ratio) {
            const GradientStop& previous = stops[i - 1];
            const double span = next.ratio - previous.ratio;
            return span <= 0.0 ? next.argb : lerpArgb(previous.argb, next.argb, (t - previous.ratio) / span);
        }
    }
    return stops.back().argb;
}

std::vector<GradientStop> sortedStops(std::span<const GradientStop> stops) {
    std::vector<GradientStop> sorted(stops.begin(), stops.end());
    // The sort is stable, so stops of equal ratio keep the caller's order, which decides the two
    // sides of a hard edge.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.ratio < b.ratio; });
    return sorted;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
    // If one side is zero both become zero, so an empty bitmap has a single form: a request for
    // -5x10 gives 0x0.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(std::size_t(width_) * std::size_t(height_), stored(fillArgb));
}

BitmapData BitmapData::load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MediaError("cannot open image file '" + file + "'");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw MediaError("cannot read image file '" + file + "'");
    return loadFromMemory(bytes, file);
}

BitmapData BitmapData::loadFromMemory(std::span<const std::uint8_t> bytes, const std::string& sourceName) {
    if (bytes.empty()) throw MediaError("cannot decode image '" + sourceName + "': no data");
    // The decoder takes the length as an int, so a larger buffer would be cut wrongly by the cast
    // below.
    if (bytes.size() > std::size_t(INT_MAX)) throw MediaError("cannot decode image '" + sourceName + "': too large");
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // The final 4 asks for RGBA output whatever the file holds, while channelsInFile still reports
    // the file's own count.
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channelsInFile, 4);
    if (rgba == nullptr) {
        throw MediaError("cannot decode image '" + sourceName + "': " + stbi_failure_reason());
    }
    // Grey+alpha and RGBA files keep their transparency; the others are opaque pictures.
    const bool hasAlpha = channelsInFile == 2 || channelsInFile == 4;
    BitmapData bitmap(width, height, hasAlpha);
    const stbi_uc* source = rgba;
    for (std::uint32_t& pixel : bitmap.pixels_) {
        // The decoder's bytes come in the order red, green, blue, alpha, and alpha moves to the
        // front here.
        pixel = bitmap.stored(packArgb(source[3], source[0], source[1], source[2]));
        source += 4;
    }
    stbi_image_free(rgba);
    return bitmap;
}

// Reads the size without decoding the pixels. Unlike loading, it reports unusable data with an
// empty result instead of an exception.
std::optional<PixelSize> BitmapData::sizeOf(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) return std::nullopt;
    PixelSize size;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), int(bytes.size()), &size.width, &size.height, &channels) == 0)
        return std::nullopt;
    return size;
}

void BitmapData::savePng(const std::string& file) const {
    if (isEmpty()) throw MediaError("cannot write image file '" + file + "': the bitmap is empty");
    // An opaque bitmap is written without an alpha channel. Rows have no padding, so a 10-pixel
    // row takes 30 bytes, or 40 with alpha.
    const int components = transparent_ ? 4 : 3;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * std::size_t(components));
    for (std::uint32_t pixel : pixels_) {
        bytes.push_back(std::uint8_t(channel(pixel, 16)));
        bytes.push_back(std::uint8_t(channel(pixel, 8)));
        bytes.push_back(std::uint8_t(channel(pixel, 0)));
        if (transparent_) bytes.push_back(std::uint8_t(channel(pixel, 24)));
    }
    if (stbi_write_png(file.c_str(), width_, height_, components, bytes.data(), width_ * components) == 0) {
        throw MediaError("cannot write image file '" + file + "'");
    }
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the bitmap the answer is 0, which a caller cannot tell from a transparent black
    // pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[std::size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * width_ + x] = stored(argb);
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    // Keeps the alpha already there. Outside the bitmap the read gives 0 and the write is ignored,
    // so no extra check is needed.
    setPixel32(x, y, (getPixel32(x, y) & 0xFF000000u) | (rgb & 0x00FFFFFFu));
}

PixelRect BitmapData::visibleBounds(std::uint32_t minimumAlpha) const {
    // The bounds start inverted, so the first pixel that passes sets all four. right stays -1 when
    // none passes.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // A minimum of 0 accepts every pixel, even fully transparent ones.
            if ((pixels_[std::size_t(y) * width_ + x] >> 24) < minimumAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: visible pixels from x = 3 to x = 5 make a width of
    // 3.
    return {left, top, right - left + 1, bottom - top + 1};
}

// Keeps the part of a rectangle that lies on the bitmap. On a 10x10 bitmap, x = -2 with width 5
// becomes x = 0 with width 3. With no overlap the result is empty, so the callers' loops do not
// run.
PixelRect BitmapData::clipped(const PixelRect& rect) const {
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const int right = std::min(rect.right(), width_);
    const int bottom = std::min(rect.bottom(), height_);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void BitmapData::fillRect(const PixelRect& rect, std::uint32_t argb) {
    const PixelRect area = clipped(rect);
    for (int y = area.y; y < area.bottom(); ++y) {
        std::fill_n(pixels_.begin() + std::ptrdiff_t(std::size_t(y) * width_ + area.x), area.width, stored(argb));
    }
}

// Lays a straight-alpha colour over another. The source weighs sa * 255, and the destination gets
// what the source lets through.
std::uint32_t BitmapData::blend(std::uint32_t destination, std::uint32_t source) {
    const unsigned sa = channel(source, 24);
    if (sa == 255) return source;
    // Also keeps the division below from a zero divisor, which two fully transparent pixels would
    // give.
    if (sa == 0) return destination;
    const unsigned da = channel(destination, 24);
    // Alpha and colours scaled by 255 * 255 so the integer division rounds once at the end.
    const unsigned destinationWeight = da * (255 - sa);
    const unsigned outAlpha255 = sa * 255 + destinationWeight;
    auto mix = [&](int shift) {
        const unsigned value = channel(source, shift) * sa * 255 + channel(destination, shift) * destinationWeight;
        // Adding half the divisor rounds to nearest. White at alpha 128 over opaque black has
        // weights 32640 and 32385, which sum to 65025, and gives a grey of 128.
        return (value + outAlpha255 / 2) / outAlpha255;
    };
    return packArgb((outAlpha255 + 127) / 255, mix(16), mix(8), mix(0));
}

void BitmapData::blendPixel(int x, int y, std::uint32_t argb, unsigned coverage) {
    // Coverage runs from 0 to 255 and scales the colour's own alpha: alpha 255 at coverage 128
    // becomes 128. The position is not checked, so callers must clip first.
    const unsigned alpha = (channel(argb, 24) * coverage + 127) / 255;
    std::uint32_t& pixel = pixels_[std::size_t(y) * width_ + x];
    pixel = stored(blend(pixel, (argb & 0x00FFFFFFu) | (std::uint32_t(alpha) << 24)));
}

void BitmapData::drawRoundRect(const PixelRect& rect, int radius, std::uint32_t argb) {
    const PixelRect area = clipped(rect);
    // The radius is limited to half the shorter side: radius 20 on a 10x6 rectangle becomes 3. The
    // corners are placed from the unclipped rectangle, so a shape cut off by the bitmap's edge
    // does not get new corners there.
    const double r = std::clamp(double(radius), 0.0, std::min(rect.width, rect.height) / 2.0);
    const double left = rect.x + r;
    const double right = rect.right() - r;
    const double top = rect.y + r;
    const double bottom = rect.bottom() - r;
    for (int y = area.y; y < area.bottom(); ++y) {
        // Distances are measured from the pixel's centre, hence the half.
        const double cy = y + 0.5;
        for (int x = area.x; x < area.right(); ++x) {
            const double cx = x + 0.5;
            // Inside a corner square the coverage falls off over one pixel around the arc.
            const double dx = cx < left ? left - cx : (cx > right ? cx - right : 0.0);
            const double dy = cy < top ? top - cy : (cy > bottom ? cy - bottom : 0.0);
            double coverage = 1.0;
            // Only pixels inside a corner square have both distances above zero; the rest are
            // fully covered, and radius 0 gives a plain rectangle. With r = 4, a centre 4 away
            // from the corner's middle gets coverage 0.5, and one 4.5 away gets none.
            if (dx > 0.0 && dy > 0.0) coverage = std::clamp(r - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
            if (coverage > 0.0) blendPixel(x, y, argb, unsigned(std::lround(coverage * 255)));
        }
    }
}

// Replaces the pixels instead of blending over them. The gradient is measured on the whole
// rectangle, so clipping hides part of it without squeezing the colours.
void BitmapData::fillLinearGradient(const PixelRect& rect, std::span<const GradientStop> stops, double angleRadians) {
    if (stops.empty()) return;
    const std::vector<GradientStop> sorted = sortedStops(stops);
    const PixelRect area = clipped(rect);
    const double directionX = std::cos(angleRadians);
    const double directionY = std::sin(angleRadians);
    // The outermost pixel centres along the direction take the first and the last stop exactly.
    const double halfLength =
        (std::abs(directionX) * (rect.width - 1) + std::abs(directionY) * (rect.height - 1)) / 2.0;
    const double centreX = rect.x + (rect.width - 1) / 2.0;
    const double centreY = rect.y + (rect.height - 1) / 2.0;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            const double along = (x - centreX) * directionX + (y - centreY) * directionY;
            // Maps the position along the direction to 0..1. At angle 0 with width 5 the half
            // length is 2, so the columns get 0, 0.25, 0.5, 0.75 and 1. A single pixel has no
            // length and takes the first stop.
            const double t = halfLength > 0.0 ? (along + halfLength) / (2.0 * halfLength) : 0.0;
            pixels_[std::size_t(y) * width_ + x] = stored(sampleGradient(sorted, t));
        }
    }
}

void BitmapData::fillRadialGradient(const PixelRect& rect, std::span<const GradientStop> stops) {
    if (stops.empty()) return;
    const std::vector<GradientStop> sorted = sortedStops(stops);
    const PixelRect area = clipped(rect);
    // Each axis has its own radius, so a rectangle that is not square gets an ellipse touching its
    // outermost pixel centres.
    const double radiusX = (rect.width - 1) / 2.0;
    const double radiusY = (rect.height - 1) / 2.0;
    const double centreX = rect.x + radiusX;
    const double centreY = rect.y + radiusY;
    for (int y = area.y; y < area.bottom(); ++y) {
        // One row alone has radius 0 and counts as centred, which avoids dividing by zero; columns
        // are handled alike.
        const double ny = radiusY > 0.0 ? (y - centreY) / radiusY : 0.0;
        for (int x = area.x; x < area.right(); ++x) {
            const double nx = radiusX > 0.0 ? (x - centreX) / radiusX : 0.0;
            // The distance reaches 1 at the middle of each side and about 1.41 in the corners,
            // which take the last stop.
            pixels_[std::size_t(y) * width_ + x] = stored(sampleGradient(sorted, std::hypot(nx, ny)));
        }
    }
}

void BitmapData::draw(const BitmapData& source, int x, int y) {
    copyPixels(source, source.rect(), x, y, true);
}

void BitmapData::copyPixels(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                            bool mergeAlpha) {
    if (&source == this) {
        // Copying within one bitmap reads from a snapshot so overlapping areas are not smeared.
        const BitmapData snapshot = source;
        // The snapshot has another address, so this call goes on to the copying below and does not
        // recurse again.
        copyPixels(snapshot, sourceRect, destX, destY, mergeAlpha);
        return;
    }
    const PixelRect from = source.clipped(sourceRect);
    if (from.isEmpty()) return;
    // Shift the destination by what clipping removed from the source's top-left.
    const int targetX = destX + (from.x - sourceRect.x);
    const int targetY = destY + (from.y - sourceRect.y);
    const PixelRect to = clipped({targetX, targetY, from.width, from.height});
    for (int y = to.y; y < to.bottom(); ++y) {
        // Clipping the destination can remove pixels too, so the read position moves by the same
        // amount: with targetX = -2, to.x is 0 and reading starts 2 pixels into the source row.
        const std::uint32_t* in = &source.pixels_[std::size_t(from.y + y - targetY) * source.width_ + from.x + to.x - targetX];
        std::uint32_t* out = &pixels_[std::size_t(y) * width_ + to.x];
        for (int i = 0; i < to.width; ++i) {
            // Without merging, the source replaces the destination, so its transparent pixels
            // overwrite what was there.
            out[i] = stored(mergeAlpha ? blend(out[i], in[i]) : in[i]);
        }
    }
}

}  // namespace platform
