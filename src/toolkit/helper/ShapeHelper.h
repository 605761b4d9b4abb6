#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Canvas.h"
#include "platform/display/Point.h"
#include "platform/display/Texture.h"

namespace orvo {

// Rounded backs as vector polygons and radial-gradient textures. Shapes and textures made here
// belong to the caller, who disposes a texture when its image goes.
class ShapeHelper {
public:
    // Points per rounded corner: 3 degree steps keep a 20 unit corner smooth at any screen ratio.
    static constexpr int ARC_STEPS = 30;
    // The outline's vertex count: four straight-side starts and four arcs.
    static constexpr int OUTLINE_VERTICES = 4 * (ARC_STEPS + 1) + 1;

    // A new canvas holding a rounded rectangle. Backs are drawn flat: the outline and shadow
    // arguments are taken so that every caller can state them, and change nothing.
    static std::shared_ptr<platform::Canvas> makeRoundRect(double width, double height, double radius = 10,
                                                           std::uint32_t fillColor = 0xFFFFFF,
                                                           double fillAlpha = 1, double lineThickness = 1,
                                                           std::uint32_t lineColor = 0, bool useShadow = true);
    // Clears the canvas (a new one when null) and draws the rounded rectangle onto it; returns it.
    static std::shared_ptr<platform::Canvas> makeRoundRect_2(std::shared_ptr<platform::Canvas> canvas, double width,
                                                             double height, double radius = 10,
                                                             std::uint32_t fillColor = 0xFFFFFF,
                                                             double fillAlpha = 1);
    // The rounded rectangle's outline, OUTLINE_VERTICES points clockwise from (radius, 0); the last
    // point closes onto the first.
    static std::vector<platform::Point> roundRectOutline(double width, double height, double radius);

    // A w x h texture of a radial gradient: a circle of diameter w centred in it, ratio 0 (of 0..255)
    // at the centre and 255 at the rim; beyond the circle the last colour holds. colors are RGB,
    // alphas 0..1; the three lists go stop by stop (a longer list's extra entries are left out).
    std::shared_ptr<platform::Texture> makeGradientRectTexture(int w, int h, const std::vector<std::uint32_t>& colors,
                                                               const std::vector<double>& alphas,
                                                               const std::vector<double>& ratios) const;
};

}  // namespace orvo
