#pragma once

#include <string>

namespace orvo::assets {

// The outline a placeholder picture takes, so a glance tells a tile from a house from an animal.
enum class Shape { Diamond, Building, Crop, Tree, Round, Box, Fence, Figure, Panel, Icon, Part };

// One picture to draw: its region name, size, outline and the pivot the game places it by (pixels of
// the picture itself; by default the bottom centre, where a map object touches the ground).
struct PictureDraft {
    std::string name;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Round;
    std::string label;  // empty: no label
    double pivotX = -1;  // negative: width / 2
    double pivotY = -1;  // negative: height

    double resolvedPivotX() const { return pivotX < 0 ? width / 2.0 : pivotX; }
    double resolvedPivotY() const { return pivotY < 0 ? height : pivotY; }
};

}  // namespace orvo::assets
