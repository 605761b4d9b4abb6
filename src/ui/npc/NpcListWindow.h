#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The list of the farm's villagers.
class NpcListWindow : public PendingWindow {
public:
    NpcListWindow(int pw, int ph) : PendingWindow(pw, ph, "the villager list") {}
};

}  // namespace orvo
