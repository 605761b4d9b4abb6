#pragma once

#include <string>

#include "IsoCanvas.h"

namespace orvo::assets {

// The small things placed on the farm: decorations, obstacles, treasure chests and fences.
class PropPainter {
public:
    // Pixels the picture of this prop needs above its footprint's top corner.
    static double riseOf(const std::string& assetName);

    static void decoration(IsoCanvas& iso, const std::string& assetName, int w, int h);
    static void obstacle(IsoCanvas& iso, const std::string& assetName, int w, int h);
    static void chest(IsoCanvas& iso, const std::string& assetName);
    // A fence along the anchor cell's upper-left edge, two cells long, so that fences placed every
    // second cell make one line.
    static void fence(IsoCanvas& iso, const std::string& assetName);
};

}  // namespace orvo::assets
