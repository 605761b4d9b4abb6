#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The signed-in player's achievements.
class GameGoalWindow : public PendingWindow {
public:
    GameGoalWindow(int pw, int ph) : PendingWindow(pw, ph, "the achievements") {}
};

}  // namespace orvo
