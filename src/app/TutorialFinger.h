#pragma once

#include <memory>

#include "platform/display/Point.h"

namespace platform {
class DisplayObject;
class TouchProcessor;
}  // namespace platform

namespace orvo {

// A player's finger through the tutorial's tasks, for the runs that play the start by themselves
// (the autoplay and the end-to-end tests): it taps what the tutorial's arrow points at once it has
// stood still for a moment, finger down in one frame and up in the next as on a map; it ends a
// text entry with the text it opened with; and it taps the land deed, which asks for a tap anywhere.
// Words are not its business. Call act() once a frame.
class TutorialFinger {
public:
    // Frames a target stands before the tap, and after a tap before the next.
    static constexpr int STILL_FRAMES = 10;
    // How far above its anchor a map object's picture is solid.
    static constexpr double BODY_ABOVE_ANCHOR = 20;

    explicit TutorialFinger(platform::TouchProcessor& touches) : touches_(touches) {}

    void act();

private:
    // What a player would tap now; null when the tutorial asks for nothing.
    static std::shared_ptr<platform::DisplayObject> wanted();
    static bool endTextEntry();
    static platform::Point pointOn(const platform::DisplayObject& target);

    platform::TouchProcessor& touches_;
    std::weak_ptr<platform::DisplayObject> seen_;
    int stillFrames_ = 0;
    int restFrames_ = 0;
    bool down_ = false;
    double downX_ = 0;
    double downY_ = 0;
};

}  // namespace orvo
