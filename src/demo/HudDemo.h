#pragma once

#include <string>
#include <vector>

#include "demo/GameTour.h"

namespace orvo {

// The game itself on a demo farm, shown with its HUD and then with each progression screen over it:
// the quest, achievements, attendance, the silo in both modes, the gacha machines and a draw, the pet
// question, ginseng, an animal's name, the monuments, the salesman and the level-up window. It writes
// one picture of the HUD over the farm ("<base>") and one of each screen ("<base>-<screen>") and
// reports finished.
class HudDemo : public GameTour {
public:
    // The level-up window shows its star before its content.
    static constexpr double LEVEL_UP_SECONDS = 3.5;

    HudDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop, Options options);

    // The screens, in the order they are shown; each picture is named after one.
    static std::vector<std::string> screenNames();

protected:
    std::vector<Screen> screens() override;
};

}  // namespace orvo
