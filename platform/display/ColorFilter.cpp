/*
 * Computes colour effects on the CPU, pixel by pixel, over straight ARGB values. The factory
 * functions reduce each effect to a matrix or a set of glow parameters, and apply() picks the
 * matching routine, which returns a new bitmap and leaves the source as it was. Caching is
 * separate: apply() never consults it, so a caller asks cachedResult() first and hands a fresh
 * result to storeResult().
 */
#include "platform/display/ColorFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/TextureSource.h"

namespace platform {

namespace {

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// Each part must already be within 0..255, or it spills into its neighbour.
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
            // Beyond the edge counts as transparent, so the blur fades out at the border.
            if (i < 0 || i >= length) return 0.0f;
            return horizontal ? in[std::size_t(line) * w + i] : in[std::size_t(i) * w + line];
        };
        float sum = 0;
        // The window sum is built once per line and then slides, so the cost per pixel does not
        // grow with the radius. With radius 1, the row 0 1 0 becomes 1/3 1/3 1/3.
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            float& target = horizontal ? out[std::size_t(line) * w + i] : out[std::size_t(i) * w + line];
            target = sum * scale;
            // Adds the value entering the window and drops the one leaving it. It reads the
            // unblurred input, which is why the result needs its own buffer.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<ColorFilter> ColorFilter::colorMatrix(const Matrix& matrix) {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<ColorFilter>(new ColorFilter(Kind::ColorMatrix, matrix, 0, 0, 0));
}

std::shared_ptr<ColorFilter> ColorFilter::greyscale() {
    // The eye's weights of red, green and blue, the same grey on every colour channel.
    constexpr double r = 0.299, g = 0.587, b = 0.114;
    // The weights add up to 1, so white stays white; the last row passes alpha through unchanged.
    return colorMatrix({r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0});
}

std::shared_ptr<ColorFilter> ColorFilter::brightness(double amount) {
    amount = std::clamp(amount, -1.0, 1.0);
    // Brighter moves each channel towards white by the amount, darker scales it towards black.
    const double scale = 1 - std::abs(amount);
    // An amount of 0.5 turns a channel of 100 into 50 + 127.5, rounded to 178; -0.5 turns it into
    // 50.
    const double offset = amount > 0 ? 255 * amount : 0;
    return colorMatrix({scale, 0, 0, 0, offset, 0, scale, 0, 0, offset, 0, 0, scale, 0, offset, 0, 0, 0, 1, 0});
}

std::shared_ptr<ColorFilter> ColorFilter::glow(std::uint32_t rgb, double strength, int blur) {
    return std::shared_ptr<ColorFilter>(
        new ColorFilter(Kind::Glow, IDENTITY, std::max(0.0, strength), rgb & 0xFFFFFF, std::clamp(blur, 0, 64)));
}

BitmapData ColorFilter::apply(const BitmapData& source) const {
    return kind_ == Kind::Glow ? applyGlow(source) : applyMatrix(source);
}

BitmapData ColorFilter::applyMatrix(const BitmapData& source) const {
    BitmapData out = source;
    for (std::uint32_t& px : out.pixels()) {
        // Ordered red, green, blue, alpha to match the matrix columns. The copy lets all four rows
        // read the old values.
        const double in[4] = {double(channel(px, 16)), double(channel(px, 8)), double(channel(px, 0)),
                              double(channel(px, 24))};
        std::uint32_t result[4];
        for (int row = 0; row < 4; ++row) {
            const double* weights = &matrix_[std::size_t(row) * 5];
            const double value =
                weights[0] * in[0] + weights[1] * in[1] + weights[2] * in[2] + weights[3] * in[3] + weights[4];
            // Clamped while still signed: a negative value cast first would wrap round to a huge
            // one.
            result[row] = std::uint32_t(std::clamp(std::lround(value), 0L, 255L));
        }
        px = pack(result[3], result[0], result[1], result[2]);
    }
    return out;
}

BitmapData ColorFilter::applyGlow(const BitmapData& source) const {
    const int w = source.width(), h = source.height();
    // Only this copy of the alpha is blurred, so the source pixels are still sharp when they are
    // combined with the glow below.
    std::vector<float> alpha(std::size_t(w) * h);
    const auto pixels = source.pixels();
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(channel(pixels[i], 24)) / 255.0f;
    if (blur_ > 0) {
        // Two box passes per axis come close to a Gaussian at a fraction of the cost.
        for (int pass = 0; pass < 2; ++pass) {
            // Each pass spreads the alpha by blur_ pixels along its axis, so two passes reach 2 *
            // blur_, the margin padding() asks for.
            alpha = boxBlur(alpha, w, h, blur_, true);
            alpha = boxBlur(alpha, w, h, blur_, false);
        }
    }
    BitmapData out(w, h);
    const auto target = out.pixels();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        // A strength above 1 thickens the faint outer part: alpha 0.25 at strength 2 becomes 0.5,
        // while 0.6 stops at 1.
        const double glowAlpha = std::clamp(double(alpha[i]) * strength_, 0.0, 1.0);
        const std::uint32_t glow = pack(std::uint32_t(std::lround(glowAlpha * 255)), channel(rgb_, 16),
                                        channel(rgb_, 8), channel(rgb_, 0));
        target[i] = BitmapData::blend(glow, pixels[i]);
    }
    return out;
}

std::shared_ptr<TextureSource> ColorFilter::cachedResult(int width, int height) const {
    // Size is the only thing compared, so a change of content at the same size needs invalidate().
    // Switching caching off hides the stored picture without dropping it.
    if (!cacheResult_ || !cached_ || cached_->width() != width || cached_->height() != height) return nullptr;
    return cached_;
}

std::shared_ptr<TextureSource> ColorFilter::storeResult(BitmapData filtered) {
    auto result = std::make_shared<TextureSource>(std::move(filtered), false);
    // With caching off, an older stored picture is kept and the caller gets the new one alone.
    if (cacheResult_) cached_ = result;
    return result;
}

}  // namespace platform
