#pragma once
#include <functional>

namespace orvo {

// The camera over the farm scene, as the screen openers and effects move it.
class IMapCamera {
public:
    virtual ~IMapCamera() = default;

    // Brings the map point (mapX, mapY) to the screen fractions (globalXRatio, globalYRatio) at
    // toScaleRatio times the base scale, over a time found from the distance and maxDuration;
    // compFunc runs once when the move has ended, also when another move replaced it.
    virtual void zoomInTo(double mapX, double mapY, double globalXRatio, double globalYRatio, double toScaleRatio,
                          double maxDuration, std::function<void()> compFunc = {}) = 0;
};

}  // namespace orvo
