#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The gacha machines.
class GachaWindow : public PendingWindow {
public:
    GachaWindow(int pw, int ph) : PendingWindow(pw, ph, "the gacha machines") {}
};

}  // namespace orvo
