#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The player's friends, to visit their farms.
class FriendListWindow : public PendingWindow {
public:
    FriendListWindow(int pw, int ph) : PendingWindow(pw, ph, "the friend list") {}
};

}  // namespace orvo
