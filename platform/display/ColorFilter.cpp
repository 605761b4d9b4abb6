#include "platform/display/ColorFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/TextureSource.h"

namespace platform {

namespace {

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One box-blur pass along rows (horizontal) or columns, of an alpha plane.
std::vector<float> boxBlur(const std::vector<float>& in, int w, int h, int radius, bool horizontal) {
    std::vector<float> out(in.size());
    const int length = horizontal ? w : h, lines = horizontal ? h : w;
    const float scale = 1.0f / float(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> float {
            if (i < 0 || i >= length) return 0.0f;
            return horizontal ? in[std::size_t(line) * w + i] : in[std::size_t(i) * w + line];
        };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            float& target = horizontal ? out[std::size_t(line) * w + i] : out[std::size_t(i) * w + line];
            target = sum * scale;
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<ColorFilter> ColorFilter::greyscale() {
    return std::shared_ptr<ColorFilter>(new ColorFilter(Kind::Greyscale, 0, 0, 0));
}

std::shared_ptr<ColorFilter> ColorFilter::brightness(double amount) {
    return std::shared_ptr<ColorFilter>(new ColorFilter(Kind::Brightness, std::clamp(amount, -1.0, 1.0), 0, 0));
}

std::shared_ptr<ColorFilter> ColorFilter::glow(std::uint32_t rgb, double strength, int blur) {
    return std::shared_ptr<ColorFilter>(new ColorFilter(Kind::Glow, std::max(0.0, strength), rgb & 0xFFFFFF,
                                                        std::clamp(blur, 0, 64)));
}

BitmapData ColorFilter::apply(const BitmapData& source) const {
    if (kind_ == Kind::Glow) return applyGlow(source);
    BitmapData out = source;
    for (std::uint32_t& px : out.pixels()) {
        const std::uint32_t a = channel(px, 24);
        double r = channel(px, 16), g = channel(px, 8), b = channel(px, 0);
        if (kind_ == Kind::Greyscale) {
            r = g = b = 0.299 * r + 0.587 * g + 0.114 * b;
        } else if (amount_ > 0) {
            r += (255 - r) * amount_;
            g += (255 - g) * amount_;
            b += (255 - b) * amount_;
        } else {
            r *= 1 + amount_;
            g *= 1 + amount_;
            b *= 1 + amount_;
        }
        auto clamp8 = [](double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
        px = pack(a, clamp8(r), clamp8(g), clamp8(b));
    }
    return out;
}

BitmapData ColorFilter::applyGlow(const BitmapData& source) const {
    const int w = source.width(), h = source.height();
    std::vector<float> alpha(std::size_t(w) * h);
    const auto pixels = source.pixels();
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(channel(pixels[i], 24)) / 255.0f;
    if (blur_ > 0) {
        // Two box passes per axis come close to a Gaussian at a fraction of the cost.
        for (int pass = 0; pass < 2; ++pass) {
            alpha = boxBlur(alpha, w, h, blur_, true);
            alpha = boxBlur(alpha, w, h, blur_, false);
        }
    }
    BitmapData out(w, h);
    const auto target = out.pixels();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        const double glowAlpha = std::clamp(double(alpha[i]) * amount_, 0.0, 1.0);
        const std::uint32_t glow = pack(std::uint32_t(std::lround(glowAlpha * 255)), channel(rgb_, 16),
                                        channel(rgb_, 8), channel(rgb_, 0));
        target[i] = BitmapData::blend(glow, pixels[i]);
    }
    return out;
}

std::shared_ptr<TextureSource> ColorFilter::cachedResult(int width, int height) const {
    if (!cacheResult_ || !cached_ || cached_->width() != width || cached_->height() != height) return nullptr;
    return cached_;
}

std::shared_ptr<TextureSource> ColorFilter::storeResult(BitmapData filtered) {
    auto result = std::make_shared<TextureSource>(std::move(filtered), false);
    if (cacheResult_) cached_ = result;
    return result;
}

}  // namespace platform
