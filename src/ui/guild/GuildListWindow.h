#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The guilds the player can look into and join.
class GuildListWindow : public PendingWindow {
public:
    GuildListWindow(int pw, int ph) : PendingWindow(pw, ph, "the guild list") {}
};

}  // namespace orvo
