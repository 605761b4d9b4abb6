#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Texture.h"

namespace orvo {

// Textures drawn in code for the backs that need soft edges. Each belongs to the caller.
class GraphicUtil {
public:
    GraphicUtil() = delete;

    // The drawing helpers take a 24-bit colour and an alpha of 0..1; bitmaps want one ARGB value.
    // The alpha is held to 0..1 and rounded to the nearest of 256 steps.
    static std::uint32_t argbOf(std::uint32_t rgb, double alpha);

    // Seventy per cent black at the left edge fading to clear at the right edge.
    static std::shared_ptr<platform::Texture> makeLinearRectTexture(int w, int h);
    // A w x h rectangle of color at alpha whose corners are quarter circles of radius / 2
    // (radius is the width of the corner's whole ellipse); 0 gives square corners.
    static std::shared_ptr<platform::Texture> makeRoundRectTexture(int w, int h, int radius = 20,
                                                                   std::uint32_t color = 0xFFFFFF, double alpha = 1);
};

}  // namespace orvo
