#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class BitmapData;
}

namespace orvo::assets {

// The outline a placeholder picture takes, so a glance tells a close button from a speech balloon. The
// map's art draws itself (see drawing).
enum class Shape {
    Diamond, Crop, Round, Figure, Panel, Icon, Part,
    Star,       // a five-pointed star
    Ray,        // a beam narrow at its bottom end, fading towards the far end
    Spotlight,  // half-transparent black with a clear round hole in the middle
    Pointer,    // an arrow pointing up at its top centre; its frames bob it up and down
    Balloon,    // a speech balloon with its tail at the lower left
    Close,      // a round button with a cross
    Sheet,      // a framed document with a seal
    Check       // a round mark with a tick
};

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
    std::uint32_t color = 0;  // 0xAARRGGBB; 0: a colour that follows from the name
    int step = 0;             // the frame of a picture drawn in several frames
    // Map art draws itself onto the empty picture; when set, the shape and label are not drawn.
    std::function<void(platform::BitmapData&)> drawing = {};
    // A frame that a clip shows again names the earlier picture whose pixels it shares; it takes no room.
    std::string sameAs = {};

    // A stand-in: a shape in a colour of its name, labelled with (part of) its name, where the thing it
    // stands for is not drawn yet.
    bool isStandIn() const { return !drawing && sameAs.empty() && !label.empty() && name.find(label) != std::string::npos; }

    double resolvedPivotX() const { return pivotX < 0 ? width / 2.0 : pivotX; }
    double resolvedPivotY() const { return pivotY < 0 ? height : pivotY; }
};

}  // namespace orvo::assets
