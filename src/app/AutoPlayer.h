#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "helper/LifetimeToken.h"
#include "platform/core/EventDispatcher.h"
#include "tester/TutorialDriver.h"

namespace platform {
class DisplayObject;
class DisplayWindow;
class MainLoop;
}  // namespace platform

namespace orvo {

class ScreenPictures;
class Window;

// Plays the start as a new player would, by touches on the display like a finger's: it taps the logo
// away, agrees to both documents and starts; the tutorial driver then plays the first-start tutorial
// (its words, what it points at, the connection alert, which tries again) to free play. With a
// screenshot base it writes one picture of each start-up screen, of the first dialogue and of each
// tutorial row's screen, and one of the farm two seconds into free play, then ends the run; a row the
// driver cannot finish ends it with exit code 1. A headless `make run` shows the way from the logo to
// the farm this way.
class AutoPlayer {
public:
    // A finger's pace: the screens' fades and slides are over before the next tap.
    static constexpr double TAP_SECONDS = 0.25;
    // The logo shows whole once it has faded in from black and its animation plays.
    static constexpr double LOGO_SECONDS = 1.5;
    static constexpr double FARM_PICTURE_SECONDS = 2;

    static constexpr int TUTORIAL_FAILED_EXIT_CODE = 1;

    // quit ends the run with its exit code; it is called once, after the farm's picture or when the
    // tutorial could not be played.
    AutoPlayer(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
               std::filesystem::path screenshotBase, std::function<void(int exitCode)> quit);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Starts watching the game's windows and waits for free play.
    void start();
    // Checked every frame: free play has begun, or the tutorial has failed.
    void onFrame();

private:
    void onWindowStart(const std::shared_ptr<Window>& window);
    void agree(const std::weak_ptr<Window>& agreement, int step);
    void later(double seconds, std::function<void()> call);
    void tap(const platform::DisplayObject& object);
    void tapAt(double x, double y);
    // Once per screen.
    void picture(const std::string& screen);

    platform::DisplayWindow& display_;
    ScreenPictures& pictures_;
    std::filesystem::path screenshotBase_;
    std::function<void(int exitCode)> quit_;
    TutorialDriver driver_;
    std::set<std::string> pictured_;
    platform::ListenerId windowListener_ = 0;
    bool done_ = false;
    LifetimeToken lifetime_;
};

}  // namespace orvo
