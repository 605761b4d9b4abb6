#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/TutorialFinger.h"
#include "helper/LifetimeToken.h"
#include "platform/core/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayWindow;
}  // namespace platform

namespace orvo {

class Window;

// Plays the start as a new player would, by touches on the display like a finger's: it taps the logo
// away, agrees to both documents, starts, reads every dialogue line and closes the connection alert
// (which tries again), and does the tutorial's tasks between the dialogues (TutorialFinger). With a
// screenshot base it writes one picture of each start-up screen and of the first dialogue, and one of
// the farm two seconds into free play, then ends the run. A headless `make run` shows the way from the
// logo to the farm this way.
class AutoPlayer {
public:
    // A finger's pace: the screens' fades and slides are over before the next tap.
    static constexpr double TAP_SECONDS = 0.25;
    // The logo shows whole once it has faded in from black and its animation plays.
    static constexpr double LOGO_SECONDS = 1.5;
    static constexpr double FARM_PICTURE_SECONDS = 2;

    // quit ends the run; it is called once, after the farm's picture.
    AutoPlayer(platform::DisplayWindow& display, std::filesystem::path screenshotBase, std::function<void()> quit);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Starts watching the game's windows and waits for free play.
    void start();
    // Checked every frame: free play has begun.
    void onFrame();

private:
    void onWindowStart(const std::shared_ptr<Window>& window);
    void agree(const std::weak_ptr<Window>& agreement, int step);
    void readLines(const std::weak_ptr<Window>& words);
    void later(double seconds, std::function<void()> call);
    void tap(const platform::DisplayObject& object);
    void tapAt(double x, double y);
    // Once per screen.
    void picture(const std::string& screen);

    platform::DisplayWindow& display_;
    std::filesystem::path screenshotBase_;
    std::function<void()> quit_;
    std::set<std::string> pictured_;
    platform::ListenerId windowListener_ = 0;
    bool inFreePlay_ = false;
    TutorialFinger finger_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
