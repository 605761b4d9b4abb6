#pragma once

#include <string>

namespace orvo {

// Tells the player of a fault that costs them something, such as a local store that cannot be
// opened (nothing of this run is kept). Once a game frame stands, the window manager's alert shows
// the text; before that (start-up, tools) it goes to the standard error, where a terminal shows it.
class PlayerNotice {
public:
    PlayerNotice() = delete;

    static void tell(const std::string& text);
};

}  // namespace orvo
