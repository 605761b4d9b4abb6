#pragma once

#include <optional>
#include <vector>

#include "platform/media/PixelRect.h"

namespace platform {

// Hands out free space of a fixed area for run-time atlases. Rectangles are never rotated; each goes to
// the free spot that leaves the shortest leftover side (ties: the longer leftover side, then the spot
// found first), so the same sequence of sizes always gets the same places.
class MaxRectsPacker {
public:
    MaxRectsPacker(int width, int height);

    // The place of a width x height rectangle, or nothing (and no change) when it does not fit or has no area.
    std::optional<PixelRect> insert(int width, int height);
    // Forgets every placement: the whole width x height area is free again.
    void reset(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Fraction of the area taken by placed rectangles.
    double occupancy() const;

private:
    std::optional<PixelRect> findBestSpot(int width, int height) const;
    void splitFreeRectsAround(const PixelRect& placed);
    void pruneContainedFreeRects(std::vector<PixelRect>& untouched, std::vector<PixelRect>& split);

    int width_ = 0;
    int height_ = 0;
    long long usedArea_ = 0;
    std::vector<PixelRect> freeRects_;
};

}  // namespace platform
