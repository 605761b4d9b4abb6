#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/Point.h"
#include "tester/Finger.h"

namespace platform {
class DisplayObject;
class TouchProcessor;
}  // namespace platform

namespace orvo {

class DragSymbolPanel;
class Window;

// Plays the tutorial as a player does, from what the screen shows and by touches alone: it reads
// every word window to its end, taps what the tutorial's arrow points at (the middle of its
// picture, a little further out when a tap did not take), drags a pointed tool out of its pop-over across the map objects of its kind, closes
// alerts and the level-up window, and otherwise lets the game's time run. It looks once a frame,
// acts at a finger's pace and stops in free play.
//
// Each row the tutorial starts must end within the limits (taps, game time, and how often it may
// start again through a retry loop); otherwise the driver stops and its failure names the row.
// The end-to-end tests and the game's headless autoplay drive the tutorial with it.
class TutorialDriver {
public:
    struct Limits {
        int tapsPerRow = 30;
        double secondsPerRow = 120;
        int startsPerRow = 8;
    };
    using RowScreen = std::function<void(int tutorialID)>;

    // A finger's pace: the pause after every act, and before acting on a pointer that has just
    // appeared.
    static constexpr double SETTLE_SECONDS = 0.3;
    // A pointed target that took a tap and is still pointed at is tapped again this much later.
    static constexpr double RETAP_SECONDS = 2;

    // Looks at the screen once a frame, on the loop's drawing phase, for as long as it lives.
    TutorialDriver(platform::MainLoop& loop, platform::TouchProcessor& touches, Limits limits);
    TutorialDriver(platform::MainLoop& loop, platform::TouchProcessor& touches);
    ~TutorialDriver();
    TutorialDriver(const TutorialDriver&) = delete;
    TutorialDriver& operator=(const TutorialDriver&) = delete;

    // Called once for each row, just before the first act on its screen (a picture of it, say).
    void setOnRowScreen(RowScreen onRowScreen) { onRowScreen_ = std::move(onRowScreen); }

    bool inFreePlay() const;
    bool failed() const { return !failure_.empty(); }
    // What went wrong, naming the row; empty while all is well.
    const std::string& failure() const { return failure_; }
    // Every start of a row, in order (a row gone back to appears again).
    const std::vector<int>& rowsStarted() const { return rowsStarted_; }
    // Taps and strokes made in all.
    int touches() const { return touches_; }

private:
    void onFrame(double seconds);
    // Notes a row that has started and checks the current row's limits; false once failed.
    bool followRows(double seconds);
    void fail(const std::string& why);
    // One act when the screen asks for one; whether it acted.
    bool act();
    // How long the top window has been open and started.
    void watchWindow(double seconds);
    bool actOnWindow(Window& window);
    // The object the tutorial's arrow shows, once the player can reach it.
    static std::shared_ptr<platform::DisplayObject> pointedTarget();
    // How long the same target has been pointed at, and since its last touch.
    void watchPointer(double seconds);
    bool usePointer();
    void tap(const platform::Point& at);
    void dragTool(const platform::DisplayObject& tool, DragSymbolPanel& panel);
    // A screen point on the object's picture that a touch reaches: the one nearest its middle on the
    // first attempt, others further out on later ones.
    static std::optional<platform::Point> pictureSpot(platform::DisplayObject& object, int attempt);
    // The points a finger sweeps through to carry a dragged tool over the map objects the pop-over
    // works on: its own object first, then the others of its kind on the screen, nearest first.
    static std::vector<platform::Point> sweepOver(DragSymbolPanel& panel);
    static Window* topWindow();
    static bool isWithinStartedWindow(const platform::DisplayObject& object);
    void countTouch();

    platform::MainLoop& loop_;
    Finger finger_;
    Limits limits_;
    platform::MainLoop::HookId hook_ = 0;
    RowScreen onRowScreen_;

    std::uint64_t generation_ = 0;
    int row_ = 0;
    bool rowShown_ = false;
    int rowTouches_ = 0;
    double rowSeconds_ = 0;
    std::map<int, int> starts_;
    std::vector<int> rowsStarted_;
    int touches_ = 0;
    std::string failure_;

    double settle_ = 0;
    std::weak_ptr<Window> shownWindow_;
    double shownFor_ = 0;
    std::weak_ptr<platform::DisplayObject> pointed_;
    double pointedFor_ = 0;
    double sinceTap_ = 0;
    int tapsOnTarget_ = 0;
};

}  // namespace orvo
