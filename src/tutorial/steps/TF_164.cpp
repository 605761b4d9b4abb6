#include "tutorial/steps/TF_164.h"

#include "ui/garage/GarageProgressWindow.h"
#include "ui/garage/GarageWindow.h"

namespace orvo {

// With its truck still on the road the garage opens the trip's progress instead of the order
// window; waiting for the order window alone would hold the player at the one thing that can be
// touched for as long as the trip lasts, and longer.
void TF_164::afterShowWords() {
    const WindowTest orderWindow = isWindow<GarageWindow>();
    const WindowTest tripWindow = isWindow<GarageProgressWindow>();
    pointAtGarageUntil([orderWindow, tripWindow](const Window& window) { return orderWindow(window) || tripWindow(window); });
}

}  // namespace orvo
