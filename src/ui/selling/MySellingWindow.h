#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The player's own selling stall.
class MySellingWindow : public PendingWindow {
public:
    MySellingWindow(int pw, int ph) : PendingWindow(pw, ph, "the player's selling stall") {}
};

}  // namespace orvo
