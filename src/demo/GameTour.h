#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayWindow.h"

namespace orvo {

class ScreenPictures;

// The game itself on a saved demo farm, followed from its start to free play, then a table of screens
// opened over the farm one after the other, each pictured once it has settled ("<base>-<screen>").
// The demo farm is put into the local store as the player, so it needs a data folder that holds no
// other player's game. The demos that tour the game name their screens and how each is opened.
class GameTour {
public:
    // Game time a screen is given to open and draw itself before its picture.
    static constexpr double SETTLE_SECONDS = 1.5;
    static constexpr const char* PLAYER_ID = "-NgameTourPlayer0000";

    struct Options {
        std::filesystem::path farmSavedGame;
        std::filesystem::path screenshotBase;
    };

    struct Screen {
        std::string name;
        std::function<void()> open;
        double settleSeconds = SETTLE_SECONDS;
    };

    // tourName names the demo in its log lines; withFarmPicture adds a picture of the farm itself
    // ("<base>") before the screens.
    GameTour(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop, Options options,
             std::string tourName, bool withFarmPicture);
    virtual ~GameTour() = default;
    GameTour(const GameTour&) = delete;
    GameTour& operator=(const GameTour&) = delete;

    // Puts the demo farm into the local store before the game starts; false, with the reason logged,
    // when the store holds another player's game or the farm cannot be read.
    bool prepare();
    // Follows the game from its start to free play, then takes the pictures.
    void start();
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }

protected:
    // A screen opened over the farm alone: every window goes before open runs.
    static Screen overTheFarm(std::string name, std::function<void()> open, double settleSeconds = SETTLE_SECONDS);
    // The screens in the order they are shown; built once free play has begun.
    virtual std::vector<Screen> screens() = 0;
    void tapCentreOf(const platform::DisplayObject& object);
    void logWarning(const std::string& text) const;
    // Looks over the screen just before its picture; false (with the reason logged) fails the run.
    virtual bool checkScreen(const std::string& /*name*/) { return true; }

private:
    void onFrame(double elapsedSeconds);
    bool inFreePlay() const;
    void tapAwayTheLogo();
    void capture(const std::string& name);
    void openNext();

    platform::DisplayWindow& display_;
    ScreenPictures& pictures_;
    platform::MainLoop& loop_;
    Options options_;
    std::string tourName_;
    bool withFarmPicture_;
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
