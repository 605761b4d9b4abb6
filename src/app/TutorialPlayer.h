#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Touch.h"

namespace platform {
class DisplayObject;
class TouchProcessor;
}

namespace orvo {

class DragSymbolPanel;

// Plays the tutorial's tasks as a player would, with a finger on the display: once the tap target
// (the one thing the arrow points at) has stayed put for a moment and no window is on its way, it
// taps the target's picture, or, when the target is a tool of a drag panel, strokes the tool over
// every object on the farm that the panel works on and lifts it. Each change of the finger is a frame
// of its own. The dialogue is not its part: whoever drives it reads the lines.
class TutorialPlayer {
public:
    // The arrow must rest this long on its target (the camera's move over) before the finger goes.
    static constexpr double SETTLE_SECONDS = 0.6;

    explicit TutorialPlayer(platform::TouchProcessor& touches) : touches_(touches) {}

    // Called once a frame with the frame's passed time.
    void onFrame(double elapsedSeconds);

private:
    struct Touch {
        platform::TouchPhase phase;
        platform::Point at;
    };
    void actOn(platform::DisplayObject& target);
    void tap(const platform::Point& at);
    void stroke(const platform::DisplayObject& tool, const DragSymbolPanel& panel);
    static platform::Point pictureOf(const platform::DisplayObject& target);
    static std::vector<platform::Point> strokeOver(const DragSymbolPanel& panel);
    static bool windowOnItsWay();

    platform::TouchProcessor& touches_;
    std::deque<Touch> pending_;
    std::weak_ptr<platform::DisplayObject> target_;
    std::uint64_t targetGeneration_ = 0;
    double targetFor_ = 0;
    bool actedOnTarget_ = false;
};

}  // namespace orvo
