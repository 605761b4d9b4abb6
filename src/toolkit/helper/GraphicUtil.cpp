#include "toolkit/helper/GraphicUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/media/BitmapData.h"

namespace orvo {

std::uint32_t GraphicUtil::argbOf(std::uint32_t rgb, double alpha) {
    const auto a = std::uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return (a << 24) | (rgb & 0x00FFFFFFu);
}

std::shared_ptr<platform::Texture> GraphicUtil::makeLinearRectTexture(int w, int h) {
    // Black fading out: most of the fade lies in the first 200/255 of the width.
    const std::array<platform::GradientStop, 3> stops{{
        {0.0, argbOf(0x000000, 0.7)},
        {200.0 / 255.0, argbOf(0x000000, 0.4)},
        {1.0, argbOf(0x000000, 0.0)},
    }};
    platform::BitmapData bitmap(w, h, true, 0x00000000);
    bitmap.fillLinearGradient(bitmap.rect(), stops);
    return platform::Texture::fromBitmapData(std::move(bitmap));
}

std::shared_ptr<platform::Texture> GraphicUtil::makeRoundRectTexture(int w, int h, int radius, std::uint32_t color,
                                                                     double alpha) {
    platform::BitmapData bitmap(w, h, true, 0x00000000);
    // radius is the corner ellipse's full width, so the arcs themselves have half of it.
    bitmap.drawRoundRect(bitmap.rect(), std::max(radius, 0) / 2, argbOf(color, alpha));
    return platform::Texture::fromBitmapData(std::move(bitmap));
}

}  // namespace orvo
