#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/media/BitmapData.h"

namespace platform {

class TextureSource;

// A colour effect on an object and its children: a colour matrix (greyscale and brightness are two)
// or an outer glow.
// The renderer draws the object into a scratch target, reads it back and runs apply() on the CPU
// (SDL's renderers have no shaders). With result caching on, the filtered picture is reused until
// invalidate() or a change of size: right for static art such as a disabled button.
class ColorFilter {
public:
    enum class Kind { ColorMatrix, Glow };

    // Four rows of five, one row for each of red, green, blue and alpha: the new channel is
    // row[0] * red + row[1] * green + row[2] * blue + row[3] * alpha + row[4], in units of 0..255 on
    // straight (not premultiplied) colour, clamped to 0..255.
    using Matrix = std::array<double, 20>;
    static constexpr Matrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static std::shared_ptr<ColorFilter> colorMatrix(const Matrix& matrix);
    static std::shared_ptr<ColorFilter> greyscale();
    // -1 (black) .. 0 (unchanged) .. 1 (white).
    static std::shared_ptr<ColorFilter> brightness(double amount);
    // An outer glow of the colour around opaque pixels; strength scales its opacity, blur its reach.
    static std::shared_ptr<ColorFilter> glow(std::uint32_t rgb, double strength = 1.0, int blur = 4);

    Kind kind() const { return kind_; }
    // Extra pixels around the object that the effect may paint.
    int padding() const { return kind_ == Kind::Glow ? blur_ * 2 : 0; }

    BitmapData apply(const BitmapData& source) const;

    void setCacheResult(bool on) { cacheResult_ = on; }
    bool cacheResult() const { return cacheResult_; }
    void invalidate() { cached_.reset(); }
    // The cached picture when caching is on and the size still matches.
    std::shared_ptr<TextureSource> cachedResult(int width, int height) const;
    std::shared_ptr<TextureSource> storeResult(BitmapData filtered);
    // True the first time only: a problem met every frame is logged once.
    bool firstWarning() { return !std::exchange(warned_, true); }

private:
    ColorFilter(Kind kind, const Matrix& matrix, double strength, std::uint32_t rgb, int blur)
        : kind_(kind), matrix_(matrix), strength_(strength), rgb_(rgb), blur_(blur) {}
    BitmapData applyMatrix(const BitmapData& source) const;
    BitmapData applyGlow(const BitmapData& source) const;

    Kind kind_;
    Matrix matrix_;
    double strength_;
    std::uint32_t rgb_;
    int blur_;
    bool cacheResult_ = false;
    bool warned_ = false;
    std::shared_ptr<TextureSource> cached_;
};

}  // namespace platform
