#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayWindow.h"

namespace orvo {

// The game itself on a demo farm, shown with its HUD and then with each progression screen over it:
// the quest, achievements, attendance, the silo in both modes, the gacha machines and a draw, the pet
// question, ginseng, an animal's name, the monuments, the salesman and the level-up window. It writes
// one picture of the HUD over the farm ("<base>") and one of each screen ("<base>-<screen>") and
// reports finished. The demo farm is put into the local store as the player, so it needs a data
// folder that holds no other player's game.
class HudDemo {
public:
    // Game time a screen is given to open and draw itself before its picture.
    static constexpr double SETTLE_SECONDS = 1.5;
    // The level-up window shows its star before its content.
    static constexpr double LEVEL_UP_SECONDS = 3.5;
    static constexpr const char* PLAYER_ID = "-NhudDemoPlayer00000";

    struct Options {
        std::filesystem::path farmSavedGame;
        std::filesystem::path screenshotBase;
    };

    HudDemo(platform::DisplayWindow& display, platform::MainLoop& loop, Options options);
    HudDemo(const HudDemo&) = delete;
    HudDemo& operator=(const HudDemo&) = delete;

    // Puts the demo farm into the local store before the game starts; false, with the reason logged,
    // when the store holds another player's game or the farm cannot be read.
    bool prepare();
    // Follows the game from its start to free play, then takes the pictures.
    void start();
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }

    // The screens, in the order they are shown; each picture is named after one.
    static std::vector<std::string> screenNames();

private:
    struct Screen {
        std::string name;
        std::function<void()> open;
        double settleSeconds = SETTLE_SECONDS;
    };

    void onFrame(double elapsedSeconds);
    bool inFreePlay() const;
    void tapAwayTheLogo();
    void capture(const std::string& name);
    void openNext();
    std::vector<Screen> screens();
    void tapCentreOf(const platform::DisplayObject& object);

    platform::DisplayWindow& display_;
    platform::MainLoop& loop_;
    Options options_;
    std::vector<Screen> screens_;
    std::size_t next_ = 0;
    bool freePlay_ = false;
    bool logoTapped_ = false;
    // Game time left before the current screen's picture.
    double waiting_ = 0;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace orvo
